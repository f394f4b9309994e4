/*
 * Serves the org.freedesktop.Application interface on the session bus. A private adaptor passes
 * each call to ApplicationBus. Open checks every URI through Refusal, answers at once with the
 * refusals or a plain reply, and queues the accepted files, keeping the call when the caller asked
 * to wait. TakeWaiting opens queued files in order while the calm callback allows, answers each
 * waiting caller with the outcome, and reports whether anything still waits. The destructor
 * answers callers that still wait and withdraws the object and the name that Register claimed.
 */
#include "lifecycle/application_bus.h"

#include "studies/study_loader.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QVariantMap>
#include <utility>

namespace {

// The interface that desktops call on a program whose entry says DBusActivatable.
class FreedesktopApplication : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    // The adaptor is a child of the bus object, and Qt exports its public slots as the interface's
    // methods.
    explicit FreedesktopApplication(ApplicationBus &bus) : QDBusAbstractAdaptor(&bus), m_bus(bus) {}

public Q_SLOTS:
    void Activate(const QVariantMap &platformData)
    {
        Q_UNUSED(platformData);
        m_bus.Activate();
    }
    // A trailing QDBusMessage parameter hands over the call itself, so the answer can be sent
    // later.
    void Open(const QStringList &uris, const QVariantMap &platformData, const QDBusMessage &call)
    {
        m_bus.Open(uris, platformData, call);
    }
    void ActivateAction(const QString &name, const QVariantList &parameter,
                        const QVariantMap &platformData, const QDBusMessage &call)
    {
        Q_UNUSED(parameter);
        Q_UNUSED(platformData);
        m_bus.ActivateAction(name, call);
    }

private:
    ApplicationBus &m_bus;
};

// Why a file named on the bus is not taken, or nothing; `file` gets its path. Any program may
// call, so nothing is opened that would block the program (a named pipe waits for a writer in
// open()), that is not where the caller meant, or that would only fail later.
QString Refusal(const QString &uri, QString &file)
{
    const QUrl url(uri);
    if (uri.startsWith(u'/'))
        file = uri;
    else if (url.scheme() == QStringLiteral("file") && url.host().isEmpty())
        file = url.toLocalFile();
    else
        return QStringLiteral("ce n'est pas un fichier de cet ordinateur.");
    if (!QDir::isAbsolutePath(file))
        return QStringLiteral("le chemin n'est pas complet (il part de la racine « / »).");
    const QFileInfo info(file);
    if (!info.exists())
        return QStringLiteral("ce fichier n'existe pas.");
    if (!info.isFile())
        return QStringLiteral("ce n'est pas un fichier ordinaire.");
    if (!info.isReadable())
        return QStringLiteral("ce fichier ne peut être lu.");
    // The file is actually loaded, so a damaged study is refused here, by name, and not after it
    // was queued.
    return LoadStudy(file).error;
}

} // namespace

ApplicationBus::ApplicationBus(std::function<bool()> calm, Opener open,
                               std::function<void()> activate,
                               std::function<void(bool waiting)> waiting, QObject *parent)
    : QObject(parent), m_calm(std::move(calm)), m_open(std::move(open)),
      m_activate(std::move(activate)), m_noteWaiting(std::move(waiting))
{
    new FreedesktopApplication(*this);
}

ApplicationBus::~ApplicationBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (const Waiting &waiting : std::as_const(m_waiting)) {
        // An empty message marks a caller that was already answered.
        if (waiting.call.type() != QDBusMessage::MethodCallMessage)
            continue;
        // Not a failure to open: a later start that hears it opens its files itself.
        bus.send(waiting.call.createErrorReply(QStringLiteral("fr.velmora.ondaris.Error.Closing"),
                                               QStringLiteral("Ondaris se ferme.")));
    }
    if (m_registered) {
        bus.unregisterService(QString::fromLatin1(kServiceName));
        bus.unregisterObject(QString::fromLatin1(kObjectPath));
    }
}

bool ApplicationBus::Register()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is registered before the name, so anyone who sees the name finds the object. When
    // the name is refused, the object is withdrawn again.
    if (!bus.isConnected() || !bus.registerObject(QString::fromLatin1(kObjectPath), this))
        return false;
    if (!bus.registerService(QString::fromLatin1(kServiceName))) {
        bus.unregisterObject(QString::fromLatin1(kObjectPath));
        return false;
    }
    m_registered = true;
    return true;
}

void ApplicationBus::Activate()
{
    m_activate();
}

void ApplicationBus::Open(const QStringList &uris, const QVariantMap &platformData,
                          const QDBusMessage &call)
{
    QStringList files;
    QStringList refused;
    for (const QString &uri : uris) {
        QString file;
        // Refusal may already have filled in the path, and the message then names it in native
        // form rather than as the raw URI.
        if (const QString why = Refusal(uri, file); why.isEmpty())
            files << file;
        else
            refused << QStringLiteral("Impossible d'ouvrir l'étude « %1 » : %2")
                           .arg(file.isEmpty() ? uri : QDir::toNativeSeparators(file), why);
    }
    // From here on Qt sends no automatic reply, so every branch answers the call itself or keeps
    // it in the queue.
    call.setDelayedReply(true);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (uris.isEmpty()) {
        bus.send(call.createErrorReply(QDBusError::InvalidArgs,
                                       QStringLiteral("Aucune étude à ouvrir.")));
        return;
    }
    const bool wait = platformData.value(QString::fromLatin1(kWaitKey)).toBool();
    // With any refusal, the caller gets the joined messages at once, one per line. Accepted files
    // still open, but with no call kept: two URIs, one missing, give an error now and a queued
    // file.
    if (!refused.isEmpty())
        bus.send(call.createErrorReply(QDBusError::Failed, refused.join(u'\n')));
    else if (!wait)
        bus.send(call.createReply());
    if (!files.isEmpty())
        m_waiting << Waiting{wait && refused.isEmpty() ? call : QDBusMessage(), files};
    TakeWaiting();
}

void ApplicationBus::ActivateAction(const QString &name, const QDBusMessage &call)
{
    // "today": the window that the reminder's notification opens.
    if (m_act && m_act(name))
        return;
    // When act takes the name, the call is left to Qt's own empty reply. Otherwise it is answered
    // here with an error.
    call.setDelayedReply(true);
    QDBusConnection::sessionBus().send(call.createErrorReply(
        QDBusError::InvalidArgs, QStringLiteral("Action inconnue : « %1 ».").arg(name)));
}

void ApplicationBus::TakeWaiting()
{
    // Entries leave in arrival order. When the moment stops being calm, the rest wait for a later
    // TakeWaiting.
    while (!m_waiting.isEmpty() && m_calm()) {
        const Waiting next = m_waiting.takeFirst();
        const HandOverOutcome outcome = m_open(next.files);
        if (next.call.type() == QDBusMessage::MethodCallMessage)
            QDBusConnection::sessionBus().send(
                outcome.kind == HandOverOutcome::Kind::Opened
                    ? next.call.createReply()
                    : next.call.createErrorReply(QDBusError::Failed, outcome.reason));
    }
    const bool waiting = !m_waiting.isEmpty();
    // The waiting callback hears only changes, not every pass.
    if (waiting != m_saidWaiting) {
        m_saidWaiting = waiting;
        m_noteWaiting(waiting);
    }
}

#include "application_bus.moc"
