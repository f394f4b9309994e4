/*
 * Checks what DrawStudyYearPage records on a RecordingDevice built with UnitsChoice(20, 7): where
 * the title, identity block, month labels, day headers, legend and footnote land, and the size it
 * returns. Each test reads a study through Study(), draws the page, then filters the recorded
 * calls by kind. Cells drops the identity block, and RectangleAt finds a day cell by its top-left
 * corner. The cells test recomputes every day's value from CycleValue, using the days lived since
 * m_birth, and shades it with ShadeStep and ShadeOf. It then compares each cell's fill, sign and
 * critical-day initials with what was drawn. The tests share only m_names and the two fixed dates.
 */
#include "charts/page_frame.h"
#include "charts/year_page.h"
#include "core/calendar.h"
#include "people/names_list.h"
#include "recorder.h"
#include "studies/biorythme_doc.h"
#include "studies/compatibilite_doc.h"
#include "studies/study_bytes.h"

#include <QTest>

using Call = RecordingDevice::Call;
using namespace study_bytes;

namespace {

// The rectangles drawn, without the identity block (the first).
QList<Call> Cells(const RecordingDevice &dc)
{
    // Rectangles come back in drawing order, and the identity block is drawn first; removeFirst
    // needs a non-empty list, so this relies on the page drawing that block.
    QList<Call> cells = dc.callsOf(Call::Rectangle);
    cells.removeFirst();
    return cells;
}

// Linear scan that returns the first rectangle whose first point is topLeft. The pointer aims into
// cells and is valid only while that list lives unchanged. It is nullptr when nothing starts
// there, which the cells test uses to spot columns past a month's end.
const Call *RectangleAt(const QList<Call> &cells, const QPoint &topLeft)
{
    for (const Call &call : cells) {
        if (call.points.first() == topLeft)
            return &call;
    }
    return nullptr;
}

} // namespace

// The year page on a recorder with cw = 7 and L = 20: twelve rows of cells from the month of
// the start date, shaded by the curve's value, the critical days by their initials.
class YearPageTest : public QObject
{
    Q_OBJECT

private:
    // Handed to every document the tests build.
    NamesList m_names;
    const QDate m_birth{1970, 3, 15};
    // A start on 10 February 2028 makes the rows run from February 2028 to January 2029, so the
    // year holds 29 February 2028.
    const QDate m_start{2028, 2, 10};

    // Builds a COndarisDoc from a kind-0 file named "Jean" that carries the birth and start dates;
    // it returns nullptr when Read gives back a non-empty error string.
    std::unique_ptr<COndarisDoc> Study()
    {
        auto doc = std::make_unique<COndarisDoc>(m_names);
        if (!Read(*doc, File(0, "", "Jean", "",
                             {Date(COleDateTime::FromQDate(m_birth)),
                              Date(COleDateTime::FromQDate(m_start))}))
                 .isEmpty())
            return nullptr;
        return doc;
    }

