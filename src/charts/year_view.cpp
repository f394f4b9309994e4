/*
 * Shows a study's year as a second chart window on the same document. A bar placed over the top
 * viewport margin holds the curve chooser. The shared year-page code draws the page, and on screen
 * the cursor cell and today's cell are outlined on top. Every lookup goes through Year(), which
 * rebuilds the StudyYear from the document on each call, so cells and texts follow the study's
 * current dates. The cursor and today are plain QDates that only count when CellOf finds them in
 * the year. FollowToday and then FollowStart reconcile them after construction, on each document
 * update and on each clock change; each midnight tick runs FollowToday.
 */
#include "charts/year_view.h"

#include "charts/day_tip.h"
#include "charts/midnight_timer.h"
#include "charts/page_accessible.h"
#include "studies/biorythme_doc.h"
#include "studies/compatibilite_doc.h"
#include "studies/curve_period.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <algorithm>

namespace {

// The cursor is outlined in this colour at 3 pixels, flush with the cell. It is drawn after
// today's outline, so it stays on top when both fall on one cell.
const QColor kCursorColor(230, 120, 0);
const QColor kTodayColor(0, 0, 0);

// The rectangle's outline, inset by inset pixels.
QList<QPoint> Outline(const QRect &rect, int inset)
{
    // Shrinks the rectangle on all four sides; with inset 2, a cell from (10,10) to (29,19)
    // becomes (12,12) to (27,17).
    const QRect r = rect.adjusted(inset, inset, -inset, -inset);
    // QRect's right() and bottom() are the last pixel inside, so the +1 puts the corners on the
    // outer edge; the last point repeats the first to close the polyline.
    return {r.topLeft(), QPoint(r.right() + 1, r.top()), QPoint(r.right() + 1, r.bottom() + 1),
            QPoint(r.left(), r.bottom() + 1), r.topLeft()};
}

} // namespace

// m_clock defaults to the current local time, and m_midnight is the timer that FollowToday rearms
// for the next midnight.
YearView::YearView(CDocument *document, CurvePeriod &period, QWidget *parent)
    : ChartView(document, parent), m_period(period), m_bar(new QWidget(this)),
      m_chooser(new QComboBox(m_bar)), m_clock(&QDateTime::currentDateTime),
      m_midnight(MidnightTimer(this))
{
    auto *label = new QLabel(QStringLiteral("&Courbe :"), m_bar);
    label->setBuddy(m_chooser);
    // Each item carries its curve's enum value as data, so SetCurve and the activated handler find
    // items by value rather than by position.
    for (const StudyYear::Curve curve : {StudyYear::Curve::Moyenne, StudyYear::Curve::Intellectuel,
                                         StudyYear::Curve::Sentimental, StudyYear::Curve::Physique})
        m_chooser->addItem(CurveName(curve), int(curve));
    auto *layout = new QHBoxLayout(m_bar);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(label);
    layout->addWidget(m_chooser);
    layout->addStretch();
    // Reserves the bar's height above the viewport so scrolled content never slides under the
    // chooser; resizeEvent keeps the bar that tall and as wide as the view.
    setViewportMargins(0, m_bar->sizeHint().height(), 0, 0);
    // QComboBox emits activated only for a user choice, not for setCurrentIndex, so SetCurve's own
    // sync of the chooser does not loop back here.
    connect(m_chooser, &QComboBox::activated, this,
            [this](int index) { SetCurve(StudyYear::Curve(m_chooser->itemData(index).toInt())); });

    connect(m_midnight, &QTimer::timeout, this, &YearView::FollowToday);
    // Today is refreshed before FollowStart, so a cursor whose date has left the changed year can
    // fall back on the new today.
    if (document)
        connect(document, &CDocument::allViewsUpdate, this, [this]() {
            FollowToday();
            FollowStart();
        });
    FollowToday();
    FollowStart();
}

