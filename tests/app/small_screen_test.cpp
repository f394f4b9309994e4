/*
 * Opens each extra window of the application on the offscreen platform's 800x600 screen and
 * measures it with Fits, which collects every size fault as text. The data function gives one row
 * per Window value. fitsTheScreen writes any study file the window needs, starts the application
 * with it and fills the names list to capacity. It then either opens a free-standing window
 * directly, or arms OnNextModal before the command so the modal dialog is measured and rejected
 * while it is open. A row passes only when Fits returns an empty string.
 */
#include "app_harness.h"
#include "common/small_screen.h"
#include "dialogs/help_window.h"
#include "dialogs/today_window.h"
#include "mainwindow/command_ids.h"
#include "people/import_report_dialog.h"
#include "people/person_import.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>

using namespace harness;

// The windows that Ondaris adds beside the described ones, each on the 800x600 screen of the
// offscreen platform: whole on the screen with room for a title bar, no smaller than they can
// be, every button inside, every table's column as wide as what it holds.
class SmallScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every data row, so each row starts from a reset store rather than from what the
    // previous row left.
    void init() { ResetStore(); }
    void fitsTheScreen_data();
    void fitsTheScreen();
};

namespace {

// The data rows carry these values as plain ints, and fitsTheScreen converts them back.
enum class Window {
    BestDaysBiorythme,
    BestDaysCompatibilite,
    GroupMembersNew,
    GroupMembersEdit,
    NamesDialog,
    IdentityTwoPersons,
    ImportReport,
    Preview,
    Export,
    Help,
    Today,
};

// The title bar that a window manager adds above a window.
constexpr int kTitleBar = 30;

// Returns an empty string when the window passes. Otherwise it returns the title, the current size
// and the faults joined by commas, such as "title 700x590: no room for a title bar".
QString Fits(QWidget *window)
{
    const QRect room = window->screen()->availableGeometry();
    QStringList faults;
    if (!room.contains(window->frameGeometry()))
        faults << QStringLiteral("off the screen");
    // A frame can lie inside the room and still leave no 30 px above it: a 580 px frame on the 600
    // px room gives 610 and fails.
    if (window->frameGeometry().height() + kTitleBar > room.height())
        faults << QStringLiteral("no room for a title bar");
    // Takes the larger of the layout's hint and any explicit minimum in each dimension, so a
    // window can't pass by a shrink that its layout or its own minimum would refuse.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (least.width() > room.width() || least.height() + kTitleBar > room.height())
        faults << QStringLiteral("cannot be made small enough");
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // isVisibleTo judges visibility relative to the window, so buttons on a page that isn't
        // shown are not measured.
        if (!button->isVisibleTo(window))
            continue;
        // The button's rectangle in the window's own coordinates, so buttons nested in layouts
        // compare against the window's rect.
        const QRect place(button->mapTo(window, QPoint(0, 0)), button->size());
        if (!window->rect().contains(place))
            faults << QStringLiteral("button « %1 » cut").arg(button->text());
    }
    // A column narrower than what it holds cuts its texts: the table scrolls instead.
    for (QTableView *table : window->findChildren<QTableView *>()) {
        if (!table->isVisibleTo(window)) // a date field's calendar, say
            continue;
        const QHeaderView *header = table->horizontalHeader();
        // QTableView makes sizeHintForColumn protected while QAbstractItemView makes it public, so
        // the call goes through the base pointer; being virtual, the table's version still runs.
        const auto *view = static_cast<const QAbstractItemView *>(table);
        for (int column = 0; column < header->count(); ++column) {
            // A column needs room for both its widest cell and its heading; hidden sections are
            // skipped.
            const int need =
                std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
            if (!header->isSectionHidden(column) && header->sectionSize(column) < need)
                faults << QStringLiteral("column « %1 » %2 px for %3")
                              .arg(table->model()->headerData(column, Qt::Horizontal).toString())
                              .arg(header->sectionSize(column))
                              .arg(need);
        }
    }
    // The empty string is the pass marker that the callers check with isEmpty.
    if (faults.isEmpty())
        return {};
    return QStringLiteral("%1 %2x%3: %4")
        .arg(window->windowTitle())
        .arg(window->width())
        .arg(window->height())
        .arg(faults.join(QStringLiteral(", ")));
}

// Fills the list to kCapacity with long names, so lists and tables hold as many rows as they can.
// Years cycle 1950–1999, months 1–12 and days 1–28, so every date is valid; i = 30 gives 1980,
// month 7, day 3.
NamesList Hundred()
{
    NamesList list;
    for (int i = 0; i < NamesList::kCapacity; ++i)
        list.Append({QStringLiteral("Personne avec un nom assez long %1").arg(i + 1),
                     COleDateTime(1950 + i % 50, 1 + i % 12, 1 + i % 28)});
    return list;
}

} // namespace

