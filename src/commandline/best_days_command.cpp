/*
 * Backs the command-line best-days search. ReadCountedCycles and ReadFromDate turn option text
 * into fields of a BestDaysQuery. RunBestDays loads the study, checks that it has days and that
 * the span stays within the last date, runs BestDays, and writes the ranked days as indented JSON
 * from BestDaysJson or as numbered text lines. Exit code 1 marks an unreadable file and 2 a study
 * or span that cannot be searched.
 */
#include "commandline/best_days_command.h"

#include "charts/best_day_line.h"
#include "core/cycles.h"
#include "studies/study_days.h"
#include "studies/study_loader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace {

std::optional<Cycle> CycleNamed(const QString &word)
{
    // Each cycle answers to its one-letter name and its full name; callers lower the case before
    // asking.
    static const struct
    {
        const char *letter;
        const char *name;
        Cycle cycle;
    } kNames[] = {
        {"i", "intellectuel", Cycle::Intellectuel},
        {"s", "sentimental", Cycle::Sentimental},
        {"p", "physique", Cycle::Physique},
    };
    for (const auto &name : kNames) {
        if (word == QLatin1String(name.letter) || word == QLatin1String(name.name))
            return name.cycle;
    }
    return std::nullopt;
}

bool IsAverage(const QString &word)
{
    return word == QLatin1String("m") || word == QLatin1String("moyenne");
}

} // namespace

bool ReadCountedCycles(const QString &text, BestDaysQuery &query)
{
    // An empty text splits into one empty word that matches no cycle, so it fails.
    const QStringList words = text.trimmed().toLower().split(u',');
    // The mean counts only on its own: in "m,i" the word "m" is no cycle name, so the whole text
    // fails.
    if (words.size() == 1 && IsAverage(words.constFirst().trimmed())) {
        query.average = true;
        return true;
    }
    Cycles cycles;
    for (const QString &word : words) {
        const std::optional<Cycle> cycle = CycleNamed(word.trimmed());
        if (!cycle)
            return false;
        // A repeated name such as "i,i" just sets the same flag again.
        cycles |= *cycle;
    }
    // The query is written only after every word has passed, so a failure leaves it unchanged.
    query.cycles = cycles;
    query.average = false;
    return true;
}

std::optional<QDate> ReadFromDate(const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // Dates before the year 100, or after the last date study days can reach, are refused like
    // unparsable text.
    if (!date.isValid() || date < QDate(100, 1, 1) || date > StudyDays::LastDate())
        return std::nullopt;
    return date;
}

QJsonObject BestDaysJson(const QList<BestDay> &days)
{
    QJsonArray list;
    for (const BestDay &day : days) {
        // Values go out as CyclePercent gives them, the form people read, keyed by cycle, with the
        // mean under its own key.
        list.append(QJsonObject{
            {QStringLiteral("date"), day.date.toString(Qt::ISODate)},
            {QStringLiteral("intellectualPercent"), CyclePercent(day.values.intellectual)},
            {QStringLiteral("sentimentalPercent"), CyclePercent(day.values.sentimental)},
            {QStringLiteral("physicalPercent"), CyclePercent(day.values.physical)},
            {QStringLiteral("meanPercent"), CyclePercent(day.mean)},
        });
    }
    return QJsonObject{{QStringLiteral("days"), list}};
}

int RunBestDays(const QString &path, BestDaysQuery query, bool json, QTextStream &out,
                QTextStream &err)
{
    const LoadedStudy study = LoadStudy(path);
    if (!study.document) {
        err << study.error << Qt::endl;
        return 1;
    }
    const std::optional<StudyDays> days = StudyDays::Of(*study.document);
    if (!days) {
        err << QStringLiteral("Une étude Affinité n'a pas de date de départ, donc pas de "
                              "meilleurs jours : choisissez une étude Biorythme ou "
                              "Compatibilité.")
            << Qt::endl;
        return 2;
    }
    // An invalid date means no --from was given, so the search starts today.
    if (!query.from.isValid())
        query.from = QDate::currentDate();
    // A non-empty message means the span runs past the last date; it is printed as the error.
    if (const QString past = SpanPastLastDate(query.from, query.span, StudyDays::LastDate());
        !past.isEmpty()) {
        err << past << Qt::endl;
        return 2;
    }
    const QList<BestDay> best = BestDays(*days, query);
    if (json) {
        out << QJsonDocument(BestDaysJson(best)).toJson(QJsonDocument::Indented);
    } else {
        const QString span =
            QStringLiteral("du %1 au %2 (%3)")
                .arg(MessageDate(query.from), MessageDate(query.from.addDays(query.span - 1)),
                     BestDaysRule(query));
        if (best.isEmpty())
            out << QStringLiteral("Aucun jour ne convient ") << span << '\n';
        else
            out << QStringLiteral("Meilleurs jours ") << span << " :\n";
        for (int rank = 0; rank < best.size(); ++rank)
            out << QStringLiteral("%1. ").arg(rank + 1, 3) << BestDayLine(*days, best.at(rank))
                << '\n';
    }
    // Flushed so everything written reaches the stream's device before the exit code is returned.
    out.flush();
    return 0;
}
