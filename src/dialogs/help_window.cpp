/*
 * Shows the help pages from the application's resources in a top-level window with a text browser
 * and a toolbar. The back and forward actions follow the browser's history, and Escape closes the
 * window. ShowContents loads the contents page each time, fits the window to the screen and brings
 * it to the front.
 */
#include "dialogs/help_window.h"

#include "framework/screen_fit.h"

#include <QKeySequence>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Aide d'Ondaris"));
    setObjectName(QStringLiteral("help"));
    m_browser = new QTextBrowser(this);
    // External links open outside the window, in the desktop's handler, rather than inside the
    // browser.
    m_browser->setOpenExternalLinks(true);
    // Relative links in the pages resolve inside the resource folder of the help.
    m_browser->setSearchPaths({QStringLiteral(":/app/help")});

    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction *back =
        bar->addAction(QStringLiteral("◀ Précédent"), m_browser, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    QAction *forward =
        bar->addAction(QStringLiteral("Suivant ▶"), m_browser, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    bar->addAction(QStringLiteral("Sommaire"), m_browser, &QTextBrowser::home);
    QAction *close = bar->addAction(QStringLiteral("Fermer"), this, &QWidget::close);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    // Back and forward are usable only while the history has a page in that direction. They start
    // disabled because no page has been visited yet.
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    back->setEnabled(false);
    forward->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_browser);
    resize(640, 560);
}

QUrl HelpWindow::ContentsUrl()
{
    return QUrl(QStringLiteral("qrc:/app/help/index.html"));
}

void HelpWindow::ShowContents()
{
    // Reloading the contents each time means reopening the help always starts at the contents, not
    // at the last page read.
    m_browser->setSource(ContentsUrl());
    FitInScreen(*this);
    show();
    raise();
    activateWindow();
}
