/*
 * Gives this machine's IPv4 address as text: the test address if one is set, else that of the
 * first suitable network interface, else the loopback address.
 */
#include "stories/LocalAddress.h"

#if defined(Q_OS_UNIX) || defined(__unix__)
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#define SCRIVELA_HAVE_IFADDRS 1
#endif

namespace {
// Returned by reference, so setForTests writes the same string that current reads; setting an
// empty one brings back the real look-up.
QString& testAddress()
{
    static QString address;
    return address;
}
}  // namespace

void LocalAddress::setForTests(const QString& address) { testAddress() = address; }

QString LocalAddress::current()
{
    if (!testAddress().isEmpty()) return testAddress();
    QString found;
#ifdef SCRIVELA_HAVE_IFADDRS
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        for (ifaddrs* a = list; a && found.isEmpty(); a = a->ifa_next) {
            // An interface may have no address at all, so the pointer is tested before its family
            // is read.
            if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
            if (!(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
            char text[INET_ADDRSTRLEN] = {};
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) found = QString::fromLatin1(text);
        }
        // The system allocated the list; it is released once, after the address has been copied
        // into found.
        freeifaddrs(list);
    }
#endif
    return found.isEmpty() ? QStringLiteral("127.0.0.1") : found;
}
