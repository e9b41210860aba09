#pragma once

#include <QDBusConnection>
#include <QDBusMessage>

#include <functional>

// Sends a method call without waiting and hands its answer (a reply or an
// error message, a timeout included) to onAnswer on the sending thread.
void SendDBusCall(const QDBusConnection& bus, const QDBusMessage& call, int timeoutMs,
    std::function<void(const QDBusMessage& answer)> onAnswer);
