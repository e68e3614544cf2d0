// The start-up sequence, driven with a stand-in for the reader's windows
// that records what the sequence asks of them.
#include "WholeBibleFixture.h"
#include "core/Globals.h"
#include "core/Main.h"
#include "core/StartupWindows.h"
#include "core/objDatabase.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Twips.h"
#include "support/TestEnv.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {
// Stands in for the real windows and keeps what Main() asks of them. Most methods add a word to
// calls, which gives the order, and store their arguments, which gives the values. The starting
// values can't come from a normal call, so an untouched field shows that its method was not
// called.
class RecordingWindows : public StartupWindows {
public:
    QStringList calls;
    QString caption = QStringLiteral("<design>");
    QString verseRtf, noteRtf;
    QStringList bibleList;
    int selected = -1;
    double versePane = -1, treePane = -1;
    QStringList checked;
    double left = -1, top = -1, width = -1, height = -1;
    bool maximised = false;
    // Fixed pane sizes in twips, so that expected results can be worked out: 0.8 of the height is
    // 4800.
    static constexpr double kSplitterHeight = 6000;
    static constexpr double kSplitterWidth = 6000;

    void showSplash() override { calls << QStringLiteral("showSplash"); }
    void unloadSplash() override { calls << QStringLiteral("unloadSplash"); }
    void createMainWindow() override { calls << QStringLiteral("createMainWindow"); }
    void maximiseMainWindow() override
    {
        calls << QStringLiteral("maximise");
        maximised = true;
    }
    void placeMainWindow(double l, double t, double w, double h) override
    {
        calls << QStringLiteral("place");
        left = l, top = t, width = w, height = h;
    }
    void setMainCaption(const QString& c) override
    {
        calls << QStringLiteral("caption");
        caption = c;
    }
    void setVerseRTF(const QString& rtf) override
    {
        calls << QStringLiteral("verse");
        verseRtf = rtf;
    }
    void setNoteRTF(const QString& rtf) override
    {
        calls << QStringLiteral("note");
        noteRtf = rtf;
    }
    void showMainWindow() override { calls << QStringLiteral("show"); }
    void toggleToolbar() override { calls << QStringLiteral("toggleToolbar"); }
    void clearBibleList() override
    {
        calls << QStringLiteral("clearList");
        bibleList.clear();
    }
    // Adds nothing to calls, so the expected sequence doesn't depend on the number of Bibles.
    void addBibleToList(int position, const QString& name) override
    {
        // Bibles must arrive in order and without gaps: the third one has position 2 when two are
        // in the list. On a mismatch the macro returns before the name is added.
        QCOMPARE_EQ(position, int(bibleList.size()));
        bibleList << name;
    }
    void selectBibleInList(int position) override
    {
        calls << QStringLiteral("select");
        // A position outside the list selects nothing, which is kept as -1.
        selected = position >= 0 && position < bibleList.size() ? position : -1;
    }
    double splitterHeight() const override { return kSplitterHeight; }
    double splitterWidth() const override { return kSplitterWidth; }
    void setVersePaneHeight(double twips) override
    {
        calls << QStringLiteral("versePane");
        versePane = twips;
    }
    void setTreePaneWidth(double twips) override
    {
        calls << QStringLiteral("treePane");
        treePane = twips;
    }
    // Kept apart from calls, like the Bible list, so the order of the ticks against the other
    // steps is not tested.
    void checkTool(const QString& key) override { checked << key; }
};
}  // namespace

class tst_Main : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init() can build a new environment and cleanup() can end it around
    // every test and every data row.
    std::unique_ptr<TestEnv> env;
    RecordingWindows windows;
    QString biblesFolder() const { return env->cRoot() + QStringLiteral("/bibles"); }
    // Writes kjv.mdb and count - 1 others named b01.mdb, b02.mdb and so on. These sort before
    // "kjv", so the KJV gets slot count - 1: with 4 Bibles, b01 to b03 have slots 0 to 2 and the
    // KJV slot 3.
    void installBibles(int count)
    {
        // "kjv.mdb" sorts after "a..." names, so slot 0 is not always the KJV.
        QVERIFY(WholeBibleFixture::write(biblesFolder() + QStringLiteral("/kjv.mdb"), QStringLiteral("kjv.mdb"),
                                    QStringLiteral("KJV - King James Version"), 1, WholeBibleFixture::landmarks()));
        for (int i = 1; i < count; ++i) {
            const QString name = QStringLiteral("b%1.mdb").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(WholeBibleFixture::write(biblesFolder() + QLatin1Char('/') + name, name,
                                        QStringLiteral("Bible %1").arg(i), 1));
        }
    }
    void set(const char* section, const char* key, const QString& value)
    {
        SaveSetting(QLatin1String(section), QLatin1String(key), value);
    }

