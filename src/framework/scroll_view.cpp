/*
 * Draws one page through OnPrepareDC and OnDraw in three places: the scrolling viewport, a printer
 * and a print preview. SetScrollSizes keeps the total, page and line sizes, and the scroll bars
 * are derived from them and the viewport's current size. On screen the painter is shifted by the
 * scroll position, so OnDraw always works in page coordinates. Printing goes through the print
 * module, and PrintPage draws the first page and then any extra pages a subclass declares.
 */
#include "framework/scroll_view.h"

#include "framework/message_box.h"
#include "framework/modules.h"
#include "framework/painter_device.h"
#include "printing/print_support.h"

#include <QContextMenuEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

void ShowPrintFailed(QWidget *parent)
{
    messages::Show(parent, QMessageBox::Warning, QStringLiteral("L'impression a échoué."));
}

} // namespace

// The white fills whatever lies beyond a page smaller than the viewport.
CScrollView::CScrollView(QWidget *parent) : QAbstractScrollArea(parent)
{
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setBackgroundRole(QPalette::Window);
}

void CScrollView::OnPrepareDC(DrawDevice &) {}

// All three sizes are in device pixels, and the scroll bars are rebuilt against the viewport's
// present size.
void CScrollView::SetScrollSizes(const QSize &total, const QSize &page, const QSize &line)
{
    m_total = total;
    m_page = page;
    m_line = line;
    updateScrollBars();
    viewport()->update();
}

QPoint CScrollView::GetScrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

int CScrollView::ScreenWidth() const
{
    const QScreen *shown = screen();
    return shown ? shown->geometry().width() : 0;
}

// Each range is the total less what the viewport shows, never below 0. With a total 1200 high and
// a viewport 800 high the bar runs 0..400, and with a 600 total it cannot scroll. A zero page or
// line size still steps by one pixel.
void CScrollView::updateScrollBars()
{
    const QSize area = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, m_total.width() - area.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_total.height() - area.height()));
    horizontalScrollBar()->setPageStep(std::max(1, m_page.width()));
    verticalScrollBar()->setPageStep(std::max(1, m_page.height()));
    horizontalScrollBar()->setSingleStep(std::max(1, m_line.width()));
    verticalScrollBar()->setSingleStep(std::max(1, m_line.height()));
}

// A new viewport size changes how much of the page stays hidden, so the ranges are rebuilt.
void CScrollView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void CScrollView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QPoint scrolled = GetScrollPosition();
    // Shifting by the scroll position lets OnDraw draw from the page's origin whatever is
    // scrolled.
    painter.translate(-scrolled.x(), -scrolled.y());
    PainterDevice dc(painter, false, ScreenWidth());
    OnPrepareDC(dc);
    OnDraw(dc);
}

bool CScrollView::PrintPage(QPaintDevice &printer)
{
    // The orientation is set before painting begins, so the first page already takes it.
    auto *paper = dynamic_cast<QPagedPaintDevice *>(&printer);
    if (paper && PrintsLandscape())
        paper->setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    {
        PainterDevice dc(painter, true);
        OnPrepareDC(dc);
        OnDraw(dc);
    }
    // A device without pages (an image) takes the first page alone.
    const int extra = paper ? ExtraPrintedPages() : 0;
    for (int page = 0; page < extra; ++page) {
        // When the device cannot add a page, the painter is ended and the whole print reports
        // failure.
        if (!paper->newPage()) {
            painter.end();
            return false;
        }
        PainterDevice dc(painter, true);
        OnPrepareDC(dc);
        OnDrawExtraPage(dc, page);
    }
    return painter.end();
}

void CScrollView::OnFilePrint()
{
    const auto printing = PrintModule();
    // A missing print module counts as a failure; a cancelled dialog shows no message.
    const auto outcome =
        printing ? printing.function().PrintWithDialog(
                       this, [this](QPaintDevice &printer) { return PrintPage(printer); })
                 : PrintSupport::Outcome::Failed;
    if (outcome == PrintSupport::Outcome::Failed)
        ShowPrintFailed(this);
}

void CScrollView::OnFilePrintPreview()
{
    const auto printing = PrintModule();
    if (!printing) {
        ShowPrintFailed(this);
        return;
    }
    printing.function().Preview(this, [this](QPaintDevice &printer) { return PrintPage(printer); });
}

void CScrollView::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    const int before = bar->value();
    QAbstractScrollArea::wheelEvent(event);
    // Only a wheel turn that left the bar where it was is handled again. 120 is one standard
    // notch, so a touchpad's smaller deltas, such as 60, are left alone.
    if (bar->value() == before) {
        // The notch that the scroll bar left alone still moves one line, as its arrows would.
        const int delta = event->angleDelta().y();
        if (delta == 120)
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (delta == -120)
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    // The event is accepted so that no parent scrolls as well.
    event->accept();
}

void CScrollView::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard there is no click: the menu opens at the view's top-left corner.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : viewport()->mapToGlobal(QPoint(0, 0));
    OnContextMenu(at);
    event->accept();
}

void CScrollView::OnContextMenu(const QPoint &) {}
