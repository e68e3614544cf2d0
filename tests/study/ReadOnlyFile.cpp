/*
 * Takes write permission off a file, checks the result by trying to open it for writing, and falls
 * back on chattr when that still succeeds; the destructor undoes both.
 */
#include "ReadOnlyFile.h"

#include <QFile>
#include <QProcess>

ReadOnlyFile::ReadOnlyFile(const QString& path) : m_path(path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (writable()) m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
}

ReadOnlyFile::~ReadOnlyFile()
{
    // The immutable flag comes off first, because permissions can't be changed while it is set.
    if (m_immutable) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool ReadOnlyFile::writable() const
{
    QFile f(m_path);
    return f.open(QIODevice::ReadWrite);
}