void SmallScreenTest::fitsTheScreen_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Meilleurs jours, Biorythme") << int(Window::BestDaysBiorythme);
    QTest::newRow("Meilleurs jours, Compatibilité") << int(Window::BestDaysCompatibilite);
    QTest::newRow("group wizard") << int(Window::GroupMembersNew);
    QTest::newRow("group members") << int(Window::GroupMembersEdit);
    QTest::newRow("names dialog with its search") << int(Window::NamesDialog);
    QTest::newRow("two persons with their searches") << int(Window::IdentityTwoPersons);
    QTest::newRow("import report") << int(Window::ImportReport);
    QTest::newRow("print preview") << int(Window::Preview);
    QTest::newRow("export") << int(Window::Export);
    QTest::newRow("help") << int(Window::Help);
    QTest::newRow("Aujourd'hui with a full list") << int(Window::Today);
}

void SmallScreenTest::fitsTheScreen()
{
    QFETCH(int, kind);
    const auto window = Window(kind);
    QStringList files;
    // Only the windows that act on an open study get a file; the others start with none.
    switch (window) {
    case Window::BestDaysBiorythme:
    case Window::Preview:
    case Window::Export:
        files << WriteBiorythme(QStringLiteral("jean.bio"), QStringLiteral("Jean"),
                                QDate(1970, 3, 15));
        break;
    case Window::BestDaysCompatibilite:
        files << WriteTwoPersons<COndarisDoc2>(QStringLiteral("deux.bi2"), QStringLiteral("Marie"),
                                               QStringLiteral("Paul"));
        break;
    case Window::GroupMembersEdit:
        files << WriteGroup(QStringLiteral("groupe.grp"),
                            {QStringLiteral("Anne"), QStringLiteral("Bruno")});
        break;
    default:
        break;
    }
    const auto app = Start(files);
    QVERIFY(app);
    app->m_names = Hundred();
    // Every measurement assumes this room, so the row stops here if the platform gives another
    // size.
    QCOMPARE(app->MainFrame()->screen()->availableGeometry().size(), QSize(800, 600));

    // The windows of their own, beside the main window.
    if (window == Window::Help || window == Window::Today) {
        // Help and the today window are not modal, so they are opened by their command and read
        // directly; QTRY_VERIFY lets the event loop show them first.
        Trigger(*app, window == Window::Help ? cmd::HelpIndex : cmd::Today);
        QWidget *shown = window == Window::Help ? static_cast<QWidget *>(app->MainFrame()->Help())
                                                : app->TodayOpen();
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        const QString fault = Fits(shown);
        // Closed before the verdict, since a failing QVERIFY2 returns at once and would leave the
        // window open.
        shown->close();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }
    // Stays "not shown" unless the modal handler runs, so a command that opens no dialog fails the
    // row.
    QString fault = QStringLiteral("not shown");
    // Armed before the trigger: the handler measures the dialog while it is open, then rejects it
    // so the command returns.
    OnNextModal([&fault](QDialog *dialog) {
        fault = Fits(dialog);
        dialog->reject();
    });
    switch (window) {
    case Window::BestDaysBiorythme:
    case Window::BestDaysCompatibilite:
        Trigger(*app, cmd::BestDays);
        break;
    case Window::GroupMembersNew:
        Trigger(*app, cmd::WizardGroupe);
        break;
    case Window::GroupMembersEdit:
        Trigger(*app, cmd::Identification);
        break;
    case Window::NamesDialog:
        Trigger(*app, cmd::NamesManagement);
        break;
    case Window::IdentityTwoPersons:
        Trigger(*app, cmd::WizardCompatibilite);
        break;
    case Window::ImportReport: {
        // Built by hand with 100 added and 40 refused entries, so the report's lists are long and
        // its refused lines wide.
        ImportReport report;
        for (int i = 0; i < 100; ++i)
            report.added << QStringLiteral("Personne %1").arg(i);
        for (int i = 0; i < 40; ++i)
            report.refused << QStringLiteral("Une personne au nom bien trop long pour la liste %1 "
                                             ": nom de plus de 30 caractères")
                                  .arg(i);
        ShowImportReport(app->MainFrame(), report);
        break;
    }
    case Window::Preview:
        Trigger(*app, cmd::PrintPreview);
        break;
    case Window::Export:
        Trigger(*app, cmd::FileExport);
        break;
    // Already handled and returned above; listed so the switch names every Window value.
    case Window::Help:
    case Window::Today:
        break;
    }
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN_SMALL_SCREEN(SmallScreenTest)
#include "small_screen_test.moc"
