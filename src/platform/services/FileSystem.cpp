/*
 * Wraps Qt's file classes in calls without shared state, which report failure by their result:
 * false, -1, an empty list or empty text.
 */
#include "platform/services/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool FileSystem::fileExists(const QString& path)
{
    if (path.isEmpty()) return false;
    QFileInfo fi(path);
    return fi.exists() && fi.isFile();
}

bool FileSystem::folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

qint64 FileSystem::fileSize(const QString& path)
{
    QFileInfo fi(path);
    return fi.exists() && fi.isFile() ? fi.size() : -1;
}

QStringList FileSystem::listFiles(const QString& folder, const QString& pattern)
{
    QDir dir(folder);
    // A missing folder gives the same empty list as one without matches. The names returned don't
    // include the folder.
    if (!dir.exists()) return {};
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

QString FileSystem::readText(const QString& path, bool* ok)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok) *ok = false;
        return QString();
    }
    // Tells an empty file from one that couldn't be opened, as both return empty text.
    if (ok) *ok = true;
    return QString::fromUtf8(f.readAll());
}

bool FileSystem::writeText(const QString& path, const QString& text)
{
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failure leaves
    // the old file intact. A failed write also makes commit return false.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(text.toUtf8());
    return f.commit();
}

bool FileSystem::ensureFolder(const QString& path) { return QDir().mkpath(path); }
