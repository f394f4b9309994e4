/*
 * Builds the critical-days reminder text from the persons' days and posts it as one desktop
 * notification on the session bus. RunRemind loads the names list, asks the server's capabilities,
 * posts the notification, then runs a local event loop that ends when NotificationWatch hears the
 * notification acted on or closed, or when a timer reaches midnight. Only if the user takes the
 * notification's default action does OpenToday ask the program owning the application name for its
 * "today" action, starting the program first when nobody answers.
 */
#include "lifecycle/reminder.h"

#include "commandline/names_transfer.h"
#include "lifecycle/application_bus.h"
#include "people/names_store.h"
#include "persistence/app_settings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDateTime>
#include <QEventLoop>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

namespace {

// A day line names at most this many persons: with 13 persons, DayLine keeps the first 10 and adds
// "et 3 autres".
constexpr int kShownPersons = 10;
// Thirty seconds: both the timeout of each blocking ActivateAction call and the longest wait for a
// started program to take its name on the bus.
constexpr int kStartWaitMs = 30000;
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");

QString DayLine(const QString &day, const QStringList &persons)
{
    QStringList shown = persons.mid(0, kShownPersons);
    if (persons.size() > kShownPersons)
        shown << QStringLiteral("et %1 autres").arg(persons.size() - kShownPersons);
    return day + QStringLiteral(" : ") + shown.join(QStringLiteral(", "));
}

QDBusMessage NotificationsCall(const QString &method)
{
    return QDBusMessage::createMethodCall(kNotifications, kNotificationsPath, kNotifications,
                                          method);
}

// Hears what becomes of one notification: its action, or its end.
class NotificationWatch : public QObject
{
    Q_OBJECT
public:
    // The server sends ActionInvoked and NotificationClosed for every notification on the bus, so
    // each slot compares the id with the one this watch was made for.
    explicit NotificationWatch(uint id) : m_id(id)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.connect(kNotifications, kNotificationsPath, kNotifications,
                    QStringLiteral("ActionInvoked"), this, SLOT(OnAction(uint, QString)));
        bus.connect(kNotifications, kNotificationsPath, kNotifications,
                    QStringLiteral("NotificationClosed"), this, SLOT(OnClosed(uint, uint)));
    }

Q_SIGNALS:
    void opened();
    void closed();

private Q_SLOTS:
    void OnAction(uint id, const QString &key)
    {
        // Only the "default" key counts, the single action RunRemind posts with the notification.
        if (id == m_id && key == QStringLiteral("default"))
            Q_EMIT opened();
    }
    void OnClosed(uint id, uint reason)
    {
        // Any closing ends the wait the same way, whatever reason the server gives.
        Q_UNUSED(reason);
        if (id == m_id)
            Q_EMIT closed();
    }

private:
    uint m_id;
};

QDBusMessage AskForToday()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(ApplicationBus::kServiceName),
        QString::fromLatin1(ApplicationBus::kObjectPath),
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("ActivateAction"));
    // The action name, no parameters and empty platform data; the call blocks up to kStartWaitMs
    // and returns either the reply or an error message.
    call << QStringLiteral("today") << QVariantList() << QVariantMap();
    return QDBusConnection::sessionBus().call(call, QDBus::Block, kStartWaitMs);
}

// The "Aujourd'hui" window of the program that owns its name on the bus; the bus starts one
// where the program is installed, else this starts it and waits for its name. False, with the
// reason, when the window could not be asked for.
bool OpenToday(QString &reason)
{
    if (AskForToday().type() != QDBusMessage::ErrorMessage)
        return true;
    const QString service = QString::fromLatin1(ApplicationBus::kServiceName);
    // The watcher and its connection exist before the program is started, so a name taken quickly
    // is not missed between the start and the loop.
    QDBusServiceWatcher watcher(service, QDBusConnection::sessionBus(),
                                QDBusServiceWatcher::WatchForRegistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    // If the name never appears, the loop still ends after kStartWaitMs and the second call below
    // reports the error.
    QTimer::singleShot(kStartWaitMs, &loop, &QEventLoop::quit);
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {})) {
        reason = QStringLiteral("le programme n'a pu être lancé.");
        return false;
    }
    loop.exec();
    const QDBusMessage answer = AskForToday();
    reason = answer.errorMessage();
    return answer.type() != QDBusMessage::ErrorMessage;
}

} // namespace

