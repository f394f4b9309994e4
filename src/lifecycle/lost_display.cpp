#include "lifecycle/lost_display.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <utility>

namespace {

// Long enough to write the studies' copies and the names list; a main thread that never comes
// to them must not keep the program from ending.
constexpr std::chrono::seconds kLastWordsWait{20};

std::mutex g_mutex;
std::condition_variable g_said;
std::function<void()> g_lastWords; // none once said, or while no instance exists
bool g_saying = false;
QtMessageHandler g_before = nullptr;

bool SaysDisplayLost(const QString &text)
{
    return text.startsWith(QLatin1String("The X11 connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection"));
}

bool OnMainThread()
{
    return QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// On the main thread, which owns the studies and the names list.
void SayLastWords()
{
    std::function<void()> words;
    {
        const std::lock_guard lock(g_mutex);
        words = std::exchange(g_lastWords, nullptr);
        g_saying = bool(words);
    }
    if (words)
        words();
    {
        const std::lock_guard lock(g_mutex);
        g_saying = false;
    }
    g_said.notify_all();
}

// Wayland's connection is read on threads of Qt's own, and the first to find it broken ends the
// process as soon as it has said so: it waits here until the main thread has kept the work.
void WaitForLastWords()
{
    std::unique_lock lock(g_mutex);
    if (!g_lastWords && !g_saying)
        return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &SayLastWords, Qt::QueuedConnection);
    g_said.wait_for(lock, kLastWordsWait, [] { return !g_lastWords && !g_saying; });
}

void OnQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (SaysDisplayLost(text)) {
        if (OnMainThread())
            SayLastWords();
        else
            WaitForLastWords();
    }
    if (g_before) {
        g_before(type, context, text);
        return;
    }
    std::fputs((qFormatLogMessage(type, context, text) + u'\n').toLocal8Bit().constData(), stderr);
}

} // namespace

LostDisplay::LostDisplay(std::function<void()> lastWords)
{
    {
        const std::lock_guard lock(g_mutex);
        g_lastWords = std::move(lastWords);
    }
    g_before = qInstallMessageHandler(OnQtMessage);
}

LostDisplay::~LostDisplay()
{
    qInstallMessageHandler(g_before);
    {
        const std::lock_guard lock(g_mutex);
        g_lastWords = nullptr;
    }
    g_said.notify_all();
    g_before = nullptr;
}
