// The main window on the real King James Version that the data builder
// installs (skipped where it is not installed): the start of a new user and
// the moves across the ends of books and of the Bible.
#include "MainWindowFixture.h"
#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/ActiveToolBar.h"
#include "platform/KeyedSplitter.h"
#include "platform/RichTextBox.h"
#include "platform/SettingsStore.h"
#include "platform/Tool.h"
#include "reader/frmMain.h"

#include <QtTest>

namespace {
// A place in the Bible as three numbers. The defaulted comparison lets one QCOMPARE check book,
// chapter and verse together.
struct Verse {
    int book = 0, chapter = 0, verse = 0;
    bool operator==(const Verse& o) const = default;
};
// Reads the place from the shared gDatabase record instead of the page text, so a move is checked
// on the record itself. Text that is no number turns into 0, which matches no expected place.
Verse position() { return {gDatabase->book().toInt(), gDatabase->chapter().toInt(), gDatabase->Verse().toInt()}; }

// Verses on the page: one paragraph each.
int versesShown(const frmMain* m)
{
    int n = 0;
    // Paragraphs of the pane end in a bare '\r'. An empty piece, such as split() gives after a
    // closing '\r', is not counted.
    for (const QString& line : m->rtfMain->Text().split(QLatin1Char('\r')))
        if (!line.trimmed().isEmpty()) ++n;
    return n;
}
}  // namespace

class tst_MainWindowKjv : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fx;

    // Gives null when the Bible cannot be installed, and leaves the skip to the caller, because
    // QSKIP returns from just the function it stands in. The notices are marked before the start,
    // since moves() compares the whole list of prompts and one more would fail it.
    frmMain* startKjv()
    {
        if (!fx->installRealKjv()) return nullptr;
        fx->markNoticesSeen();
        return fx->start();
    }

private slots:
    // Qt Test runs init() and cleanup() around each data row too, so every move starts from a
    // fresh fixture.
    void init() { fx = std::make_unique<MainWindowFixture>(); }
    void cleanup() { fx.reset(); }

    void newUser()
    {
        frmMain* m = startKjv();
        if (!m) QSKIP("the real kjv.mdb is not installed (run scripts/build-data.sh)");
        QVERIFY(m->windowState() & Qt::WindowMaximized);
        QVERIFY(m->windowTitle().startsWith(QStringLiteral("Scrivela ")));
        QCOMPARE(m->windowTitle(), QStringLiteral("Scrivela ") + gBibleTranslations[0]);
        // An empty translation name would satisfy the title comparison above, so it is ruled out
        // here.
        QVERIFY(!gBibleTranslations[0].isEmpty());
        QCOMPARE(position(), (Verse{1, 1, 1}));
        // Genesis 1 has 31 verses: the whole first chapter is shown.
        QCOMPARE(versesShown(m), 31);
        QVERIFY(m->rtfMain->Text().contains(QStringLiteral("In the beginning God created the heaven and the earth.")));
        QCOMPARE(gShowNotes, 2);
        QCOMPARE(m->splitter->count(), 3);
        QVERIFY(m->rtfNote->isVisible());
        QCOMPARE(m->toolbar->Tools(QStringLiteral("ID_OpenBible"))->listIndex(), 0);
    }

    void moves_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("toBook");
        QTest::addColumn<int>("toChapter");
        QTest::addColumn<int>("toVerse");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        const QString end = QStringLiteral("You are at the end of the Bible.");
        // Rows of chapter moves start at verse 0 and expect the full length of the chapter
        // reached, here the 22 verses of Exodus 1.
        QTest::newRow("Genesis 50 next chapter") << 1 << 50 << 0 << "ID_NextChapter" << 2 << 1 << 1 << 22 << "";
        QTest::newRow("Exodus 1 previous chapter") << 2 << 1 << 0 << "ID_PreviousChapter" << 1 << 50 << 1 << 26 << "";
        // Two paragraphs, 22:20 and 22:21: the page stops where the Bible ends, short of its 100
        // further verses.
        QTest::newRow("Revelation 22:19 next verse") << 66 << 22 << 19 << "ID_NextVerse" << 66 << 22 << 20 << 2 << "";
        QTest::newRow("Revelation 22:20 next verse") << 66 << 22 << 20 << "ID_NextVerse" << 66 << 22 << 20 << 2 << end;
        QTest::newRow("Revelation 22 next chapter") << 66 << 22 << 0 << "ID_NextChapter" << 66 << 22 << 1 << 21 << end;
        // The verse itself and the 100 after it make 101.
        QTest::newRow("John 3:16 previous verse") << 43 << 3 << 16 << "ID_PreviousVerse" << 43 << 3 << 15 << 101 << "";
        // Psalm 119 has 176 verses, more than the 101 of a verse page, so this shows that a
        // chapter move is not cut at gVersesPerPage.
        QTest::newRow("Psalm 118 next chapter") << 19 << 118 << 0 << "ID_NextChapter" << 19 << 119 << 1 << 176 << "";
    }
    void moves()
    {
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        QFETCH(QString, tool);
        QFETCH(int, toBook);
        QFETCH(int, toChapter);
        QFETCH(int, toVerse);
        QFETCH(int, count);
        QFETCH(QString, message);
        frmMain* m = startKjv();
        if (!m) QSKIP("the real kjv.mdb is not installed (run scripts/build-data.sh)");
        // The counts of the verse rows rest on this setting.
        QCOMPARE(int(gVersesPerPage), 100);
        // RunToolCommand() is given no place, so the starting point has to be set first, through
        // the gDatabase passed here.
        m->rtfMain->setTextRTF(gBibleVerses->GetVerse(1, *gDatabase, book, chapter, verse, gVersesPerPage));
        m->RunToolCommand(tool);
        QCOMPARE(fx->env().messages().prompts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(position(), (Verse{toBook, toChapter, toVerse}));
        QCOMPARE(versesShown(m), count);
    }
};

QTEST_MAIN(tst_MainWindowKjv)
#include "tst_MainWindowKjv.moc"
