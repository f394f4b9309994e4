/*
 * Checks the table of every registered person's day in three places. First, PersonsDay's values
 * against a Biorythme document started on the same day. Second, the program's --today output, run
 * as a separate process, in text and JSON. Third, the TodayWindow opened from the application.
 * FullList fills NamesList to capacity, with an unnamed person and a 29 February birth among the
 * entries, and kDay fixes the date except where the window is checked against today. The last test
 * turns the reminder preference on and off and checks the autostart entry on disk.
 */
#include "app_harness.h"
#include "charts/day_reading.h"
#include "commandline/today_command.h"
#include "common/message_hook.h"
#include "core/calendar.h"
#include "dialogs/export_dialog.h"
#include "dialogs/today_window.h"
#include "framework/whole_file.h"
#include "mainwindow/command_ids.h"
#include "persistence/remind_autostart.h"
#include "studies/biorythme_doc.h"
#include "studies/persons_day.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>

using namespace harness;

namespace {

// 2 May 2024, passed to --date as 02/05/2024 and expected as "Jeudi 02/05/2024" in the text
// output.
const QDate kDay(2024, 5, 2);

PersonRecord Person(const QString &name, const QDate &birth)
{
    return PersonRecord{name, COleDateTime::FromQDate(birth)};
}

// Anne, a person without a name born on a leap day, Zoé, then others up to a full list whose
// 100th person is "Dernier".
NamesList FullList()
{
    NamesList list;
    list.Append(Person(QStringLiteral("Anne"), QDate(1985, 7, 14)));
    list.Append(Person(QString(), QDate(1980, 2, 29)));
    list.Append(Person(QStringLiteral("Zoé"), QDate(1990, 2, 3)));
    // Fills the slots between Zoé and Dernier with births 97 days apart from 1950-01-01: 3 fixed
    // entries, kCapacity − 4 generated ones and Dernier make exactly kCapacity.
    for (int i = 3; i < NamesList::kCapacity - 1; ++i)
        list.Append(
            Person(QStringLiteral("Personne %1").arg(i), QDate(1950, 1, 1).addDays(i * 97)));
    list.Append(Person(QStringLiteral("Dernier"), QDate(2000, 1, 1)));
    return list;
}

QString Cell(QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

// Matches the whole text, & mnemonic included; returns null when no push button has it.
QPushButton *Button(QWidget *window, const QString &text)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Runs the program named by ONDARIS_PROGRAM, waits up to 30 s, and returns standard output
// followed by standard error, with the exit code passed back through code.
QByteArray Run(const QStringList &arguments, int &code)
{
    QProcess program;
    program.start(QStringLiteral(ONDARIS_PROGRAM), arguments);
    program.waitForFinished(30000);
    code = program.exitCode();
    return program.readAllStandardOutput() + program.readAllStandardError();
}

} // namespace

// "Aujourd'hui" for every registered person: the table against the page's own curves and
// critical days, `--today` on standard output, the window, and the reminder's preference.
class TodayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ResetStore(); }
    void tableAsThePageReadsIt();
    void criticalDaysOfTheDayAndTheNext_data();
    void criticalDaysOfTheDayAndTheNext();
    void todayCommand();
    void window();
    void reminderPreference();
};

void TodayTest::tableAsThePageReadsIt()
{
    NamesList list = FullList();
    const QList<PersonDay> days = PersonsDay(list, kDay);
    // One PersonDay per record; the unnamed record is shown as Anonyme.
    QCOMPARE(days.size(), NamesList::kCapacity);
    QCOMPARE(days.at(1).shown, QStringLiteral("Anonyme"));
    QCOMPARE(days.last().name, QStringLiteral("Dernier"));
    for (const PersonDay &day : days) {
        // The first column of the person's Biorythme from that day.
        COndarisDoc page(list);
        page.SetPersonAndStart(list.records[size_t(day.index)], COleDateTime::FromQDate(kDay));
        QCOMPARE(day.values.intellectual, page.curveIntellectual[0]);
        QCOMPARE(day.values.sentimental, page.curveSentimental[0]);
        QCOMPARE(day.values.physical, page.curvePhysical[0]);
        // Asking for 2 days from the start finds only day 0 (today) and day 1 (tomorrow); a day
        // with nothing found keeps a default Cycles.
        const QList<CriticalDay> critical = CriticalDays(page.birthDay, page.startDay, 2);
        Cycles today, tomorrow;
        // Any day that isn't 0 must be 1, since only two days are searched.
        for (const CriticalDay &found : critical)
            (found.day == 0 ? today : tomorrow) = found.cycles;
        QCOMPARE(day.critical, today);
        QCOMPARE(day.criticalTomorrow, tomorrow);
    }
}

