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
// Answers the start-up sequence without showing anything. Most requests add a word to calls, and
// their values are kept in fields that start at -1, empty or "<design>", so a test can tell "never
// asked for" from a real value. addBibleToList and checkTool fill only their own lists, which
// keeps the expected order of calls independent of the number of Bibles.
class RecordingWindows : public StartupWindows {
public:
    QStringList calls;
    // A caption the sequence itself does not produce; it is still there at the end when no Bible
    // could be opened.
    QString caption = QStringLiteral("<design>");
    QString verseRtf, noteRtf;
    QStringList bibleList;
    int selected = -1;
    // In twips, like the values passed in. The row "7" of notesLayout relies on -1 to show that
    // the verse pane was left alone.
    double versePane = -1, treePane = -1;
    QStringList checked;
    double left = -1, top = -1, width = -1, height = -1;
    bool maximised = false;
    // Fixed sizes give the tests fixed defaults: 0.8 of this height is 4800.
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
    void addBibleToList(int position, const QString& name) override
    {
        // Positions must come as 0, 1, 2 without gaps, counted from the last clearBibleList. On a
        // mismatch the macro marks the test as failed and returns, so the name is not added.
        QCOMPARE_EQ(position, int(bibleList.size()));
        bibleList << name;
    }
    void selectBibleInList(int position) override
    {
        calls << QStringLiteral("select");
        // A position outside the list selects nothing. The check uses the list as filled so far,
        // so the names have to be added before the selection is made.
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
    void checkTool(const QString& key) override { checked << key; }
    void showBibleChooser() override { calls << QStringLiteral("chooser"); }
    void showAddOns() override { calls << QStringLiteral("addOns"); }
};

// "kjv.mdb" as a copy or a disk can leave it.
enum class Damage { ZeroBytes, Truncated, RandomBytes, CutShortButLarge };
// Damages a finished file in place and returns false when a file operation fails. Truncated and
// CutShortButLarge work on the existing SQLite header, so the Bible must have been written before;
// the other two replace the whole content.
bool damage(const QString& path, Damage how)
{
    QFile f(path);
    if (how == Damage::Truncated) {
        // Cut to a quarter of its database pages (the file is grown
        // sparsely beyond them).
        if (!f.open(QIODevice::ReadOnly)) return false;
        // The first 100 bytes are the SQLite header. The file is closed again before the cut,
        // because a handle opened only for reading can't change the size.
        const QByteArray header = f.read(100);
        f.close();
        if (header.size() < 100) return false;
        // Reads a big-endian number, as SQLite stores them: the bytes 10 00 (hex) give 4096. The
        // cast to quint8 keeps bytes from 80 (hex) up from turning negative and spoiling the sum.
        auto number = [&](int at, int size) {
            qint64 v = 0;
            for (int i = 0; i < size; ++i) v = (v << 8) | quint8(header[at + i]);
            return v;
        };
        // Page size (at 16) times page count (at 28), divided by 4: 100 pages of 4096 bytes leave
        // 102400 bytes. A quarter of the file's own size could fall in the added zeros and leave
        // all pages whole.
        return f.resize(number(16, 2) * number(28, 4) / 4);
    }
    if (how == Damage::CutShortButLarge) {
        // Still of a Bible's size, but its header counts more pages than
        // the file holds: its end was lost.
        if (!f.open(QIODevice::ReadWrite)) return false;
        // 16384 pages, which make 8 MiB even at 512 bytes, the smallest page SQLite allows. The
        // damage shows only while the file is shorter than the pages it claims.
        const qint64 pages = 8 * 1024 * 1024 / 512;
        // Big-endian again: 16384 is written as 00 00 40 00 (hex).
        const char count[4] = {char(pages >> 24), char(pages >> 16), char(pages >> 8), char(pages)};
        return f.seek(28) && f.write(count, 4) == 4;
    }
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Opening with Truncate has already emptied the file.
    if (how == Damage::ZeroBytes) return true;
    QByteArray bytes(6 * 1024 * 1024, Qt::Uninitialized);
    // A fixed seed gives the same "random" bytes in each run, so a failure can be repeated. Each
    // step wraps at 32 bits and its top byte is used; the first one is 111.
    quint32 seed = 99;
    for (char& c : bytes) c = char((seed = seed * 1103515245u + 12345u) >> 24);
    return f.write(bytes) == bytes.size();
}
}  // namespace

