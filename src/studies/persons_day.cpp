#include "studies/persons_day.h"

QList<PersonDay> PersonsDay(const NamesList &list, const QDate &date)
{
    QList<PersonDay> days;
    days.reserve(list.count);
    for (int i = 0; i < list.count; ++i) {
        const PersonRecord &record = list.records[size_t(i)];
        // The same days as the person's page from that date: day 0 is the date.
        const StudyDays study = StudyDays::OfPerson(record.name, record.birthDate, date);
        days.append(PersonDay{i, record.name, study.Persons().constFirst().name,
                              record.birthDate.ToQDate(), study.ValuesOf(0),
                              study.CriticalCyclesOf(0).constFirst(),
                              study.CriticalCyclesOf(1).constFirst()});
    }
    return days;
}