void TodayTest::criticalDaysOfTheDayAndTheNext_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QStringList>("critical");
    QTest::addColumn<QStringList>("tomorrow");
    const QStringList none;
    // Born that day: the three cycles start on it.
    QTest::newRow("the birthday") << kDay
                                  << QStringList{QStringLiteral("physical"),
                                                 QStringLiteral("sentimental"),
                                                 QStringLiteral("intellectual")}
                                  << none;
    QTest::newRow("born the next day")
        << kDay.addDays(1) << none
        << QStringList{QStringLiteral("physical"), QStringLiteral("sentimental"),
                       QStringLiteral("intellectual")};
    // 23 x 28 days before: the physical and the sentimental cycles start again together.
    QTest::newRow("two at once") << kDay.addDays(-23 * 28)
                                 << QStringList{QStringLiteral("physical"),
                                                QStringLiteral("sentimental")}
                                 << none;
    // A person whose two days are none's critical days: chosen among Anne's neighbours.
    QDate quiet(1985, 7, 14);
    // Age in days as kDay's day number less the birth's; a birth on kDay gives 0.
    const auto age = [](const QDate &birth) {
        return qint64(DayNumber(COleDateTime::FromQDate(kDay))) -
               DayNumber(COleDateTime::FromQDate(birth));
    };
    // Starting from Anne's birth, moves one day at a time until neither that age nor the next is
    // critical, so the row's birth is found by the code.
    while (CriticalCycles(age(quiet)) || CriticalCycles(age(quiet) + 1))
        quiet = quiet.addDays(1);
    QTest::newRow("none") << quiet << none << none;
}

void TodayTest::criticalDaysOfTheDayAndTheNext()
{
    QFETCH(QDate, birth);
    QFETCH(QStringList, critical);
    QFETCH(QStringList, tomorrow);
    NamesList list;
    list.Append(Person(QStringLiteral("Jean"), birth));
    // Only the first person's object is read; its cycle lists compare in the order physical,
    // sentimental, intellectual.
    const QJsonObject person =
        PersonsDayJson(kDay, PersonsDay(list, kDay)).value(QStringLiteral("persons"))[0].toObject();
    QCOMPARE(person.value(QStringLiteral("critical")).toVariant().toStringList(), critical);
    QCOMPARE(person.value(QStringLiteral("criticalTomorrow")).toVariant().toStringList(), tomorrow);
}

