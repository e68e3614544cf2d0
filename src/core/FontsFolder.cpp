/*
 * Names and creates the fonts folder under the user's data home; a folder that already exists also
 * succeeds.
 */
#include "core/FontsFolder.h"

#include "platform/services/AppPaths.h"

#include <QDir>

QString GetFontsFolder()
{
    const QString home = AppPaths::dataHome();
    if (home.isEmpty()) return QString();
    const QString folder = QDir::cleanPath(home + QStringLiteral("/fonts"));
    if (!QDir().mkpath(folder)) return QString();
    return folder;
}
