#include "app_harness.h"
#include "charts/groupe_grid.h"
#include "charts/groupe_view.h"
#include "common/exact.h"
#include "common/message_hook.h"
#include "common/small_screen.h"
#include "mainwindow/command_ids.h"
#include "people/wizard_group.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>

using namespace harness;

// A group in the program's window: made from the menu, edited, and a pair of its grid opened
// as an Affinité study.
class GroupWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ResetStore(); }
    void createdFromTheMenuAndEdited();
    void aPairOfTheGridOpensAsAnAffinite();
    void anUnchangedPairIsSavedAllTheSame();
    void gridReadable_data();
    void gridReadable();
};

namespace {

// Checks these rows of the members step and confirms it.
void AnswerMembersStep(const QList<int> &rows, QString *title = nullptr)
{
    OnNextModal([rows, title](QDialog *dialog) {
        auto *step = qobject_cast<CWizgroupe *>(dialog);
        if (!step) {
            dialog->reject();
            return;
        }
        if (title)
            *title = step->windowTitle();
        for (int row = 0; row < step->RowCount(); ++row)
            step->SetChecked(row, rows.contains(row));
        QTest::mouseClick(step->findChild<QPushButton *>(QStringLiteral("1")), Qt::LeftButton);
    });
}

CGroupeView *GroupViewOf(const COndarisApp &app)
{
    return qobject_cast<CGroupeView *>(app.Studies().ActiveFrame()->View());
}

} // namespace

void GroupWindowTest::createdFromTheMenuAndEdited()
{
    const auto app = Start();
    QVERIFY(app);
    for (const char *name : {"Anne", "Bruno", "Chloé"})
        app->m_names.Append({QString::fromUtf8(name), COleDateTime(1970, 3, 15)});
    QString title;
    AnswerMembersStep({0, 2}, &title);
    Trigger(*app, cmd::WizardGroupe);
    QCOMPARE(title, QStringLiteral("Groupe : Choix des Membres"));
    auto *group = qobject_cast<CGroupeDoc *>(app->Studies().ActiveDocument());
    QVERIFY(group);
    QCOMPARE(group->GetTitle(), QStringLiteral("Groupe1"));
    QVERIFY(group->IsModified());
    QCOMPARE(group->members.size(), 2);
    CGroupeView *view = GroupViewOf(*app);
    QVERIFY(view);
    QVERIFY(view->Grid()->isVisible());
    QCOMPARE(view->Grid()->Table()->model()->rowCount(), 2);

    // "Modifier > Membres...": the grid follows the three members.
    group->SetModifiedFlag(false);
    AnswerMembersStep({0, 1, 2}, &title);
    Trigger(*app, cmd::Identification);
    QCOMPARE(title, QStringLiteral("Edition Groupe1"));
    QCOMPARE(group->members.size(), 3);
    QVERIFY(group->IsModified());
    QCOMPARE(view->Grid()->Table()->model()->rowCount(), 3);
    QCOMPARE(view->Reading().rows.size(), 3);
}

void GroupWindowTest::aPairOfTheGridOpensAsAnAffinite()
{
    const QString path =
        WriteGroup(QStringLiteral("famille.grp"),
                   {QStringLiteral("Anne"), QStringLiteral("Bruno"), QStringLiteral("Chloé")});
    const auto app = Start({path});
    QVERIFY(app);
    auto *group = qobject_cast<CGroupeDoc *>(app->Studies().ActiveDocument());
    QVERIFY(group);
    QTableView *table = GroupViewOf(*app)->Grid()->Table();
    const QRect cell = table->visualRect(table->model()->index(2, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());

    auto *affinite = qobject_cast<COndarisDoc3 *>(app->Studies().ActiveDocument());
    QVERIFY(affinite);
    QCOMPARE(app->Studies().Documents().size(), 2);
    // Named after its two persons, in the window's title too.
    QCOMPARE(affinite->GetTitle(), QStringLiteral("Chloé et Anne"));
    QCOMPARE(app->Studies().ActiveFrame()->windowTitle(), QStringLiteral("Chloé et Anne"));
    QCOMPARE(affinite->name1, QStringLiteral("Chloé"));
    QCOMPARE(affinite->name2, QStringLiteral("Anne"));
    const AffinityScores &scores = group->Pair(0, 2).scores;
    QCOMPARE(Exact(affinite->scoreAverage), Exact(scores.average));
    QCOMPARE(affinite->textIntellectual, scores.textIntellectual);

    // Asked again, the pair comes forward rather than twice.
    app->Studies().Activate(*app->Studies().FramesOf(*group).first());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(app->Studies().ActiveDocument(), affinite);
    QCOMPARE(app->Studies().Documents().size(), 2);

    // Nothing in it is the user's until the user edits it: it closes without a question.
    QVERIFY(!affinite->IsModified());
    MessageRecorder recorder;
    Trigger(*app, cmd::FileClose);
    QVERIFY(recorder.texts().isEmpty());
    QTRY_COMPARE(app->Studies().Documents().size(), 1);
}

void GroupWindowTest::anUnchangedPairIsSavedAllTheSame()
{
    const QString path = WriteGroup(QStringLiteral("famille.grp"),
                                    {QStringLiteral("Anne"), QStringLiteral("Bruno")});
    const auto app = Start({path});
    QVERIFY(app);
    QTableView *table = GroupViewOf(*app)->Grid()->Table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(0, 1)).center());
    CDocument *pair = app->Studies().ActiveDocument();
    QCOMPARE(pair->GetTitle(), QStringLiteral("Anne et Bruno"));
    // "Enregistrer" asks where, proposing the pair's name.
    QString proposed;
    OnNextModal([&proposed](QDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        proposed = name->text();
        dialog->accept();
    });
    Trigger(*app, cmd::FileSave);
    QCOMPARE(proposed, QStringLiteral("Anne et Bruno.aff"));
    QTRY_VERIFY(QFile::exists(QStringLiteral("Anne et Bruno.aff")));
    QCOMPARE(pair->GetTitle(), QStringLiteral("Anne et Bruno.aff"));
}

