/*
 * Turns the program's arguments into one CommandLine value. That value holds a mode plus the file,
 * output, printer, days and query fields the mode needs, or an Error carrying a French message and
 * a pointer to the help. Options declares every option once, and All() fixes both the order of
 * registration with the parser and the order of the help text. ParseCommandLine checks in a fixed
 * sequence: parse errors, help, version, the two standalone groups, then the study modes and their
 * option pairings, and last the study files. The first rule that fails returns at once, so a line
 * with several faults reports only the earliest.
 */
#include "commandline/command_line.h"

#include "build_facts.h"
#include "charts/study_export.h"
#include "commandline/best_days_command.h"
#include "studies/persons_day.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>
#include <initializer_list>

namespace {

// Options with a value name take an argument; the others are switches. Each carries its French
// help text.
struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Affiche cette aide.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Affiche la version d'Ondaris.")};
    QCommandLineOption print{QStringLiteral("print"),
                             QStringLiteral("Imprime l'étude sur l'imprimante par défaut, sans "
                                            "ouvrir de fenêtre.")};
    QCommandLineOption printTo{QStringLiteral("print-to"),
                               QStringLiteral("Imprime l'étude sur l'imprimante nommée, sans "
                                              "ouvrir de fenêtre."),
                               QStringLiteral("imprimante")};
    QCommandLineOption exportTo{QStringLiteral("export"),
                                QStringLiteral("Écrit l'étude dans le fichier, selon son "
                                               "extension : la page en PDF, PNG ou SVG, les "
                                               "valeurs par jour en CSV, les jours critiques en "
                                               "iCalendar (.pdf, .png, .svg, .csv, .ics)."),
                                QStringLiteral("sortie")};
    QCommandLineOption info{QStringLiteral("info"),
                            QStringLiteral("Écrit le contenu de l'étude sur la sortie standard.")};
    QCommandLineOption json{QStringLiteral("json"),
                            QStringLiteral("Avec --info ou --best-days : écrit en un objet JSON.")};
    QCommandLineOption days{QStringLiteral("days"),
                            QStringLiteral("Avec --info, --best-days ou un export .csv ou .ics : "
                                           "le nombre de jours à partir de la date de départ (1 "
                                           "à 3660, 29 sans l'option ; 1 à 366 avec "
                                           "--best-days)."),
                            QStringLiteral("jours")};
    QCommandLineOption importNames{QStringLiteral("import-names"),
                                   QStringLiteral("Ajoute à la liste des noms les personnes d'un "
                                                  "carnet d'adresses vCard (.vcf) ou d'un tableau "
                                                  "CSV (.csv), et écrit ce qui a été ajouté, "
                                                  "ignoré et refusé."),
                                   QStringLiteral("fichier")};
    QCommandLineOption exportNames{QStringLiteral("export-names"),
                                   QStringLiteral("Écrit la liste des noms dans un carnet "
                                                  "d'adresses vCard (.vcf) ou un tableau CSV "
                                                  "(.csv)."),
                                   QStringLiteral("fichier")};

    QCommandLineOption bestDays{QStringLiteral("best-days"),
                                QStringLiteral("Écrit les meilleurs jours de l'étude sur la "
                                               "sortie standard, du meilleur au moins bon (90 "
                                               "jours à partir d'aujourd'hui sans --from ni "
                                               "--days, 366 au plus) ; avec --json, en un "
                                               "objet JSON.")};
    QCommandLineOption from{QStringLiteral("from"),
                            QStringLiteral("Avec --best-days : le premier jour cherché "
                                           "(aujourd'hui sans l'option)."),
                            QStringLiteral("JJ/MM/AAAA")};
    QCommandLineOption cycles{QStringLiteral("cycles"),
                              QStringLiteral("Avec --best-days : les cycles comptés, i, s, p "
                                             "séparés par des virgules, ou moyenne (i,s,p sans "
                                             "l'option)."),
                              QStringLiteral("cycles")};
    QCommandLineOption today{QStringLiteral("today"),
                             QStringLiteral("Écrit sur la sortie standard les valeurs du jour "
                                            "de chaque personne enregistrée et ses jours "
                                            "critiques d'aujourd'hui et de demain ; avec "
                                            "--json, en un objet JSON.")};
    QCommandLineOption remind{QStringLiteral("remind"),
                              QStringLiteral("Prévient par une notification du bureau des "
                                             "personnes enregistrées qui ont un jour critique "
                                             "aujourd'hui ou demain ; rien quand personne n'en "
                                             "a.")};
    QCommandLineOption date{QStringLiteral("date"),
                            QStringLiteral("Avec --today ou --remind : le jour regardé "
                                           "(aujourd'hui sans l'option)."),
                            QStringLiteral("JJ/MM/AAAA")};
    QCommandLineOption year{QStringLiteral("year"),
                            QStringLiteral("Avec --export : écrit l'année de l'étude, douze mois "
                                           "à partir du mois de sa date de départ (.pdf, .png, "
                                           ".svg, .csv).")};

