/*
 * Drives the names dialog and the identity wizard through their widgets with keys, clicks and
 * typed text, the way a user would, and checks what they show. The search field beside a name box
 * narrows the box to names matching the typed text, with case, accents and written-out ligatures
 * set aside. It reports the matches in a label and lets the keyboard pick among them. Import and
 * export go through a file dialog that PickFile fills in, and messages are caught by a
 * MessageRecorder.
 */
#include "common/message_hook.h"
#include "people/dialog_run.h"
#include "people/names_dialog.h"
#include "people/user_input.h"
#include "people/wizard_identity.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

NamesList Registered()
{
    NamesList list;
    const QStringList names{QStringLiteral("Zoé"),    QStringLiteral("Élodie"),
                            QStringLiteral("eloïse"), QStringLiteral("Cœur"),
                            QStringLiteral("Éric"),   QStringLiteral("Jean-Éloi")};
    for (int i = 0; i < names.size(); ++i)
        list.Append({names[i], COleDateTime(1980 + i, 1 + i, 1 + i)});
    return list;
}

QStringList Items(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QComboBox *Box(QWidget &dialog, const char *id)
{
    // Widgets are looked up by their object names.
    return dialog.findChild<QComboBox *>(QString::fromLatin1(id));
}

QDate PickerDate(QWidget &dialog, const char *id)
{
    return dialog.findChild<QDateEdit *>(QString::fromLatin1(id))->date();
}

// The search field of the group that holds the name box.
QLineEdit *Search(QComboBox *box)
{
    // Each name box sits in a group with its own field named "search", so the wizard's two boxes
    // have two searches.
    return box->parentWidget()->findChild<QLineEdit *>(QStringLiteral("search"));
}

// Picks the file in the next file dialog, as a user would; `then` acts on the dialog that comes
// next.
void PickFile(const QString &path, const std::function<void(QDialog *)> &then = {})
{
    OnNextModal([path, then](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        // `then` is registered before accept, since accepting may open the next dialog at once and
        // it must already be awaited.
        if (then)
            OnNextModal(then);
        // Typed whole, as a user may: the folder that the dialog reads in the background and
        // the file it may select once it is read have no say.
        auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        static_cast<QDialog *>(files)->accept();
    });
}

} // namespace

class NamesSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsMatchingNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("found"); // what the line under the field says
        // With nothing typed every name stays, in this order rather than the order of
        // registration, and the label is empty.
        QTest::newRow("nothing") << QString() << QStringList{QStringLiteral("Cœur"),
                                                             QStringLiteral("Élodie"),
                                                             QStringLiteral("eloïse"),
                                                             QStringLiteral("Éric"),
                                                             QStringLiteral("Jean-Éloi"),
                                                             QStringLiteral("Zoé")}
                                 << QString();
        // ELO matches Élodie, eloïse and Jean-Éloi once case and accents are set aside; the label
        // gives the count and the names.
        QTest::newRow("accents and case ignored")
            << QStringLiteral("ELO")
            << QStringList{QStringLiteral("Élodie"), QStringLiteral("eloïse"),
                           QStringLiteral("Jean-Éloi")}
            << QStringLiteral("3 personnes : Élodie, eloïse, Jean-Éloi");
        QTest::newRow("accent typed")
            << QStringLiteral("éri") << QStringList{QStringLiteral("Éric")}
            << QStringLiteral("1 personne : Éric");
        // "coeur" finds Cœur, whose œ counts as oe.
        QTest::newRow("ligature written out")
            << QStringLiteral("coeur") << QStringList{QStringLiteral("Cœur")}
            << QStringLiteral("1 personne : Cœur");
        QTest::newRow("inside a name")
            << QStringLiteral("-é") << QStringList{QStringLiteral("Jean-Éloi")}
            << QStringLiteral("1 personne : Jean-Éloi");
        // With more than three matches the label names the first three and ends with an ellipsis.
        QTest::newRow("more than three")
            << QStringLiteral("e")
            << QStringList{QStringLiteral("Cœur"),      QStringLiteral("Élodie"),
                           QStringLiteral("eloïse"),    QStringLiteral("Éric"),
                           QStringLiteral("Jean-Éloi"), QStringLiteral("Zoé")}
            << QStringLiteral("6 personnes : Cœur, Élodie, eloïse, …");
        QTest::newRow("none") << QStringLiteral("xyz") << QStringList{}
                              << QStringLiteral("Aucune personne ne correspond.");
    }
    void keepsMatchingNames()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, kept);
        QFETCH(QString, found);
        CGestionNoms dialog;
        dialog.m_names = Registered();
        RunDialog(dialog, [&] {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            // Ctrl+F must move the keyboard to the search field.
            QTest::keyClick(&dialog, Qt::Key_F, Qt::ControlModifier);
            QLineEdit *search = Search(Box(dialog, "1014"));
            QCOMPARE(dialog.focusWidget(), search);
            // The base colour before typing is the reference for the no-match tint.
            const QColor blank = search->palette().color(QPalette::Base);
            user::TypeText(search, typed);
            QCOMPARE(Items(Box(dialog, "1014")), kept);
            // Seen at once, and said to a screen reader.
            auto *line = dialog.findChild<QLabel *>(QStringLiteral("found"));
            QVERIFY(line && line->isVisible());
            QCOMPARE(line->accessibleName(), found);
            QVERIFY(found.isEmpty() || !line->text().isEmpty());
            // No match tints the field.
            QCOMPARE(search->palette().color(QPalette::Base) != blank, kept.isEmpty());
        });
    }

    // Down and Up move through the kept names as picks from the list; Enter hands over to the
    // name box without closing; what is then done acts on the person picked.
    void keyboardMovesThroughKeptNames()
    {
        CGestionNoms dialog;
        dialog.m_names = Registered();
        const int result = RunDialog(dialog, [&] {
            QComboBox *box = Box(dialog, "1014");
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClick(&dialog, Qt::Key_F, Qt::ControlModifier);
            user::TypeText(Search(box), QStringLiteral("elo"));
            // The first Down picks Élodie, the first kept name, and the date picker follows with
            // her birth date, 2 February 1981.
            QTest::keyClick(Search(box), Qt::Key_Down);
            QCOMPARE(box->currentText(), QStringLiteral("Élodie"));
            QCOMPARE(PickerDate(dialog, "1013"), QDate(1981, 2, 2));
            QTest::keyClick(Search(box), Qt::Key_Down);
            QTest::keyClick(Search(box), Qt::Key_Down);
            // From Élodie three Downs pass eloïse and Jean-Éloi and then stay on Jean-Éloi, the
            // last kept name.
            QTest::keyClick(Search(box), Qt::Key_Down);
            QCOMPARE(box->currentText(), QStringLiteral("Jean-Éloi"));
            QTest::keyClick(Search(box), Qt::Key_Up);
            QCOMPARE(box->currentText(), QStringLiteral("eloïse"));
            // Return leaves the dialog open and hands the keyboard to the name box, with eloïse
            // picked.
            QTest::keyClick(Search(box), Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.focusWidget(), box);
            // This press removes the picked eloïse: she is missing from the full list below and
            // from the dialog's list at the end.
            user::Click(dialog.findChild<QPushButton *>(QStringLiteral("1012")));
            // Escape empties the search before it would close the dialog.
            QTest::keyClick(&dialog, Qt::Key_F, Qt::ControlModifier);
            QTest::keyClick(Search(box), Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
            QCOMPARE(Items(box), (QStringList{QStringLiteral("Cœur"), QStringLiteral("Élodie"),
                                              QStringLiteral("Éric"), QStringLiteral("Jean-Éloi"),
                                              QStringLiteral("Zoé")}));
            // A picked name that the search then hides is no longer picked.
            QTest::keyClick(Search(box), Qt::Key_Down);
            user::TypeText(Search(box), QStringLiteral("zo"));
            QCOMPARE(box->currentText(), QString());
            dialog.reject();
        });
        // The dialog was rejected, yet its list keeps the removal: five names remain.
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(dialog.m_names.count, 5);
        QCOMPARE(dialog.m_names.FindByName(QStringLiteral("eloïse")), -1);
    }

    // Ctrl+F goes to the search of the person whose fields have the keyboard.
    void wizardSearchesEachPerson()
    {
        CWizidentite wizard;
        wizard.m_names = Registered();
        RunDialog(wizard, [&] {
            QComboBox *first = Box(wizard, "1003");
            QComboBox *second = Box(wizard, "1006");
            QVERIFY(QTest::qWaitForWindowActive(&wizard));
            first->setFocus();
            QTest::keyClick(&wizard, Qt::Key_F, Qt::ControlModifier);
            QCOMPARE(wizard.focusWidget(), Search(first));
            second->setFocus();
            QTest::keyClick(&wizard, Qt::Key_F, Qt::ControlModifier);
            QCOMPARE(wizard.focusWidget(), Search(second));
            // Picking Zoé in the second box fills its date picker with 1 January 1980 and leaves
            // the first box with all six names and no pick.
            user::TypeText(Search(second), QStringLiteral("zo"));
            QTest::keyClick(Search(second), Qt::Key_Return);
            QCOMPARE(second->currentText(), QStringLiteral("Zoé"));
            QCOMPARE(PickerDate(wizard, "1005"), QDate(1980, 1, 1));
            QCOMPARE(Items(first).size(), 6);
            QCOMPARE(first->currentText(), QString());
            wizard.reject();
        });
    }

    void importsIntoTheDialogsList()
    {
        CGestionNoms dialog;
        dialog.m_names = Registered();
        QString report;
        RunDialog(dialog, [&] {
            // The file dialog takes the test data file; the dialog shown after it holds the import
            // report, read from its "report" field before it is accepted.
            PickFile(QFINDTESTDATA("data/address_book_30.vcf"), [&report](QDialog *shown) {
                report =
                    shown->findChild<QPlainTextEdit *>(QStringLiteral("report"))->toPlainText();
                shown->accept();
            });
            user::Click(dialog.findChild<QPushButton *>(QStringLiteral("import")));
            // The imported names join the name box while the dialog is still open.
            QVERIFY(Items(Box(dialog, "1014")).contains(QStringLiteral("Anne-Sophie Lefèvre")));
        });
        // Three cards are added and two are ignored, one for a missing birth date and one for a
        // missing year.
        QCOMPARE(report, QStringLiteral("Personnes ajoutées : 3\n"
                                        "  Anne-Sophie Lefèvre\n"
                                        "  Zoé Élodie\n"
                                        "  Dupont, Marie; dite \\M\\\n"
                                        "Déjà enregistrées (même nom, même date de naissance) : "
                                        "0\n"
                                        "Sans date de naissance, ignorées : 1\n"
                                        "  Sans Date\n"
                                        "Sans année de naissance, ignorées : 1\n"
                                        "  Paul Anniversaire\n"
                                        "Refusées : 0\n"));
        // The six registered persons plus the three added.
        QCOMPARE(dialog.m_names.count, 9);
    }

    void badFileChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("carnet.vcf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The card is begun but never ended, and the import refuses the file as a whole.
        file.write("BEGIN:VCARD\r\nFN:Anne\r\nBDAY:19850714\r\n");
        file.close();
        MessageRecorder messages;
        CGestionNoms dialog;
        dialog.m_names = Registered();
        RunDialog(dialog, [&] {
            PickFile(path);
            user::Click(dialog.findChild<QPushButton *>(QStringLiteral("import")));
        });
        // The only message names the file and why it was refused.
        QCOMPARE(messages.texts(),
                 QStringList{QStringLiteral("Le fichier « carnet.vcf » ne peut être importé : le "
                                            "fichier est tronqué : sa dernière fiche n'a pas de "
                                            "fin.")});
        // A refused file adds nobody, so the six registered persons remain.
        QCOMPARE(dialog.m_names.count, 6);
    }

    void exportsTheDialogsList()
    {
        QTemporaryDir dir;
        CGestionNoms dialog;
        dialog.m_names = Registered();
        RunDialog(dialog, [&] {
            PickFile(dir.filePath(QStringLiteral("noms.vcf")));
            user::Click(dialog.findChild<QPushButton *>(QStringLiteral("export")));
        });
        QFile file(dir.filePath(QStringLiteral("noms.vcf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One card is written for each of the six registered persons.
        QCOMPARE(file.readAll().count("BEGIN:VCARD"), 6);
    }
};

QTEST_MAIN(NamesSearchTest)
#include "names_search_test.moc"
