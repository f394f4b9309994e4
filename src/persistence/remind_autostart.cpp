/*
 * Turns a reminder at login on or off by writing or removing an XDG autostart desktop entry, whose
 * existence is the setting itself. Entry builds the file's text: it escapes each value as a
 * desktop entry string and quotes the program for the Exec line. Set writes the file whole or
 * removes it, and returns a French message when it fails.
 */
#include "persistence/remind_autostart.h"

#include "framework/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace remind_autostart {

namespace {

// A value of a desktop entry's string key: its backslash, line and tab escapes.
QString EntryString(QString text)
{
    // Backslashes are doubled first, so the backslashes that the later escapes add are not doubled
    // again.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\t', QStringLiteral("\\t"));
    text.replace(u'\r', QStringLiteral("\\r"));
    // Only a leading space needs the \s escape: " dir" becomes "\sdir".
    if (text.startsWith(u' '))
        text.replace(0, 1, QStringLiteral("\\s"));
    return text;
}

// One argument of an Exec line, quoted as the desktop entry rules ask when it holds a reserved
// character; a "%" doubled. The line is then a string value, escaped again.
QString ExecArgument(const QString &argument)
{
    QString quoted = argument;
    // The percent sign is doubled whether or not the argument ends up quoted.
    quoted.replace(u'%', QStringLiteral("%%"));
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool reserved = false;
    for (const QChar c : argument)
        reserved = reserved || kReserved.contains(c);
    if (!reserved)
        return quoted;
    QString inside;
    for (const QChar c : std::as_const(quoted)) {
        // Inside double quotes these four characters take a backslash. For example, /a$b becomes
        // "/a\$b", and EntryString then doubles that backslash in the file.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            inside += u'\\';
        inside += c;
    }
    return u'"' + inside + u'"';
}

} // namespace

QString EntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/fr.velmora.ondaris-remind.desktop");
}

bool IsOn()
{
    return QFileInfo::exists(EntryPath());
}

QByteArray Entry(const QString &program, const QString &dataDirectory)
{
    // TryExec gets the bare path and Exec gets the quoted one; Entry then escapes both as strings.
    const QString exec = ExecArgument(program);
    const QString text =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Ondaris : jours critiques\n"
                       "Comment=Prévient des jours critiques d'aujourd'hui et de demain des "
                       "personnes enregistrées dans Ondaris\n"
                       "Icon=fr.velmora.ondaris\n"
                       "TryExec=%1\n"
                       "Exec=%2 --remind\n"
                       "Path=%3\n"
                       "Terminal=false\n"
                       "NoDisplay=true\n"
                       "X-GNOME-Autostart-enabled=true\n")
            .arg(EntryString(program), EntryString(exec), EntryString(dataDirectory));
    return text.toUtf8();
}

QString Set(bool on, const QString &program, const QString &dataDirectory)
{
    const QString path = EntryPath();
    if (!on) {
        QFile entry(path);
        // A missing entry already means off, so only a failed removal is reported.
        if (entry.exists() && !entry.remove())
            return QStringLiteral("Le rappel des jours critiques n'a pu être retiré du démarrage "
                                  "de la session (%1) : %2")
                .arg(QDir::toNativeSeparators(path), entry.errorString());
        return {};
    }
    // The autostart folder may not exist yet, so it is created along with any missing parents.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("Le dossier %1 n'a pu être créé : le rappel des jours critiques ne "
                              "sera pas lancé au démarrage de la session.")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    if (const auto failure = WriteWholeFile(path, Entry(program, dataDirectory)))
        return QStringLiteral("Le fichier %1 n'a pu être écrit (%2) : le rappel des jours "
                              "critiques ne sera pas lancé au démarrage de la session.")
            .arg(QDir::toNativeSeparators(path), failure->reason);
    return {};
}

} // namespace remind_autostart
