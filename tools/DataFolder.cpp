/*
 * Joins a fixed subfolder to Qt's per-user data location, without creating it.
 */
#include "DataFolder.h"

#include <QDir>
#include <QStandardPaths>

QString DataFolder::bibles()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("scrivela/bibles"));
}
