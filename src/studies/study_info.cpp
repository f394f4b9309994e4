/*
 * Describes a loaded study either as a JSON object or as French text. ContentOf reads the document
 * once by its concrete type into a Content that points into the document. StudyInfoJson and
 * StudyInfoText then emit the same sections in the same order: the type and persons, the
 * start-date data and curves, the critical days over the span, and the Affinité scores or Groupe
 * pairs. Only the text form adds the comment, at the end. RunStudyInfo loads the file, then
 * returns 1 when loading fails, 2 when the span runs past the last date, and 0 after writing.
 */
#include "studies/study_info.h"

#include "studies/affinite_doc.h"
#include "studies/biorythme_doc.h"
#include "studies/compatibilite_doc.h"
#include "studies/groupe_doc.h"
#include "studies/study_days.h"
#include "studies/study_loader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QTextStream>

namespace {

// The shortest decimal form that reads back to the same double.
QString NumberText(double value)
{
    // The shortest round-trip form, so a stored 0.1 prints as "0.1" rather than with trailing
    // digits.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString LabelsText(const DayLabels &labels)
{
    // Exactly 58 bytes of the labels are read as Latin-1, so the text always has that length.
    return QString::fromLatin1(labels.data(), 58);
}

// Each double goes out as a JSON number, unrounded.
QJsonArray SeriesJson(const CycleSeries &series)
{
    QJsonArray values;
    for (double value : series)
        values.append(value);
    return values;
}

// The same values as SeriesJson, space-separated on one line.
QString SeriesText(const CycleSeries &series)
{
    QStringList values;
    for (double value : series)
        values.append(NumberText(value));
    return values.join(QLatin1Char(' '));
}

QJsonObject PersonJson(const QString &name, const COleDateTime &birthDate,
                       const QString &birthWeekday, const QString &birthText, qint32 birthDay)
{
    // birthDate goes out as an ISO date, while birthDay stays the raw day number.
    return QJsonObject{
        {QStringLiteral("name"), name},
        {QStringLiteral("birthDate"), birthDate.ToQDate().toString(Qt::ISODate)},
        {QStringLiteral("birthWeekday"), birthWeekday},
        {QStringLiteral("birthText"), birthText},
        {QStringLiteral("birthDay"), birthDay},
    };
}

// The members of a study, gathered once for both forms.
struct Content
{
    // Stays empty when the document is none of the four study types; both forms then write only
    // the empty type, comment and persons, with the text form adding its comment section.
    QString type;
    QString comment;
    QJsonArray persons;
    // Studies with a start date.
    const COleDateTime *startDate = nullptr;
    QString startText;
    qint32 startDay = 0;
    QString dayLetters;
    // These pointers point into the document, so a Content must not outlive the document it was
    // read from.
    const DayLabels *dayNumbers = nullptr;
    const CycleSeries *curves[3] = {};
    // Affinité.
    const COndarisDoc3 *affinity = nullptr;
    // Groupe.
    const CGroupeDoc *group = nullptr;
};

// A template, so the same code serves both document types that carry a start date and curves.
template <class Doc> void TakeStart(const Doc &doc, Content &content)
{
    content.startDate = &doc.startDate;
    content.startText = doc.startText;
    content.startDay = doc.startDay;
    content.dayLetters = doc.dayLetters;
    content.dayNumbers = &doc.dayNumbers;
    // The slot order, intellectual, sentimental, physical, matches kCurveKeys and kCycleNames.
    content.curves[0] = &doc.curveIntellectual;
    content.curves[1] = &doc.curveSentimental;
    content.curves[2] = &doc.curvePhysical;
}

// Serves both Compatibilité and Affinité through their shared two-person base.
void TakePersons(const CTwoPersonDoc &doc, Content &content)
{
    content.persons = {
        PersonJson(doc.name1, doc.birthDate1, doc.birthWeekday1, doc.birthText1, doc.birthDay1),
        PersonJson(doc.name2, doc.birthDate2, doc.birthWeekday2, doc.birthText2, doc.birthDay2),
    };
}

Content ContentOf(const CDocument &document)
{
    Content content;
    // Exactly one branch matches, checked in this order; the first two also fill the start-date
    // members.
    if (const auto *bio = qobject_cast<const COndarisDoc *>(&document)) {
        content.type = QStringLiteral("Biorythme");
        content.comment = bio->comment;
        content.persons = {PersonJson(bio->name, bio->birthDate, bio->birthWeekday, bio->birthText,
                                      bio->birthDay)};
        TakeStart(*bio, content);
    } else if (const auto *bi2 = qobject_cast<const COndarisDoc2 *>(&document)) {
        content.type = QStringLiteral("Compatibilité");
        content.comment = bi2->comment;
        TakePersons(*bi2, content);
        TakeStart(*bi2, content);
    } else if (const auto *aff = qobject_cast<const COndarisDoc3 *>(&document)) {
        content.type = QStringLiteral("Affinité");
        content.comment = aff->comment;
        TakePersons(*aff, content);
        content.affinity = aff;
    } else if (const auto *group = qobject_cast<const CGroupeDoc *>(&document)) {
        content.type = QStringLiteral("Groupe");
        content.comment = group->comment;
        // Members are appended in file order, which is the numbering from 1 that InsertGroup and
        // WriteGroup use.
        for (const GroupMember &m : group->members)
            content.persons.append(
                PersonJson(m.name, m.birthDate, m.birthWeekday, m.birthText, m.birthDay));
        content.group = group;
    }
    return content;
}

// The stored values keep the page's downward sign, unlike every reading of a day.
const char *const kCurvesLine = "Courbes : valeurs de l'étude, de -5 à 5, négatives dans la phase "
                                "haute (au-dessus de la ligne du milieu de la page)";
const char *const kCurveKeys[3] = {"curveIntellectual", "curveSentimental", "curvePhysical"};
const char *const kCycleNames[3] = {"Intellectuel", "Sentimental", "Physique"};

// One object per critical day, in CriticalDays order, with the person as 1 or 2 and the cycle
// names as strings.
QJsonArray CriticalDaysJson(const StudyDays &days, int span)
{
    QJsonArray list;
    for (const StudyDays::Critical &critical : days.CriticalDays(span)) {
        list.append(QJsonObject{
            {QStringLiteral("date"), critical.date.toString(Qt::ISODate)},
            {QStringLiteral("person"), critical.person},
            {QStringLiteral("cycles"), QJsonArray::fromStringList(CycleNames(critical.cycles))},
        });
    }
    return list;
}

// "Mercredi 13/01/2027 : Physique, Intellectuel (Claire Fontaine)", one line a day and person.
void WriteCriticalDays(QTextStream &out, const StudyDays &days, int span)
{
    out << "Jours critiques :\n";
    // critical.person counts from 1, hence the index person - 1 into Persons().
    for (const StudyDays::Critical &critical : days.CriticalDays(span)) {
        const COleDateTime date = COleDateTime::FromQDate(critical.date);
        out << "  " << WeekdayName(date) << ' ' << DateText(date) << " : "
            << CycleNames(critical.cycles).join(QStringLiteral(", ")) << " ("
            << days.Persons().at(critical.person - 1).name << ")\n";
    }
}

// The four scores and their texts under the Affinité study's keys.
void InsertScores(QJsonObject &object, const AffinityScores &scores)
{
    object.insert(QStringLiteral("scoreIntellectual"), scores.intellectual);
    object.insert(QStringLiteral("scoreSentimental"), scores.sentimental);
    object.insert(QStringLiteral("scorePhysical"), scores.physical);
    object.insert(QStringLiteral("scoreAverage"), scores.average);
    object.insert(QStringLiteral("textIntellectual"), scores.textIntellectual);
    object.insert(QStringLiteral("textSentimental"), scores.textSentimental);
    object.insert(QStringLiteral("textPhysical"), scores.textPhysical);
    object.insert(QStringLiteral("textAverage"), scores.textAverage);
}

// Persons are numbered from 1 in the order of the file, as in "persons".
void InsertGroup(QJsonObject &object, const CGroupeDoc &group)
{
    QJsonArray pairs;
    for (const GroupPair &pair : group.pairs) {
        // The pair's indices count from 0 in the document and are written from 1 to match the
        // order of "persons".
        QJsonObject entry{{QStringLiteral("person1"), pair.person1 + 1},
                          {QStringLiteral("person2"), pair.person2 + 1}};
        InsertScores(entry, pair.scores);
        pairs.append(entry);
    }
    QJsonArray best;
    // For each member, bestPartnerPairs gives the index of its best pair in pairs, and that pair's
    // average score is written.
    for (int member = 0; member < int(group.members.size()); ++member) {
        best.append(QJsonObject{
            {QStringLiteral("person"), member + 1},
            {QStringLiteral("partner"), group.BestPartner(member) + 1},
            {QStringLiteral("scoreAverage"),
             group.pairs[size_t(group.bestPartnerPairs[size_t(member)])].scores.average},
        });
    }
    object.insert(QStringLiteral("pairs"), pairs);
    object.insert(QStringLiteral("bestPartners"), best);
}

// "Paire 1-2 : Intellectuel 93 (93.93...), ..." a line a pair, then each member's best partner.
void WriteGroup(QTextStream &out, const CGroupeDoc &group)
{
    // The names follow the same order as the scores and texts arrays below.
    const char *const names[4] = {"Intellectuel", "Sentimental", "Physique", "Moyenne"};
    for (const GroupPair &pair : group.pairs) {
        const AffinityScores &s = pair.scores;
        const double scores[4] = {s.intellectual, s.sentimental, s.physical, s.average};
        const QString texts[4] = {s.textIntellectual, s.textSentimental, s.textPhysical,
                                  s.textAverage};
        out << "Paire " << pair.person1 + 1 << '-' << pair.person2 + 1 << " :";
        for (int i = 0; i < 4; ++i)
            out << (i ? ", " : " ") << names[i] << ' ' << texts[i] << " (" << NumberText(scores[i])
                << ')';
        out << '\n';
    }
    out << "Meilleurs partenaires :\n";
    for (int member = 0; member < int(group.members.size()); ++member) {
        const GroupPair &pair = group.pairs[size_t(group.bestPartnerPairs[size_t(member)])];
        out << "  " << member + 1 << " : " << group.BestPartner(member) + 1 << " ("
            << pair.scores.textAverage << ")\n";
    }
}

} // namespace

QJsonObject StudyInfoJson(const CDocument &document, int span)
{
    const Content content = ContentOf(document);
    QJsonObject object{
        {QStringLiteral("type"), content.type},
        {QStringLiteral("comment"), content.comment},
        {QStringLiteral("persons"), content.persons},
    };
    // The start-date keys appear only for Biorythme and Compatibilité.
    if (content.startDate) {
        object.insert(QStringLiteral("startDate"),
                      content.startDate->ToQDate().toString(Qt::ISODate));
        object.insert(QStringLiteral("startText"), content.startText);
        object.insert(QStringLiteral("startDay"), content.startDay);
        object.insert(QStringLiteral("dayLetters"), content.dayLetters);
        object.insert(QStringLiteral("dayNumbers"), LabelsText(*content.dayNumbers));
        for (int i = 0; i < 3; ++i)
            object.insert(QLatin1String(kCurveKeys[i]), SeriesJson(*content.curves[i]));
    }
    // Of is asked of the document itself; it gives nullopt for Affinité and Groupe, so those have
    // no "criticalDays" key.
    if (const std::optional<StudyDays> days = StudyDays::Of(document))
        object.insert(QStringLiteral("criticalDays"), CriticalDaysJson(*days, span));
    if (const COndarisDoc3 *aff = content.affinity)
        InsertScores(object,
                     AffinityScores{aff->scoreIntellectual, aff->scoreSentimental,
                                    aff->scorePhysical, aff->scoreAverage, aff->textIntellectual,
                                    aff->textSentimental, aff->textPhysical, aff->textAverage});
    if (content.group)
        InsertGroup(object, *content.group);
    return object;
}

QString StudyInfoText(const CDocument &document, int span)
{
    const Content content = ContentOf(document);
    QString text;
    QTextStream out(&text);
    out << "Étude : " << content.type << '\n';
    // Persons are numbered only when there are several, giving "Personne 1 :" rather than
    // "Personne :".
    const bool several = content.persons.size() > 1;
    for (qsizetype i = 0; i < content.persons.size(); ++i) {
        const QJsonObject person = content.persons.at(i).toObject();
        const QString name = person.value(QStringLiteral("name")).toString();
        out << "Personne";
        if (several)
            out << ' ' << i + 1;
        // "Anonyme" replaces an empty name only in the text form; the JSON keeps the name empty.
        out << " : " << (name.isEmpty() ? QStringLiteral("Anonyme") : name) << '\n'
            << "  Naissance : " << person.value(QStringLiteral("birthWeekday")).toString() << ' '
            << person.value(QStringLiteral("birthText")).toString() << " (jour "
            << person.value(QStringLiteral("birthDay")).toInt() << ")\n";
    }
    if (content.startDate) {
        out << "Départ : " << content.startText << " (jour " << content.startDay << ")\n"
            << "Jours : " << content.dayLetters << '\n'
            << "Dates : " << LabelsText(*content.dayNumbers) << '\n'
            << kCurvesLine << '\n';
        for (int i = 0; i < 3; ++i)
            out << kCycleNames[i] << " : " << SeriesText(*content.curves[i]) << '\n';
    }
    if (const std::optional<StudyDays> days = StudyDays::Of(document))
        WriteCriticalDays(out, *days, span);
    if (const COndarisDoc3 *aff = content.affinity) {
        const double scores[4] = {aff->scoreIntellectual, aff->scoreSentimental, aff->scorePhysical,
                                  aff->scoreAverage};
        const QString texts[4] = {aff->textIntellectual, aff->textSentimental, aff->textPhysical,
                                  aff->textAverage};
        const char *const names[4] = {"Intellectuel", "Sentimental", "Physique", "Moyenne"};
        for (int i = 0; i < 4; ++i)
            out << names[i] << " : " << texts[i] << " (" << NumberText(scores[i]) << ")\n";
    }
    if (content.group)
        WriteGroup(out, *content.group);
    out << "Commentaire :\n";
    // CR LF is turned into LF before the split, so "a\r\nb" gives the lines "  a" and "  b"; an
    // empty comment still gives one indented empty line.
    const QStringList lines = QString(content.comment)
                                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                  .split(QLatin1Char('\n'));
    for (const QString &line : lines)
        out << "  " << line << '\n';
    return text;
}

int RunStudyInfo(const QString &path, bool json, int span, QTextStream &out, QTextStream &err)
{
    const LoadedStudy study = LoadStudy(path);
    // A study that cannot be loaded writes the loader's message and returns 1, with nothing on
    // out.
    if (!study.document) {
        err << study.error << '\n';
        err.flush();
        return 1;
    }
    // Past the last date, the day texts and ISO dates would come out empty.
    if (const std::optional<StudyDays> days = StudyDays::Of(*study.document)) {
        // The check uses 31/12/9999 with no location suffix; when it refuses, it returns 2 before
        // anything is written to out.
        const QString past = days->PastLastDate(span, StudyDays::LastDate());
        if (!past.isEmpty()) {
            err << past << '\n';
            err.flush();
            return 2;
        }
    }
    // Indented JSON; the text form ends with the comment section instead.
    if (json)
        out << QJsonDocument(StudyInfoJson(*study.document, span)).toJson(QJsonDocument::Indented);
    else
        out << StudyInfoText(*study.document, span);
    out.flush();
    return 0;
}
