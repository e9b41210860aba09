#pragma once

#include <chrono>
#include <optional>
#include <string>

// The local socket of a D-Bus address ("unix:path=…" or "unix:abstract=…",
// the first entry of a list that names one).
struct BusSocket
{
    std::string name;
    bool abstract = false;

    bool operator==(const BusSocket&) const = default;
};

std::optional<BusSocket> BusSocketOf(const std::string& address);

// Whether the bus daemon behind the socket answers the first line of a
// connection's handshake within the bound. A daemon that is stopped or
// hung still takes the connection (the kernel queues it) but never answers;
// asking this first keeps such a bus from holding up whoever connects.
bool BusAnswers(const BusSocket& socket, std::chrono::milliseconds bound);
