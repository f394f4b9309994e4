#pragma once

#include <QDate>
#include <QList>
#include <QString>

class QByteArray;

// A person as an address book or a table gives it, before it meets the names list.
struct Contact
{
    enum class Birth {
        Dated,      // birthDate holds the date
        Missing,    // no birth date given
        YearLess,   // a day and month only, as address books keep some birthdays
        Unreadable, // birthText holds what was written
    };

    QString name;
    Birth birth = Birth::Missing;
    QDate birthDate;
    QString birthText;
};

// What a file of persons holds, or why it cannot be read.
struct ContactsRead
{
    QList<Contact> contacts;
    QString error; // in French, empty when the file was read
};

// The bytes of a file of persons as UTF-8, or why they cannot be read. The file is UTF-8 (its
// byte-order mark left out), UTF-16 after its byte-order mark, as some address books and
// spreadsheets save, or else Windows-1252, as the spreadsheets of Windows write; one file holds
// one of them. A file that mixes UTF-8 with other bytes is refused: no reading of it would give
// every name right.
struct ContactsBytes
{
    QByteArray utf8;
    QString error; // in French, empty when the text was read
};
ContactsBytes ContactsAsUtf8(const QByteArray &bytes);

// A birth date written as a date of years 100 to 9999 (those a birth date can hold).
Contact::Birth BirthOf(const QDate &date);
