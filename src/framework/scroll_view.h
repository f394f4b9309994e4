#pragma once

#include <QAbstractScrollArea>
#include <QSize>

class DrawDevice;
class QPaintDevice;

// A view that draws one page in a scrolling window, on a printer and in a print preview, with
// the same OnPrepareDC and OnDraw for all three. Sizes are in device pixels.
class CScrollView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit CScrollView(QWidget *parent = nullptr);

    // Once the view has its document, before it is first drawn.
    virtual void OnInitialUpdate() {}
    // Before every drawing, on the screen or on paper; the page is then drawn from the device's
    // origin: the scroll position on screen, the printable area's top-left corner on paper.
    virtual void OnPrepareDC(DrawDevice &dc);
    virtual void OnDraw(DrawDevice &dc) = 0;

    void SetScrollSizes(const QSize &total, const QSize &page, const QSize &line);
    QSize GetTotalSize() const { return m_total; }
    QPoint GetScrollPosition() const;
    // The width of the screen that shows the view, which the page's font follows.
    int ScreenWidth() const;

    // The title of the view's window, from its study's: the study's own unless the view shows
    // something else of it (its year). titleChanged() tells that it changed.
    virtual QString WindowTitle(const QString &studyTitle) const { return studyTitle; }

    // Draws the page once on the printer, and the extra pages after it; false when the printer
    // cannot be painted on.
    bool PrintPage(QPaintDevice &printer);

Q_SIGNALS:
    // What WindowTitle() gives may have changed.
    void titleChanged();

public Q_SLOTS:
    // The print dialog, then one page; cancelling prints nothing.
    void OnFilePrint();
    // The preview of the one page: Page Down and Page Up turn pages, Escape closes.
    void OnFilePrintPreview();

protected:
    // The pages that paper takes after the one OnDraw draws: none unless the view prints more.
    virtual int ExtraPrintedPages() const { return 0; }
    // Draws one of those pages (from 0), the device prepared by OnPrepareDC.
    virtual void OnDrawExtraPage(DrawDevice &, int) {}
    // A page wider than tall turns the printer's paper, whatever its set-up said.
    virtual bool PrintsLandscape() const { return false; }
    // A right click or the context-menu key; the position is global.
    virtual void OnContextMenu(const QPoint &globalPos);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void updateScrollBars();

    QSize m_total;
    QSize m_page;
    QSize m_line;
};