private slots:
    void init()
    {
        // The environment comes first, so that a test stores its settings and Bibles in a fresh
        // one.
        env = std::make_unique<TestEnv>();
        // Resets the recorder in place; calls and values from the row before would otherwise be
        // compared again.
        windows = RecordingWindows();
        StartupWindows::install(&windows);
    }
    void cleanup()
    {
        // Takes the recorder out before the environment goes, so no pointer to it stays installed
        // between tests.
        StartupWindows::install(nullptr);
        env.reset();
    }

    void emptySettingsStartMaximisedOnGenesis1()
    {
        installBibles(2);
        Main();
        QVERIFY(!MainEndedProgram());
        QVERIFY(!gStartingUp);
        const QStringList expected = {"showSplash", "createMainWindow", "unloadSplash", "maximise", "caption",
                                      "verse",      "note",             "show",         "toggleToolbar",
                                      "clearList",  "select",           "versePane",    "treePane"};
        // The whole sequence is compared, so an added, missing or moved step fails. Caption, verse
        // and note are set before the window is shown; the toolbar, list and panes follow after
        // it.
        QCOMPARE(windows.calls, expected);
        // Slot 0 is the first Bible file listed: "b01.mdb".
        QCOMPARE(windows.caption, QStringLiteral("Scrivela Bible 1"));
        QCOMPARE(windows.bibleList, QStringList({"Bible 1", "KJV - King James Version"}));
        QCOMPARE(windows.selected, 0);
        // The page holds chapter 1 alone: verse 1:1 is there, verse 2:1 is not.
        QVERIFY(windows.verseRtf.contains(QStringLiteral("Book1 1:1 text")));
        QVERIFY(!windows.verseRtf.contains(QStringLiteral("Book1 2:1")));
        QVERIFY(windows.noteRtf.startsWith(QStringLiteral("{\\rtf1")));  // notes mode 2
        // After the page has been built the database stands on the first verse of the chapter, not
        // at the end of what was read.
        QCOMPARE(gDatabase->book().toInt(), 1);
        QCOMPARE(gDatabase->chapter().toInt(), 1);
        QCOMPARE(gDatabase->Verse().toInt(), 1);
        // With nothing saved the verse pane gets 0.8 * 6000 = 4800 and the tree pane 2000.
        QCOMPARE(windows.versePane, 0.8 * RecordingWindows::kSplitterHeight);
        QCOMPARE(windows.treePane, 2000.0);
        QCOMPARE(windows.checked, QStringList({"ID_ViewNotesinPreviewPane"}));
    }

    void placement_data()
    {
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("maximised");
        // A null string stands for a setting that is not stored at all; placement() then skips the
        // save. The start is maximised in that case.
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("yes") << "yes" << true;
        // Only the exact lower-case word maximises; the comparison regards case.
        QTest::newRow("Yes is not yes") << "Yes" << false;
        QTest::newRow("no") << "no" << false;
    }
    void placement()
    {
        QFETCH(QString, max);
        QFETCH(bool, maximised);
        installBibles(1);
        if (!max.isNull()) set("max", "max", max);
        set("Settings", "MainLeft", QStringLiteral("1500"));
        set("Settings", "MainTop", QStringLiteral("300"));
        set("Settings", "MainWidth", QStringLiteral("9000"));
        Main();
        QCOMPARE(windows.maximised, maximised);
        // The saved position counts only when the window is not maximised.
        if (!maximised) {
            QCOMPARE(windows.left, 1500.0);
            QCOMPARE(windows.top, 300.0);
            QCOMPARE(windows.width, 9000.0);
            // No saved height: 0.9 of the screen's.
            const double screenHeight = Twips::fromPixels(QGuiApplication::primaryScreen()->size().height());
            // The screen height is converted from pixels to twips, so the comparison allows a
            // difference of less than one twip.
            QVERIFY(qAbs(windows.height - 0.9 * screenHeight) < 1.0);
        }
    }

    void startupBible_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("path");
        QTest::newRow("2") << "2" << "Scrivela Bible 3" << 2 << "b03.mdb";
        // Text that doesn't begin with a number counts as 0, so it opens the Bible in slot 0 and
        // not the KJV.
        QTest::newRow("text") << "abc" << "Scrivela Bible 1" << 0 << "b01.mdb";
        QTest::newRow("3 = the KJV") << "3" << "Scrivela KJV - King James Version" << 3 << "kjv.mdb";
        // An empty slot (that Bible was removed), or a number outside the
        // list: "kjv.mdb" opens instead, named in the caption and selected.
        QTest::newRow("removed") << "5" << "Scrivela KJV - King James Version" << 3 << "kjv.mdb";
        QTest::newRow("99") << "99" << "Scrivela KJV - King James Version" << 3 << "kjv.mdb";
        QTest::newRow("-1") << "-1" << "Scrivela KJV - King James Version" << 3 << "kjv.mdb";
        // Far beyond the range of an int, so the number has to be checked before it is used as an
        // index.
        QTest::newRow("1e300") << "1e300" << "Scrivela KJV - King James Version" << 3 << "kjv.mdb";
    }
    void startupBible()
    {
        QFETCH(QString, stored);
        QFETCH(QString, caption);
        QFETCH(int, selected);
        QFETCH(QString, path);
        // Four Bibles fill slots 0 to 3. Stored number 5 is therefore a valid slot with nothing in
        // it, while 99 and -1 lie outside the array.
        installBibles(4);
        set("Startupdatabase", "database", stored);
        Main();
        QVERIFY(!MainEndedProgram());
        QCOMPARE(windows.caption, caption);
        QCOMPARE(windows.selected, selected);
        // The file that was opened is checked as well, since caption and selection could name one
        // Bible while another is open.
        QCOMPARE(QFileInfo(gDatabase->Path()).fileName(), path);
        // The window is shown whatever the index said.
        QVERIFY(windows.calls.contains(QStringLiteral("show")));
        if (path.isEmpty()) QVERIFY(!windows.verseRtf.contains(QStringLiteral("Book")));
    }

    void startupChapter_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("shownBook");
        QTest::addColumn<int>("shownChapter");
        // Numbers below 1 are raised to 1, for the book and the chapter alike.
        QTest::newRow("0 and -3") << "0" << "-3" << 1 << 1;
        QTest::newRow("garbage") << "Genesis" << "x" << 1 << 1;
        QTest::newRow("John 3") << "43" << "3" << 43 << 3;
        // Only the number at the start is read: "43abc" gives 43, and the blank before the 3 is
        // skipped.
        QTest::newRow("number first") << "43abc" << " 3" << 43 << 3;
    }
    void startupChapter()
    {
        QFETCH(QString, book);
        QFETCH(QString, chapter);
        QFETCH(int, shownBook);
        QFETCH(int, shownChapter);
        installBibles(1);
        set("StartupBook", "database", book);
        set("StartupChapter", "database", chapter);
        Main();
        // Checks both the place of the database and the page, since the page could hold another
        // chapter. For John 3 the text looked for is "Book43 3:1 text".
        QCOMPARE(gDatabase->book().toInt(), shownBook);
        QCOMPARE(gDatabase->chapter().toInt(), shownChapter);
        QCOMPARE(gDatabase->Verse().toInt(), 1);
        QVERIFY(windows.verseRtf.contains(QStringLiteral("Book%1 %2:1 text").arg(shownBook).arg(shownChapter)));
    }

    void missingChapterShowsEmptyPage()
    {
        installBibles(1);
        set("StartupBook", "database", QStringLiteral("99"));
        Main();
        QVERIFY(windows.calls.contains(QStringLiteral("verse")));
        // Book 99 is not moved to a valid one as 0 is. The page is still set and the window shown,
        // but with no verse text.
        QVERIFY(!windows.verseRtf.contains(QStringLiteral("Book")));
        QVERIFY(windows.calls.contains(QStringLiteral("show")));
    }

    void notesLayout_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("versePane");
        QTest::addColumn<QString>("tool");
        // Modes 1 and 3 make the verse pane 100 twips higher than the splitter, 6100, and so leave
        // no room for the note pane. The saved 4321 counts in mode 2 only.
        QTest::newRow("1") << "1" << RecordingWindows::kSplitterHeight + 100 << "ID_ViewNoteswithVerses";
        QTest::newRow("2 saved") << "2" << 4321.0 << "ID_ViewNotesinPreviewPane";
        QTest::newRow("3") << "3" << RecordingWindows::kSplitterHeight + 100 << "ID_ViewNotesOff";
        // An unknown mode sets no pane height and ticks no tool, so the recorder keeps its -1.
        QTest::newRow("7") << "7" << -1.0 << "";
    }
    void notesLayout()
    {
        QFETCH(QString, mode);
        QFETCH(double, versePane);
        QFETCH(QString, tool);
        installBibles(1);
        set("options", "ShowNotes", mode);
        set("options", "splittertop", QStringLiteral("4321"));
        set("options", "splitterwidth", QStringLiteral("2500"));
        Main();
        QCOMPARE(windows.versePane, versePane);
        QCOMPARE(windows.checked, tool.isEmpty() ? QStringList() : QStringList{tool});
        // The saved width of the tree pane holds in every mode.
        QCOMPARE(windows.treePane, 2500.0);
    }

    // Pane sizes that leave a pane no usable size take the defaults.
    void paneSizes_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("width");
        QTest::addColumn<double>("versePane");
        QTest::addColumn<double>("treePane");
        // The default height, 4800, expected wherever the saved one can't be used.
        const double top = 0.8 * RecordingWindows::kSplitterHeight;
        QTest::newRow("usable") << "4321" << "2500" << 4321.0 << 2500.0;
        QTest::newRow("text") << "abc" << "abc" << top << 2000.0;
        QTest::newRow("too small") << "299" << "10" << top << 2000.0;
        // 300 is the lowest size taken; 299 in the row above already gives the default.
        QTest::newRow("smallest") << "300" << "300" << 300.0 << 300.0;
        // Each size is just beyond what the splitter offers or well past it: 6001 against a height
        // of 6000, 9001 against a width of 6000.
        QTest::newRow("larger than the window") << "6001" << "9001" << top << 2000.0;
        QTest::newRow("negative") << "-500" << "-1" << top << 2000.0;
        QTest::newRow("huge") << "1e300" << "1e300" << top << 2000.0;
    }
    void paneSizes()
    {
        QFETCH(QString, top);
        QFETCH(QString, width);
        QFETCH(double, versePane);
        QFETCH(double, treePane);
        installBibles(1);
        set("options", "ShowNotes", QStringLiteral("2"));
        set("options", "splittertop", top);
        set("options", "splitterwidth", width);
        Main();
        // Both sizes are checked in one run, and each falls back to its own default.
        QCOMPARE(windows.versePane, versePane);
        QCOMPARE(windows.treePane, treePane);
    }

    void atMost31BiblesListed()
    {
        // b01 to b31 take slots 0 to 30 and the KJV takes slot 31, the last of the 32.
        installBibles(32);
        set("Startupdatabase", "database", QStringLiteral("31"));
        Main();
        // The list takes one entry fewer than there are slots. The Bible in slot 31 can be opened
        // from the setting, but it has no entry to select.
        QCOMPARE(windows.bibleList.size(), 31);
        QCOMPARE(windows.caption, QStringLiteral("Scrivela KJV - King James Version"));  // slot 31
        QCOMPARE(windows.selected, -1);  // not in the list
    }

    void withoutKjvTheProgramEnds()
    {
        // A valid Bible is installed, yet the start ends: it is kjv.mdb by name that is required,
        // not just some Bible.
        QVERIFY(WholeBibleFixture::write(biblesFolder() + QStringLiteral("/other.mdb"), QStringLiteral("other.mdb"),
                                    QStringLiteral("Other"), 1));
        // Both answers must be queued before Main() runs, in the order of the two boxes.
        env->messages().answer(vbOK);
        env->messages().answer(vbNo);  // declines the home-page offer
        Main();
        QVERIFY(MainEndedProgram());
        // The splash is taken down again and the main window is never created.
        QCOMPARE(windows.calls, QStringList({"showSplash", "unloadSplash"}));
        const QStringList prompts = env->messages().prompts();
        QCOMPARE(prompts.size(), 2);
        QVERIFY(prompts[0].startsWith(QStringLiteral("Error Can't find the kjv.mdb.  This is part of the standard install")));
        QCOMPARE(env->messages().boxes()[0].icon(), int(vbCritical));
        QVERIFY(prompts[1].startsWith(QStringLiteral("Would you like to visit our homepage ")));
        QVERIFY(env->shellCalls().empty());  // "No" to the offer
    }
};

// Creates the application object before the tests run; placement() needs it to ask for the primary
// screen.
QTEST_MAIN(tst_Main)
#include "tst_Main.moc"
