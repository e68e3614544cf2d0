/*
 * Writes small databases for the three reference works, makes two kinds of unusable file and finds
 * or copies the really built ones. The three writers follow one pattern: delete the old file,
 * number the rows in list order, create the table and insert. Paths come from the caller, and only
 * install() creates a folder.
 */
#include "WorksFixture.h"

#include "support/BibleFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool WorksFixture::writeStrongs(const QString& path, const QList<Strong>& rows)
{
    // A leftover file would already contain the table, and CREATE TABLE would then fail.
    QFile::remove(path);
    BibleFileWriter db(path);
    QList<QVariantList> values;
    qint64 id = 0;
    // The counter is raised before use, so the first row gets ID 1. A null word is passed on as it
    // is and ends up as NULL in the table.
    for (const Strong& r : rows) values.append({++id, r.word, r.smallCode, r.description});
    return db.isOpen() &&
           db.exec({QStringLiteral("CREATE TABLE tblmain (ID INTEGER PRIMARY KEY, word TEXT, SmallCode INTEGER, Description TEXT)")}) &&
           db.execBound(QStringLiteral("INSERT INTO tblmain VALUES (?, ?, ?, ?)"), values);
}

bool WorksFixture::writeEaston(const QString& path, const QList<Article>& rows)
{
    QFile::remove(path);
    BibleFileWriter db(path);
    QList<QVariantList> values;
    qint64 id = 0;
    for (const Article& r : rows) values.append({++id, r.name, r.description});
    return db.isOpen() && db.exec({QStringLiteral("CREATE TABLE easton (ID INTEGER PRIMARY KEY, name TEXT, Description TEXT)")}) &&
           db.execBound(QStringLiteral("INSERT INTO easton VALUES (?, ?, ?)"), values);
}

bool WorksFixture::writeComment(const QString& path, const QList<Chapter>& rows)
{
    QFile::remove(path);
    BibleFileWriter db(path);
    QList<QVariantList> values;
    qint64 id = 0;
    for (const Chapter& r : rows) values.append({++id, r.book, r.chapter, r.comment});
    return db.isOpen() &&
           db.exec({QStringLiteral("CREATE TABLE tblComment (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, Comment TEXT)")}) &&
           db.execBound(QStringLiteral("INSERT INTO tblComment VALUES (?, ?, ?, ?)"), values);
}

bool WorksFixture::writeDamaged(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as failure too, so true means that all 4096 bytes were taken.
    return file.write(QByteArray(4096, 'x')) == 4096;
}

bool WorksFixture::writeWithoutTable(const QString& path)
{
    QFile::remove(path);
    BibleFileWriter db(path);
    // The file opens as a database, so the error appears later than with writeDamaged(), when the
    // work's table is queried.
    return db.isOpen() && db.exec({QStringLiteral("CREATE TABLE other (ID INTEGER PRIMARY KEY, x TEXT)")});
}

QString WorksFixture::builtFile(const QString& fileName)
{
    // An explicit folder wins, then XDG_DATA_HOME, then the default below the home folder; an
    // empty variable counts as not set.
    QString folder = qEnvironmentVariable("SCRIVELA_BIBLES_DIR");
    if (folder.isEmpty()) {
        QString data = qEnvironmentVariable("XDG_DATA_HOME");
        if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
        folder = data + QStringLiteral("/scrivela/bibles");
    }
    const QString path = QDir(folder).filePath(fileName);
    // QFileInfo gives size 0 for a file that does not exist, so one test rejects both missing and
    // empty files.
    return QFileInfo(path).size() > 0 ? path : QString();
}

bool WorksFixture::install(const QString& source, const QString& folder)
{
    QDir().mkpath(folder);
    // The copy keeps the source's file name, and an older copy is removed because QFile::copy
    // would refuse to replace it.
    const QString target = QDir(folder).filePath(QFileInfo(source).fileName());
    QFile::remove(target);
    return QFile::copy(source, target);
}
