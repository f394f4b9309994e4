/*
 * Ties a group study to its page and to a GroupeGrid side panel: drawing, reading and extra
 * printed pages go to the groupe_page functions, and the grid is refreshed whenever the document
 * updates its views.
 */
#include "charts/groupe_view.h"

#include "charts/groupe_grid.h"
#include "charts/groupe_page.h"
#include "studies/groupe_doc.h"

CGroupeView::CGroupeView(CGroupeDoc *document, QWidget *parent)
    : ChartView(document, parent), m_study(document), m_grid(new GroupeGrid(*document))
{
    // The grid lives beside the view, in whatever holds both, and goes with the view.
    connect(this, &QObject::destroyed, m_grid, &QObject::deleteLater);
    // The grid's request for a pair goes out as the view's own signal.
    connect(m_grid, &GroupeGrid::pairChosen, this, &CGroupeView::pairChosen);
    connect(document, &CDocument::allViewsUpdate, m_grid, &GroupeGrid::Refresh);
}

QWidget *CGroupeView::SidePanel() const
{
    return m_grid;
}

QSize CGroupeView::DrawPage(DrawDevice &dc)
{
    return DrawGroupePage(dc, *m_study, fontHeight);
}

PageReading CGroupeView::ReadPage() const
{
    return GroupePageReading(*m_study);
}

QString &CGroupeView::Comment()
{
    return m_study->comment;
}

int CGroupeView::ExtraPrintedPages() const
{
    return GroupeGridPageCount(*m_study);
}

void CGroupeView::OnDrawExtraPage(DrawDevice &dc, int page)
{
    // The enum converts to the 0 to 3 index of the score columns, so a printout shows whatever
    // cycle the grid currently displays.
    DrawGroupeGridPage(dc, *m_study, fontHeight, m_grid->ShownCycle(), page);
}