    // Difference of two DayNumber values, so m_birth itself gives 0 and the day after it gives 1.
    int Lived(const QDate &date) const
    {
        return DayNumber(date.year(), date.month(), date.day()) -
               DayNumber(m_birth.year(), m_birth.month(), m_birth.day());
    }

private Q_SLOTS:
    void frameAndHeader()
    {
        const auto doc = Study();
        RecordingDevice dc(UnitsChoice(20, 7));
        const QSize extent = DrawStudyYearPage(dc, *doc, 17, StudyYear::Curve::Moyenne);

        // Left margin is 6 widths (42); the month-label column adds 19 widths (cells start at
        // 175); 31 day columns of 28 end at 175 + 868 = 1043.
        const int left = 6 * 7;
        const int cellsLeft = left + 19 * 7;
        const int right = cellsLeft + 31 * 28;
        const QString title = QStringLiteral("Ondaris v3 - Biorythme sur une année");
        // The title is centred between left and right, counting 7 per character, and drawn at y =
        // 40.
        QCOMPARE(TextAt(dc, title), QPoint((left + right - 7 * int(title.size())) / 2, 40));
        // The identity block spans the full width, from y = 100 to y = 200.
        QCOMPARE(dc.callsOf(Call::Rectangle).first().points,
                 (QList<QPoint>{{left, 100}, {right, 200}}));
        // 42 + 119 + 7 = 168, where the value after each label starts.
        const int valueX = left + 17 * 7 + 7;
        // The labels sit one width inside the block, 20 apart from y = 120.
        QCOMPARE(TextAt(dc, QStringLiteral("Identification : ")), QPoint(left + 7, 120));
        QCOMPARE(TextAt(dc, QStringLiteral("Date de départ : ")), QPoint(left + 7, 140));
        QCOMPARE(TextAt(dc, QStringLiteral("Courbe : ")), QPoint(left + 7, 160));
        QCOMPARE(TextAt(dc, QStringLiteral("Moyenne")), QPoint(valueX, 160));
        // The days of the month above the columns, the months down the left.
        const int top = 13 * 20;
        // Column 30 starts at 175 + 840 = 1015; "31" is 14 wide, so it is centred at 1015 + 7, 30
        // above the grid's top of 260.
        QCOMPARE(TextAt(dc, QStringLiteral("31")),
                 QPoint(cellsLeft + 30 * 28 + (28 - 14) / 2, top - 30));
        // Month labels sit 10 below their 40-high row's top; the first row is the start date's
        // month.
        QCOMPARE(TextAt(dc, QStringLiteral("Février 2028")), QPoint(left + 7, top + 10));
        // Month labels are drawn on a white background.
        QCOMPARE(dc.findText(QStringLiteral("Mars 2028"))->textBackground, QColor(255, 255, 255));
        // Row 11 is January 2029, at 260 + 440 + 10 = 710.
        QCOMPARE(TextAt(dc, QStringLiteral("Janvier 2029")), QPoint(left + 7, top + 11 * 40 + 10));
        // The legend under the last row, then the page's end.
        const int legend = top + 12 * 40 + 20;
        // Each legend text follows a 28-wide swatch plus one width: x = 77.
        QCOMPARE(TextAt(dc, QStringLiteral("de 50 à 100% : phase haute")),
                 QPoint(left + 28 + 7, legend + 10));
        // The critical-days footnote starts at the left margin, 60 below the legend's top.
        QCOMPARE(TextAt(dc, QStringLiteral("Jours critiques : P Physique, S Sentimental, I "
                                           "Intellectuel")),
                 QPoint(left, legend + 40 + 20));
        // Width adds a right margin equal to the left one (1043 + 42 = 1085); height is 760 + 100
        // = 860.
        QCOMPARE(extent, QSize(right + left, legend + 40 + 40 + 20));
        // What the page selected is given back.
        QCOMPARE(dc.state().font, FontSpec());
        QCOMPARE(dc.state().brush, QColor(255, 255, 255));
    }

    void cells_data()
    {
        // The curve is passed as an int column and turned back into StudyYear::Curve in cells().
        QTest::addColumn<int>("curve");
        QTest::newRow("Intellectuel") << int(StudyYear::Curve::Intellectuel);
        QTest::newRow("Physique") << int(StudyYear::Curve::Physique);
        QTest::newRow("Moyenne") << int(StudyYear::Curve::Moyenne);
    }

    void cells()
    {
        QFETCH(int, curve);
        const auto chosen = StudyYear::Curve(curve);
        const auto doc = Study();
        RecordingDevice dc(UnitsChoice(20, 7));
        DrawStudyYearPage(dc, *doc, 17, chosen);
        const QList<Call> cells = Cells(dc);
        const QList<Call> texts = dc.callsOf(Call::Text);
        // February 2028 through January 2029 has 366 days, and each legend step adds one swatch.
        QCOMPARE(cells.size(), 366 + kShadeSteps); // 29 February 2028 included, and the legend

        const int cellsLeft = 6 * 7 + 19 * 7;
        const int top = 13 * 20;
        int critical = 0;
        for (int row = 0; row < 12; ++row) {
            // Row r shows the month r months after February 2028.
            const QDate month = QDate(2028, 2, 1).addMonths(row);
            for (int column = 0; column < 31; ++column) {
                const QPoint corner(cellsLeft + column * 28, top + row * 40);
                const Call *cell = RectangleAt(cells, corner);
                // A rectangle exists at a corner exactly when the month has that day; in row 0
                // (February 2028, 29 days), columns 29 and 30 have none.
                QCOMPARE(cell != nullptr, column < month.daysInMonth());
                if (!cell)
                    continue;
                // Every day cell is 28 wide and 40 high.
                QCOMPARE(cell->points.last(), corner + QPoint(28, 40));
                const QDate date = month.addDays(column);
                const int lived = Lived(date);
                // The three values for periods 33, 28 and 23 days, in that order.
                const double values[3] = {CycleValue(33, lived), CycleValue(28, lived),
                                          CycleValue(23, lived)};
                // Moyenne averages all three, Intellectuel takes the 33-day value, and any other
                // curve here (Physique) takes the 23-day value.
                const double value = chosen == StudyYear::Curve::Moyenne
                                         ? CycleAverage(values[0], values[1], values[2])
                                     : chosen == StudyYear::Curve::Intellectuel ? values[0]
                                                                                : values[2];
                // Value to percent, percent to one of the steps, and step to the shade for the
                // chosen curve.
                const YearShade shade = ShadeOf(ShadeStep(CyclePercent(value)), chosen);
                QCOMPARE(cell->brush, shade.fill);
                // A "+" above the page's middle line (a negative stored value), where the tool
                // tip reads at least 1%.
                QCOMPARE(shade.sign.startsWith(u'+'), -value * 20 >= 0.5);
                // Keeps the last text drawn 3 right and 1 down from the corner.
                const Call *sign = nullptr;
                for (const Call &text : texts) {
                    if (text.points.first() == corner + QPoint(3, 1))
                        sign = &text;
                }
                QVERIFY(sign);
                QCOMPARE(sign->text, shade.sign);
                // On the cell's own shade, not on a white patch.
                QCOMPARE(sign->textBackground, shade.fill);
                // First letter of each critical cycle's name on that day; empty when no cycle is
                // critical.
                QString initials;
                for (const QString &name : CycleNames(CriticalCycles(lived)))
                    initials += name.front();
                const Call *letters = nullptr;
                for (const Call &text : texts) {
                    if (text.points.first() == corner + QPoint(3, 20))
                        letters = &text;
                }
                // With no text at the letters' position, initials must be empty, so a missing text
                // and a day with no critical cycle must coincide.
                QCOMPARE(letters ? letters->text : QString(), initials);
                if (letters)
                    QCOMPARE(letters->textBackground, shade.fill);
                critical += !initials.isEmpty();
            }
        }
        // Makes sure the initials check ran on a real number of days, not just on empty ones.
        QVERIFY(critical > 50);
    }

