/*
 * Checks how data files are looked up in nine fixed folders and how the installed Bibles are
 * gathered into the global slot arrays. The lookup tests put small dummy files in the folders that
 * TestEnv maps to temporary places. The scan tests build real Bible databases with makeBible, run
 * FindInstalledBibles and read the result back through listedFileNames. A scan needs a kjv.mdb to
 * succeed, so the scan tests install one, apart from the test of its absence.
 */
#include "BibleFixture.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "platform/services/BuildInfo.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <unistd.h>

namespace {

// The nine data folders as the test environment maps them.
QStringList mappedFolders(const TestEnv& env)
{
    // The order is the search order: foldersAreTriedInOrder uses the index in this list as the
    // rank of a folder, and its row names follow the same order.
    return {env.cRoot() + "/bibles", env.dRoot() + "/bibles", env.cRoot() + "/bible", env.dRoot() + "/bible",
            env.programFolder(),     env.cRoot() + "/vorn",   env.dRoot() + "/vorn",  env.cRoot() + "/scrivela",
            env.dRoot() + "/scrivela"};
}

bool touch(const QString& path)
{
    // Creates the folder first, because QFile makes a file but not the folders above it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write("data");
    return true;
}

// A Bible file of exactly size bytes whose tblInfo names fileName.
QString makeBible(const QString& folder, const QString& name, const QString& fileName,
                  qint64 size = kMinimumBibleFileSize)
{
    QDir().mkpath(folder);
    BibleFixture::Options o;
    o.fileName = fileName;
    o.translation = QStringLiteral("Translation ") + name;
    o.url = QStringLiteral("http://example.org/") + name;
    const QString path = BibleFixture::create(folder + QLatin1Char('/') + name, {{1, 1, 2}}, o);
    // The resize comes last, since writing the tables sets the file's size anew. An empty result
    // means failure, so callers test the path with isEmpty().
    if (path.isEmpty() || !BibleFixture::resize(path, size)) return QString();
    return path;
}

// Reads the slots up to the first one without a translation, or all kBibleSlots when the list is
// full. Slots are filled from 0 without gaps, so this gives the whole list in order.
QStringList listedFileNames()
{
    QStringList out;
    for (int i = 0; i < kBibleSlots && !gBibleTranslations[i].isEmpty(); ++i) out << gBibleFileNames[i];
    return out;
}

}  // namespace

class tst_DataFiles : public QObject {
    Q_OBJECT
private slots:
    void foldersAreTriedInOrder_data()
    {
        QTest::addColumn<int>("first");
        const char* names[] = {"c:\\bibles\\", "d:\\bibles",  "c:\\bible\\", "d:\\bible",  "program folder",
                               "c:\\vorn",    "d:\\vorn",    "c:\\scrivela", "d:\\scrivela"};
        // The row number is the index of the first folder that gets the file.
        for (int i = 0; i < 9; ++i) QTest::newRow(names[i]) << i;
    }
    void foldersAreTriedInOrder()
    {
        QFETCH(int, first);
        TestEnv env;
        const QStringList folders = mappedFolders(env);
        // Guards the helper list above: a tenth folder in the program would otherwise go unnoticed
        // here.
        QCOMPARE(dataFolders().size(), 9);
        // the file is in this folder and every later one
        for (int i = first; i < 9; ++i) QVERIFY(touch(folders[i] + "/data.mdb"));
        QString name = QStringLiteral("data.mdb");
        // With first = 2 the file lies in folders 2 to 8 and the copy in folder 2 must be found.
        // Both sides go through absoluteFilePath() so that they are compared in the same form.
        QCOMPARE(QFileInfo(FindDataFile(name)).absoluteFilePath(), QFileInfo(folders[first] + "/data.mdb").absoluteFilePath());
        QCOMPARE(name, QStringLiteral("data.mdb"));
    }

