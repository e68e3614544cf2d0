/*
 * Sets up Bible and Apocrypha files inside a TestEnv and brings the program's globals to the state
 * the windows expect. A test installs its files first and then calls startGlobals(), which
 * searches for them, opens the main Bible and selects a chapter through moveMain(). Later calls to
 * moveMain() reuse the same open gDatabase.
 */
#include "TextsFixture.h"

#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/objDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// TestEnv makes the "c" folder but not "bibles" below it, and BibleFileWriter::write() needs the
// folder to exist.
TextsFixture::TextsFixture() : m_env(std::make_unique<TestEnv>()) { QDir().mkpath(biblesFolder()); }

TextsFixture::~TextsFixture() { m_env.reset(); }

QString TextsFixture::biblesFolder() const { return m_env->cRoot() + QStringLiteral("/bibles"); }
QString TextsFixture::pathOf(const QString& fileName) const { return QDir(biblesFolder()).filePath(fileName); }

QString TextsFixture::realFile(const QString& fileName)
{
    QString folder = qEnvironmentVariable("SCRIVELA_BIBLES_DIR");
    if (folder.isEmpty())
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("scrivela/bibles"));
    const QString path = QDir(folder).filePath(fileName);
    return QFileInfo::exists(path) ? path : QString();
}

bool TextsFixture::installReal(const QString& fileName)
{
    const QString source = realFile(fileName);
    if (source.isEmpty()) return false;
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(pathOf(fileName));
    return QFile::copy(source, pathOf(fileName));
}

bool TextsFixture::installBible(const QString& fileName, const QString& translation,
                                const QList<BibleFileWriter::Verse>& verses)
{
    BibleFileWriter::Bible bible;
    bible.verses = verses;
    bible.info = BibleFileWriter::Info{fileName, translation, QString()};
    // A few verses make a tiny file; this puts it 4096 bytes above kMinimumBibleFileSize.
    bible.size = kMinimumBibleFileSize + 4096;
    return BibleFileWriter::write(pathOf(fileName), bible);
}

bool TextsFixture::installApocrypha(const QList<BibleFileWriter::Verse>& verses)
{
    BibleFileWriter::Bible file;
    file.verses = verses;
    file.withNotes = false;
    file.withHighlights = false;
    return BibleFileWriter::write(pathOf(QStringLiteral("Apocrypha.mdb")), file);
}

bool TextsFixture::startGlobals(const QString& mainBible, int book, int chapter)
{
    // Comes first because the steps below use the globals, gDatabase among them.
    InitializeGlobals();
    gStartingUp = false;
    if (!FindInstalledBibles()) return false;
    try {
        gDatabase->OpenDatabase(pathOf(mainBible));
    } catch (...) {
        return false;
    }
    return moveMain(book, chapter);
}

bool TextsFixture::moveMain(int book, int chapter)
{
    // Replaces the current record set; a chapter without verses leaves it at its end, which is
    // reported as false.
    gDatabase->ExecuteSQL(QStringLiteral("select * from tblMain where book=%1 and chapter=%2").arg(book).arg(chapter));
    return !gDatabase->Eof();
}