    // Four steps that darken with the height, each with its sign, so that the scale reads in grey;
    // their bounds those of the legend, in the tool tips' percent.
    void shades()
    {
        // Each step's two bounds: 50 to 100 is step 0, 1 to 49 is step 1, -49 to 0 is step 2, and
        // -100 to -50 is step 3.
        const QList<std::pair<int, int>> steps{{100, 0}, {50, 0},  {49, 1},  {1, 1},
                                               {0, 2},   {-49, 2}, {-50, 3}, {-100, 3}};
        for (const auto &[percent, step] : steps)
            QCOMPARE(ShadeStep(percent), step);
        QCOMPARE(ShadeOf(0, StudyYear::Curve::Sentimental).legend,
                 QStringLiteral("de 50 à 100% : phase haute"));
        QCOMPARE(ShadeOf(1, StudyYear::Curve::Sentimental).legend,
                 QStringLiteral("de 1 à 49% : phase haute"));
        QCOMPARE(ShadeOf(2, StudyYear::Curve::Sentimental).legend,
                 QStringLiteral("de -49 à 0% : phase basse"));
        QCOMPARE(ShadeOf(3, StudyYear::Curve::Sentimental).legend,
                 QStringLiteral("de -100 à -50% : phase basse"));
        QStringList signs;
        for (int step = 0; step < kShadeSteps; ++step) {
            signs << ShadeOf(step, StudyYear::Curve::Sentimental).sign;
            // Each step's fill is strictly lighter than the one before it, so step 0 (the highest)
            // is darkest.
            if (step > 0)
                QVERIFY(ShadeOf(step, StudyYear::Curve::Sentimental).fill.lightness() >
                        ShadeOf(step - 1, StudyYear::Curve::Sentimental).fill.lightness());
        }
        // removeDuplicates returns how many entries it removed, so 0 means all the signs are
        // distinct.
        QCOMPARE(signs.removeDuplicates(), 0);
    }

    void compatibilite()
    {
        // A kind-1 file with two birth dates and a start date of 31 December 2026.
        auto doc = std::make_unique<COndarisDoc2>(m_names);
        QCOMPARE(Read(*doc, File(1, "", "Claire", "",
                                 {Date(COleDateTime(1970, 3, 15)), Date(COleDateTime(1982, 11, 2)),
                                  Date(COleDateTime(2026, 12, 31))})),
                 QString());
        RecordingDevice dc(UnitsChoice(20, 7));
        DrawStudyYearPage(dc, *doc, 17, StudyYear::Curve::Sentimental);
        QVERIFY(dc.findText(QStringLiteral("Ondaris v3 - Compatibilité sur une année")));
        // The second identification line adds a 20 row, so "Courbe" drops from 160 to 180; 49 is
        // the left margin plus one width.
        QCOMPARE(TextAt(dc, QStringLiteral("Identification 2 : ")), QPoint(49, 140));
        QCOMPARE(TextAt(dc, QStringLiteral("Courbe : ")), QPoint(49, 180));
        // One row lower for the second person.
        QCOMPARE(TextAt(dc, QStringLiteral("Décembre 2026")), QPoint(49, 14 * 20 + 10));
        QCOMPARE(TextAt(dc, QStringLiteral("Novembre 2027")), QPoint(49, 14 * 20 + 11 * 40 + 10));
        // December 2026 through November 2027 has 365 days, with no 29 February.
        QCOMPARE(Cells(dc).size(), 365 + kShadeSteps);
    }
};

QTEST_MAIN(YearPageTest)
#include "year_page_test.moc"