void YearView::SetCurve(StudyYear::Curve curve)
{
    // The chooser is synced even when the curve is unchanged, so a call from code leaves the combo
    // box showing the curve in force.
    m_chooser->setCurrentIndex(m_chooser->findData(int(curve)));
    if (curve == m_curve)
        return;
    m_curve = curve;
    // The page and the cursor's status text both depend on m_curve, so both are redone after a
    // change.
    viewport()->update();
    PageChanged();
    // The cursor's day again, now with the curve's values.
    if (GetDocument())
        ShowCursorDay();
}

void YearView::SetClock(Clock clock)
{
    m_clock = std::move(clock);
    FollowToday();
    // The cursor is cleared so that FollowStart moves it to the new clock's today, or to the
    // year's first day, instead of keeping its old date.
    m_cursor = QDate();
    FollowStart();
}

QString YearView::WindowTitle(const QString &studyTitle) const
{
    const QString title = studyTitle + QStringLiteral(" - Année");
    const std::optional<StudyYear> year = Year();
    if (!year)
        return title;
    const QDate first = year->First();
    // A year that starts in January is named by its number alone; any other start names its first
    // and twelfth months.
    if (first.month() == 1)
        return title + u' ' + QString::number(first.year());
    const auto month = [](const QDate &date) {
        QString text = MonthText(date);
        // Whatever case MonthText gives the first letter, it is lowered so the month reads inside
        // the title.
        text[0] = text[0].toLower();
        return text;
    };
    return title + QStringLiteral(" de %1 à %2")
                       .arg(month(first), month(year->Month(StudyYear::kMonths - 1)));
}

std::optional<StudyYear> YearView::Year() const
{
    // Nothing without a document, or when StudyDays::Of finds no days in it. Rebuilding on each
    // call means no caller holds a stale year.
    if (!GetDocument())
        return std::nullopt;
    std::optional<StudyDays> days = StudyDays::Of(*GetDocument());
    if (!days)
        return std::nullopt;
    return StudyYear(std::move(*days));
}

std::optional<std::pair<int, int>> YearView::CellOf(const QDate &date) const
{
    const std::optional<StudyYear> year = Year();
    // Invalid dates are refused before DayOf sees them; the year's own CellOf then decides whether
    // the day index falls within its months.
    if (!year || !date.isValid())
        return std::nullopt;
    return year->CellOf(year->Days().DayOf(date));
}

void YearView::MoveCursorTo(const QDate &date)
{
    // A date outside the year leaves the cursor where it was.
    if (!CellOf(date))
        return;
    m_cursor = date;
    const YearGrid grid = ScreenGrid();
    const auto [row, column] = *CellOf(date);
    const QRect cell = grid.CellRect(row, column);
    // The cell in sight, and the month's name with it when the window allows.
    QScrollBar *across = horizontalScrollBar();
    // Scrolls just far enough to bring the cell's right edge into sight.
    if (cell.right() + 1 > across->value() + viewport()->width())
        across->setValue(cell.right() + 1 - viewport()->width());
    // Scrolls back to the grid frame's left edge, or to the cell's left if that lies further left,
    // so the row's month name comes into view with the cell.
    if (cell.left() < across->value())
        across->setValue(std::min(cell.left(), grid.frame.left));
    QScrollBar *down = verticalScrollBar();
    // The same rule vertically, to the cell's top edge.
    if (cell.bottom() + 1 > down->value() + viewport()->height())
        down->setValue(cell.bottom() + 1 - viewport()->height());
    if (cell.top() < down->value())
        down->setValue(cell.top());
    viewport()->update();
    ShowCursorDay();
    NotifyRowFocus(this, row);
}

int YearView::CursorRow() const
{
    const auto cell = CellOf(m_cursor);
    // -1 when there is no year or the cursor lies outside it.
    return cell ? cell->first : -1;
}

int YearView::CursorColumn() const
{
    // The table's first column names the month.
    const auto cell = CellOf(m_cursor);
    // The +1 skips the month-name column, so the first day of a month is column 1 of the table.
    return cell ? cell->second + 1 : -1;
}

