#pragma once
// The machine's local network address as text: the first IPv4 address of
// an interface that is up and not the loopback, else "127.0.0.1". Reading it
// sends nothing over the network.
#include <QString>

class LocalAddress {
public:
    static QString current();
    // For tests: the address current() gives; an empty text: the machine's own.
    static void setForTests(const QString& address);
};
