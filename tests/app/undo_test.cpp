#include "app_harness.h"
#include "charts/curve_chart_view.h"
#include "common/message_hook.h"
#include "mainwindow/child_frame.h"
#include "mainwindow/command_ids.h"

#include <QPlainTextEdit>

using namespace harness;

namespace {

const QString kNoComment = QStringLiteral("Aucun commentaire à propos de cette courbe.");

// What a study shows of itself: its file's members (the comment shorn of the new study's text)
// and the window's average.
QString StateOf(const COndarisApp &app)
{
    const auto *study = qobject_cast<const COndarisDoc *>(app.Studies().ActiveDocument());
    const auto *view = qobject_cast<const CurveChartView *>(app.Studies().ActiveFrame()->View());
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(study->name, study->birthDate.ToQDate().toString(Qt::ISODate),
             study->startDate.ToQDate().toString(Qt::ISODate),
             QString(study->comment).remove(kNoComment),
             view->showAverage ? QStringLiteral("moyenne") : QStringLiteral("courbes"));
}

// Each edit as a user makes it: the command and what is done in its dialog, or with `change`
// off its OK pressed on the dialog as it opened.
void Edit(const COndarisApp &app, int command, bool change = true)
{
    switch (command) {
    case cmd::Identification:
        OnNextModal([change](QDialog *identity) {
            if (change) {
                TypeName(identity, QStringLiteral("1003"), QStringLiteral("Paulette"));
                TypeDate(identity, QStringLiteral("1002"), QDate(1990, 6, 15));
            }
            Click(identity, QStringLiteral("1"));
        });
        break;
    case cmd::StartDate:
        OnNextModal([change](QDialog *start) {
            if (change)
                TypeDate(start, QStringLiteral("1010"), QDate(2025, 1, 31));
            Click(start, QStringLiteral("1"));
        });
        break;
    case cmd::Comments:
        OnNextModal([change](QDialog *comments) {
            auto *edit = Child<QPlainTextEdit>(comments, QStringLiteral("1548"));
            edit->setFocus();
            if (change)
                QTest::keyClicks(edit, QStringLiteral("Nouveau"));
            Click(comments, QStringLiteral("1"));
        });
        break;
    default:
        break;
    }
    Trigger(app, command);
}

} // namespace

class UndoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ResetStore(); }

    void eachEditUndoneAndRedone_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("name"); // none: OK on the dialog as it opened, no step
        QTest::addColumn<QString>("edited");
        QTest::addColumn<bool>("modifies");
        QTest::newRow("identification")
            << int(cmd::Identification) << QStringLiteral("Identification")
            << QStringLiteral("Paulette|1990-06-15|2024-05-01||courbes") << true;
        QTest::newRow("start date")
            << int(cmd::StartDate) << QStringLiteral("Date de départ")
            << QStringLiteral("Paul|1970-03-15|2025-01-31||courbes") << true;
        QTest::newRow("comments") << int(cmd::Comments) << QStringLiteral("Commentaires")
                                  << QStringLiteral("Paul|1970-03-15|2024-05-01|Nouveau|courbes")
                                  << true;
        // A confirmed dialog marks the study modified, as the edit would, even when it changed
        // nothing; but there is nothing to undo.
        const QString unchanged = QStringLiteral("Paul|1970-03-15|2024-05-01||courbes");
        QTest::newRow("identification unchanged")
            << int(cmd::Identification) << QString() << unchanged << true;
        QTest::newRow("start date unchanged")
            << int(cmd::StartDate) << QString() << unchanged << true;
        QTest::newRow("comments unchanged") << int(cmd::Comments) << QString() << unchanged << true;
    }
    void eachEditUndoneAndRedone()
    {
        QFETCH(int, command);
        QFETCH(QString, name);
        QFETCH(QString, edited);
        QFETCH(bool, modifies);
        const QString path =
            WriteBiorythme(QStringLiteral("paul.bio"), QStringLiteral("Paul"), QDate(1970, 3, 15));
        const auto app = Start({path});
        QVERIFY(app);
        const QString saved = StateOf(*app);
        QVERIFY(!Command(*app, cmd::EditUndo)->isEnabled());

        Edit(*app, command, !name.isEmpty());
        QCOMPARE(StateOf(*app), edited);
        CDocument *study = app->Studies().ActiveDocument();
        QCOMPARE(study->IsModified(), modifies);
        if (name.isEmpty()) {
            // No step: Ctrl+Z leaves the study and its mark as they are.
            QVERIFY(!Command(*app, cmd::EditUndo)->isEnabled());
            PressKey(*app, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(StateOf(*app), edited);
            QCOMPARE(study->IsModified(), modifies);
            return;
        }
        QCOMPARE(Command(*app, cmd::EditUndo)->text(), QStringLiteral("&Annuler ") + name);

        PressKey(*app, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(StateOf(*app), saved);
        // Back to what the file holds: no longer modified, no star, no question at closing.
        QVERIFY(!study->IsModified());
        QTRY_VERIFY(!app->Studies().ActiveFrame()->isWindowModified());
        QCOMPARE(Command(*app, cmd::EditRedo)->text(), QStringLiteral("&Rétablir ") + name);
        QVERIFY(!Command(*app, cmd::EditUndo)->isEnabled());

        PressKey(*app, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(StateOf(*app), edited);
        QCOMPARE(study->IsModified(), modifies);
        PressKey(*app, Qt::Key_Z, Qt::ControlModifier);
        PressKey(*app, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(StateOf(*app), edited);

        MessageRecorder messages;
        Trigger(*app, cmd::FileClose);
        QCOMPARE(messages.texts().size(), modifies ? 1 : 0);
    }

    // The average is the window's way of showing the study, not an edit of it: an edit undone
    // can still be redone after it, and undo never takes the average back.
    void averageStaysOffTheUndoStack()
    {
        const QString path =
            WriteBiorythme(QStringLiteral("anne.bio"), QStringLiteral("Anne"), QDate(1980, 2, 2));
        const auto app = Start({path});
        QVERIFY(app);
        CDocument *study = app->Studies().ActiveDocument();
        Edit(*app, cmd::StartDate);
        PressKey(*app, Qt::Key_Z, Qt::ControlModifier);
        Trigger(*app, cmd::Average);
        QCOMPARE(StateOf(*app), QStringLiteral("Anne|1980-02-02|2024-05-01||moyenne"));
        QVERIFY(!study->IsModified());
        QVERIFY(!Command(*app, cmd::EditUndo)->isEnabled());
        QCOMPARE(Command(*app, cmd::EditRedo)->text(), QStringLiteral("&Rétablir Date de départ"));

        PressKey(*app, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(StateOf(*app), QStringLiteral("Anne|1980-02-02|2025-01-31||moyenne"));
        PressKey(*app, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(StateOf(*app), QStringLiteral("Anne|1980-02-02|2024-05-01||moyenne"));
    }

    // Saving moves the clean state: undoing past it marks the study modified again, and coming
    // back clears the mark. The persons an edit registered stay in the names list.
    void cleanStateFollowsTheSave()
    {
        const QString path =
            WriteBiorythme(QStringLiteral("lou.bio"), QStringLiteral("Lou"), QDate(2000, 1, 1));
        const auto app = Start({path});
        QVERIFY(app);
        Edit(*app, cmd::Identification);
        Edit(*app, cmd::StartDate);
        Trigger(*app, cmd::FileSave);
        CDocument *study = app->Studies().ActiveDocument();
        QVERIFY(!study->IsModified());
        QVERIFY(!app->Studies().ActiveFrame()->isWindowModified());

        Trigger(*app, cmd::EditUndo);
        QVERIFY(study->IsModified());
        QCOMPARE(StateOf(*app), QStringLiteral("Paulette|1990-06-15|2024-05-01||courbes"));
        Trigger(*app, cmd::EditUndo);
        QCOMPARE(StateOf(*app), QStringLiteral("Lou|2000-01-01|2024-05-01||courbes"));
        QVERIFY(study->IsModified());
        QVERIFY(app->m_names.FindByName(QStringLiteral("Paulette")) >= 0);
        Trigger(*app, cmd::EditRedo);
        Trigger(*app, cmd::EditRedo);
        QVERIFY(!study->IsModified());

        MessageRecorder messages;
        Trigger(*app, cmd::FileClose);
        QCOMPARE(messages.texts(), QStringList{});
    }

    // A study never saved differs from any file: undoing its edits leaves it modified, and
    // Quitter still asks before it is lost.
    void newStudyStaysModified()
    {
        const auto app = Start();
        QVERIFY(app);
        AnswerWizard({.name1 = QStringLiteral("Lou"), .birth1 = QDate(2000, 1, 1)});
        Trigger(*app, cmd::WizardBiorythme);
        CDocument *study = app->Studies().ActiveDocument();
        QVERIFY(study);
        const QString made = StateOf(*app);
        Edit(*app, cmd::StartDate);

        PressKey(*app, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(StateOf(*app), made);
        QVERIFY(study->IsModified());

        MessageRecorder messages(QMessageBox::Cancel);
        Trigger(*app, cmd::Exit);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral(
                                       "Enregistrer les modifications apportées à Biorythme1 ?")});
        QCOMPARE(app->Studies().Documents().size(), 1);
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