QString YearView::DayText(const QDate &date) const
{
    const std::optional<StudyYear> year = Year();
    if (!year || !CellOf(date))
        return {};
    // The last argument tells DayTipLines whether the mean curve is the one chosen.
    return DayTipLines(year->Days(), year->Days().DayOf(date), m_curve == StudyYear::Curve::Moyenne)
        .join(u'\n');
}

std::optional<QDate> YearView::Today() const
{
    return m_today.isValid() ? std::make_optional(m_today) : std::nullopt;
}

QSize YearView::DrawPage(DrawDevice &dc)
{
    return DrawStudyYearPage(dc, *GetDocument(), fontHeight, m_curve);
}

PageReading YearView::ReadPage() const
{
    const std::optional<StudyYear> year = Year();
    // A year implies a document, since Year() checks it first, so the dereference only happens
    // with one; otherwise the reading is empty.
    return year ? YearPageReading(YearHeader(*GetDocument()), m_period.startText, *year, m_curve)
                : PageReading{};
}

QString &YearView::Comment()
{
    return m_period.comment;
}

YearGrid YearView::ScreenGrid()
{
    YearGrid grid;
    // Measured on a screen device, so the cell rectangles used for hit tests and scrolling match
    // the ones OnDraw outlines.
    OnScreenDevice([this, &grid](DrawDevice &dc) {
        grid = YearPageGrid(ReadPageUnits(dc, fontHeight), fontHeight,
                            int(YearHeader(*GetDocument()).persons.size()));
    });
    return grid;
}

void YearView::OnDraw(DrawDevice &dc)
{
    ChartView::OnDraw(dc);
    // The page comes first and the outlines over it; printing stops after the page, so paper
    // carries neither the cursor nor today.
    if (dc.IsPrinting() || !GetDocument())
        return;
    // The pens chosen below are undone by RestoreState, so later drawing on the device keeps its
    // earlier state.
    dc.SaveState();
    const YearGrid grid = YearPageGrid(ReadPageUnits(dc, fontHeight), fontHeight,
                                       int(YearHeader(*GetDocument()).persons.size()));
    if (const auto today = CellOf(m_today)) {
        dc.SelectPen(PenSpec{PenSpec::Solid, 2, kTodayColor});
        // Today's outline is inset 2 pixels, inside the cursor's, so both stay visible when they
        // share a cell.
        dc.Polyline(Outline(grid.CellRect(today->first, today->second), 2));
    }
    if (const auto cursor = CellOf(m_cursor)) {
        dc.SelectPen(PenSpec{PenSpec::Solid, 3, kCursorColor});
        dc.Polyline(Outline(grid.CellRect(cursor->first, cursor->second), 0));
    }
    dc.RestoreState();
}

bool YearView::viewportEvent(QEvent *event)
{
    // Only tool tips are handled here, and only with a document; every other event goes to
    // ChartView.
    if (event->type() != QEvent::ToolTip || !GetDocument())
        return ChartView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    // The help event's position is in viewport coordinates, so the scroll position is added to
    // reach page coordinates before the hit test.
    const auto cell = ScreenGrid().CellAt(help->pos() + GetScrollPosition());
    const std::optional<StudyYear> year = Year();
    const std::optional<int> day =
        cell && year ? year->DayAt(cell->first, cell->second) : std::nullopt;
    return ShowDayTip(viewport(), event, day ? DayText(year->Days().Date(*day)) : QString());
}

