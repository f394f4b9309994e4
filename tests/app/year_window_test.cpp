/*
 * Drives the year window and the best-days dialog through the running application, as a user
 * would: triggering menu commands, answering their dialogs through handlers queued beforehand, and
 * reading the active MDI frame afterwards. A year window is tied to a study's page. It begins at
 * the month of the study's start date, comes forward again when asked a second time, and exports
 * its days to CSV. Each test starts from an empty store because init runs before every test
 * function.
 */
#include "app_harness.h"
#include "charts/curve_chart_view.h"
#include "charts/year_view.h"
#include "common/modal.h"
#include "dialogs/best_days_dialog.h"
#include "mainwindow/child_frame.h"
#include "mainwindow/command_ids.h"
#include "people/date_picker.h"

#include <QFileDialog>
#include <QMdiArea>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

using namespace harness;

// Affichage > Année and Affichage > Meilleurs jours... from the user's side.
class YearWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ResetStore(); }
    void yearWindowFollowsTheStudy();
    void bestDaysOpenTheYearOnTheDay();
    void bestDaysAskedAgainAsLeft();
    void noYearForAnAffinite();
};

namespace {

// Returns the active frame's view as a YearView, or null when no frame is active or the view is of
// another kind, so a non-null result also proves the year window is the active one.
YearView *YearOf(const COndarisApp &app)
{
    CChildFrame *frame = app.Studies().ActiveFrame();
    return frame ? qobject_cast<YearView *>(frame->View()) : nullptr;
}

} // namespace

