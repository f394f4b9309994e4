#pragma once

#include <QString>

class DatePicker;
class NameBox;
class NameFilterField;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

// A group box with a name box ("Identité :") and a date picker ("Naissance :") under it, as
// the wizard and the names dialog lay them out, and last the search field of the name box with
// what it finds under it. Without search, the box has the name and the date alone.
struct PersonFields
{
    enum Search { WithSearch, WithoutSearch };

    PersonFields(QWidget *parent, const QString &title, Search withSearch = WithSearch);

    QGroupBox *group;
    QLabel *nameLabel;
    NameBox *nameBox;
    QLabel *birthLabel;
    DatePicker *picker;
    QLabel *searchLabel = nullptr;
    NameFilterField *search = nullptr;
};
