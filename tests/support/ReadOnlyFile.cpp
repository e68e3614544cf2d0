/*
 * Takes the write permissions off a path, finds out by really opening something for writing
 * whether that was enough, and turns to the immutable flag only when it wasn't. The destructor
 * undoes both steps in reverse order.
 */
#include "support/ReadOnlyFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

ReadOnlyFile::ReadOnlyFile(const QString& path) : m_path(path), m_folder(QFileInfo(path).isDir())
{
    QFileDevice::Permissions read = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (m_folder) read |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QFile::setPermissions(path, read);
    if (writable()) m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
}

ReadOnlyFile::~ReadOnlyFile()
{
    // The flag goes first: while it is set the system refuses a change of permissions.
    if (m_immutable) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (m_folder) own |= QFileDevice::ExeOwner;
    QFile::setPermissions(m_path, own);
}

bool ReadOnlyFile::writable() const
{
    if (!m_folder) {
        QFile f(m_path);
        return f.open(QIODevice::ReadWrite);
    }
    // A folder can't be opened for writing itself, so creating a file in it is the test.
    QFile probe(m_path + QStringLiteral("/.write-probe"));
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.close();
    probe.remove();
    return true;
}
