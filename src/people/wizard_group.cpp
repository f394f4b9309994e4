/*
 * Runs the members step of a group. Persons are shown as checkable rows of a standard item model,
 * kept in alphabetical order and seen through a case-insensitive filter proxy, with fields below
 * to add a person. The caller fills m_names, m_members, m_strTitle and m_bEdit, and exec()
 * rebuilds every row from them through ShowFields. Each row stores the name and the raw birth date
 * in its own roles, so RowPerson can rebuild the record. OnAdd checks or registers the typed
 * person, and accept() copies the checked rows into m_members only when their number is within the
 * group limits.
 */
#include "people/wizard_group.h"

#include "core/calendar.h"
#include "core/group_scores.h"
#include "framework/message_box.h"
#include "framework/screen_fit.h"
#include "people/brand_images.h"
#include "people/date_picker.h"
#include "people/dialog_units.h"
#include "people/name_box.h"
#include "people/person_fields.h"
#include "people/wizard_buttons.h"

#include <QCollator>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The roles hold the record beside the display text. Filtering on kNameRole matches the name
// alone, never the date shown in the row text.
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kDateRole = Qt::UserRole + 2;
constexpr int kStatusRole = Qt::UserRole + 3;

QString RowText(const PersonRecord &person)
{
    const QString name = person.name.isEmpty() ? QStringLiteral("Anonyme") : person.name;
    return name + QStringLiteral(" (") + DateText(person.birthDate) + u')';
}

void SetRowPerson(QStandardItem &item, const PersonRecord &person)
{
    item.setText(RowText(person));
    item.setData(person.name, kNameRole);
    // The value and the status are stored apart, so RowPerson rebuilds a COleDateTime with the
    // same status, invalid ones included.
    item.setData(person.birthDate.m_dt, kDateRole);
    item.setData(person.birthDate.m_status, kStatusRole);
}

} // namespace

CWizgroupe::CWizgroupe(QWidget *parent) : QDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CreateBanner(this));

    auto *members = new QGroupBox(QStringLiteral("Membres du groupe :"), this);
    auto *membersLayout = new QVBoxLayout(members);
    auto *filterLabel = new QLabel(QStringLiteral("&Filtrer :"), members);
    m_filter = new QLineEdit(members);
    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setClearButtonEnabled(true);
    filterLabel->setBuddy(m_filter);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter);
    membersLayout->addLayout(filterRow);

    m_model = new QStandardItemModel(this);
    m_filtered = new QSortFilterProxyModel(this);
    m_filtered->setSourceModel(m_model);
    m_filtered->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_filtered->setFilterRole(kNameRole);
    m_list = new QListView(members);
    m_list->setObjectName(QStringLiteral("members"));
    m_list->setModel(m_filtered);
    m_list->setAccessibleName(QStringLiteral("Personnes enregistrées"));
    m_list->setMinimumHeight(VerticalUnits(this, 80));
    membersLayout->addWidget(m_list);
    m_count = new QLabel(members);
    m_count->setObjectName(QStringLiteral("count"));
    membersLayout->addWidget(m_count);
    layout->addWidget(members);

    // The filter above is the one search of the step: the new person's fields have none.
    PersonFields person(this, QStringLiteral("Nouvelle personne :"), PersonFields::WithoutSearch);
    m_nameBox = person.nameBox;
    m_nameBox->setObjectName(QStringLiteral("name"));
    m_picker = person.picker;
    m_picker->setObjectName(QStringLiteral("birth"));
    auto *add = new QPushButton(QStringLiteral("A&jouter au groupe"), person.group);
    add->setObjectName(QStringLiteral("add"));
    add->setAutoDefault(false);
    // Row 2, column 1 is free only because WithoutSearch leaves out the search rows. The cast
    // relies on PersonFields giving its group a QGridLayout.
    static_cast<QGridLayout *>(person.group->layout())->addWidget(add, 2, 1, Qt::AlignRight);
    layout->addWidget(person.group);

    m_confirm = AddWizardButtons(this, layout, QStringLiteral("Créer"));
    // A fixed string is matched literally, so "." or "*" typed in the filter are plain characters,
    // not patterns.
    connect(m_filter, &QLineEdit::textChanged, m_filtered,
            &QSortFilterProxyModel::setFilterFixedString);
    connect(add, &QPushButton::clicked, this, &CWizgroupe::OnAdd);
    // itemChanged also fires when a check box is toggled, which keeps the count label in step with
    // the user's clicks.
    connect(m_model, &QStandardItemModel::itemChanged, this, &CWizgroupe::UpdateCount);
    setMinimumWidth(HorizontalUnits(this, 198));
}

int CWizgroupe::exec()
{
    // The rows are rebuilt at each run, so members or names the caller changed between two runs
    // show up.
    ShowFields();
    adjustSize();
    FitInScreen(*this);
    return QDialog::exec();
}

