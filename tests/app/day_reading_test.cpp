#include "app_harness.h"
#include "charts/best_day_line.h"
#include "charts/curve_chart_view.h"
#include "charts/recorder.h"
#include "charts/year_page.h"
#include "charts/year_view.h"
#include "commandline/best_days_command.h"
#include "mainwindow/command_ids.h"
#include "people/date_picker.h"
#include "studies/best_days.h"
#include "studies/study_csv.h"

#include <QAccessible>
#include <QCheckBox>
#include <QJsonArray>
#include <QMdiArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTreeWidget>

using namespace harness;

namespace {

const QDate kStart(2024, 5, 1);
const QStringList kCycles{QStringLiteral("Intellectuel"), QStringLiteral("Sentimental"),
                          QStringLiteral("Physique")};

// The fields of a CSV's line, after the byte-order mark and the heading.
QStringList CsvLine(const QByteArray &csv, int line)
{
    return QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n")).at(line).split(u';');
}

// The sign drawn in the year page's cell of a day of its first month, for a curve.
QString YearSign(const CDocument &study, int day, StudyYear::Curve curve)
{
    RecordingDevice dc(UnitsChoice(20, 7));
    DrawStudyYearPage(dc, study, 17, curve);
    const QRect cell = YearPageGrid(ReadPageUnits(dc, 17), 17, 1).CellRect(0, day);
    for (const RecordingDevice::Call &text : dc.callsOf(RecordingDevice::Call::Text))
        if (text.points.first() == cell.topLeft() + QPoint(3, 1)) // half a character in
            return text.text;
    return {};
}

} // namespace

// One reading of a day's values wherever a person reads them or takes them away. Jean is born on
// the study's start date, 1 May 2024, so that the page's day k is his day of life k: day 11 is
// high on the page, day 19 low, day 0 on the middle line. The readings are rounded where a
// truncation would give another figure (86.6 is 87, -45.8 is -46, 13.6 is 14).
class DayReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ResetStore(); }
    void everywhereAlike_data();
    void everywhereAlike();
};

void DayReadingTest::everywhereAlike_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QList<int>>("percents"); // intellectual, sentimental, physical, average
    QTest::addColumn<QStringList>("signs");   // of the year's cells, for the same four curves

    const QString high2 = QStringLiteral("++"), high = QStringLiteral("+"),
                  low = QStringLiteral("−"), low2 = QStringLiteral("−−");
    QTest::newRow("high") << 11 << QList<int>{87, 62, 14, 54}
                          << QStringList{high2, high2, high, high2};
    QTest::newRow("low") << 19 << QList<int>{-46, -90, -89, -75}
                         << QStringList{low, low2, low2, low2};
    QTest::newRow("on the middle line")
        << 0 << QList<int>{0, 0, 0, 0} << QStringList{low, low, low, low};
}

