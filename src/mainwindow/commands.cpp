/*
 * Makes one QAction for every entry of a fixed table of commands and keeps them by command id.
 * Each entry gives the id, a prompt whose part before the first line break becomes the status tip
 * and whose part after it the tool tip, an optional tool-bar image and an optional shortcut.
 * CommandSet builds all the actions once, owned by and added to the given widget; Action looks one
 * up by id, and Prompt reads the raw prompt straight from the table without any action.
 */
#include "mainwindow/commands.h"

#include "mainwindow/app_icons.h"
#include "mainwindow/command_ids.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>
#include <array>

namespace {

struct CommandInfo
{
    int id;
    const char16_t *prompt;                // status-bar text, line break, tool tip
    const char *icon;                      // tool-bar image in the resources, or nullptr
    // Qt::Key_unknown, the default, means no shortcut; entries that give only three fields get it.
    QKeyCombination key = Qt::Key_unknown; // keyboard shortcut
};

// The program's own prompts, then those of the commands the framework used to bring.
const std::array<CommandInfo, 38> kCommands = {{
    {cmd::Preferences, u"Préférences utilisateur\nPréférences", "preferences"},
    {cmd::Average, u"Affiche la moyenne des trois courbes\nMoyenne", "average"},
    {cmd::Calendar, u"Affiche le calendrier\nCalendrier", "calendar"},
    {cmd::WizardBiorythme, u"Biorythme à partir d'une date donnée\nAssistant Biorythme",
     "wizard_biorythme"},
    {cmd::WizardCompatibilite,
     u"Compatibilité des biorythmes de deux personnes\nAssistant Compatibilité",
     "wizard_compatibilite"},
    {cmd::WizardAffinite,
     u"Affinité entre deux personnes du point de vue des biorythmes\nAssistant Affinité",
     "wizard_affinite"},
    {cmd::WizardGroupe, u"Affinités de chaque paire d'un groupe de personnes\nAffinités du groupe",
     "wizard_groupe"},
    {cmd::NamesManagement, u"Gestion de la liste de noms\nGestion des noms", "names"},
    {cmd::Identification, u"Modifier les données d'identification\nIdentification",
     "identification"},
    {cmd::Comments, u"Commenter le graphique\nCommentaires", "comments"},
    {cmd::StartDate, u"Modifier la date de départ\nDate de départ", "start_date"},
    {cmd::FileExport,
     u"Exporte l'étude active en PDF, PNG, SVG, CSV ou iCalendar (jours critiques)\nExporter",
     nullptr, Qt::CTRL | Qt::Key_E},
    {cmd::FileNew, u"Crée une nouvelle étude\nNouveau", nullptr, Qt::CTRL | Qt::Key_N},
    {cmd::FileOpen, u"Ouvre une étude existante\nOuvrir", "open", Qt::CTRL | Qt::Key_O},
    {cmd::FileClose, u"Ferme l'étude active\nFermer", nullptr},
    {cmd::FileSave, u"Enregistre l'étude active\nEnregistrer", "save", Qt::CTRL | Qt::Key_S},
    {cmd::FileSaveAs, u"Enregistre l'étude active sous un nouveau nom\nEnregistrer sous", nullptr},
    {cmd::PrintSetup,
     u"Modifie les options d'impression et d'imprimante\nConfiguration de l'impression", nullptr},
    {cmd::Print, u"Imprime l'étude active\nImprimer", "print", Qt::CTRL | Qt::Key_P},
    {cmd::PrintPreview, u"Affiche la page entière\nAperçu avant impression", "preview"},
    {cmd::WindowNew, u"Ouvre une autre fenêtre pour l'étude active\nNouvelle fenêtre", nullptr},
    {cmd::WindowArrange, u"Réorganise les icônes en bas de la fenêtre\nRéorganiser les icônes",
     nullptr},
    {cmd::WindowCascade, u"Réorganise les fenêtres en cascade\nCascade", nullptr},
    {cmd::WindowTile, u"Réorganise les fenêtres en mosaïque\nMosaïque", nullptr},
    {cmd::About,
     u"Affiche des informations sur le programme, le numéro de version et de compilation\n"
     u"À propos de",
     nullptr},
    {cmd::Exit, u"Quitte l'application ; propose d'enregistrer les études\nQuitter", nullptr},
    {cmd::HelpIndex, u"Ouvre l'aide d'Ondaris\nRubriques d'aide", "help"},
    {cmd::ContextHelp, u"Ouvre l'aide d'Ondaris\nAide", nullptr, Qt::SHIFT | Qt::Key_F1},
    {cmd::Help, u"Ouvre l'aide d'Ondaris\nAide", nullptr, Qt::Key_F1},
    {cmd::NextPane, u"Passe à la fenêtre d'étude suivante\nFenêtre suivante", nullptr, Qt::Key_F6},
    {cmd::PreviousPane, u"Revient à la fenêtre d'étude précédente\nFenêtre précédente", nullptr,
     Qt::SHIFT | Qt::Key_F6},
    {cmd::ViewToolBar, u"Affiche ou masque la barre d'outils\nBarre d'outils", nullptr},
    {cmd::ViewStatusBar, u"Affiche ou masque la barre d'état\nBarre d'état", nullptr},
    {cmd::YearView, u"Ouvre l'année de l'étude dans une autre fenêtre, un jour par case\nAnnée",
     nullptr},
    {cmd::BestDays,
     u"Cherche les meilleurs jours d'une période, jours critiques écartés\nMeilleurs jours",
     nullptr},
    {cmd::Today,
     u"Affiche les valeurs du jour et les jours critiques de chaque personne "
     u"enregistrée\nAujourd'hui",
     "today"},
    {cmd::EditUndo, u"Annule la dernière modification de l'étude active\nAnnuler", "undo",
     Qt::CTRL | Qt::Key_Z},
    {cmd::EditRedo, u"Rétablit la modification annulée de l'étude active\nRétablir", "redo",
     Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
}};

// A linear search of the table, returning the first entry with the id, or nullptr when none has
// it.
const CommandInfo *Find(int id)
{
    for (const CommandInfo &info : kCommands) {
        if (info.id == id)
            return &info;
    }
    return nullptr;
}

} // namespace

CommandSet::CommandSet(QWidget *owner)
{
    for (const CommandInfo &info : kCommands) {
        // Each action is parented to owner, which deletes it, and is also added to owner so that
        // its shortcut works in owner's window.
        auto *action = new QAction(owner);
        // The id as decimal text, for example "57600" for FileNew, is the name by which other code
        // finds the action.
        action->setObjectName(QString::number(info.id));
        const QString prompt = QString::fromUtf16(info.prompt);
        // With no line break indexOf gives -1, left(-1) keeps the whole prompt as status tip and
        // no tool tip is set; "Crée une nouvelle étude\nNouveau" gives the status tip "Crée une
        // nouvelle étude" and the tool tip "Nouveau".
        const qsizetype cut = prompt.indexOf(u'\n');
        action->setStatusTip(prompt.left(cut));
        if (cut >= 0)
            action->setToolTip(prompt.mid(cut + 1));
        if (info.icon)
            action->setIcon(ToolIcon(QString::fromLatin1(info.icon)));
        if (info.key.key() != Qt::Key_unknown)
            action->setShortcut(QKeySequence(info.key));
        owner->addAction(action);
        m_actions.insert(info.id, action);
    }
    // These three actions carry an on/off state; every other action is a plain command.
    Action(cmd::Average)->setCheckable(true);
    Action(cmd::ViewToolBar)->setCheckable(true);
    Action(cmd::ViewStatusBar)->setCheckable(true);
    // Replaces the single Ctrl+Shift+Z the table gave with a list that adds Ctrl+Y, both
    // triggering redo.
    Action(cmd::EditRedo)
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
}

QAction *CommandSet::Action(int id) const
{
    // Only ids of the table were inserted, so any other id, RecentFile1 included, has no action
    // here.
    return m_actions.value(id);
}

QString CommandSet::Prompt(int id)
{
    const CommandInfo *info = Find(id);
    // The whole prompt, line break and tool-tip part included, or an empty string for an id not in
    // the table.
    return info ? QString::fromUtf16(info->prompt) : QString();
}
