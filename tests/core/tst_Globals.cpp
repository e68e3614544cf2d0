/*
 * Checks what InitializeGlobals leaves in the global variables: display settings read from the
 * store or set to defaults, new database and verse objects, and the fixed tables of books, add-ons
 * and apocrypha. Most tests save settings or spoil globals first, call InitializeGlobals and then
 * compare. The globals outlive a test, so a test can't count on their values before that call. The
 * last test covers the sink that receives the status text.
 */
#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/services/BuildInfo.h"
#include "platform/services/SettingsStore.h"
#include "support/TestEnv.h"

#include <QtTest>
#include <numeric>

namespace {
// Every display setting holds the default of its table.
void checkDefaults()
{
    // A failed QCOMPARE returns only from this function, not from the test that called it, so
    // callers that go on ask currentTestFailed() afterwards.
    QCOMPARE(gShowNotes, 2);
    QCOMPARE(gFontName, QStringLiteral("Times New Roman"));
    QCOMPARE(gFontSize, 11);
    QCOMPARE(gFontColorNumber, 1);
    QCOMPARE(gFontHighlightColorNumber, qint16(3));
    QCOMPARE(gShowHighLight, true);
    QCOMPARE(gDisplayIndent, 1);
    QCOMPARE(gDisplayChapterVerse, QStringLiteral("1"));
    QCOMPARE(gVersesPerPage, qint16(100));
    QCOMPARE(gShowAllReference, false);
    QCOMPARE(gFontColorLong, 10485760);
}
}  // namespace

class tst_Globals : public QObject {
    Q_OBJECT
private slots:
    void emptyStoreGivesDefaults()
    {
        TestEnv env;
        // These three are set away from their defaults (2, "Times New Roman" and true), so the
        // check can't pass on values that were there already.
        gShowNotes = 99;
        gFontName.clear();
        gShowHighLight = false;
        InitializeGlobals();
        checkDefaults();
        if (QTest::currentTestFailed()) return;
        QCOMPARE(gFindSettings.Direction, qint16(0));
        QCOMPARE(gFindSettings.SearchWhat, qint16(2));
        for (const QString& h : gFindSettings.History) QVERIFY(h.isEmpty());
        QVERIFY(gStrongsSearchText.isEmpty());
    }

    void objectsAreCreatedAfresh()
    {
        TestEnv env;
        InitializeGlobals();
        QVERIFY(gDatabase);
        QVERIFY(gBibleVerses);
        QVERIFY(gDatabase->Path().isEmpty());
        // A database object that has opened nothing has an empty path and already stands at its
        // end.
        QVERIFY(gDatabase->Eof());
        gBibleVerses->NotesRTF = QStringLiteral("old");
        InitializeGlobals();
        // The second call replaces the object, so text kept in the old one is gone. A pointer
        // saved from before the call must not be used after it.
        QVERIFY(gBibleVerses->NotesRTF.isEmpty());
    }

    void storedValuesAreRead()
    {
        TestEnv env;
        // keys in another case than the one read: the store ignores case
        SaveSetting("options", "ShowNotes", "1");
        SaveSetting("options", "fontname", "Arial");
        SaveSetting("options", "FONTSIZE", "14");
        SaveSetting("options", "FontColorNumber", "4");
        SaveSetting("options", "FontHighlightColorNumber", "7");
        SaveSetting("options", "ShowHighLight", "False");
        SaveSetting("options", "DisplayIndent", "0");
        // This setting is kept as text and taken as it stands, whatever it says.
        SaveSetting("options", "DisplayChapterVerse", "whatever");
        SaveSetting("options", "VersesPerPage", "25");
        SaveSetting("options", "ShowAllReference", "True");
        SaveSetting("options", "FontColorLong", "255");
        InitializeGlobals();
        // Each stored value differs from its default, for example 1 against 2 here, so a setting
        // that was not read would show.
        QCOMPARE(gShowNotes, 1);
        QCOMPARE(gFontName, QStringLiteral("Arial"));
        QCOMPARE(gFontSize, 14);
        QCOMPARE(gFontColorNumber, 4);
        QCOMPARE(gFontHighlightColorNumber, qint16(7));
        QCOMPARE(gShowHighLight, false);
        QCOMPARE(gDisplayIndent, 0);
        QCOMPARE(gDisplayChapterVerse, QStringLiteral("whatever"));
        QCOMPARE(gVersesPerPage, qint16(25));
        QCOMPARE(gShowAllReference, true);
        QCOMPARE(gFontColorLong, 255);
    }

