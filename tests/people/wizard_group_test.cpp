/*
 * Drives the group wizard step CWizgroupe through RunDialog, which runs the given function against
 * the open dialog and returns the dialog's result. Controls are found by object name through
 * Control. Each test fills m_names with generated records and works the list of checkable persons,
 * the filter field and the new-person fields. It then presses the button named "1" and checks the
 * result, m_members and m_names. MessageRecorder collects the message texts shown during the run,
 * so a refusal can be checked.
 */
#include "common/message_hook.h"
#include "people/date_picker.h"
#include "people/dialog_run.h"
#include "people/name_filter_field.h"
#include "people/user_input.h"
#include "people/wizard_group.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// Names run from "Personne 1" to "Personne count", born on 1 January of 1950 plus the index modulo
// 50. With 100 persons the years repeat, so Personne 1 and Personne 51 are both born in 1950.
NamesList Registered(int count)
{
    NamesList list;
    for (int i = 0; i < count; ++i)
        list.Append({QStringLiteral("Personne %1").arg(i + 1), COleDateTime(1950 + i % 50, 1, 1)});
    return list;
}

// qFatal stops the whole run when a control is missing, since every later step would dereference
// it.
template <typename T> T *Control(QDialog &dialog, const char *id)
{
    T *control = dialog.findChild<T *>(QString::fromLatin1(id));
    if (!control)
        qFatal("no control %s", id);
    return control;
}

QStringList Names(const QList<PersonRecord> &persons)
{
    QStringList names;
    for (const PersonRecord &person : persons)
        names << person.name;
    return names;
}

} // namespace

class WizardGroupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void memberLimits_data();
    void memberLimits();
    void checkedWithTheKeyboard();
    void filterAsYouType();
    void addedPersonIsRegisteredAndChecked();
    void sameNameOtherDateIsAnotherPerson();
    void fullListTakesNoNewPersonButTheGroupDoes();
    void editShowsMembersOutsideTheList();
    void sortedWithOneSearch();
};

// A group needs at least two members, so zero or one checked is refused. Every person of a full
// 100-person list can be checked.
void WizardGroupTest::memberLimits_data()
{
    QTest::addColumn<int>("registered");
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("none") << 5 << 0 << false;
    QTest::newRow("one") << 5 << 1 << false;
    QTest::newRow("two") << 5 << 2 << true;
    QTest::newRow("a full list, all of it") << 100 << 100 << true;
}

void WizardGroupTest::memberLimits()
{
    QFETCH(int, registered);
    QFETCH(int, checked);
    QFETCH(bool, accepted);
    CWizgroupe step;
    step.m_names = Registered(registered);
    MessageRecorder recorder;
    const int result = RunDialog(step, [&] {
        QCOMPARE(step.RowCount(), registered);
        for (int row = 0; row < checked; ++row)
            step.SetChecked(row, true);
        // The label agrees in number: "1 membre choisi" for one, the plural otherwise, zero
        // included.
        QCOMPARE(Control<QLabel>(step, "count")->text(),
                 checked == 1 ? QStringLiteral("1 membre choisi")
                              : QStringLiteral("%1 membres choisis").arg(checked));
        user::Click(Control<QPushButton>(step, "1"));
    });
    // A refused validation leaves the dialog open, so RunDialog gives -1 and exactly one message
    // is recorded.
    if (!accepted) {
        QCOMPARE(result, -1);
        QCOMPARE(recorder.texts(),
                 QStringList{QStringLiteral("Un groupe compte au moins deux membres : cochez deux "
                                            "personnes ou plus dans la liste.")});
        return;
    }
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(recorder.texts().isEmpty());
    QCOMPARE(step.m_members.size(), checked);
    // Members follow row order. With 100 checked, the last one is Personne 100, because rows sort
    // numbers by value instead of placing 100 right after 10.
    QCOMPARE(step.m_members.first().name, QStringLiteral("Personne 1"));
    QCOMPARE(step.m_members.last().name, QStringLiteral("Personne %1").arg(checked));
}