void CWizgroupe::ShowFields()
{
    setWindowTitle(m_strTitle);
    m_model->clear();
    QList<PersonRecord> left = m_members;
    for (int i = 0; i < m_names.count; ++i) {
        const PersonRecord &record = m_names.records[size_t(i)];
        // A member matches on its name and raw date value, not on the date status. Erasing each
        // match from left means two identical members check two rows, not the same row twice.
        const auto member = std::find_if(left.begin(), left.end(), [&](const PersonRecord &p) {
            return p.name == record.name && p.birthDate.m_dt == record.birthDate.m_dt;
        });
        const bool checked = member != left.end();
        if (checked)
            left.erase(member);
        AddRow(record, checked);
    }
    // Members that the names list does not hold as they are (a full list, another birth date)
    // stay members all the same.
    for (const PersonRecord &person : std::as_const(left))
        AddRow(person, true);
    m_nameBox->SetNames(m_names);
    m_nameBox->ClearChoice();
    m_picker->SetDate(COleDateTime::GetCurrentTime());
    m_confirm->setText(m_bEdit ? QStringLiteral("Modifier") : QStringLiteral("Créer"));
    UpdateCount();
    m_filter->setFocus();
}

void CWizgroupe::AddRow(const PersonRecord &person, bool checked)
{
    auto *item = new QStandardItem;
    SetRowPerson(*item, person);
    item->setEditable(false);
    item->setCheckable(true);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // In alphabetical order, numbers in names by their value ("Paul 2" before "Paul 10"); a
    // name after those equal to it.
    QCollator collator(QLocale(QLocale::French, QLocale::France));
    collator.setNumericMode(true);
    int at = m_model->rowCount();
    // The walk goes back from the end while the row before sorts after the new one, and stops at
    // equal text. Given "Paul 2" and "Paul 10", numeric mode places "Paul 3" between them. The
    // compared text includes the date, so the same name sorts by its date text.
    while (at > 0 && collator.compare(m_model->item(at - 1)->text(), item->text()) > 0)
        --at;
    m_model->insertRow(at, item);
}

int CWizgroupe::RowCount() const
{
    return m_model->rowCount();
}

PersonRecord CWizgroupe::RowPerson(int row) const
{
    // Rows are those of the source model, not of the filtered view, so a test reaches every row
    // whatever the filter hides.
    const QStandardItem *item = m_model->item(row);
    return PersonRecord{
        item->data(kNameRole).toString(),
        COleDateTime(item->data(kDateRole).toDouble(), item->data(kStatusRole).toInt())};
}

bool CWizgroupe::IsChecked(int row) const
{
    return m_model->item(row)->checkState() == Qt::Checked;
}

void CWizgroupe::SetChecked(int row, bool checked)
{
    m_model->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QList<PersonRecord> CWizgroupe::CheckedPersons() const
{
    QList<PersonRecord> persons;
    for (int row = 0; row < RowCount(); ++row) {
        if (IsChecked(row))
            persons.append(RowPerson(row));
    }
    return persons;
}

void CWizgroupe::UpdateCount()
{
    // Rows hidden by the filter still count, since the source model is read.
    const auto count = CheckedPersons().size();
    m_count->setText(count == 1 ? QStringLiteral("1 membre choisi")
                                : QStringLiteral("%1 membres choisis").arg(count));
}

void CWizgroupe::OnAdd()
{
    const QString name = PersonName(m_nameBox->currentText().trimmed());
    if (name.isEmpty()) {
        messages::Show(this, QMessageBox::Warning,
                       QStringLiteral("Tapez le nom de la personne à ajouter au groupe."));
        m_nameBox->setFocus();
        return;
    }
    const PersonRecord person{name, m_picker->Date()};
    // The same name with another birth date is another person: registered beside the first, as
    // the names dialog does, never in their place. A full list takes no new person, who joins
    // the group all the same.
    const QString text = RowText(person);
    QStandardItem *row = nullptr;
    // The match is on the row text, which holds the name and the date text. The same name with
    // another date finds no row, so a second row is added.
    for (int i = 0; i < RowCount() && !row; ++i) {
        if (m_model->item(i)->text() == text)
            row = m_model->item(i);
    }
    if (row) {
        row->setCheckState(Qt::Checked);
    } else {
        m_names.Append(person);
        AddRow(person, true);
    }
    // The name box is refilled from m_names, so it offers the person just registered.
    m_nameBox->SetNames(m_names);
    m_nameBox->ClearChoice();
    // Clearing the filter shows every row again, the newly checked one included.
    m_filter->clear();
    // Inserting a checked row emits no itemChanged, so the count is refreshed here.
    UpdateCount();
}

void CWizgroupe::accept()
{
    const QList<PersonRecord> persons = CheckedPersons();
    if (persons.size() < kGroupMinMembers) {
        messages::Show(this, QMessageBox::Warning,
                       QStringLiteral("Un groupe compte au moins deux membres : cochez deux "
                                      "personnes ou plus dans la liste."));
        return;
    }
    // With 103 rows checked, the message asks to uncheck 3.
    if (persons.size() > kGroupMaxMembers) {
        messages::Show(this, QMessageBox::Warning,
                       QStringLiteral("Un groupe compte au plus 100 membres : décochez-en %1.")
                           .arg(persons.size() - kGroupMaxMembers));
        return;
    }
    // m_members is written only here, so a cancelled dialog leaves the caller's members as they
    // were. Its order is the model's row order, which is alphabetical.
    m_members = persons;
    QDialog::accept();
}