    void unreadableValueTakesDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("shownotes text") << "shownotes" << "two";
        QTest::newRow("FontSize empty") << "FontSize" << "";
        QTest::newRow("FontColorNumber text") << "FontColorNumber" << "red";
        // 40000 doesn't fit the qint16 variable, whose largest value is 32767. It gives the
        // default 3, not a wrapped number.
        QTest::newRow("highlight colour beyond 16 bits") << "FontHighlightColorNumber" << "40000";
        QTest::newRow("ShowHighLight yes") << "ShowHighLight" << "yes";
        QTest::newRow("DisplayIndent text") << "DisplayIndent" << "on";
        QTest::newRow("VersesPerPage text") << "VersesPerPage" << "many";
        // Only True and False were seen to count for the switches above; "1" leaves the default
        // false and is not taken as true.
        QTest::newRow("ShowAllReference number") << "ShowAllReference" << "1";
        QTest::newRow("FontColorLong text") << "FontColorLong" << "blue";
        // The largest 32-bit value is 2147483647, so this number takes the default too.
        QTest::newRow("FontColorLong beyond 32 bits") << "FontColorLong" << "99999999999";
    }
    void unreadableValueTakesDefault()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        TestEnv env;
        SaveSetting("options", key, stored);
        InitializeGlobals();
        // One key is stored per row, so this also shows that a bad value leaves the other settings
        // at their defaults.
        checkDefaults();
        if (QTest::currentTestFailed()) return;
        // the tables are filled regardless
        QCOMPARE(gBookNames[19], QStringLiteral("Psalm"));
        QCOMPARE(gAddOnNames[18], QStringLiteral("Spurgeon's M/E Reader"));
    }

    void numbersWithBlanksAndDecimals()
    {
        TestEnv env;
        SaveSetting("options", "FontSize", " 12 ");
        SaveSetting("options", "VersesPerPage", "50.0");
        InitializeGlobals();
        // Blanks around a number are ignored, and "50.0" is read as the whole number 50.
        QCOMPARE(gFontSize, 12);
        QCOMPARE(gVersesPerPage, qint16(50));
    }

    void bookTables()
    {
        TestEnv env;
        InitializeGlobals();
        // Books are numbered from 1 and the end of the range is left out, so +1 to +40 sums books
        // 1 to 39. The next sum runs to book 66, and 1189 - 929 leaves 260 chapters for the New
        // Testament.
        QCOMPARE(std::accumulate(gChapterCounts + 1, gChapterCounts + 40, 0), 929);
        QCOMPARE(std::accumulate(gChapterCounts + 1, gChapterCounts + 67, 0), 1189);
        QCOMPARE(gBookNames[1], QStringLiteral("Genesis"));
        QCOMPARE(gBookNames[9], QStringLiteral("Samuel I"));
        QCOMPARE(gBookNames[19], QStringLiteral("Psalm"));
        QCOMPARE(gChapterCounts[19], 150);
        QCOMPARE(gBookNames[22], QStringLiteral("Song of Solomon"));
        QCOMPARE(gBookNames[40], QStringLiteral("Matthew"));
        QCOMPARE(gBookNames[64], QStringLiteral("John III"));
        QCOMPARE(gBookNames[66], QStringLiteral("Revelation"));
        QCOMPARE(gChapterCounts[66], 22);
        for (int b = 1; b <= 66; ++b) {
            QVERIFY2(!gBookNames[b].isEmpty(), qPrintable(QString::number(b)));
            QVERIFY(gChapterCounts[b] >= 1);
        }
    }

    void addOnCatalogue()
    {
        TestEnv env;
        InitializeGlobals();
        const QString base = BuildInfo::makerSite() + QStringLiteral("/scrivela/plugins/");
        int rows = 0;
        while (rows < kAddOnSlots && !gAddOnNames[rows].isEmpty()) ++rows;
        // The catalogue ends at the first empty name: rows 0 to 18 are filled and slot 19 is
        // empty.
        QCOMPARE(rows, 19);
        QVERIFY(gAddOnURLs[19].isEmpty());
        QCOMPARE(gAddOnNames[0], QStringLiteral("ASB - American Standard Bible"));
        QCOMPARE(gAddOnURLs[0], base + QStringLiteral("nasb.htm"));
        QCOMPARE(gAddOnURLs[1], base + QStringLiteral("rsv.htm"));
        QCOMPARE(gAddOnNames[7], QString::fromUtf8("Espa\xc3\xb1ol - (Spanish Modern)"));
        // The literal is split because "a" is a hexadecimal digit and would be read as part of the
        // \xa7 escape. The row above needs no split, since "o" is not one.
        QCOMPARE(gAddOnNames[8], QString::fromUtf8("Fran\xc3\xa7" "ais (French LSG)"));
        QCOMPARE(gAddOnURLs[14], base + QStringLiteral("concordance.htm"));
        QCOMPARE(gAddOnURLs[15], base + QStringLiteral("morneven.htm"));
        // Entries 15 and 18 share one page, so an address doesn't identify an add-on.
        QCOMPARE(gAddOnURLs[18], base + QStringLiteral("morneven.htm"));
    }

    void apocryphaTables()
    {
        TestEnv env;
        InitializeGlobals();
        QCOMPARE(gApocryphaShortNames[2], QStringLiteral("II Esdras "));
        // The blank at the end belongs to the stored text; code that joins or compares these names
        // has to allow for it.
        QVERIFY(gApocryphaShortNames[2].endsWith(QLatin1Char(' ')));
        QCOMPARE(gApocryphaTitles[3], QStringLiteral("The Greek Additions to Esther"));
        // Chapter limits are held as text, and the first one need not be 1: here the range is 10
        // to 16.
        QCOMPARE(gApocryphaFirstChapter[3], QStringLiteral("10"));
        QCOMPARE(gApocryphaLastChapter[3], QStringLiteral("16"));
        QCOMPARE(gApocryphaFirstChapter[11], QStringLiteral("6"));
        QCOMPARE(gApocryphaLastChapter[9], QStringLiteral("51"));
        QCOMPARE(gApocryphaShortNames[15], QStringLiteral("Bel"));
        // As with the Bible books, numbering starts at 1 and slot 0 stays empty.
        QVERIFY(gApocryphaTitles[0].isEmpty());
        for (int b = 1; b <= 15; ++b) QVERIFY(!gApocryphaTitles[b].isEmpty());
    }

    void statusText()
    {
        SetMainStatusText(QStringLiteral("nobody listens"));   // no sink: nothing happens
        QStringList seen;
        // The sink holds a reference to the local list, so it must be replaced before this test
        // returns.
        gMainStatusSink = [&](const QString& t) { seen << t; };
        SetMainStatusText(QStringLiteral("Status: Ready"));
        QCOMPARE(seen, QStringList{QStringLiteral("Status: Ready")});
        gMainStatusSink = [](const QString&) { throw std::runtime_error("no status bar"); };
        SetMainStatusText(QStringLiteral("ignored"));   // a failing sink is ignored
        // The sink is a global and would stay set for code that runs later.
        gMainStatusSink = nullptr;
    }
};

QTEST_MAIN(tst_Globals)
#include "tst_Globals.moc"
