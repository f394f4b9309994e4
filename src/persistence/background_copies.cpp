/*
 * Schedules recovery copies of open documents. Each watched document gets a single-shot timer that
 * every change signal restarts, so a copy goes to the session only after the document has stayed
 * quiet for the set interval. A document that is no longer modified has its copy dropped instead.
 * KeepNow writes copies at once, and Unwatch removes the timer and the connections, dropping the
 * copy unless told to keep it.
 */
#include "persistence/background_copies.h"

#include "framework/document.h"
#include "persistence/recovery_session.h"

#include <QTimer>

namespace recovery {

BackgroundCopies::BackgroundCopies(Session &session, std::chrono::milliseconds quiet,
                                   QObject *parent)
    : QObject(parent), m_session(session), m_quiet(quiet)
{
}

void BackgroundCopies::Watch(CDocument &document)
{
    if (m_timers.contains(&document))
        return;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(m_quiet);
    // Nothing is said of a copy that could not be written here: the next change tries again,
    // and an end that needs it says so.
    connect(timer, &QTimer::timeout, this, [this, &document]() { Due(document); });
    m_timers.insert(&document, timer);
    connect(&document, &CDocument::allViewsUpdate, this,
            [this, &document]() { Changed(document); });
    connect(&document, &CDocument::contentChanged, this,
            [this, &document]() { Changed(document); });
    connect(&document, &CDocument::modifiedChanged, this,
            [this, &document]() { Changed(document); });
    // A document that is already modified when watched starts its countdown now, since no further
    // signal may come.
    if (document.IsModified())
        Changed(document);
}

void BackgroundCopies::Unwatch(CDocument &document, bool keepCopy)
{
    if (!m_timers.contains(&document))
        return;
    disconnect(&document, nullptr, this, nullptr);
    delete m_timers.take(&document);
    if (!keepCopy)
        m_session.Drop(document);
}

bool BackgroundCopies::KeepNow(const QList<CDocument *> &documents)
{
    bool kept = true;
    for (CDocument *document : documents) {
        if (QTimer *timer = m_timers.value(document))
            timer->stop();
        // Due is called before kept is tested, so every document is tried even after one has
        // failed.
        kept = Due(*document) && kept;
    }
    return kept;
}

void BackgroundCopies::Changed(CDocument &document)
{
    QTimer *timer = m_timers.value(&document);
    if (!timer)
        return;
    if (!document.IsModified()) {
        // Saved, or every change undone: the file holds the study, the copy would mislead.
        timer->stop();
        m_session.Drop(document);
        return;
    }
    timer->start();
}

bool BackgroundCopies::Due(CDocument &document)
{
    if (!document.IsModified()) {
        m_session.Drop(document);
        return true;
    }
    return m_session.Keep(document);
}

} // namespace recovery
