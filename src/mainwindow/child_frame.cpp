#include "mainwindow/child_frame.h"

#include "charts/chart_view.h"
#include "framework/scroll_view.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <algorithm>

namespace {

// A handle between the page and the side panel that can be seen: a raised bar with a grip of
// dots along its middle, wide enough to take with the mouse.
class GripHandle : public QSplitterHandle
{
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect area = rect();
        const QColor bar = palette().color(QPalette::Window).darker(underMouse() ? 125 : 112);
        painter.fillRect(area, bar);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.drawLine(area.topRight(), area.bottomRight());
        const int x = area.center().x();
        for (int y = area.center().y() - 24; y <= area.center().y() + 24; y += 6) {
            painter.fillRect(QRect(x - 1, y, 3, 3), palette().color(QPalette::Shadow));
            painter.fillRect(QRect(x - 1, y, 1, 1), palette().color(QPalette::Light));
        }
    }

    void enterEvent(QEnterEvent *event) override
    {
        QSplitterHandle::enterEvent(event);
        update();
    }
    void leaveEvent(QEvent *event) override
    {
        QSplitterHandle::leaveEvent(event);
        update();
    }
};

class GripSplitter : public QSplitter
{
public:
    using QSplitter::QSplitter;

protected:
    QSplitterHandle *createHandle() override { return new GripHandle(orientation(), this); }
};

} // namespace

CChildFrame::CChildFrame(CDocument &document, CScrollView *view, QWidget *parent)
    : QMdiSubWindow(parent), m_document(document), m_view(view)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *chart = qobject_cast<ChartView *>(view);
    m_side = chart ? chart->SidePanel() : nullptr;
    if (!m_side) {
        setWidget(view);
        return;
    }
    auto *splitter = new GripSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(std::max(7, style()->pixelMetric(QStyle::PM_SplitterWidth)));
    splitter->addWidget(view);
    splitter->addWidget(m_side);
    // Neither the page nor the side panel can be pushed out of sight.
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // The page, not the side panel, is what the window is about.
    splitter->setFocusProxy(view);
    setWidget(splitter);
    // Once the user has placed the handle, the window keeps it where it was put.
    connect(splitter, &QSplitter::splitterMoved, this, [this] { m_userSplit = true; });
}

int CChildFrame::PageWidth() const
{
    if (!m_view)
        return 0;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return m_view->GetTotalSize().width() + scrollBar + 2 * m_view->frameWidth();
}

void CChildFrame::ShareSplitter()
{
    auto *splitter = qobject_cast<QSplitter *>(widget());
    if (!splitter || !m_side || m_userSplit)
        return;
    const int room = splitter->width() - splitter->handleWidth();
    if (room <= 0)
        return;
    // The page keeps its width as far as the window allows, and leaves the side panel at least
    // what it can do with; the side panel takes what is left, scrolling below its whole width.
    const int sideLeast = std::min(m_side->sizeHint().width(), m_side->minimumSizeHint().width());
    const int page = std::clamp(room - sideLeast, 0, PageWidth());
    splitter->setSizes({page, room - page});
}

void CChildFrame::resizeEvent(QResizeEvent *event)
{
    QMdiSubWindow::resizeEvent(event);
    ShareSplitter();
}

void CChildFrame::PlaceIn(const QMdiArea &area)
{
    if (isMaximized())
        return;
    const QSize room = area.viewport()->size();
    const qsizetype others = area.subWindowList().size() - 1;
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 4;
    int offset = int(others % 8) * step;
    if (offset + 200 > room.height())
        offset = 0;
    const int frameWidth =
        2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    int wanted = m_view ? PageWidth() + frameWidth : 0;
    // A side panel asks for its whole width beside the page.
    if (const auto *splitter = qobject_cast<QSplitter *>(widget()); splitter && m_side)
        wanted += splitter->handleWidth() + m_side->sizeHint().width();
    const int fitWidth = room.width() - offset;
    resize(wanted > 0 && wanted < fitWidth ? wanted : fitWidth, room.height() - offset);
    move(offset, offset);
    ShareSplitter();
}

void CChildFrame::closeEvent(QCloseEvent *event)
{
    if (m_closeCheck && !m_closeCheck(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