void YearWindowTest::yearWindowFollowsTheStudy()
{
    // Jean's study starts on 1 May 2024.
    const auto app = Start(
        {WriteBiorythme(QStringLiteral("jean.bio"), QStringLiteral("Jean"), QDate(1970, 3, 15))});
    QVERIFY(app);
    CChildFrame *page = app->Studies().ActiveFrame();
    QVERIFY(Command(*app, cmd::YearView)->isEnabled());
    Trigger(*app, cmd::YearView);
    YearView *year = YearOf(*app);
    QVERIFY(year);
    // The year window opens on the page's own study rather than on a copy, so both frames hold the
    // same document.
    QCOMPARE(&app->Studies().ActiveFrame()->Document(), &page->Document());
    // The first cell of the first row names the starting month, which is May 2024, the month of
    // the study's start date.
    QCOMPARE(year->Reading().rows.constFirst().constFirst(), QStringLiteral("Mai 2024"));
    // Each window says what it is: the page the study's title, the year its months.
    QCOMPARE(page->windowTitle(), QStringLiteral("jean.bio"));
    QCOMPARE(app->Studies().ActiveFrame()->windowTitle(),
             QStringLiteral("jean.bio - Année de mai 2024 à avril 2025"));
    // "Mo&yenne" belongs to the page's window.
    QVERIFY(!Command(*app, cmd::Average)->isEnabled());

    // Asked again, the same window comes forward.
    app->MainFrame()->MdiArea()->setActiveSubWindow(page);
    // The page is reactivated first, so this second request comes from the page's window; it must
    // return the existing view and leave the MDI area with two frames rather than three.
    Trigger(*app, cmd::YearView);
    QCOMPARE(YearOf(*app), year);
    QCOMPARE(app->MainFrame()->MdiArea()->subWindowList().size(), 2);

    // A new start date from the page's window moves the year too.
    app->MainFrame()->MdiArea()->setActiveSubWindow(page);
    // The handler is queued before the trigger because the start-date dialog is modal. Setting 14
    // February 2025 moves the year to begin at February 2025, the whole month rather than the day.
    OnNextModal([](QDialog *step) {
        step->findChild<DatePicker *>()->SetDate(COleDateTime(2025, 2, 14));
        Click(step, QStringLiteral("1"));
    });
    Trigger(*app, cmd::StartDate);
    QCOMPARE(year->Reading().rows.constFirst().constFirst(), QStringLiteral("Février 2025"));
    // The year frame is the last frame of the study, since it was opened after the page.
    QCOMPARE(app->Studies().FramesOf(page->Document()).last()->windowTitle(),
             QStringLiteral("jean.bio - Année de février 2025 à janvier 2026"));

    // Exported from its window, the year's days go to the CSV.
    app->MainFrame()->MdiArea()->setActiveSubWindow(
        app->Studies().FramesOf(page->Document()).last());
    QCOMPARE(YearOf(*app), year);
    QStringList offered;
    // The file dialog is driven through its name field: its filters are recorded, the name is
    // replaced, and Return accepts the dialog.
    OnNextModal([&offered](QDialog *dialog) {
        offered = static_cast<QFileDialog *>(dialog)->nameFilters();
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("annee.csv"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    Trigger(*app, cmd::FileExport);
    // QTRY_VERIFY polls, so the test waits for the file rather than assuming the write has
    // finished when the trigger returns.
    QTRY_VERIFY(QFile::exists(QStringLiteral("annee.csv")));
    QCOMPARE(offered.size(), 4); // no calendar
    QFile csv(QStringLiteral("annee.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    // February 2025 to January 2026 holds 365 days. One heading line and the empty piece left
    // after the final newline make 367 elements.
    QCOMPARE(lines.size(), 1 + 365 + 1);
    // Data starts on the first of the month, not on the 14th, and fields are separated by
    // semicolons.
    QVERIFY(lines.at(1).startsWith("2025-02-01;"));
}

void YearWindowTest::bestDaysOpenTheYearOnTheDay()
{
    const auto app = Start(
        {WriteBiorythme(QStringLiteral("jean.bio"), QStringLiteral("Jean"), QDate(1970, 3, 15))});
    QVERIFY(app);
    QDate chosen;
    OnNextModal([&chosen](QDialog *dialog) {
        dialog->findChild<DatePicker *>()->SetDate(COleDateTime(2024, 5, 1));
        auto *list = dialog->findChild<QTreeWidget *>();
        QVERIFY(list->topLevelItemCount() > 0);
        // What is copied: the heading, then the lines as shown, fields between tabs.
        const QStringList copied = static_cast<BestDaysDialog *>(dialog)->ListText().split(u'\n');
        // The copied text holds one heading, one line per listed day, and an empty piece after the
        // closing newline.
        QCOMPARE(copied.size(), 1 + list->topLevelItemCount() + 1);
        QVERIFY(copied.at(1).startsWith(QStringLiteral("1\t") + list->topLevelItem(0)->text(1)));
        // A higher threshold keeps fewer days.
        const int all = list->topLevelItemCount();
        // The threshold box is the spin box with a percent suffix, so other spin boxes in the
        // dialog are left alone.
        for (QSpinBox *box : dialog->findChildren<QSpinBox *>())
            if (box->suffix() == QStringLiteral("%"))
                box->setValue(50);
        QVERIFY(list->topLevelItemCount() < all);
        // The first line is the best day; the second is chosen.
        list->setCurrentItem(list->topLevelItem(1));
        // Each item keeps its day as a QDate under Qt::UserRole in column 0, which is what the
        // year window is expected to place its cursor on.
        chosen = list->topLevelItem(1)->data(0, Qt::UserRole).toDate();
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("&Voir dans l'année"))
                button->click();
        }
    });
    // The handler clicks "&Voir dans l'année", so when Trigger returns the year window is active
    // with its cursor on the chosen day.
    Trigger(*app, cmd::BestDays);
    QVERIFY(chosen.isValid());
    YearView *year = YearOf(*app);
    QVERIFY(year);
    QCOMPARE(year->CursorDate(), chosen);
}

void YearWindowTest::bestDaysAskedAgainAsLeft()
{
    const auto app = Start(
        {WriteBiorythme(QStringLiteral("jean.bio"), QStringLiteral("Jean"), QDate(1970, 3, 15))});
    QVERIFY(app);
    // Finds a button by its label and returns null when no button carries that text.
    const auto button = [](QDialog *dialog, const QString &text) {
        for (QPushButton *found : dialog->findChildren<QPushButton *>()) {
            if (found->text() == text)
                return found;
        }
        return static_cast<QPushButton *>(nullptr);
    };
    // The threshold: the field in percent.
    const auto threshold = [](QDialog *dialog) {
        for (QSpinBox *found : dialog->findChildren<QSpinBox *>()) {
            if (found->suffix() == QStringLiteral("%"))
                return found;
        }
        return static_cast<QSpinBox *>(nullptr);
    };
    QDate chosen;
    OnNextModal([&](QDialog *dialog) {
        dialog->findChild<DatePicker *>()->SetDate(COleDateTime(2024, 5, 1));
        // A threshold as low as -30 keeps enough days for a second item to exist.
        threshold(dialog)->setValue(-30);
        auto *list = dialog->findChild<QTreeWidget *>();
        QVERIFY(list->topLevelItemCount() > 1);
        list->setCurrentItem(list->topLevelItem(1));
        chosen = list->topLevelItem(1)->data(0, Qt::UserRole).toDate();
        button(dialog, QStringLiteral("&Voir dans l'année"))->click();
    });
    Trigger(*app, cmd::BestDays);
    QVERIFY(YearOf(*app));

    // Asked again, from the year's window: the question as it was left, the same day chosen.
    QString proposed;
    OnNextModal([&](QDialog *dialog) {
        // When the dialog is opened a second time, it shows the threshold, the date and the
        // current item as they were left.
        QCOMPARE(threshold(dialog)->value(), -30);
        QCOMPARE(dialog->findChild<DatePicker *>()->Date().ToQDate(), QDate(2024, 5, 1));
        auto *list = dialog->findChild<QTreeWidget *>();
        QCOMPARE(list->currentItem()->data(0, Qt::UserRole).toDate(), chosen);
        // The CSV is named after the study.
        OnNextModal([&proposed](QDialog *files) {
            proposed = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            files->reject();
        });
        button(dialog, QStringLiteral("&Exporter en CSV..."))->click();
        // Nothing to copy or export from an empty list.
        QVERIFY(button(dialog, QStringLiteral("&Copier"))->isEnabled());
        // At the maximum threshold no day qualifies, so the list is empty and both actions on it
        // are disabled.
        threshold(dialog)->setValue(threshold(dialog)->maximum());
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(!button(dialog, QStringLiteral("&Copier"))->isEnabled());
        QVERIFY(!button(dialog, QStringLiteral("&Exporter en CSV..."))->isEnabled());
        dialog->reject();
    });
    Trigger(*app, cmd::BestDays);
    // The proposed file name is built from the study file's base name, "jean", followed by the
    // suffix.
    QCOMPARE(proposed, QStringLiteral("jean - meilleurs jours.csv"));
}

void YearWindowTest::noYearForAnAffinite()
{
    // An affinity study of two persons, which has no year of its own.
    const auto app = Start({WriteTwoPersons<COndarisDoc3>(
        QStringLiteral("marie.aff"), QStringLiteral("Marie"), QStringLiteral("Paul"))});
    QVERIFY(app);
    QVERIFY(!Command(*app, cmd::YearView)->isEnabled());
    QVERIFY(!Command(*app, cmd::BestDays)->isEnabled());
    // Triggering the disabled command anyway opens nothing, so the MDI area still holds only the
    // study's page.
    Trigger(*app, cmd::YearView);
    QCOMPARE(app->MainFrame()->MdiArea()->subWindowList().size(), 1);
}

QTEST_MAIN(YearWindowTest)
#include "year_window_test.moc"