    void nameIsCutToItsFileNamePart_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("cut");
        QTest::newRow("bare name") << "greek.mdb" << "greek.mdb";
        QTest::newRow("slashes") << "/somewhere/else/greek.mdb" << "greek.mdb";
        QTest::newRow("backslashes") << "c:\\windows\\greek.mdb" << "greek.mdb";
        QTest::newRow("mixed") << "c:\\x/y\\greek.mdb" << "greek.mdb";
    }
    void nameIsCutToItsFileNamePart()
    {
        QFETCH(QString, given);
        QFETCH(QString, cut);
        TestEnv env;
        // The file lies in the last folder of the search order, so the lookup has to pass the
        // other eight.
        QVERIFY(touch(env.dRoot() + "/scrivela/greek.mdb"));
        // A variable is needed, because FindDataFile writes the cut name back into its argument.
        QString name = given;
        QCOMPARE(FindDataFile(name), env.dRoot() + "/scrivela/greek.mdb");
        QCOMPARE(name, cut);
    }

    void folderNamedInThePathIsNotTried()
    {
        TestEnv env;
        const QString outside = env.root() + "/outside/kjv.mdb";
        QVERIFY(touch(outside));
        QString name = outside;
        // The file exists, but only the name part is kept and looked for in the nine folders, none
        // of which holds it.
        QVERIFY(FindDataFile(name).isEmpty());
        QCOMPARE(name, QStringLiteral("kjv.mdb"));
    }

    void emptyAndMissingNames()
    {
        TestEnv env;
        QString empty;
        QVERIFY(FindDataFile(empty).isEmpty());
        // Nothing follows the last backslash, so the name part is empty and the result is the same
        // as for an empty name.
        QString trailing = QStringLiteral("c:\\bibles\\");
        QVERIFY(FindDataFile(trailing).isEmpty());
        QVERIFY(FindDataFile(QStringLiteral("nowhere.mdb")).isEmpty());
        // a folder of that name is not a file
        QDir().mkpath(env.cRoot() + "/bibles/folder.mdb");
        QVERIFY(FindDataFile(QStringLiteral("folder.mdb")).isEmpty());
    }

    void namesCompareWithoutRegardToCase()
    {
        TestEnv env;
        QVERIFY(touch(env.cRoot() + "/vorn/KJV.MDB"));
        // The path comes back in the spelling on disk, not in the one asked for.
        QCOMPARE(FindDataFile(QStringLiteral("kjv.mdb")), env.cRoot() + "/vorn/KJV.MDB");
        // an exact name in an earlier folder still wins
        QVERIFY(touch(env.cRoot() + "/bible/kjv.mdb"));
        // Neither file is spelt "Kjv.Mdb", so the folder order decides: /bible is third in the
        // list and /vorn sixth.
        QCOMPARE(FindDataFile(QStringLiteral("Kjv.Mdb")), env.cRoot() + "/bible/kjv.mdb");
    }

    void canOpenFile()
    {
        TestEnv env;
        const QString file = env.cRoot() + "/bibles/kjv.mdb";
        QVERIFY(touch(file));
        QVERIFY(CanOpenFile(file));
        QVERIFY(CanOpenFile(QStringLiteral("c:\\bibles\\kjv.mdb")));   // an old-style path is mapped
        QVERIFY(!CanOpenFile(env.cRoot() + "/bibles"));
        QVERIFY(!CanOpenFile(env.cRoot() + "/bibles/"));
        QVERIFY(!CanOpenFile(env.cRoot() + "/bibles/missing.mdb"));
        QVERIFY(!CanOpenFile(QString()));
        // Root may read a file whatever its permission bits say, so the check would fail when the
        // tests run as root.
        if (::geteuid() != 0) {
            QFile::setPermissions(file, QFileDevice::Permissions());
            QVERIFY(!CanOpenFile(file));
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }

    void missingKjvEndsTheProgram()
    {
        TestEnv env;
        // Answers are queued before the call and used in the order the boxes appear: OK for the
        // error, No for the offer of the homepage. The No is why no shell call is expected.
        env.messages().answer(vbOK);
        env.messages().answer(vbNo);
        QVERIFY(!FindInstalledBibles());
        const auto& boxes = env.messages().boxes();
        QCOMPARE(int(boxes.size()), 2);
        QCOMPARE(boxes[0].prompt,
                 QStringLiteral("Error Can't find the kjv.mdb.  This is part of the standard install, simply "
                                "reinstall the software from the CD or from ")
                     + BuildInfo::makerSite());
        QCOMPARE(boxes[0].icon(), int(vbCritical));
        QCOMPARE(boxes[0].buttons(), int(vbOKOnly));
        QVERIFY(boxes[1].prompt.startsWith(QStringLiteral("Would you like to visit our homepage ")));
        QVERIFY(env.shellCalls().empty());
    }

    void sizeFloor_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("listed");
        // kMinimumBibleFileSize itself still counts as big enough; the limit is tested one byte to
        // either side.
        QTest::newRow("one byte short") << qint64(5349999) << false;
        QTest::newRow("exactly the floor") << qint64(5350000) << true;
        QTest::newRow("above") << qint64(5350001) << true;
        QTest::newRow("small") << qint64(8192) << false;
    }
    void sizeFloor()
    {
        QFETCH(qint64, size);
        QFETCH(bool, listed);
        QCOMPARE(isBibleSizedFile(size), listed);
        TestEnv env;
        const QString folder = env.cRoot() + "/bibles";
        QVERIFY(!makeBible(folder, "kjv.mdb", "kjv.mdb").isEmpty());
        const QString other = makeBible(folder, "asv.mdb", "asv.mdb", size);
        QVERIFY(!other.isEmpty());
        QCOMPARE(QFileInfo(other).size(), size);
        QVERIFY(FindInstalledBibles());
        // Slots follow the order of the file names, so asv.mdb comes before kjv.mdb and takes slot
        // 0 when it is large enough.
        QCOMPARE(listedFileNames(), (listed ? QStringList{"asv.mdb", "kjv.mdb"} : QStringList{"kjv.mdb"}));
        if (listed) {
            QCOMPARE(gBibleTranslations[0], QStringLiteral("Translation asv.mdb"));
            QCOMPARE(gBibleURLs[0], QStringLiteral("http://example.org/asv.mdb"));
        }
    }

    void fileNameNeedsThreeCharacters()
    {
        TestEnv env;
        const QString folder = env.cRoot() + "/bibles";
        QVERIFY(!makeBible(folder, "kjv.mdb", "kjv.mdb").isEmpty());
        // The length that counts is that of the FileName stored in tblInfo, not of the name on
        // disk: "ab" is refused, "abc" is taken.
        QVERIFY(!makeBible(folder, "a.mdb", "ab").isEmpty());
        QVERIFY(!makeBible(folder, "b.mdb", "abc").isEmpty());
        const QString nullName = makeBible(folder, "c.mdb", "x");
        QVERIFY(BibleFixture::exec(nullName, {"update tblInfo set FileName = null"}));
        // The update may change the file's size, so it is set again; otherwise the size check
        // could reject the file before its null name is looked at.
        QVERIFY(BibleFixture::resize(nullName, kMinimumBibleFileSize));
        QVERIFY(FindInstalledBibles());
        QCOMPARE(listedFileNames(), (QStringList{"abc", "kjv.mdb"}));
        // Of the four files only b.mdb and kjv.mdb are listed, in slots 0 and 1. Rejected files
        // leave no gap.
        QVERIFY(gBibleFileNames[2].isEmpty());
    }

    void foreignFilesArePassedOver()
    {
        TestEnv env;
        const QString folder = env.cRoot() + "/bibles";
        QVERIFY(!makeBible(folder, "kjv.mdb", "kjv.mdb").isEmpty());
        // not a database at all, of exactly the floor's size
        {
            QFile f(folder + "/a.mdb");
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(kMinimumBibleFileSize));
        }
        // a reference database without tblInfo
        BibleFixture::Options noInfo;
        noInfo.withInfo = false;
        QVERIFY(!BibleFixture::create(folder + "/b.mdb", {{1, 1, 1}}, noInfo).isEmpty());
        QVERIFY(BibleFixture::resize(folder + "/b.mdb", kMinimumBibleFileSize));
        // tblInfo without rows
        const QString empty = makeBible(folder, "c.mdb", "ccc");
        QVERIFY(BibleFixture::exec(empty, {"delete from tblInfo"}));
        QVERIFY(BibleFixture::resize(empty, kMinimumBibleFileSize));
        // a Bible-sized database that isn't named *.mdb
        QVERIFY(!makeBible(folder, "d.db", "ddd").isEmpty());
        // the Bibles after them
        QVERIFY(!makeBible(folder, "e.mdb", "eee").isEmpty());
        // The extension is matched without regard to case, and so is the order: by character codes
        // "F.MDB" would come before "e.mdb".
        QVERIFY(!makeBible(folder, "F.MDB", "fff").isEmpty());
        // a Bible in another data folder is not scanned
        QVERIFY(!makeBible(env.cRoot() + "/vorn", "g.mdb", "ggg").isEmpty());

        QVERIFY(FindInstalledBibles());
        QCOMPARE(listedFileNames(), (QStringList{"eee", "fff", "kjv.mdb"}));
        // Unusable files are skipped silently, without a message box.
        QVERIFY(env.messages().boxes().empty());
    }

    void thirtyTwoSlots()
    {
        TestEnv env;
        const QString folder = env.cRoot() + "/bibles";
        QStringList expected;
        for (int i = 0; i < 33; ++i) {
            // Two digits with a leading zero keep the name order equal to the number order;
            // without it b10 would come before b2.
            const QString name = QStringLiteral("b%1.mdb").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(!makeBible(folder, name, name).isEmpty());
            if (i < 32) expected << name;
        }
        QVERIFY(!makeBible(folder, "kjv.mdb", "kjv.mdb").isEmpty());   // listed last, so left out
        // 34 files compete for 32 slots: b00 to b31 are listed, b32 and kjv.mdb are not. The scan
        // still succeeds, so kjv.mdb has to exist but need not have a slot.
        QVERIFY(FindInstalledBibles());
        QStringList names;
        for (int i = 0; i < kBibleSlots; ++i) names << gBibleFileNames[i];
        QCOMPARE(names, expected);
    }

    void slotsAreClearedBeforeTheScan()
    {
        TestEnv env;
        // Every slot gets a leftover translation, because listedFileNames would run on into slot 1
        // if the scan cleared only what it fills.
        for (int i = 0; i < kBibleSlots; ++i) gBibleTranslations[i] = gBibleFileNames[i] = QStringLiteral("stale");
        QVERIFY(!makeBible(env.cRoot() + "/bibles", "kjv.mdb", "kjv.mdb").isEmpty());
        QVERIFY(FindInstalledBibles());
        QCOMPARE(listedFileNames(), QStringList{"kjv.mdb"});
        QVERIFY(gBibleFileNames[1].isEmpty() && gBibleURLs[31].isEmpty());
    }
};

QTEST_MAIN(tst_DataFiles)
#include "tst_DataFiles.moc"