void DayReadingTest::everywhereAlike()
{
    QFETCH(int, day);
    QFETCH(QList<int>, percents);
    QFETCH(QStringList, signs);
    QStringList read; // "87%", as every text of the day writes it
    for (int percent : percents)
        read << QString::number(percent) + u'%';

    const auto app =
        Start({WriteBiorythme(QStringLiteral("jean.bio"), QStringLiteral("Jean"), kStart)});
    QVERIFY(app);
    CChildFrame *page = app->Studies().ActiveFrame();
    auto *view = qobject_cast<CurveChartView *>(page->View());
    QVERIFY(view);
    CDocument &study = page->Document();

    // The tool tip and the status bar, once the keys have brought the cursor to the day.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    for (int k = 0; k < day; ++k)
        QTest::keyClick(view, Qt::Key_Right);
    const QStringList tip = view->DayText(day).split(u'\n');
    const QStringList status =
        app->MainFrame()->statusBar()->currentMessage().split(QStringLiteral(" – "));
    for (int i = 0; i < 3; ++i) {
        const QString line = kCycles.at(i) + QStringLiteral(" : ") + read.at(i);
        QCOMPARE(tip.at(1 + i), line);
        QCOMPARE(status.at(1 + i), line);
    }

    // The page's table, as a screen reader reads it.
    QAccessibleInterface *table = nullptr;
    QAccessibleInterface *accessiblePage = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; i < accessiblePage->childCount(); ++i)
        if (accessiblePage->child(i)->role() == QAccessible::Table)
            table = accessiblePage->child(i);
    QVERIFY(table);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(table->tableInterface()->cellAt(day, 1 + i)->text(QAccessible::Name), read.at(i));

    // The year: its cell as a screen reader reads it (the average, its first curve), and the
    // sign drawn in the cell for each curve.
    Trigger(*app, cmd::YearView);
    auto *year = qobject_cast<YearView *>(app->Studies().ActiveFrame()->View());
    QVERIFY(year);
    QCOMPARE(year->Reading().rows.at(0).at(1 + day).section(QStringLiteral(" – "), 1, 1),
             QStringLiteral("Moyenne : ") + read.at(3));
    const StudyYear::Curve curves[4] = {StudyYear::Curve::Intellectuel,
                                        StudyYear::Curve::Sentimental, StudyYear::Curve::Physique,
                                        StudyYear::Curve::Moyenne};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(YearSign(study, day, curves[i]), signs.at(i));

    // The best days of that one day, every value let through: the dialog's list, its line, its
    // CSV and its JSON.
    const std::optional<StudyDays> days = StudyDays::Of(study);
    BestDaysQuery query;
    query.from = kStart.addDays(day);
    query.span = 1;
    query.threshold = -100;
    query.skipCritical = false;
    const QList<BestDay> best = BestDays(*days, query);
    QCOMPARE(best.size(), 1);
    QStringList listed;
    OnNextModal([&listed, &query](QDialog *dialog) {
        dialog->findChild<DatePicker *>()->SetDate(COleDateTime::FromQDate(query.from));
        for (QSpinBox *box : dialog->findChildren<QSpinBox *>()) {
            if (box->suffix() == QStringLiteral("%"))
                box->setValue(query.threshold);
            else if (box->suffix() == QStringLiteral(" jours"))
                box->setValue(query.span);
        }
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            if (box->text().remove(u'&').contains(QStringLiteral("critiques")))
                box->setChecked(false);
        const QTreeWidget *list = dialog->findChild<QTreeWidget *>();
        if (list->topLevelItemCount() == 1)
            for (int column = 2; column < 6; ++column)
                listed << list->topLevelItem(0)->text(column);
        dialog->reject();
    });
    app->MainFrame()->MdiArea()->setActiveSubWindow(page);
    Trigger(*app, cmd::BestDays);
    QCOMPARE(listed, read);
    const QString line = BestDayLine(*days, best.constFirst());
    for (int i = 0; i < 3; ++i)
        QVERIFY2(line.contains(kCycles.at(i) + u' ' + read.at(i)), qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral(" ; moyenne ") + read.at(3)), qPrintable(line));
    const QStringList bestCsv = CsvLine(BestDaysCsv(best), 1);
    const QJsonObject json =
        BestDaysJson(best).value(QStringLiteral("days")).toArray().at(0).toObject();
    const QStringList keys{QStringLiteral("intellectualPercent"),
                           QStringLiteral("sentimentalPercent"), QStringLiteral("physicalPercent"),
                           QStringLiteral("meanPercent")};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(bestCsv.at(3 + i), QString::number(percents.at(i)));
        QCOMPARE(json.value(keys.at(i)).toInt(-999), percents.at(i));
    }

    // The study's CSV, a line a day from the start date.
    const QStringList csv = CsvLine(StudyCsv(study, StudyDays::kPageSpan), 1 + day);
    QCOMPARE(csv.at(0), query.from.toString(Qt::ISODate));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(csv.at(2 + i), QString::number(percents.at(i)));
}

QTEST_MAIN(DayReadingTest)
#include "day_reading_test.moc"
