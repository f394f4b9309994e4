#include "app_harness.h"
#include "charts/groupe_view.h"
#include "common/message_hook.h"
#include "dialogs/best_days_dialog.h"
#include "dialogs/today_window.h"
#include "mainwindow/command_ids.h"
#include "people/names_dialog.h"
#include "people/wizard_group.h"
#include "people/wizard_identity.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMdiArea>
#include <algorithm>

using namespace harness;

// The underlined letters of the menus and dialogs: the described ones as described ("Alt+F, E"
// saves), and ours never twice in a menu, a dialog or a window with the menu bar above it.
class MnemonicsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ResetStore(); }
    void menus_data();
    void menus();
    void dialogs_data();
    void dialogs();
    void studyWindows_data();
    void studyWindows();
    void todayWindow();
    void altFThenESaves();
};

namespace {

// The letter that a text underlines, in lower case and without its accent; none without one.
QChar Mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return QString(text.at(i + 1)).normalized(QString::NormalizationForm_D).at(0).toLower();
    }
    return {};
}

// The letters that more than one of the texts underline: "f: &Fichier | &Fenêtre".
QStringList Clashes(const QStringList &texts)
{
    QMap<QChar, QStringList> byLetter;
    for (const QString &text : texts) {
        if (const QChar letter = Mnemonic(text); !letter.isNull())
            byLetter[letter] << text;
    }
    QStringList clashes;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        if (it.value().size() > 1)
            clashes << QString(it.key()) + QStringLiteral(": ") + it.value().join(u" | ");
    }
    return clashes;
}

// What a window underlines: its buttons, check boxes, group boxes and the labels of fields.
QStringList Underlined(const QWidget &window)
{
    QStringList texts;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(&window))
            texts << button->text();
    }
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->isVisibleTo(&window) && label->buddy())
            texts << label->text();
    }
    for (const QGroupBox *box : window.findChildren<QGroupBox *>()) {
        if (box->isVisibleTo(&window))
            texts << box->title();
    }
    return texts;
}

QStringList MenuBarTitles(const CMainFrame &frame)
{
    QStringList titles;
    for (const QAction *title : frame.menuBar()->actions()) {
        if (title->isVisible())
            titles << title->text();
    }
    return titles;
}

// The studies of each menu: none, then one of each type, the last one active.
QStringList StudyFiles(int menuId)
{
    switch (menuId) {
    case 129:
        return {
            WriteBiorythme(QStringLiteral("jean.bio"), QStringLiteral("Jean"), QDate(1970, 3, 15))};
    case 130:
        return {WriteTwoPersons<COndarisDoc2>(QStringLiteral("deux.bi2"), QStringLiteral("Marie"),
                                              QStringLiteral("Paul"))};
    case 131:
        return {WriteTwoPersons<COndarisDoc3>(QStringLiteral("deux.aff"), QStringLiteral("Marie"),
                                              QStringLiteral("Paul"))};
    case 132:
        return {WriteGroup(QStringLiteral("groupe.grp"),
                           {QStringLiteral("Anne"), QStringLiteral("Bruno")})};
    default:
        return {};
    }
}

// The letters that the description itself gives twice on the menu bar.
const QStringList kDescribedBarClashes{QStringLiteral("a: &Affichage | &Aide"),
                                       QStringLiteral("f: &Fichier | &Fenêtre")};

} // namespace

void MnemonicsTest::menus_data()
{
    QTest::addColumn<int>("menuId");
    QTest::addColumn<QStringList>("barClashes");
    QTest::newRow("128 without a study") << 128 << QStringList{kDescribedBarClashes.first()};
    QTest::newRow("129 Biorythme") << 129 << kDescribedBarClashes;
    QTest::newRow("130 Compatibilité") << 130 << kDescribedBarClashes;
    QTest::newRow("131 Affinité") << 131 << kDescribedBarClashes;
    QTest::newRow("132 Groupe") << 132 << kDescribedBarClashes;
}

