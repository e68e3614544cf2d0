#pragma once
// Values set by the build (CMakeLists.txt), in one place.
#include <QString>

namespace BuildInfo {
inline int versionMajor() { return SCRIVELA_VERSION_MAJOR; }
inline int versionMinor() { return SCRIVELA_VERSION_MINOR; }
inline int versionRevision() { return SCRIVELA_VERSION_PATCH; }
inline QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(versionMajor()).arg(versionMinor()).arg(versionRevision());
}
// The maker's web site, without a trailing slash.
inline QString makerSite() { return QStringLiteral(SCRIVELA_MAKER_SITE); }
inline QString orderPhone() { return QStringLiteral(SCRIVELA_ORDER_PHONE); }
inline QString postalAddress() { return QStringLiteral(SCRIVELA_POSTAL_ADDRESS); }
inline QString updateEmail() { return QStringLiteral(SCRIVELA_UPDATE_EMAIL); }
inline QString programTitle() { return QStringLiteral("Scrivela"); }
}  // namespace BuildInfo