// Each test installs Bibles, saves settings, calls Main() and then looks at what windows,
// gDatabase and the message boxes of env recorded. Bibles, settings and prepared answers have to
// be in place before Main(), because it uses them while it runs.
class tst_Main : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env;
    // One object for all tests, since its address is installed; init() clears it by assigning a
    // new value.
    RecordingWindows windows;
    QString biblesFolder() const { return env->cRoot() + QStringLiteral("/bibles"); }
    // Writes the KJV and count - 1 others with one verse per chapter. With 4, the slots in file
    // order are b01 (0), b02 (1), b03 (2) and kjv (3), and many expected values below rest on
    // that. A QVERIFY that fails here ends only this helper; the calling test goes on but counts
    // as failed.
    void installBibles(int count)
    {
        // "kjv.mdb" sorts after "a..." names, so slot 0 is not always the KJV.
        QVERIFY(WholeBibleFixture::write(biblesFolder() + QStringLiteral("/kjv.mdb"), QStringLiteral("kjv.mdb"),
                                    QStringLiteral("KJV - King James Version"), 1, WholeBibleFixture::landmarks()));
        for (int i = 1; i < count; ++i) {
            // Padded to two digits, so that the order by name is also the order by number:
            // "b02.mdb" comes before "b10.mdb".
            const QString name = QStringLiteral("b%1.mdb").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(WholeBibleFixture::write(biblesFolder() + QLatin1Char('/') + name, name,
                                        QStringLiteral("Bible %1").arg(i), 1));
        }
    }
    // Section first, then key. The start-up Bible, book and chapter each have a section of their
    // own with the same key "database".
    void set(const char* section, const char* key, const QString& value)
    {
        SaveSetting(QLatin1String(section), QLatin1String(key), value);
    }

