/*
 * Edits the start-up preferences in TPrefs through plain int fields, each 0 or 1. Run reads the
 * settings into the fields, exec copies the fields into the check boxes, and accept copies the
 * boxes back into the fields. Only after OK does Run write the settings. The critical-day reminder
 * is not kept in the settings: Run asks remind_autostart for its state and changes it only when
 * the box differs.
 */
#include "dialogs/prefs_dialog.h"

#include "framework/message_box.h"
#include "people/brand_images.h"
#include "persistence/app_settings.h"
#include "persistence/remind_autostart.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name gives each box a fixed identifier, separate from its visible text.
QCheckBox *NewCheckBox(const QString &text, const QString &id, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(id);
    return box;
}

} // namespace

TPrefs::TPrefs(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Préférences"));

    auto *banner = new QLabel(this);
    banner->setPixmap(BannerPixmap());
    banner->setAccessibleName(kBannerName);

    auto *frame = new QGroupBox(this);
    m_splash =
        NewCheckBox(QStringLiteral("Afficher le logo au démarrage"), QStringLiteral("1555"), frame);
    m_sauvList = NewCheckBox(QStringLiteral("Sauver la liste de noms en quittant."),
                             QStringLiteral("1001"), frame);
    m_sauvPosi =
        NewCheckBox(QStringLiteral("Sauver la position de la fenêtre principale en quittant."),
                    QStringLiteral("1002"), frame);
    auto *boxes = new QVBoxLayout(frame);
    boxes->addWidget(m_splash);
    boxes->addWidget(m_sauvList);
    boxes->addWidget(m_sauvPosi);

    // Beside the three described ones: a preference kept by the desktop, not in the settings.
    auto *reminders = new QGroupBox(this);
    m_remind = NewCheckBox(QStringLiteral("Prévenir des jours critiques"), QStringLiteral("remind"),
                           reminders);
    m_remind->setToolTip(QStringLiteral("À l'ouverture de la session, une notification nomme les "
                                        "personnes enregistrées qui ont un jour critique "
                                        "aujourd'hui ou demain."));
    (new QVBoxLayout(reminders))->addWidget(m_remind);

    auto *cancel = new QPushButton(QStringLiteral("Annuler"), this);
    cancel->setObjectName(QStringLiteral("2"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    layout->addWidget(frame);
    layout->addWidget(reminders);
    layout->addLayout(buttons);
    // The dialog takes exactly the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int TPrefs::exec()
{
    // The boxes are filled from the fields at every exec, so the fields must be set before exec is
    // called, as Run does.
    m_sauvList->setChecked(m_bSauvList != 0);
    m_sauvPosi->setChecked(m_bSauvPosi != 0);
    m_splash->setChecked(m_bSplash != 0);
    m_remind->setChecked(m_bRemind != 0);
    return QDialog::exec();
}

void TPrefs::accept()
{
    // The fields change only on OK. A cancelled dialog leaves them as they were.
    m_bSauvList = m_sauvList->isChecked() ? 1 : 0;
    m_bSauvPosi = m_sauvPosi->isChecked() ? 1 : 0;
    m_bSplash = m_splash->isChecked() ? 1 : 0;
    m_bRemind = m_remind->isChecked() ? 1 : 0;
    QDialog::accept();
}

void TPrefs::Run(QWidget *parent)
{
    using namespace app_settings;
    TPrefs dialog(parent);
    // A box is checked exactly when the exit will act on it.
    dialog.m_bSauvList = IsOn(kSauvList) ? 1 : 0;
    dialog.m_bSauvPosi = IsOn(kSauvPosi) ? 1 : 0;
    // Any nonzero stored value reads as checked.
    dialog.m_bSplash = Read(kSplash) != 0 ? 1 : 0;
    const bool reminding = remind_autostart::IsOn();
    dialog.m_bRemind = reminding ? 1 : 0;
    if (dialog.exec() != QDialog::Accepted)
        return;
    Write(kSauvList, dialog.m_bSauvList);
    Write(kSauvPosi, dialog.m_bSauvPosi);
    Write(kSplash, dialog.m_bSplash != 0 ? 2 : 0);
    // The desktop's start-up entry is touched only when the box was actually changed.
    if ((dialog.m_bRemind != 0) == reminding)
        return;
    // The entry is given the program's path and the absolute data directory. A non-empty return is
    // a failure text, shown as a warning.
    if (const QString failure =
            remind_autostart::Set(dialog.m_bRemind != 0, QCoreApplication::applicationFilePath(),
                                  QDir(DataDirectory()).absolutePath());
        !failure.isEmpty())
        messages::Show(parent, QMessageBox::Warning, failure);
}
