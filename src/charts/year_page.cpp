/*
 * Lays out and draws a year page: a row for each month and a cell for each day, each cell shaded
 * and signed by the step of the chosen curve's value, with the initials of critical cycles,
 * followed by a legend. YearPageGrid gives the geometry for both drawing and hit-testing through
 * CellAt. DrawStudyYearPage takes its days, header and start text from a COndarisDoc or
 * COndarisDoc2 and draws nothing for any other document.
 */
#include "charts/year_page.h"

#include "charts/biorythme_page.h"
#include "charts/compatibilite_page.h"
#include "core/cycles.h"
#include "studies/biorythme_doc.h"
#include "studies/compatibilite_doc.h"

#include <array>

namespace {

// In character units: the margins, the column of the months' names, a day's cell.
constexpr int kMarginUnits = 6;
constexpr int kMonthUnits = 19;
constexpr int kCellUnits = 4;

const QColor kCellFrame(160, 160, 160);
const QColor kWhite(255, 255, 255);

QColor Tint(const QColor &color, double strength)
{
    // Mixes toward white: strength 1 keeps the colour and 0 gives white. A channel of 0 becomes
    // 102 at 0.6 and 178 at 0.3.
    const auto mix = [strength](int channel) { return int(255 - (255 - channel) * strength); };
    return QColor(mix(color.red()), mix(color.green()), mix(color.blue()));
}

QColor CurveColor(StudyYear::Curve curve)
{
    switch (curve) {
    case StudyYear::Curve::Intellectuel:
        return kIntellectualColor;
    case StudyYear::Curve::Sentimental:
        return kSentimentalColor;
    case StudyYear::Curve::Physique:
        return kPhysicalColor;
    case StudyYear::Curve::Moyenne:
        break;
    }
    // Moyenne, and any other value, falls through to the average colour.
    return kAverageColor;
}

// "PI": the initials of the critical cycles, in the order in which the days name them.
QString Initials(Cycles cycles)
{
    QString initials;
    for (const QString &name : CycleNames(cycles))
        initials += name.front();
    return initials;
}

void DrawCell(DrawDevice &dc, const YearGrid &grid, const QRect &rect, const StudyYear::Cell &cell,
              StudyYear::Curve curve)
{
    const PageFrame &frame = grid.frame;
    // The day's value becomes a percent, the percent a step from 0 to 3, and the step a shade for
    // this curve.
    const YearShade shade =
        ShadeOf(ShadeStep(CyclePercent(StudyYear::ValueOf(cell.values, curve))), curve);
    dc.SelectPen(PenSpec{PenSpec::Solid, 1, kCellFrame});
    dc.SelectBrush(shade.fill);
    // Each cell reaches one unit past its rectangle, so it shares its frame line with the next
    // cell.
    dc.Rectangle(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    dc.SetTextBackground(shade.fill);
    const int x = rect.left() + frame.units.cw / 2;
    dc.SelectFont(TextFont(frame.fontHeight));
    dc.TextOut(x, rect.top() + 1, shade.sign);
    // The row is two lines high: the sign sits on the first line, and a critical day's initials go
    // on the second, in the label font.
    if (cell.critical) {
        dc.SelectFont(LabelFont(frame.fontHeight));
        dc.TextOut(x, rect.top() + frame.units.L, Initials(cell.critical));
    }
}

// The four steps of the scale and the meaning of the letters, from the line at y.
int DrawLegend(DrawDevice &dc, const YearGrid &grid, int y, StudyYear::Curve curve)
{
    const PageFrame &frame = grid.frame;
    const int L = frame.units.L;
    const int cw = frame.units.cw;
    int x = frame.left;
    for (int step = 0; step < kShadeSteps; ++step) {
        const YearShade shade = ShadeOf(step, curve);
        dc.SelectPen(PenSpec{PenSpec::Solid, 1, kCellFrame});
        dc.SelectBrush(shade.fill);
        // Each swatch is one cell wide and one row high, so it looks like a cell of the grid.
        dc.Rectangle(x, y, x + grid.cellWidth, y + grid.rowHeight);
        dc.SetTextBackground(shade.fill);
        dc.SelectFont(TextFont(frame.fontHeight));
        dc.TextOut(x + cw / 2, y + 1, shade.sign);
        dc.SetTextBackground(kWhite);
        dc.SelectFont(LabelFont(frame.fontHeight));
        dc.TextOut(x + grid.cellWidth + cw, y + L / 2, shade.legend);
        // Advances past the swatch, a 2 cw gap and the legend text, so the four steps sit side by
        // side on one line.
        x += grid.cellWidth + 2 * cw + dc.TextWidth(shade.legend);
    }
    dc.SelectFont(LabelFont(frame.fontHeight));
    dc.TextOut(frame.left, y + grid.rowHeight + L, kCriticalLegend);
    // Below the swatch row and the line of critical initials.
    return y + grid.rowHeight + 2 * L;
}

} // namespace

QString MonthText(const QDate &month)
{
    static const std::array<const char16_t *, 12> kNames{
        u"Janvier", u"Février", u"Mars",      u"Avril",   u"Mai",      u"Juin",
        u"Juillet", u"Août",    u"Septembre", u"Octobre", u"Novembre", u"Décembre"};
    // month() is 1 to 12, hence the index month − 1.
    return QString::fromUtf16(kNames.at(month.month() - 1)) + u' ' + QString::number(month.year());
}

QString CurveName(StudyYear::Curve curve)
{
    switch (curve) {
    case StudyYear::Curve::Intellectuel:
        return QStringLiteral("Intellectuel");
    case StudyYear::Curve::Sentimental:
        return QStringLiteral("Sentimental");
    case StudyYear::Curve::Physique:
        return QStringLiteral("Physique");
    case StudyYear::Curve::Moyenne:
        break;
    }
    return QStringLiteral("Moyenne");
}

int ShadeStep(int percent)
{
    // 50 and up gives 0; 1 to 49 gives 1; −49 to 0 gives 2; −50 and below gives 3, matching the
    // legends of ShadeOf.
    if (percent >= 50)
        return 0;
    if (percent > 0)
        return 1;
    return percent > -50 ? 2 : 3;
}

YearShade ShadeOf(int step, StudyYear::Curve curve)
{
    switch (step) {
    case 0:
        return {Tint(CurveColor(curve), 0.6), QStringLiteral("++"),
                QStringLiteral("de 50 à 100% : phase haute")};
    case 1:
        return {Tint(CurveColor(curve), 0.3), QStringLiteral("+"),
                QStringLiteral("de 1 à 49% : phase haute")};
    case 2:
        return {QColor(235, 235, 235), QStringLiteral("−"),
                QStringLiteral("de -49 à 0% : phase basse")};
    // Step 3 and any value outside 0 to 3 get white and the lowest sign.
    default:
        return {kWhite, QStringLiteral("−−"), QStringLiteral("de -100 à -50% : phase basse")};
    }
}

CurvePageHeader YearHeader(const CDocument &study)
{
    // A biorythme study and a compatibility study each get their own title and persons; any other
    // document gets an empty header.
    if (const auto *bio = qobject_cast<const COndarisDoc *>(&study))
        return {QStringLiteral(" - Biorythme sur une année"), BiorythmeHeader(*bio).persons};
    if (const auto *bi2 = qobject_cast<const COndarisDoc2 *>(&study))
        return {QStringLiteral(" - Compatibilité sur une année"),
                CompatibiliteHeader(*bi2).persons};
    return {};
}

QRect YearGrid::CellRect(int row, int column) const
{
    return QRect(cellsLeft + column * cellWidth, top + row * rowHeight, cellWidth, rowHeight);
}

std::optional<std::pair<int, int>> YearGrid::CellAt(const QPoint &point) const
{
    // Points left of the day columns or above the first row are outside. Integer division then
    // gives the cell: with cellsLeft 200 and cellWidth 40, x = 285 falls in column 2.
    if (point.x() < cellsLeft || point.y() < top)
        return std::nullopt;
    const int column = (point.x() - cellsLeft) / cellWidth;
    const int row = (point.y() - top) / rowHeight;
    // Only the grid's full bounds are checked here, not the month's number of days.
    if (column >= StudyYear::kColumns || row >= StudyYear::kMonths)
        return std::nullopt;
    return std::pair{row, column};
}

YearGrid YearPageGrid(const PageUnits &units, int fontHeight, int persons)
{
    YearGrid grid;
    grid.frame.units = units;
    grid.frame.fontHeight = fontHeight;
    grid.frame.left = kMarginUnits * units.cw;
    grid.frame.labelX = grid.frame.left + units.cw;
    grid.cellsLeft = grid.frame.left + kMonthUnits * units.cw;
    grid.cellWidth = kCellUnits * units.cw;
    grid.frame.right = grid.cellsLeft + StudyYear::kColumns * grid.cellWidth;
    grid.rowHeight = 2 * units.L;
    // Below the identity block (the persons, the start date, the curve) and the row of days.
    grid.top = (7 + persons + 2 + 3) * units.L;
    return grid;
}

QSize DrawYearPage(DrawDevice &dc, int fontHeight, const CurvePageHeader &header,
                   const QString &startText, const StudyYear &year, StudyYear::Curve curve)
{
    dc.SaveState();
    const int persons = int(header.persons.size());
    const YearGrid grid = YearPageGrid(ReadPageUnits(dc, fontHeight), fontHeight, persons);
    const PageFrame &frame = grid.frame;
    const int L = frame.units.L;
    DrawTitle(dc, frame, 2 * L, header.titleWords);
    DrawIdentityBlock(dc, frame,
                      QList<IdentityLine>(header.persons)
                          << IdentityLine{kStartDateLabel, startText}
                          << IdentityLine{kCurveLabel, CurveName(curve)});

    dc.SetTextColor(kBlack);
    dc.SelectFont(LabelFont(fontHeight));
    for (int column = 0; column < StudyYear::kColumns; ++column) {
        const QString number = QString::number(column + 1);
        const QRect cell = grid.CellRect(0, column);
        // The day numbers sit a line and a half above the first month's row.
        dc.TextOut(cell.left() + (cell.width() - dc.TextWidth(number)) / 2, grid.top - L - L / 2,
                   number);
    }
    for (int row = 0; row < StudyYear::kMonths; ++row) {
        // The first month with no days ends the rows, and no later month is drawn.
        if (year.DaysIn(row) == 0)
            break;
        dc.SetTextBackground(kWhite);
        dc.SelectFont(LabelFont(fontHeight));
        dc.TextOut(frame.labelX, grid.top + row * grid.rowHeight + L / 2,
                   MonthText(year.Month(row)));
        for (int column = 0; column < year.DaysIn(row); ++column)
            DrawCell(dc, grid, grid.CellRect(row, column), year.CellAt(*year.DayAt(row, column)),
                     curve);
    }
    dc.SetTextBackground(kWhite);
    const int bottom =
        DrawLegend(dc, grid, grid.top + StudyYear::kMonths * grid.rowHeight + L, curve);
    dc.RestoreState();
    return PageExtent(frame, bottom);
}

QSize DrawStudyYearPage(DrawDevice &dc, const CDocument &study, int fontHeight,
                        StudyYear::Curve curve)
{
    const std::optional<StudyDays> days = StudyDays::Of(study);
    const CurvePeriod *period = qobject_cast<const COndarisDoc *>(&study);
    if (!period)
        period = qobject_cast<const COndarisDoc2 *>(&study);
    // Both the days and a start period are needed; otherwise an empty size is returned and nothing
    // is drawn.
    if (!days || !period)
        return {};
    return DrawYearPage(dc, fontHeight, YearHeader(study), period->startText, StudyYear(*days),
                        curve);
}
