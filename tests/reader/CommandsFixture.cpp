#include "CommandsFixture.h"

#include "core/BibleVerses.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/ActiveToolBar.h"
#include "platform/DbEngine.h"
#include "platform/Tool.h"
#include "reader/frmMain.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QStandardPaths>
#include <sqlite3.h>

int CommandsFixture::idOf(int book, int chapter, int verse)
{
    return ((book - 1) * kChapters + (chapter - 1)) * kVerses + verse;
}

bool CommandsFixture::writeBible(const QString& path, const QString& fileName, const QString& translation,
                                 const QString& tag, const Verses& verses)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    auto exec = [db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    auto bindText = [](sqlite3_stmt* st, int i, const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(st, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    };
    bool ok = exec("CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, verse INTEGER, "
                   "body TEXT)") &&
              exec("CREATE TABLE tblInfo (FileName TEXT, Translation TEXT, URL TEXT)") &&
              exec("CREATE TABLE tblNotes (ID INTEGER, Note TEXT, Title TEXT)") &&
              exec("CREATE TABLE tblHighlight (ID INTEGER, start INTEGER, End INTEGER, Colour TEXT)") &&
              exec("BEGIN");
    sqlite3_stmt* st = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO tblMain VALUES (?,?,?,?,?)", -1, &st, nullptr) == SQLITE_OK;
    for (int b = 1; ok && b <= 66; ++b)
        for (int c = 1; ok && c <= kChapters; ++c)
            for (int v = 1; ok && v <= kVerses; ++v) {
                auto given = verses.find({b, c, v});
                const QString body = given != verses.end()
                                         ? given->second
                                         : QStringLiteral("%1 verse text %2.%3.%4").arg(tag).arg(b).arg(c).arg(v);
                sqlite3_bind_int(st, 1, idOf(b, c, v));
                sqlite3_bind_int(st, 2, b);
                sqlite3_bind_int(st, 3, c);
                sqlite3_bind_int(st, 4, v);
                bindText(st, 5, body);
                ok = sqlite3_step(st) == SQLITE_DONE;
                sqlite3_reset(st);
            }
    sqlite3_finalize(st);
    st = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO tblInfo VALUES (?,?,'')", -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        bindText(st, 1, fileName);
        bindText(st, 2, translation);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    ok = exec("COMMIT") && ok;
    sqlite3_close(db);
    // SQLite reads its size from the file's header: the sparse tail only
    // makes the file as large as a Bible must be to be listed.
    QFile file(path);
    return ok && file.resize(5400000);
}

bool CommandsFixture::writeThreeBibles(const TestEnv& env)
{
    const QString folder = biblesFolder(env) + QLatin1Char('/');
    return writeBible(folder + QStringLiteral("asv.mdb"), QStringLiteral("asv.mdb"),
                      QStringLiteral("American Standard Version"), QStringLiteral("ASV")) &&
           writeBible(folder + QStringLiteral("kjv.mdb"), QStringLiteral("kjv.mdb"),
                      QStringLiteral("King James Version"), QStringLiteral("KJV")) &&
           writeBible(folder + QStringLiteral("web.mdb"), QStringLiteral("web.mdb"),
                      QStringLiteral("World English Bible"), QStringLiteral("WEB"));
}

QString CommandsFixture::realBible(const QString& fileName)
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("scrivela/bibles/") + fileName);
    return QFileInfo::exists(path) ? path : QString();
}

bool CommandsFixture::copyRealBible(const QString& fileName, const QString& folder)
{
    const QString source = realBible(fileName);
    if (source.isEmpty()) return false;
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(fileName);
    QFile::remove(target);
    return QFile::copy(source, target) && QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

QString CommandsFixture::biblesFolder(const TestEnv& env) { return env.cRoot() + QStringLiteral("/bibles"); }

std::unique_ptr<frmMain> CommandsFixture::startReader(int bible, int book, int chapter)
{
    gStartingUp = true;
    InitializeGlobals();
    FindInstalledBibles();
    auto main = std::make_unique<frmMain>();
    if (Tool* list = main->toolbar->Tools(QStringLiteral("ID_OpenBible"))) {
        list->clearList();
        for (int i = 0; i < kBibleSlots - 1 && !gBibleTranslations[i].trimmed().isEmpty(); ++i)
            list->addListItem(gBibleTranslations[i].trimmed(), i);
        list->setListIndex(bible);
    }
    gDatabase->OpenDatabase(FindDataFile(gBibleFileNames[bible]), QString());
    gStartingUp = false;
    main->showPage(gBibleVerses->GetVerse(1, *gDatabase, book, chapter, 0, 100), true);
    return main;
}

QVariantList CommandsFixture::highlightOf(const QString& path, int id)
{
    Workspace ws;
    auto db = ws.OpenDatabase(path, false, true);
    auto rs = db->OpenRecordset(QStringLiteral("select start, End, Colour from tblHighlight where ID = ?"),
                                QVariantList{id}, dbOpenSnapshot);
    QVariantList row;
    if (!rs->Eof()) row = {rs->Field(0).toInt(), rs->Field(1).toInt(), rs->Field(2).toString()};
    rs->Close();
    db->Close();
    return row;
}

int CommandsFixture::highlightCount(const QString& path)
{
    Workspace ws;
    auto db = ws.OpenDatabase(path, false, true);
    auto rs = db->OpenRecordset(QStringLiteral("select count(*) from tblHighlight"), dbOpenSnapshot);
    const int n = rs->Eof() ? 0 : rs->Field(0).toInt();
    rs->Close();
    db->Close();
    return n;
}

void CommandsFixture::clickOption(QRadioButton* option)
{
    QStyleOptionButton look;
    look.initFrom(option);
    const QRect mark = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
    QTest::mouseClick(option, Qt::LeftButton, {}, mark.center());
}
