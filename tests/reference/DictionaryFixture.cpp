/*
 * Puts data files into the "bibles" folder of a test environment, either copied from the user's
 * data folder or made on the spot. Every writer gets its folder from biblesFolder(), which creates
 * it, so no test has to prepare it. A file of the same name is replaced, and failure is reported
 * as false for the test to check or skip on.
 */
#include "DictionaryFixture.h"

#include "platform/controls/ListView.h"
#include "support/BibleFileWriter.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString DictionaryFixture::biblesFolder(const TestEnv& env)
{
    const QString folder = env.cRoot() + QStringLiteral("/bibles");
    QDir().mkpath(folder);
    return folder;
}

QString DictionaryFixture::realFile(const QString& fileName)
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("scrivela/bibles/") + fileName);
    return QFileInfo::exists(path) ? path : QString();
}

bool DictionaryFixture::installReal(const TestEnv& env, const QString& fileName)
{
    const QString real = realFile(fileName);
    if (real.isEmpty()) return false;
    const QString target = QDir(biblesFolder(env)).filePath(fileName);
    // QFile::copy does not overwrite, so an earlier file of this name must go first.
    QFile::remove(target);
    return QFile::copy(real, target);  // a copy: the tests never touch the user's own file
}

bool DictionaryFixture::writeTable(const TestEnv& env, const QString& fileName, const QString& create,
                                   const QString& insert, const QList<QVariantList>& rows)
{
    const QString path = QDir(biblesFolder(env)).filePath(fileName);
    QFile::remove(path);
    BibleFileWriter writer(path);
    // The steps stop at the first failure: no table is created without an open file, and no rows
    // are inserted without the table.
    return writer.isOpen() && writer.exec({create}) && writer.execBound(insert, rows);
}

bool DictionaryFixture::writeDamaged(const TestEnv& env, const QString& fileName)
{
    QFile file(QDir(biblesFolder(env)).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The sentence has 44 characters, so the file holds 8800 bytes of plain text.
    return file.write(QByteArray("This is no database at all, just some text. ").repeated(200)) > 0;
}

bool DictionaryFixture::writeUtilsWithoutTables(const TestEnv& env)
{
    // This is a valid database, so a reader gets past opening it and fails on the absent reference
    // tables instead.
    return writeTable(env, QStringLiteral("utils.mdb"),
                      QStringLiteral("CREATE TABLE tblGroups (GroupID INTEGER PRIMARY KEY, Description TEXT)"),
                      QStringLiteral("INSERT INTO tblGroups VALUES (?, ?)"), {{1, QStringLiteral("Group")}});
}

QStringList DictionaryFixture::itemTexts(const ListView* list)
{
    QStringList out;
    for (int i = 0; i < list->itemCount(); ++i) out << ListView::subItem(list->itemAt(i), 0);
    return out;
}