std::optional<QDate> YearView::Moved(const StudyYear &year, int key,
                                     Qt::KeyboardModifiers modifiers) const
{
    // Assumes the cursor is inside the year; keyPressEvent checks that before calling.
    const auto [row, column] = *year.CellOf(year.Days().DayOf(m_cursor));
    int lastRow = StudyYear::kMonths - 1;
    // Trailing months without days are skipped, so Down, End and Page Down stop at the last month
    // that has days.
    while (lastRow > 0 && year.DaysIn(lastRow) == 0)
        --lastRow;
    // The same day of another month, or its last day when the month is shorter.
    const auto inRow = [&year](int toRow, int toColumn) {
        // Example: from column 30 (the 31st) into a 30-day month, min(30, 29) gives
        // Month(row).addDays(29), that month's last day.
        return year.Month(toRow).addDays(std::min(toColumn, year.DaysIn(toRow) - 1));
    };
    const bool wholeYear = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Left:
        // Left and Right cross month ends by calendar day; a step past either end of the year is
        // refused by MoveCursorTo, so the cursor stays put.
        return m_cursor.addDays(-1);
    case Qt::Key_Right:
        return m_cursor.addDays(1);
    case Qt::Key_Up:
        return row > 0 ? inRow(row - 1, column) : m_cursor;
    case Qt::Key_Down:
        return row < lastRow ? inRow(row + 1, column) : m_cursor;
    case Qt::Key_Home:
        // With Control, Home and End reach the year's first and last days; without it, the first
        // and last days of the cursor's month.
        return wholeYear ? year.First() : year.Month(row);
    case Qt::Key_End:
        // kColumns goes past any month's last day, so inRow clamps it to that day.
        return wholeYear ? inRow(lastRow, StudyYear::kColumns) : inRow(row, StudyYear::kColumns);
    case Qt::Key_PageUp:
        // Page Up and Page Down keep the column and jump to the first month or to the last month
        // with days.
        return inRow(0, column);
    case Qt::Key_PageDown:
        return inRow(lastRow, column);
    default:
        // Other keys give nothing, so keyPressEvent passes them on to ChartView.
        return std::nullopt;
    }
}

void YearView::keyPressEvent(QKeyEvent *event)
{
    const std::optional<StudyYear> year = Year();
    const std::optional<QDate> moved =
        year && CellOf(m_cursor) ? Moved(*year, event->key(), event->modifiers()) : std::nullopt;
    if (!moved) {
        ChartView::keyPressEvent(event);
        return;
    }
    MoveCursorTo(*moved);
    event->accept();
}

void YearView::focusInEvent(QFocusEvent *event)
{
    ChartView::focusInEvent(event);
    // Regaining focus puts the cursor day's text back as the status tip.
    if (GetDocument())
        ShowCursorDay();
}

void YearView::resizeEvent(QResizeEvent *event)
{
    ChartView::resizeEvent(event);
    m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
}

void YearView::ShowCursorDay()
{
    // The tip's lines are joined with dashes for the one-line status bar. Outside the year the
    // text is empty, which clears it. The event propagates up the parents of this widget.
    QStatusTipEvent tip(DayText(m_cursor).replace(u'\n', QStringLiteral(" – ")));
    QCoreApplication::sendEvent(this, &tip);
}

void YearView::FollowToday()
{
    const QDateTime now = m_clock();
    const QDate was = m_today;
    // Today is kept only while the year holds it; otherwise it is an invalid date, which CellOf
    // and Today() treat as absent.
    m_today = CellOf(now.date()) ? now.date() : QDate();
    if (m_today != was)
        viewport()->update();
    // The timer is rearmed from now on every call, whether or not today changed.
    StartForMidnight(*m_midnight, now);
}

void YearView::FollowStart()
{
    // A cursor still inside the year keeps its date.
    if (CellOf(m_cursor))
        return;
    const std::optional<StudyYear> year = Year();
    // Otherwise the cursor goes to today, else to the year's first day, else to an invalid date
    // when there is no year.
    m_cursor = m_today.isValid() ? m_today : year ? year->Days().Date(0) : QDate();
    viewport()->update();
}

YearView *CreateYearViewFor(CDocument *document, QWidget *parent)
{
    // Each of the two study types serves both as the view's document and as its CurvePeriod, which
    // holds the comment and the start text. Any other document gets no year view.
    if (auto *biorythme = qobject_cast<COndarisDoc *>(document))
        return new YearView(biorythme, *biorythme, parent);
    if (auto *compatibilite = qobject_cast<COndarisDoc2 *>(document))
        return new YearView(compatibilite, *compatibilite, parent);
    return nullptr;
}
