/*
 * Sends a call asynchronously and lets a watcher made for that call pass its reply to onAnswer,
 * then schedule its own deletion with deleteLater.
 */
#include "platform/linux/DBusCall.h"

#include <QDBusPendingCallWatcher>

void SendDBusCall(const QDBusConnection& bus, const QDBusMessage& call, int timeoutMs,
    std::function<void(const QDBusMessage& answer)> onAnswer)
{
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [onAnswer = std::move(onAnswer)](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            onAnswer(finished->reply());
        });
}