void TodayTest::todayCommand()
{
    int code = -1;
    // No names list yet: an empty table.
    QByteArray out = Run(
        {QStringLiteral("--today"), QStringLiteral("--date"), QStringLiteral("02/05/2024")}, code);
    QCOMPARE(code, 0);
    QCOMPARE(QString::fromUtf8(out),
             QStringLiteral("Jeudi 02/05/2024 :\nAucune personne enregistrée.\n"));

    const NamesList list = FullList();
    NamesStore store;
    NamesList none;
    QVERIFY(store.Load(none, QDir::currentPath()));
    // The full list is saved in the current directory, from which the following runs list their
    // persons.
    QVERIFY(store.Save(list, QDir::currentPath()));
    out = Run({QStringLiteral("--today"), QStringLiteral("--json"), QStringLiteral("--date"),
               QStringLiteral("02/05/2024")},
              code);
    QCOMPARE(code, 0);
    QJsonParseError error{};
    const QJsonObject json = QJsonDocument::fromJson(out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(json.value(QStringLiteral("date")).toString(), QStringLiteral("2024-05-02"));
    const QJsonArray persons = json.value(QStringLiteral("persons")).toArray();
    const QList<PersonDay> days = PersonsDay(list, kDay);
    QCOMPARE(persons.size(), days.size());
    for (int i = 0; i < days.size(); ++i) {
        const QJsonObject person = persons.at(i).toObject();
        QCOMPARE(person.value(QStringLiteral("name")).toString(), days.at(i).name);
        QCOMPARE(person.value(QStringLiteral("birth")).toString(),
                 days.at(i).birth.toString(Qt::ISODate));
        // A default of -999 makes a missing or non-integer field fail the compare instead of
        // reading as 0.
        QCOMPARE(person.value(QStringLiteral("intellectual")).toInt(-999),
                 CyclePercent(days.at(i).values.intellectual));
        QCOMPARE(person.value(QStringLiteral("sentimental")).toInt(-999),
                 CyclePercent(days.at(i).values.sentimental));
        QCOMPARE(person.value(QStringLiteral("physical")).toInt(-999),
                 CyclePercent(days.at(i).values.physical));
        QCOMPARE(person.value(QStringLiteral("mean")).toInt(-999),
                 CyclePercent(days.at(i).values.average));
    }
    // The leap-day birth comes out unchanged as 1980-02-29.
    QCOMPARE(persons.at(1).toObject().value(QStringLiteral("birth")).toString(),
             QStringLiteral("1980-02-29"));

    // The text: the day, then a line a person in the list's order.
    const QStringList lines =
        QString::fromUtf8(
            Run({QStringLiteral("--today"), QStringLiteral("--date"), QStringLiteral("02/05/2024")},
                code))
            .split(u'\n');
    // One heading line, one line per person, and an empty string after the final newline:
    // kCapacity + 2 entries.
    QCOMPARE(lines.size(), 1 + NamesList::kCapacity + 1);
    // Entry 3 is Zoé, the third person after the heading line.
    QCOMPARE(lines.at(3), PersonDayLine(days.at(2)));
    QVERIFY(lines.at(3).startsWith(QStringLiteral("Zoé (03/02/1990) : Intellectuel ")));

    // A names list that does not read is never shown as empty.
    QFile broken(QStringLiteral("Ondaris.dat"));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("BSBDBDCP\r\n5\r\nAnne\r\n");
    broken.close();
    out = Run({QStringLiteral("--today")}, code);
    QCOMPARE(code, 1);
    QVERIFY2(out.contains("liste de noms"), out.constData());
}

void TodayTest::window()
{
    const auto app = Start();
    QVERIFY(app);
    app->m_names = FullList();
    Trigger(*app, cmd::Today);
    TodayWindow *window = app->TodayOpen();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTableView *table = window->Table();
    // The window opens on today's date, and the Aujourd'hui button is disabled while it shows
    // today.
    QCOMPARE(window->Day(), QDate::currentDate());
    QCOMPARE(table->model()->rowCount(), NamesList::kCapacity);
    // Column 6 heads today's critical days. On another day the headings carry dates, as in "le
    // 03/05" for the day after kDay.
    QCOMPARE(table->model()->headerData(6, Qt::Horizontal).toString(),
             QStringLiteral("Critique\naujourd'hui"));
    QVERIFY(!Button(window, QStringLiteral("A&ujourd'hui"))->isEnabled());

    // Another day: its values, the headings of its days, and back to today in one key.
    window->SetDay(kDay);
    const QList<PersonDay> days = PersonsDay(app->m_names, kDay);
    QCOMPARE(Cell(table, 2, 0), QStringLiteral("Zoé"));
    // The number alone: it reads without colour, and a second sign before it would be misread.
    QCOMPARE(Cell(table, 2, 2), PercentText(days.at(2).values.intellectual));
    QCOMPARE(Cell(table, 2, 5), PercentText(days.at(2).values.average));
    QCOMPARE(table->model()->headerData(7, Qt::Horizontal).toString(),
             QStringLiteral("Critique\nle 03/05"));
    Button(window, QStringLiteral("A&ujourd'hui"))->click();
    QCOMPARE(window->Day(), QDate::currentDate());
    window->SetDay(kDay);

    // Sorted by the mean, highest first.
    table->sortByColumn(5, Qt::DescendingOrder);
    int highest = -100;
    for (const PersonDay &day : days)
        highest = std::max(highest, CyclePercent(day.values.average));
    QCOMPARE(Cell(table, 0, 5), QString::number(highest) + u'%');
    table->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(Cell(table, 0, 0), QStringLiteral("Anne"));

    // The names dialog's search: accents and case ignored.
    auto *filter = window->findChild<QLineEdit *>();
    filter->setText(QStringLiteral("ZOE"));
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(Cell(table, 0, 0), QStringLiteral("Zoé"));
    filter->setText(QStringLiteral("personne introuvable"));
    QCOMPARE(table->model()->rowCount(), 0);
    // With no row left, the button that opens a biorythme is disabled.
    QVERIFY(!Button(window, QStringLiteral("&Ouvrir le biorythme"))->isEnabled());
    filter->clear();

    // The names list as it changes, and the day as midnight passes.
    app->m_names.RemoveAt(0);
    window->FollowNames();
    QCOMPARE(table->model()->rowCount(), NamesList::kCapacity - 1);
    // Midnight passing leaves a chosen day alone, but a window showing today moves on to the new
    // day.
    window->DayPassed(QDate::currentDate());
    QCOMPARE(window->Day(), kDay);
    QCOMPARE(table->model()->headerData(6, Qt::Horizontal).toString(),
             QStringLiteral("Critique\nle 02/05"));
    window->SetDay(QDate::currentDate());
    window->DayPassed(QDate::currentDate().addDays(1));
    QCOMPARE(window->Day(), QDate::currentDate().addDays(1));

    // A row opens that person's Biorythme from the chosen day, which closes without a question.
    window->SetDay(kDay);
    filter->setText(QStringLiteral("zoé"));
    // Row 0 of the filtered table is Zoé, so the button opens her study.
    table->setCurrentIndex(table->model()->index(0, 0));
    Button(window, QStringLiteral("&Ouvrir le biorythme"))->click();
    auto *opened = qobject_cast<COndarisDoc *>(app->Studies().ActiveDocument());
    QVERIFY(opened);
    QCOMPARE(opened->name, QStringLiteral("Zoé"));
    QCOMPARE(opened->startDate.ToQDate(), kDay);
    QVERIFY(!opened->IsModified());
    // The title joins the name and the chosen day with an en dash.
    QCOMPARE(opened->GetTitle(), QStringLiteral("Zoé – 02/05/2024"));
    // Its files, saved or exported, are named after it without the date's slashes.
    QCOMPARE(StudyBaseName(*opened), QStringLiteral("Zoé – 02-05-2024"));
    // Asked again, the same study comes forward.
    Button(window, QStringLiteral("&Ouvrir le biorythme"))->click();
    QCOMPARE(app->Studies().Documents().size(), 1);

    // Escape empties the search, then closes the window.
    window->activateWindow();
    QTest::keyClick(filter, Qt::Key_Escape);
    QVERIFY(filter->text().isEmpty());
    QTest::keyClick(filter, Qt::Key_Escape);
    QTRY_VERIFY(!app->TodayOpen());
}

void TodayTest::reminderPreference()
{
    const auto app = Start();
    QVERIFY(app);
    // The autostart entry must lie in the autostart folder under XDG_CONFIG_HOME.
    const QString entry = remind_autostart::EntryPath();
    QVERIFY(
        entry.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/")));
    // Each call checks that the box starts opposite to on, so every call is a real change; it then
    // accepts the preferences dialog.
    const auto setRemind = [&app](bool on) {
        OnNextModal([on](QDialog *dialog) {
            auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("remind"));
            QCOMPARE(box->isChecked(), !on);
            box->setChecked(on);
            dialog->accept();
        });
        Trigger(*app, cmd::Preferences);
    };

    setRemind(true);
    QVERIFY(QFile::exists(entry));
    QProcess validate;
    // desktop-file-validate must exit with 0 and print nothing for the entry.
    validate.start(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY(validate.waitForFinished(30000));
    const QByteArray said = validate.readAll();
    QVERIFY2(validate.exitCode() == 0 && said.isEmpty(), said.constData());
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Exec runs this very binary with --remind, and Path is the current directory.
    QVERIFY2(text.contains(QStringLiteral("\nExec=") + QCoreApplication::applicationFilePath() +
                           QStringLiteral(" --remind\n")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\nPath=") + QDir::currentPath() + u'\n'));

    setRemind(false);
    QVERIFY(!QFile::exists(entry));

    // A disk that refuses the entry: said, and nothing half written.
    MessageRecorder messages;
    // Makes the entry's write fail at its Write stage, and resets that right after, so later
    // writes work. One message saying it won't be launched is expected, and no entry left behind.
    whole_file_testing::FailAt(WriteStage::Write);
    setRemind(true);
    whole_file_testing::FailAt(std::nullopt);
    QVERIFY(!QFile::exists(entry));
    QCOMPARE(messages.shown().size(), 1);
    QVERIFY(messages.texts().constFirst().contains(QStringLiteral("ne sera pas lancé")));
}

QTEST_MAIN(TodayTest)
#include "today_test.moc"
