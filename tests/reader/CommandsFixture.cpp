/*
 * Prepares small Bible files, the program's globals and a main window for the reader's command
 * tests, and reads results back out of the files. The Bibles must be in the environment's folder
 * before startReader is called, because it lists what is installed and then opens one by its index
 * in that list. The highlight queries take a path and open the file themselves, so they report
 * what is stored in it and do not disturb the record on which gDatabase stands.
 */
#include "CommandsFixture.h"

#include "core/BibleVerses.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/controls/ActiveToolBar.h"
#include "platform/database/DbEngine.h"
#include "platform/controls/Tool.h"
#include "reader/frmMain.h"
#include "support/BibleFileWriter.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QStandardPaths>

int CommandsFixture::idOf(int book, int chapter, int verse)
{
    // Numbers the verses from 1 without gaps, as every book has 8 chapters of 30 verses. Romans
    // 8:1 gives ((45 - 1) * 8 + 7) * 30 + 1 = 10771.
    return ((book - 1) * kChapters + (chapter - 1)) * kVerses + verse;
}

bool CommandsFixture::writeBible(const QString& path, const QString& fileName, const QString& translation,
                                 const QString& tag, const Verses& verses)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    BibleFileWriter::Bible bible;
    for (int b = 1; b <= 66; ++b)
        for (int c = 1; c <= kChapters; ++c)
            for (int v = 1; v <= kVerses; ++v) {
                // Only keys within 66 books, 8 chapters and 30 verses are looked up; a given verse
                // outside them is left out without an error.
                auto given = verses.find({b, c, v});
                bible.verses.append({idOf(b, c, v), b, c, v,
                                     given != verses.end()
                                         ? given->second
                                         : QStringLiteral("%1 verse text %2.%3.%4").arg(tag).arg(b).arg(c).arg(v)});
            }
    bible.info = BibleFileWriter::Info{fileName, translation, QStringLiteral("")};
    // SQLite reads its size from the file's header: the sparse tail only
    // makes the file as large as a Bible must be to be listed.
    bible.size = 5400000;
    return BibleFileWriter::write(path, bible);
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
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    // A copy takes over the source's permissions; setting them makes the copy writable even when
    // the installed file is read-only.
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
        // Stops at the first blank name, so a row's number in the list is also its slot in
        // gBibleTranslations and gBibleFileNames, and `bible` can index all three.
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
    // An ID without a row leaves the list empty; with several rows, the first one read counts.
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
    // A radio button reacts to its mark and label, not to its whole width. The style is asked
    // where it draws the mark, because the middle of a wide button may lie beyond the label and
    // the click would do nothing.
    QStyleOptionButton look;
    look.initFrom(option);
    const QRect mark = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
    QTest::mouseClick(option, Qt::LeftButton, {}, mark.center());
}