void MnemonicsTest::menus()
{
    QFETCH(int, menuId);
    QFETCH(QStringList, barClashes);
    // Recent files and several windows at the foot of the menus.
    WriteBiorythme(QStringLiteral("autre.bio"), QStringLiteral("Autre"), QDate(1980, 1, 1));
    const auto app = Start(QStringList{QStringLiteral("autre.bio")} + StudyFiles(menuId));
    QVERIFY(app);
    if (menuId == 128)
        Trigger(*app, cmd::FileClose);
    QCOMPARE(Clashes(MenuBarTitles(*app->MainFrame())), barClashes);
    for (QAction *title : app->MainFrame()->menuBar()->actions()) {
        QMenu *menu = title->menu();
        Q_EMIT menu->aboutToShow();
        QStringList items;
        for (const QAction *item : menu->actions()) {
            if (item->isVisible() && !item->isSeparator())
                items << item->text();
        }
        QVERIFY2(Clashes(items).isEmpty(),
                 qPrintable(title->text() + QStringLiteral(" ") + Clashes(items).join(u", ")));
        Q_EMIT menu->aboutToHide();
    }
}

void MnemonicsTest::dialogs_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("Meilleurs jours") << int(cmd::BestDays) << QStringList{QStringLiteral("bio")};
    QTest::newRow("group wizard") << int(cmd::WizardGroupe) << QStringList{};
    QTest::newRow("names dialog") << int(cmd::NamesManagement) << QStringList{};
    QTest::newRow("identity step, two persons") << int(cmd::WizardCompatibilite) << QStringList{};
}

void MnemonicsTest::dialogs()
{
    QFETCH(int, command);
    QFETCH(QStringList, files);
    QStringList paths;
    if (files.contains(QStringLiteral("bio")))
        paths << WriteBiorythme(QStringLiteral("jean.bio"), QStringLiteral("Jean"),
                                QDate(1970, 3, 15));
    const auto app = Start(paths);
    QVERIFY(app);
    app->m_names.Append({QStringLiteral("Anne"), COleDateTime(1980, 1, 1)});
    QStringList clashes{QStringLiteral("not shown")};
    QStringList texts;
    OnNextModal([&clashes, &texts](QDialog *dialog) {
        texts = Underlined(*dialog);
        clashes = Clashes(texts);
        dialog->reject();
    });
    Trigger(*app, command);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u", ")));
    // Every field and button of Meilleurs jours has a letter of its own.
    if (command == cmd::BestDays) {
        const auto lettered = std::count_if(texts.begin(), texts.end(), [](const QString &text) {
            return !Mnemonic(text).isNull();
        });
        QCOMPARE(lettered, 12);
    }
}

void MnemonicsTest::studyWindows_data()
{
    QTest::addColumn<int>("menuId");
    QTest::addColumn<bool>("year");
    QTest::newRow("group window and its grid") << 132 << false;
    QTest::newRow("year window") << 129 << true;
}

// The letters of a study window work from the main window: none of them is one of the menu
// bar's, nor twice in the window.
void MnemonicsTest::studyWindows()
{
    QFETCH(int, menuId);
    QFETCH(bool, year);
    const auto app = Start(StudyFiles(menuId));
    QVERIFY(app);
    if (year)
        Trigger(*app, cmd::YearView);
    const QStringList texts =
        Underlined(*app->Studies().ActiveFrame()) + MenuBarTitles(*app->MainFrame());
    QStringList clashes = Clashes(texts);
    for (const QString &described : kDescribedBarClashes)
        clashes.removeAll(described);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u", ")));
}

// "Aujourd'hui", a window of its own: each field and button has a letter of its own.
void MnemonicsTest::todayWindow()
{
    const auto app = Start();
    QVERIFY(app);
    Trigger(*app, cmd::Today);
    QVERIFY(app->TodayOpen());
    const QStringList texts = Underlined(*app->TodayOpen());
    QCOMPARE(texts.size(), 5);
    QVERIFY2(Clashes(texts).isEmpty(), qPrintable(Clashes(texts).join(u", ")));
}

// Alt+F opens "&Fichier" (the first of the two F of the bar), and E is "&Enregistrer".
void MnemonicsTest::altFThenESaves()
{
    const QString path =
        WriteBiorythme(QStringLiteral("jean.bio"), QStringLiteral("Jean"), QDate(1970, 3, 15));
    const auto app = Start({path});
    QVERIFY(app);
    CDocument *study = app->Studies().ActiveDocument();
    study->SetModifiedFlag(true);
    QFile::remove(path);
    PressKey(*app, Qt::Key_F, Qt::AltModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Fichier"));
    QTest::keyClick(menu, Qt::Key_E);
    QTRY_VERIFY(!study->IsModified());
    QVERIFY(QFile::exists(path));
}

QTEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