QString ReminderText(const QList<PersonDay> &persons)
{
    QStringList today;
    QStringList tomorrow;
    // A person critical on both days appears on both lines and one critical on neither appears on
    // none, so with nobody the result is the empty string RunRemind stops on.
    for (const PersonDay &person : persons) {
        if (person.critical)
            today << QStringLiteral("%1 (%2)").arg(
                person.shown, CycleNames(person.critical).join(QStringLiteral(", ")));
        if (person.criticalTomorrow)
            tomorrow << QStringLiteral("%1 (%2)").arg(
                person.shown, CycleNames(person.criticalTomorrow).join(QStringLiteral(", ")));
    }
    QStringList lines;
    if (!today.isEmpty())
        lines << DayLine(QStringLiteral("Aujourd'hui"), today);
    if (!tomorrow.isEmpty())
        lines << DayLine(QStringLiteral("Demain"), tomorrow);
    return lines.join(u'\n');
}

int RunRemind(const QDate &date, QTextStream &err)
{
    NamesStore store;
    NamesList list;
    if (!LoadNames(store, list, app_settings::DataDirectory(), err))
        return 1;
    const QString text =
        ReminderText(PersonsDay(list, date.isValid() ? date : QDate::currentDate()));
    if (text.isEmpty())
        return 0;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // GetCapabilities serves twice: a reply proves that a server answers, and its list says
    // whether the body may carry markup.
    const QDBusReply<QStringList> capabilities =
        bus.call(NotificationsCall(QStringLiteral("GetCapabilities")));
    if (!bus.isConnected() || !capabilities.isValid()) {
        err << QStringLiteral("Aucun serveur de notifications ne répond sur le bus de session : "
                              "le rappel des jours critiques n'a pas été affiché.")
            << Qt::endl;
        return 1;
    }
    // A server that reads markup would take a "<" of a name for a tag.
    const QString body = capabilities.value().contains(QStringLiteral("body-markup"))
                             ? text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br/>"))
                             : text;
    QDBusMessage notify = NotificationsCall(QStringLiteral("Notify"));
    // Arguments in the order Notify takes them: application name, 0 so a new notification is made
    // rather than one replaced, icon, summary, body, actions as key and label pairs, hints, and -1
    // to let the server choose how long it stays.
    notify << QStringLiteral("Ondaris") << uint(0) << QStringLiteral("fr.velmora.ondaris")
           << QStringLiteral("Jours critiques") << body
           << QStringList{QStringLiteral("default"), QStringLiteral("Ouvrir « Aujourd'hui »")}
           << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("fr.velmora.ondaris")}}
           << int(-1);
    const QDBusReply<uint> id = bus.call(notify);
    if (!id.isValid()) {
        err << QStringLiteral("Le serveur de notifications a refusé le rappel : %1")
                   .arg(id.error().message())
            << Qt::endl;
        return 1;
    }
    // The notification names today and tomorrow: at midnight it is out of date.
    NotificationWatch watch(id.value());
    QEventLoop loop;
    // Stays false when the notification closes or midnight comes, so only the user's choice of the
    // action opens the window.
    bool open = false;
    QObject::connect(&watch, &NotificationWatch::opened, &loop, [&]() {
        open = true;
        loop.quit();
    });
    QObject::connect(&watch, &NotificationWatch::closed, &loop, &QEventLoop::quit);
    const QDateTime now = QDateTime::currentDateTime();
    // Milliseconds to the next midnight: at 23:59:30 the timer fires after 30000 ms, withdraws the
    // notification from the server and leaves the loop.
    QTimer::singleShot(now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0))), &loop, [&]() {
        QDBusMessage close = NotificationsCall(QStringLiteral("CloseNotification"));
        close << id.value();
        bus.call(close);
        loop.quit();
    });
    loop.exec();
    if (QString reason; open && !OpenToday(reason)) {
        err << QStringLiteral("La fenêtre « Aujourd'hui » n'a pu être ouverte : %1").arg(reason)
            << Qt::endl;
        return 1;
    }
    return 0;
}

#include "reminder.moc"
