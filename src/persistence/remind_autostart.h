#pragma once

#include <QString>

// "Prévenir des jours critiques": an XDG autostart entry that runs `ondaris --remind` when the
// user logs in. The entry is the preference: on exactly while it exists.
namespace remind_autostart {

// $XDG_CONFIG_HOME/autostart/fr.velmora.ondaris-remind.desktop
QString EntryPath();
bool IsOn();

// The entry: the program given (absolute) with --remind, started in the names list's folder so
// that it reads the list that the window keeps.
QByteArray Entry(const QString &program, const QString &dataDirectory);

// Writes the entry whole, or removes it. Empty on success, else the French reason.
QString Set(bool on, const QString &program, const QString &dataDirectory);

} // namespace remind_autostart