private slots:
    void init()
    {
        // A new environment for each test; emptySettingsStartMaximisedOnGenesis1 saves nothing and
        // counts on finding nothing saved.
        env = std::make_unique<TestEnv>();
        windows = RecordingWindows();
        // Must come before Main(), which reaches the windows only through the installed object.
        StartupWindows::install(&windows);
    }
    void cleanup()
    {
        StartupWindows::install(nullptr);
        env.reset();
    }

    void emptySettingsStartMaximisedOnGenesis1()
    {
        installBibles(2);
        Main();
        QVERIFY(!MainEndedProgram());
        QVERIFY(!gStartingUp);
        // The splash goes once the main window exists, the text is in place before the window is
        // shown, and the list and panes follow after it. The Bible names and the checked tool do
        // not appear here; they are compared below.
        const QStringList expected = {"showSplash", "createMainWindow", "unloadSplash", "maximise", "caption",
                                      "verse",      "note",             "show",         "toggleToolbar",
                                      "clearList",  "select",           "versePane",    "treePane"};
        QCOMPARE(windows.calls, expected);
        // Slot 0 is the first Bible file listed: "b01.mdb".
        QCOMPARE(windows.caption, QStringLiteral("Scrivela Bible 1"));
        QCOMPARE(windows.bibleList, QStringList({"Bible 1", "KJV - King James Version"}));
        QCOMPARE(windows.selected, 0);
        QVERIFY(windows.verseRtf.contains(QStringLiteral("Book1 1:1 text")));
        // This Bible has one verse per chapter, so text that ran past the end of chapter 1 would
        // show 2:1 at once.
        QVERIFY(!windows.verseRtf.contains(QStringLiteral("Book1 2:1")));
        QVERIFY(windows.noteRtf.startsWith(QStringLiteral("{\\rtf1")));  // notes mode 2
        QCOMPARE(gDatabase->book().toInt(), 1);
        QCOMPARE(gDatabase->chapter().toInt(), 1);
        QCOMPARE(gDatabase->Verse().toInt(), 1);
        // With nothing saved the verse pane takes 0.8 of 6000, which is 4800 twips, while the tree
        // pane takes a fixed 2000.
        QCOMPARE(windows.versePane, 0.8 * RecordingWindows::kSplitterHeight);
        QCOMPARE(windows.treePane, 2000.0);
        QCOMPARE(windows.checked, QStringList({"ID_ViewNotesinPreviewPane"}));
    }

    void placement_data()
    {
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("yes") << "yes" << true;
        // The comparison is case-sensitive: only "yes" itself, or no setting at all, maximises the
        // window.
        QTest::newRow("Yes is not yes") << "Yes" << false;
        QTest::newRow("no") << "no" << false;
    }
    void placement()
    {
        QFETCH(QString, max);
        QFETCH(bool, maximised);
        installBibles(1);
        // The row "absent" holds a null string, for which the setting is not written at all; that
        // differs from saving an empty text.
        if (!max.isNull()) set("max", "max", max);
        set("Settings", "MainLeft", QStringLiteral("1500"));
        set("Settings", "MainTop", QStringLiteral("300"));
        set("Settings", "MainWidth", QStringLiteral("9000"));
        Main();
        QCOMPARE(windows.maximised, maximised);
        if (!maximised) {
            QCOMPARE(windows.left, 1500.0);
            QCOMPARE(windows.top, 300.0);
            QCOMPARE(windows.width, 9000.0);
            // No saved height: 0.9 of the screen's.
            const double screenHeight = Twips::fromPixels(QGuiApplication::primaryScreen()->size().height());
            QVERIFY(qAbs(windows.height - 0.9 * screenHeight) < 1.0);
        }
    }

    void startupBible_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("path");
        // The stored number counts slots from 0, so "2" is the third file, "b03.mdb".
        QTest::newRow("2") << "2" << "Scrivela Bible 3" << 2 << "b03.mdb";
        // Text without a number counts as 0 and opens the first slot; it is not treated as a
        // number outside the list.
        QTest::newRow("text") << "abc" << "Scrivela Bible 1" << 0 << "b01.mdb";
        QTest::newRow("3 = the KJV") << "3" << "Scrivela KJV - King James Version" << 3 << "kjv.mdb";
        // An empty slot (that Bible was removed), or a number outside the
        // list: "kjv.mdb" opens instead, named in the caption and selected.
        QTest::newRow("removed") << "5" << "Scrivela KJV - King James Version" << 3 << "kjv.mdb";
        QTest::newRow("99") << "99" << "Scrivela KJV - King James Version" << 3 << "kjv.mdb";
        QTest::newRow("-1") << "-1" << "Scrivela KJV - King James Version" << 3 << "kjv.mdb";
        // Far beyond the range of an int, so it must be turned away like 99 and not converted to
        // some slot by overflow.
        QTest::newRow("1e300") << "1e300" << "Scrivela KJV - King James Version" << 3 << "kjv.mdb";
    }
    void startupBible()
    {
        QFETCH(QString, stored);
        QFETCH(QString, caption);
        QFETCH(int, selected);
        QFETCH(QString, path);
        installBibles(4);
        set("Startupdatabase", "database", stored);
        Main();
        QVERIFY(!MainEndedProgram());
        // Caption, selection and open file are checked together, because a fallback that changed
        // only one of them would show the text of one Bible under the name of another.
        QCOMPARE(windows.caption, caption);
        QCOMPARE(windows.selected, selected);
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
        // Numbers below 1 are brought up to 1.
        QTest::newRow("0 and -3") << "0" << "-3" << 1 << 1;
        QTest::newRow("garbage") << "Genesis" << "x" << 1 << 1;
        QTest::newRow("John 3") << "43" << "3" << 43 << 3;
        // A number at the start of the text counts, with leading blanks passed over and the rest
        // ignored: "43abc" is 43 and " 3" is 3. "Genesis" has none and ends at 1.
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
        QCOMPARE(gDatabase->book().toInt(), shownBook);
        QCOMPARE(gDatabase->chapter().toInt(), shownChapter);
        QCOMPARE(gDatabase->Verse().toInt(), 1);
        QVERIFY(windows.verseRtf.contains(QStringLiteral("Book%1 %2:1 text").arg(shownBook).arg(shownChapter)));
    }

    // Book 99 is not brought into range as 0 is. The page is still set, without verses, and the
    // window still comes up.
    void missingChapterShowsEmptyPage()
    {
        installBibles(1);
        set("StartupBook", "database", QStringLiteral("99"));
        Main();
        QVERIFY(windows.calls.contains(QStringLiteral("verse")));
        QVERIFY(!windows.verseRtf.contains(QStringLiteral("Book")));
        QVERIFY(windows.calls.contains(QStringLiteral("show")));
    }

    void notesLayout_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("versePane");
        QTest::addColumn<QString>("tool");
        // Modes 1 and 3 set the verse pane to 6100, which is 100 more than the splitter's height,
        // so the saved 4321 is not used.
        QTest::newRow("1") << "1" << RecordingWindows::kSplitterHeight + 100 << "ID_ViewNoteswithVerses";
        QTest::newRow("2 saved") << "2" << 4321.0 << "ID_ViewNotesinPreviewPane";
        QTest::newRow("3") << "3" << RecordingWindows::kSplitterHeight + 100 << "ID_ViewNotesOff";
        // An unknown mode leaves the verse pane untouched and checks no tool.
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
        // An empty tool stands for no key at all, not for a list holding one empty key.
        QCOMPARE(windows.checked, tool.isEmpty() ? QStringList() : QStringList{tool});
        // The tree pane takes its saved width whatever the notes mode is.
        QCOMPARE(windows.treePane, 2500.0);
    }

    // Pane sizes that leave a pane no usable size take the defaults.
    void paneSizes_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("width");
        QTest::addColumn<double>("versePane");
        QTest::addColumn<double>("treePane");
        // 4800, the value expected wherever the saved height is refused.
        const double top = 0.8 * RecordingWindows::kSplitterHeight;
        QTest::newRow("usable") << "4321" << "2500" << 4321.0 << 2500.0;
        QTest::newRow("text") << "abc" << "abc" << top << 2000.0;
        // One below the limit for the height; the next row shows that 300 is still taken, for the
        // height as well as for the width.
        QTest::newRow("too small") << "299" << "10" << top << 2000.0;
        QTest::newRow("smallest") << "300" << "300" << 300.0 << 300.0;
        // 6001 is one more than the splitter's height of 6000.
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
        QCOMPARE(windows.versePane, versePane);
        QCOMPARE(windows.treePane, treePane);
    }

    void atMost31BiblesListed()
    {
        // b01 to b31 fill slots 0 to 30, so the KJV lands in slot 31. It can still be opened by
        // its number although the list stops at 31 names.
        installBibles(32);
        set("Startupdatabase", "database", QStringLiteral("31"));
        Main();
        QCOMPARE(windows.bibleList.size(), 31);
        QCOMPARE(windows.caption, QStringLiteral("Scrivela KJV - King James Version"));  // slot 31
        QCOMPARE(windows.selected, -1);  // not in the list
    }

    // A start-up Bible that can't be read is named, and the first listed
    // Bible that can be read is shown instead, also named.
    void unreadableStartupBibleIsNamed_data()
    {
        // The enum travels as an int, which QFETCH can read without registering a type; the test
        // casts it back.
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("path");
        const struct {
            const char* name;
            Damage how;
        } damages[] = {{"zero bytes", Damage::ZeroBytes},
                       {"truncated", Damage::Truncated},
                       {"random bytes", Damage::RandomBytes},
                       {"cut short but large", Damage::CutShortButLarge}};
        for (const auto& d : damages) {
            // The KJV, passed over, is no longer listed; "1" names the
            // second of the other Bibles, "3" (once the KJV) none.
            QTest::addRow("%s, index listed", d.name) << int(d.how) << "1" << "Bible 2" << "b02.mdb";
            // Slot 3 was the KJV. With it gone the others hold slots 0 to 2, so the number names
            // none and the first of them opens.
            QTest::addRow("%s, index not listed", d.name) << int(d.how) << "3" << "Bible 1" << "b01.mdb";
        }
    }
    void unreadableStartupBibleIsNamed()
    {
        QFETCH(int, damage);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, path);
        installBibles(4);
        // The :: reaches the function past the local variable of the same name that QFETCH
        // declares.
        QVERIFY(::damage(biblesFolder() + QStringLiteral("/kjv.mdb"), Damage(damage)));
        set("Startupdatabase", "database", stored);
        Main();
        QVERIFY(!MainEndedProgram());
        QCOMPARE(QFileInfo(gDatabase->Path()).fileName(), path);
        QCOMPARE(windows.caption, QStringLiteral("Scrivela ") + shown);
        QCOMPARE(windows.bibleList, QStringList({"Bible 1", "Bible 2", "Bible 3"}));
        // value() gives an empty text for -1, so a missing selection fails the comparison and does
        // not read outside the list.
        QCOMPARE(windows.bibleList.value(windows.selected), shown);
        QVERIFY(windows.verseRtf.contains(QStringLiteral("Book1 1:1 text")));
        // One box, once the window is up: the file that failed, why, and
        // the Bible shown instead.
        const QStringList prompts = env->messages().prompts();
        // Also guards prompts[0] below, since a failing QCOMPARE returns.
        QCOMPARE(prompts.size(), 1);
        // The reason in the middle depends on the damage, so only the start and the end of the
        // text are compared.
        QVERIFY2(prompts[0].startsWith(QStringLiteral("The Bible \"kjv.mdb\" could not be opened.\n\n")),
                 qPrintable(prompts[0]));
        QVERIFY2(prompts[0].endsWith(QStringLiteral("\"%1\" (%2) is shown instead.").arg(shown, path)),
                 qPrintable(prompts[0]));
        QCOMPARE(env->messages().boxes()[0].icon(), int(vbExclamation));
        // Both windows are offered only when no Bible is left to show.
        QVERIFY(!windows.calls.contains(QStringLiteral("chooser")));
        QVERIFY(!windows.calls.contains(QStringLiteral("addOns")));
    }

    // With no Bible that can be read: one box naming the file, and the
    // offer of the Bible chooser (Yes) and the add-ons window (No).
    void noReadableBibleOffersTheChooserAndTheAddOns_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("opened");
        // Yes stands for the chooser, No for the add-ons window and Cancel for neither.
        QTest::newRow("zero bytes, chooser") << int(Damage::ZeroBytes) << int(vbYes) << "chooser";
        QTest::newRow("truncated, add-ons") << int(Damage::Truncated) << int(vbNo) << "addOns";
        QTest::newRow("random bytes, neither") << int(Damage::RandomBytes) << int(vbCancel) << "";
    }
    void noReadableBibleOffersTheChooserAndTheAddOns()
    {
        QFETCH(int, damage);
        QFETCH(int, answer);
        QFETCH(QString, opened);
        // The KJV is the only Bible here, so damaging it leaves nothing to fall back on.
        installBibles(1);
        QVERIFY(::damage(biblesFolder() + QStringLiteral("/kjv.mdb"), Damage(damage)));
        // Prepared beforehand, because the box is put up and answered while Main() runs.
        env->messages().answer(answer);
        Main();
        QVERIFY(!MainEndedProgram());
        QVERIFY(gDatabase->Path().isEmpty());
        // Still the starting value: no caption was set.
        QCOMPARE(windows.caption, QStringLiteral("<design>"));
        QCOMPARE(windows.selected, -1);
        QVERIFY(!windows.verseRtf.contains(QStringLiteral("Book")));
        const QStringList prompts = env->messages().prompts();
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts[0].startsWith(QStringLiteral("The Bible \"kjv.mdb\" could not be opened.\n\n")),
                 qPrintable(prompts[0]));
        QVERIFY(prompts[0].contains(QStringLiteral("no Bible is open")));
        QCOMPARE(env->messages().boxes()[0].buttons(), int(vbYesNoCancel));
        // Offered after the window is shown; the chosen one opens, nothing else.
        QVERIFY(windows.calls.indexOf(QStringLiteral("show")) >= 0);
        QCOMPARE(windows.calls.contains(QStringLiteral("chooser")), opened == QLatin1String("chooser"));
        QCOMPARE(windows.calls.contains(QStringLiteral("addOns")), opened == QLatin1String("addOns"));
        // The opened window must be the last request, which also proves that it came after "show".
        // The Cancel row opens nothing and has no such entry to compare.
        if (!opened.isEmpty()) QCOMPARE(windows.calls.last(), opened);
    }

    // A readable Bible under another name does not help: without a "kjv.mdb" the program ends. A
    // damaged one, as in the tests above, does not end it.
    void withoutKjvTheProgramEnds()
    {
        QVERIFY(WholeBibleFixture::write(biblesFolder() + QStringLiteral("/other.mdb"), QStringLiteral("other.mdb"),
                                    QStringLiteral("Other"), 1));
        // Two boxes come up, so two answers are prepared in that order: OK for the error, then No
        // for the offer.
        env->messages().answer(vbOK);
        env->messages().answer(vbNo);  // declines the home-page offer
        Main();
        QVERIFY(MainEndedProgram());
        // The end comes before createMainWindow, and the splash is still taken down. Main()
        // returns to the test, so the ending is read from MainEndedProgram().
        QCOMPARE(windows.calls, QStringList({"showSplash", "unloadSplash"}));
        const QStringList prompts = env->messages().prompts();
        QCOMPARE(prompts.size(), 2);
        QVERIFY(prompts[0].startsWith(QStringLiteral("Error Can't find the kjv.mdb.  This is part of the standard install")));
        QCOMPARE(env->messages().boxes()[0].icon(), int(vbCritical));
        QVERIFY(prompts[1].startsWith(QStringLiteral("Would you like to visit our homepage ")));
        QVERIFY(env->shellCalls().empty());  // "No" to the offer
    }
};

// placement() reads the primary screen, so the tests need the GUI application object that this
// macro creates.
QTEST_MAIN(tst_Main)
#include "tst_Main.moc"