    // The only effect in this file is startedByBus, set on the line that ParseCommandLine itself
    // builds and returns.
    QCommandLineOption busService{QStringLiteral("dbus-service"),
                                  QStringLiteral("Démarrage par le bus de session, comme le "
                                                 "demande le fichier de service D-Bus : Ondaris "
                                                 "démarre dans le dossier personnel.")};

    QList<QCommandLineOption> All() const
    {
        // The same list is handed to the parser and walked by HelpText, so an option left out here
        // is neither accepted nor documented.
        return {help,   version, print,    printTo,     exportTo,    info,
                json,   days,    bestDays, from,        cycles,      today,
                remind, date,    year,     importNames, exportNames, busService};
    }
};

QString HelpText(const Options &options)
{
    QString text = QStringLiteral("Utilisation : ondaris [options] [étude...]\n"
                                  "Ondaris 3 : biorythmes, compatibilité et affinités.\n\n"
                                  "Options :\n");
    for (const QCommandLineOption &option : options.All()) {
        QStringList names;
        for (const QString &name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString left = QStringLiteral("  ") + names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            left += QStringLiteral(" <%1>").arg(option.valueName());
        // leftJustified pads to 28 columns but does not cut, so a longer name column pushes its
        // description further right.
        text += left.leftJustified(28) + QLatin1Char(' ') + option.description() + u'\n';
    }
    text +=
        QStringLiteral("\nArguments :\n") + QStringLiteral("  étude").leftJustified(28) +
        QStringLiteral(" Les études à ouvrir (.bio, .bi2, .aff ou .grp), ou l'étude à imprimer, "
                       "exporter ou décrire.\n");
    return text;
}

CommandLine Fail(const QString &message)
{
    CommandLine line;
    line.mode = CommandLine::Mode::Error;
    // Every error ends with the pointer to --help.
    line.message = message + QStringLiteral("\nPour l'aide : ondaris --help");
    return line;
}

QString Dashed(const QString &name)
{
    // The same dash rule as in the help, used to show an unknown option as it was typed.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// How many of the options the line sets.
int SetCount(const QCommandLineParser &parser,
             std::initializer_list<const QCommandLineOption *> options)
{
    return int(
        std::count_if(options.begin(), options.end(), [&parser](const QCommandLineOption *option) {
            return parser.isSet(*option);
        }));
}

// The exports whose length follows --days: the others are one page.
bool ExportHasSpan(const QString &output)
{
    const std::optional<ExportFormat> format = ExportFormatOf(output);
    // The format comes from the output's extension; an unknown extension gives nothing and counts
    // as a single page.
    return format == ExportFormat::Csv || format == ExportFormat::Ics;
}

// --import-names, --export-names: the names list and one file of persons, nothing else.
CommandLine NamesTransfer(const QCommandLineParser &parser, const Options &options,
                          const QStringList &files)
{
    const bool importing = parser.isSet(options.importNames);
    // Every study and day option counts against a names transfer; help and version have already
    // returned before this point.
    const int others = SetCount(
        parser, {&options.print, &options.printTo, &options.exportTo, &options.info, &options.json,
                 &options.days, &options.bestDays, &options.from, &options.cycles, &options.year,
                 &options.today, &options.remind, &options.date});
    // Setting both --import-names and --export-names is refused here, so the mode chosen above
    // never has to decide between them.
    if ((importing && parser.isSet(options.exportNames)) || others > 0 || !files.isEmpty())
        return Fail(QStringLiteral("Les options --import-names et --export-names s'emploient "
                                   "seules, avec le seul fichier des personnes."));
    CommandLine line;
    line.mode = importing ? CommandLine::Mode::ImportNames : CommandLine::Mode::ExportNames;
    line.namesFile = parser.value(importing ? options.importNames : options.exportNames);
    // A value given as an empty string fails here rather than later, when the file would be
    // opened.
    if (line.namesFile.isEmpty())
        return Fail(QStringLiteral("Le nom du fichier des personnes est vide."));
    return line;
}

// --today, --remind: the names list on a day, no study; with --json for the table.
CommandLine PersonsOfTheDay(const QCommandLineParser &parser, const Options &options,
                            const QStringList &files)
{
    const bool today = parser.isSet(options.today);
    // --json and --date are left out of this list because they belong with --today and --remind.
    const int others = SetCount(parser, {&options.print, &options.printTo, &options.exportTo,
                                         &options.info, &options.days, &options.bestDays,
                                         &options.from, &options.cycles, &options.year});
    if ((today && parser.isSet(options.remind)) || others > 0 || !files.isEmpty())
        return Fail(QStringLiteral("Les options --today et --remind s'emploient seules, sans "
                                   "fichier d'étude, avec --date%1.")
                        .arg(today ? QStringLiteral(" et --json") : QString()));
    if (!today && parser.isSet(options.json))
        return Fail(QStringLiteral("L'option --json ne s'emploie qu'avec --info, --best-days ou "
                                   "--today."));
    CommandLine line;
    line.mode = today ? CommandLine::Mode::Today : CommandLine::Mode::Remind;
    line.json = parser.isSet(options.json);
    if (parser.isSet(options.date)) {
        // --date is read like --from, then also capped at LastPersonsDay.
        const std::optional<QDate> day = ReadFromDate(parser.value(options.date));
        if (!day || *day > LastPersonsDay())
            return Fail(QStringLiteral("La date de --date s'écrit JJ/MM/AAAA, du 01/01/0100 au "
                                       "%1 : « %2 » n'en est pas une.")
                            .arg(MessageDate(LastPersonsDay()), parser.value(options.date)));
        line.day = *day;
    }
    return line;
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    const Options options;
    QCommandLineParser parser;
    // A single-dash word such as -help is read as the long option, not as a cluster of letters; -h
    // and -v still work.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options.All());
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return Fail(QStringLiteral("Option inconnue : %1.")
                            .arg(Dashed(parser.unknownOptionNames().constFirst())));
        // Whenever no option name is unknown, the failure is reported as a missing value after the
        // last argument.
        return Fail(QStringLiteral("Il manque une valeur après l'option %1.")
                        .arg(arguments.isEmpty() ? QString() : arguments.constLast()));
    }

    CommandLine line;
    // Help and version win over everything that follows, even options that would fail later.
    if (parser.isSet(options.help)) {
        line.mode = CommandLine::Mode::Help;
        line.message = HelpText(options);
        return line;
    }
    if (parser.isSet(options.version)) {
        line.mode = CommandLine::Mode::Version;
        line.message = QStringLiteral("Ondaris %1\n").arg(QLatin1StringView(build_facts::kVersion));
        return line;
    }

    const QStringList files = parser.positionalArguments();
    line.startedByBus = parser.isSet(options.busService);
    // These groups are tried before the --date check, so --date reaches PersonsOfTheDay; with any
    // other mode it is an error.
    if (parser.isSet(options.importNames) || parser.isSet(options.exportNames))
        return NamesTransfer(parser, options, files);
    if (parser.isSet(options.today) || parser.isSet(options.remind))
        return PersonsOfTheDay(parser, options, files);
    if (parser.isSet(options.date))
        return Fail(QStringLiteral("L'option --date ne s'emploie qu'avec --today ou --remind."));
    // Empty when no file was given; the checks at the end reject that for every mode but Run.
    line.study = files.value(0);

    const int modes =
        SetCount(parser, {&options.print, &options.printTo, &options.exportTo, &options.info});
    // Among --print, --print-to, --export and --info at most one may be set, so only one of the
    // branches below can apply.
    if (modes > 1)
        return Fail(QStringLiteral("Les options --print, --print-to, --export et --info ne "
                                   "s'emploient pas ensemble."));
    const bool bestDays = parser.isSet(options.bestDays);
    if (bestDays && modes > 0)
        return Fail(QStringLiteral("L'option --best-days ne s'emploie pas avec --print, "
                                   "--print-to, --export ni --info."));
    for (const QCommandLineOption *option : {&options.from, &options.cycles}) {
        if (parser.isSet(*option) && !bestDays)
            return Fail(QStringLiteral("L'option --%1 ne s'emploie qu'avec --best-days.")
                            .arg(option->names().constFirst()));
    }
    if (parser.isSet(options.year) && !parser.isSet(options.exportTo))
        return Fail(QStringLiteral("L'option --year ne s'emploie qu'avec --export."));
    if (parser.isSet(options.year) && parser.isSet(options.days))
        return Fail(QStringLiteral("L'option --days ne s'emploie pas avec --year : l'année a ses "
                                   "douze mois."));
    // --today is also named in the message although it was handled earlier, so the message lists
    // every mode that takes --json.
    if (parser.isSet(options.json) && !parser.isSet(options.info) && !bestDays)
        return Fail(QStringLiteral("L'option --json ne s'emploie qu'avec --info, --best-days ou "
                                   "--today."));
    if (parser.isSet(options.print) || parser.isSet(options.printTo)) {
        line.mode = CommandLine::Mode::Print;
        // Without --print-to the value is empty, and the plain --print goes to the default
        // printer.
        line.printer = parser.value(options.printTo);
        if (parser.isSet(options.printTo) && line.printer.isEmpty())
            return Fail(QStringLiteral("Le nom de l'imprimante est vide."));
    } else if (parser.isSet(options.exportTo)) {
        line.mode = CommandLine::Mode::Export;
        line.output = parser.value(options.exportTo);
        // --year reaches here only with --export, and the check above has already refused it
        // alongside --days.
        line.year = parser.isSet(options.year);
    } else if (parser.isSet(options.info)) {
        line.mode = CommandLine::Mode::Info;
        line.json = parser.isSet(options.json);
    } else if (bestDays) {
        line.mode = CommandLine::Mode::BestDays;
        line.json = parser.isSet(options.json);
        // Without --from the query keeps an invalid date, which RunBestDays replaces with today.
        if (parser.isSet(options.from)) {
            const std::optional<QDate> from = ReadFromDate(parser.value(options.from));
            if (!from)
                return Fail(QStringLiteral("La date de --from s'écrit JJ/MM/AAAA, du 01/01/0100 "
                                           "au 31/12/9999 : « %1 » n'en est pas une.")
                                .arg(parser.value(options.from)));
            line.bestDays.from = *from;
        }
        if (parser.isSet(options.cycles) &&
            !ReadCountedCycles(parser.value(options.cycles), line.bestDays))
            return Fail(QStringLiteral("Les cycles de --cycles sont i, s et p séparés par des "
                                       "virgules (par exemple i,p), ou moyenne : « %1 » n'en "
                                       "est pas.")
                            .arg(parser.value(options.cycles)));
    }
    if (parser.isSet(options.days)) {
        // A PDF, PNG or SVG export is a single page, so --days with one of these is refused, as it
        // is with --print.
        if (line.mode != CommandLine::Mode::Info && line.mode != CommandLine::Mode::BestDays &&
            !(line.mode == CommandLine::Mode::Export && ExportHasSpan(line.output)))
            return Fail(QStringLiteral("L'option --days ne s'emploie qu'avec --info, --best-days "
                                       "ou un export .csv ou .ics."));
        bool number = false;
        const QString days = parser.value(options.days);
        line.days = days.toInt(&number);
        // "--days --json" gives --days the next option as its value.
        if (!number && days.startsWith(u'-'))
            return Fail(QStringLiteral("Il manque le nombre de jours après l'option --days."));
        // A search of the best days covers a year at most.
        const int maxSpan = line.mode == CommandLine::Mode::BestDays ? BestDaysQuery::kMaxSpan
                                                                     : StudyDays::kMaxSpan;
        // Zero, negatives, counts over the mode's limit and text such as "3j" all fail; best days
        // have their own, smaller limit.
        if (!number || line.days < 1 || line.days > maxSpan)
            return Fail(
                QStringLiteral("Le nombre de jours doit être un entier de 1 à %1.").arg(maxSpan));
        // The count is also copied into the query, so the search uses the same span as the line.
        line.bestDays.span = line.days;
    }

    // Every mode other than Run needs exactly one study file; Run opens any number of files, or
    // none.
    if (line.mode != CommandLine::Mode::Run && line.study.isEmpty())
        return Fail(QStringLiteral("Indiquez le fichier de l'étude."));
    if (line.mode != CommandLine::Mode::Run && files.size() > 1)
        return Fail(QStringLiteral("Un seul fichier d'étude peut être indiqué."));
    // Every named file must exist as a regular file, in every mode; a directory fails too.
    for (const QString &file : files) {
        if (!QFileInfo(file).isFile())
            return Fail(QStringLiteral("Le fichier « %1 » n'existe pas.").arg(file));
    }
    if (line.mode == CommandLine::Mode::Run)
        line.studies = files;
    return line;
}
