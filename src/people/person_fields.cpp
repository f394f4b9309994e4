/*
 * Builds the labelled group box as a two-column grid, labels on the left and a stretching field
 * column on the right, with the name on row 0 and the birth date on row 1; WithSearch adds the
 * search field on row 2 and its results across both columns on row 3.
 */
#include "people/person_fields.h"

#include "people/date_picker.h"
#include "people/name_box.h"
#include "people/name_filter_field.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

PersonFields::PersonFields(QWidget *parent, const QString &title, Search withSearch)
    : group(new QGroupBox(title, parent)),
      nameLabel(new QLabel(QStringLiteral("Identité :"), group)), nameBox(new NameBox(group)),
      birthLabel(new QLabel(QStringLiteral("Naissance :"), group)), picker(new DatePicker(group))
{
    nameLabel->setBuddy(nameBox);
    birthLabel->setBuddy(picker);
    auto *grid = new QGridLayout(group);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(nameBox, 0, 1);
    grid->addWidget(birthLabel, 1, 0);
    grid->addWidget(picker, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    // Without search, searchLabel and search keep the nullptr their declarations give them, so
    // callers must test them before use, and rows 2 and 3 stay free for the caller.
    if (withSearch == WithoutSearch)
        return;
    searchLabel = new QLabel(QStringLiteral("Rechercher :"), group);
    search = new NameFilterField(nameBox, group);
    search->setObjectName(QStringLiteral("search"));
    searchLabel->setBuddy(search);
    grid->addWidget(searchLabel, 2, 0);
    grid->addWidget(search, 2, 1);
    grid->addWidget(search->Found(), 3, 0, 1, 2);
}