namespace {

QMenu *OpenWindowMenu(const COndarisApp &app)
{
    // Alt+M opens "&Modifier"; the arrow keys go on along the bar to "&Fenêtre".
    PressKey(app, Qt::Key_M, Qt::AltModifier);
    for (int i = 0; i < 3; ++i) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return nullptr;
        QTest::keyClick(popup, Qt::Key_Right);
    }
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu && menu->title() == QStringLiteral("&Fenêtre") ? menu : nullptr;
}

// The grid as a user reads it: its numbers legible, at least three columns whole beside the
// names (every column when there are fewer), the rest a scroll away, its headers shown and a
// cell in its top-left corner; the page beside it and the handle between them in sight.
void CheckGridReadable(const COndarisApp &app)
{
    CGroupeView *view = GroupViewOf(app);
    QVERIFY(view);
    QTableView *table = view->Grid()->Table();
    QHeaderView *columns = table->horizontalHeader();
    const int count = table->model()->columnCount();
    const int legible = table->fontMetrics().horizontalAdvance(QStringLiteral("100")) + 4;
    for (int column = 0; column < count; ++column)
        QVERIFY(columns->sectionSize(column) >= legible);
    const int whole = table->viewport()->width() / columns->defaultSectionSize();
    QVERIFY2(whole >= std::min(3, count), qPrintable(QString::number(whole)));
    QVERIFY(table->verticalHeader()->width() >=
            table->fontMetrics().horizontalAdvance(QStringLiteral("1. Anne")));
    QCOMPARE(table->horizontalScrollBar()->maximum() > 0,
             columns->length() > table->viewport()->width());
    QVERIFY(columns->isVisible() && columns->height() > 0);
    QVERIFY(table->indexAt(QPoint(1, 1)).isValid());
    QVERIFY(view->viewport()->width() >= 200);
    auto *splitter = qobject_cast<QSplitter *>(view->parentWidget());
    QVERIFY(splitter);
    QVERIFY(splitter->handle(1)->isVisible());
    QVERIFY(splitter->handle(1)->width() >= 5);
}

} // namespace

void GroupWindowTest::gridReadable_data()
{
    QTest::addColumn<int>("members");
    QTest::addColumn<bool>("maximised"); // the window and its study: 800x600 offscreen
    QTest::newRow("3, default size") << 3 << false;
    QTest::newRow("8, default size") << 8 << false;
    QTest::newRow("30, default size") << 30 << false;
    QTest::newRow("8, 800x600") << 8 << true;
    QTest::newRow("100, 800x600") << 100 << true;
}

void GroupWindowTest::gridReadable()
{
    QFETCH(int, members);
    QFETCH(bool, maximised);
    QStringList names;
    for (int i = 0; i < members; ++i)
        names << QStringLiteral("Membre %1").arg(i + 1);
    const auto app = Start({WriteGroup(QStringLiteral("groupe.grp"), names)});
    QVERIFY(app);
    if (maximised) {
        app->MainFrame()->showMaximized();
        app->Studies().ActiveFrame()->showMaximized();
        QTRY_COMPARE(app->MainFrame()->frameGeometry().width(), 800);
    }
    QTest::qWait(50);
    CheckGridReadable(*app);

    // A pair opened from the grid, then the group's window again from "Fenêtre": the grid is
    // as it was.
    QTableView *table = GroupViewOf(*app)->Grid()->Table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(1, 2)).center());
    QVERIFY(qobject_cast<COndarisDoc3 *>(app->Studies().ActiveDocument()));
    QMenu *menu = OpenWindowMenu(*app);
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_1);
    QTRY_VERIFY(qobject_cast<CGroupeDoc *>(app->Studies().ActiveDocument()));
    QTest::qWait(50);
    CheckGridReadable(*app);
}

QTEST_MAIN_SMALL_SCREEN(GroupWindowTest)
#include "group_window_test.moc"