void WizardGroupTest::checkedWithTheKeyboard()
{
    CWizgroupe step;
    step.m_names = Registered(3);
    const int result = RunDialog(step, [&] {
        auto *list = Control<QListView>(step, "members");
        list->setFocus();
        // Space on the current row toggles its check; rows 0 and 2 are Personne 1 and Personne 3.
        for (int row : {0, 2}) {
            list->setCurrentIndex(list->model()->index(row, 0));
            QTest::keyClick(list, Qt::Key_Space);
        }
        user::Click(Control<QPushButton>(step, "1"));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(Names(step.m_members),
             (QStringList{QStringLiteral("Personne 1"), QStringLiteral("Personne 3")}));
}

void WizardGroupTest::filterAsYouType()
{
    CWizgroupe step;
    step.m_names = Registered(12);
    RunDialog(step, [&] {
        auto *list = Control<QListView>(step, "members");
        user::TypeText(Control<QLineEdit>(step, "filter"), QStringLiteral("PERSONNE 1"));
        // 1, 10, 11 and 12, whatever the case typed.
        QCOMPARE(list->model()->rowCount(), 4);
        // A person checked while filtered stays checked once the filter is gone.
        list->setFocus();
        // Row 1 of the filtered view is Personne 10, which is row 9 of the full list. IsChecked
        // counts rows in the full list.
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Space);
        Control<QLineEdit>(step, "filter")->clear();
        QCOMPARE(list->model()->rowCount(), 12);
        QVERIFY(step.IsChecked(9));
    });
}

void WizardGroupTest::addedPersonIsRegisteredAndChecked()
{
    CWizgroupe step;
    step.m_names = Registered(2);
    const int result = RunDialog(step, [&] {
        user::Type(Control<QComboBox>(step, "name"), QStringLiteral("Zoé Nouvelle"));
        user::Type(Control<QDateEdit>(step, "birth"), QDate(1990, 5, 6));
        // Adding registers the typed person in m_names and also checks them, so together with row
        // 0 the group has two members.
        user::Click(Control<QPushButton>(step, "add"));
        step.SetChecked(0, true);
        user::Click(Control<QPushButton>(step, "1"));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(step.m_names.count, 3);
    QCOMPARE(step.m_names.records[2].name, QStringLiteral("Zoé Nouvelle"));
    QCOMPARE(Names(step.m_members),
             (QStringList{QStringLiteral("Personne 1"), QStringLiteral("Zoé Nouvelle")}));
    // The typed date becomes the member's birth date.
    QCOMPARE(step.m_members.last().birthDate.ToQDate(), QDate(1990, 5, 6));
}

// A registered name typed with another birth date is a second person, registered beside the
// first; typed with the registered date, it is that person.
void WizardGroupTest::sameNameOtherDateIsAnotherPerson()
{
    CWizgroupe step;
    step.m_names = Registered(2);
    const int result = RunDialog(step, [&] {
        const auto add = [&](const QString &name, const QDate &birth) {
            user::Type(Control<QComboBox>(step, "name"), name);
            user::Type(Control<QDateEdit>(step, "birth"), birth);
            user::Click(Control<QPushButton>(step, "add"));
        };
        // Personne 1 is registered with a 1950 birth date, so a 1990 date makes a new person.
        // Personne 2 is registered born on 1 January 1951, so the second add is that existing
        // person and only one row is added.
        add(QStringLiteral("Personne 1"), QDate(1990, 5, 6));
        add(QStringLiteral("Personne 2"), QDate(1951, 1, 1));
        QCOMPARE(step.RowCount(), 3);
        user::Click(Control<QPushButton>(step, "1"));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(step.m_names.count, 3);
    // The original record keeps its date, and the new one is appended at index 2.
    QCOMPARE(step.m_names.records[0].birthDate.ToQDate(), QDate(1950, 1, 1));
    QCOMPARE(step.m_names.records[2].name, QStringLiteral("Personne 1"));
    QCOMPARE(step.m_names.records[2].birthDate.ToQDate(), QDate(1990, 5, 6));
    // The rows in alphabetical order: the second Personne 1 below the first.
    QCOMPARE(Names(step.m_members),
             (QStringList{QStringLiteral("Personne 1"), QStringLiteral("Personne 2")}));
    // Only the added Personne 1 is checked, not the original, so the first member has the 1990
    // date.
    QCOMPARE(step.m_members.first().birthDate.ToQDate(), QDate(1990, 5, 6));
}

void WizardGroupTest::fullListTakesNoNewPersonButTheGroupDoes()
{
    CWizgroupe step;
    step.m_names = Registered(100);
    const int result = RunDialog(step, [&] {
        // The list is full, so the typed person is not added to m_names but still becomes a
        // checked row; no birth date is typed.
        user::Type(Control<QComboBox>(step, "name"), QStringLiteral("Hors liste"));
        user::Click(Control<QPushButton>(step, "add"));
        // "Hors liste" comes first in the list, before "Personne 1".
        step.SetChecked(100, true);
        user::Click(Control<QPushButton>(step, "1"));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // count stays at the limit of 100.
    QCOMPARE(step.m_names.count, 100);
    QCOMPARE(Names(step.m_members),
             (QStringList{QStringLiteral("Hors liste"), QStringLiteral("Personne 100")}));
}

void WizardGroupTest::editShowsMembersOutsideTheList()
{
    CWizgroupe step;
    step.m_names = Registered(3);
    step.m_bEdit = true;
    step.m_strTitle = QStringLiteral("Edition Groupe1");
    // Ailleurs is a member missing from m_names; editing must still show them as a checked row.
    step.m_members = {step.m_names.records[1],
                      PersonRecord{QStringLiteral("Ailleurs"), COleDateTime(1960, 6, 6)}};
    const int result = RunDialog(step, [&] {
        QCOMPARE(step.windowTitle(), QStringLiteral("Edition Groupe1"));
        // In edit mode the title comes from m_strTitle and the validating button reads "Modifier".
        QCOMPARE(Control<QPushButton>(step, "1")->text(), QStringLiteral("Modifier"));
        // Ailleurs, Personne 1, 2 and 3.
        QCOMPARE(step.RowCount(), 4);
        // Sorted, Ailleurs is row 0, so rows 0 and 2 are the two existing members and row 3 is
        // Personne 3.
        QVERIFY(step.IsChecked(0));
        QVERIFY(!step.IsChecked(1));
        QVERIFY(step.IsChecked(2));
        step.SetChecked(3, true);
        user::Click(Control<QPushButton>(step, "1"));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // Unchecked rows stay out, and the member from outside the list is kept.
    QCOMPARE(Names(step.m_members),
             (QStringList{QStringLiteral("Ailleurs"), QStringLiteral("Personne 2"),
                          QStringLiteral("Personne 3")}));
}

void WizardGroupTest::sortedWithOneSearch()
{
    CWizgroupe step;
    // Names are appended out of order, mixing case, an accent and numbers of different lengths.
    for (const char *name : {"Zoé", "anne", "Paul 10", "Émile", "Paul 2", "Bruno"})
        step.m_names.Append({QString::fromUtf8(name), COleDateTime(1970, 1, 1)});
    RunDialog(step, [&] {
        QStringList shown;
        for (int row = 0; row < step.RowCount(); ++row)
            shown << step.RowPerson(row).name;
        // Accents and case aside, numbers by their value.
        QCOMPARE(shown, (QStringList{QStringLiteral("anne"), QStringLiteral("Bruno"),
                                     QStringLiteral("Émile"), QStringLiteral("Paul 2"),
                                     QStringLiteral("Paul 10"), QStringLiteral("Zoé")}));
        // The filter is the one search field; the new person's fields have none, and their
        // button has a row of its own under them.
        QVERIFY(step.findChildren<NameFilterField *>().isEmpty());
        auto *add = Control<QPushButton>(step, "add");
        auto *birth = Control<QDateEdit>(step, "birth");
        // The top of the add button is no higher than the bottom of the birth field, so the button
        // sits on a row below it.
        QVERIFY(add->mapTo(&step, QPoint(0, 0)).y() >=
                birth->mapTo(&step, QPoint(0, birth->height())).y());
        // reject ends the run; this test does not check its result.
        step.reject();
    });
}

QTEST_MAIN(WizardGroupTest)
#include "wizard_group_test.moc"
