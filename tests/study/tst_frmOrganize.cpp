// The organizer driven as a user drives it, on the real KJV (the fixture
// Bible when the data builder hasn't made it) and a fresh utils.mdb:
// opening and its failures, the book tree, drag and drop with real drag
// events, renaming, deleting, Go To, Exit, placement and layout, and a
// drop that survives the program being killed.
#include "DbQuery.h"
#include "OrganizerFixture.h"
#include "support/ReadOnlyFile.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/ListView.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TreeView.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/AppPaths.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Twips.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "study/VerseDrag.h"
#include "study/frmOrganize.h"
#include "study/frmOrganizeAdGroup.h"

#include <QApplication>
#include <QDrag>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {
// The registry key of the organizer. The tests ask WindowRegistry with it whether a window is
// still registered as open after a refused opening or after Go To.
const QString kToolId = QStringLiteral("ID_Bookmark/TopicOrganizer");
// These three texts are compared with what the window shows, so a change of its wording has to be
// made here too.
const QString kUnableToOpen = QStringLiteral(
    "Unable to open utils.mdb, which is needed for this tool and is part of the standard install. "
    "Please re-install the software.");
const QString kDropOnGroup = QStringLiteral(
    "You need to drop the item on a group. If there are no groups to add, then press the ADD GROUP button.");
const QString kSelectVerse = QStringLiteral("Please select a verse to jump to first.");

// The reader's place as three numbers, so that one comparison covers book, chapter and verse
// together.
struct Position {
    int book = 0, chapter = 0, verse = 0;
    // QCOMPARE needs an equality operator for a type of its own; the defaulted one compares the
    // three numbers in turn.
    bool operator==(const Position&) const = default;
};
// Reads the global gDatabase, which is the reader's place and not the organizer's list. Tests call
// it after listing or dropping verses to see that the reader was not moved.
Position position()
{
    return {gDatabase->book().toInt(), gDatabase->chapter().toInt(), gDatabase->Verse().toInt()};
}

// A file that can't be opened gives an empty array. For a missing utils.mdb the bytes before and
// after are then both empty, and the comparison fails if an attempt to open the organizer creates
// a file with something in it.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The group tree as "group: bookmark, bookmark" lines.
QStringList groupTree(const frmOrganize* w)
{
    // The lines follow the order of the tree, so comparing them checks the order of groups and
    // bookmarks as well as their texts.
    QStringList out;
    for (int i = 0; i < w->treeOrganize->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* g = w->treeOrganize->topLevelItem(i);
        QStringList children;
        for (int c = 0; c < g->childCount(); ++c) children << g->child(c)->text(0);
        // A group without bookmarks gives "Faith: " with the space at its end, because joining no
        // children adds nothing. Expected strings have to keep that space.
        out << g->text(0) + QStringLiteral(": ") + children.join(QStringLiteral(", "));
    }
    return out;
}

QPoint nodePoint(const frmOrganize* w, const QString& key)
{
    QTreeWidgetItem* node = w->treeOrganize->node(key);
    // An unknown key gives the point 0,0, which is a real place in the viewport and no error mark,
    // so pass a key that exists.
    if (!node) return {};
    // The scrolling has to come first, because visualItemRect answers in viewport coordinates for
    // the present scroll position. It also opens closed parents, which a bookmark in a collapsed
    // group needs to have a place on screen at all.
    w->treeOrganize->scrollToItem(node);
    return w->treeOrganize->visualItemRect(node).center();
}

// What the platform's drag does while the drag is on: the drag events on
// the group tree's viewport at `at`, ending in a drop there. The target
// shown while the drag hovers is kept.
struct DragResult {
    // Stays false when the window never started a drag; the other fields then keep their defaults
    // too.
    bool started = false;
    bool enterAccepted = false;
    // The key of the group or bookmark marked as target between the move and the drop; empty when
    // there is none under the pointer.
    QString highlighted;
    // The ignore action stands both for no drag and for a drop that was not accepted. A copy
    // action tells that the tree took the drop, not that the file saved it.
    Qt::DropAction action = Qt::IgnoreAction;
};

// Presses the left button on a list item, moves the mouse with it held
// (which starts the window's drag) and lets the drag drop at `at`.
DragResult dragListItem(frmOrganize* w, int row, const QPoint& at)
{
    DragResult result;
    QTreeWidgetItem* item = w->lstOrganize->itemAt(row);
    // Without an item at that row nothing is pressed, and the caller sees a result that was not
    // started.
    if (!item) return result;
    w->lstOrganize->scrollToItem(item);
    QWidget* list = w->lstOrganize->viewport();
    const QRect rect = w->lstOrganize->visualItemRect(item);
    const QPoint from(rect.left() + 10, rect.center().y());  // on the reference
    // The runner is handed the window's own QDrag, so the events below carry the mime data the
    // window made and not data invented by the test. It holds references to locals of this
    // function and so must be taken away again before the function returns.
    VerseDrag::setRunner([&](QDrag* drag) {
        result.started = true;
        QWidget* tree = w->treeOrganize->viewport();
        // Enter, move and drop go out in the order Qt uses. They are sent to the viewport, because
        // an item view gets its drag events there.
        QDragEnterEvent enter(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree, &enter);
        result.enterAccepted = enter.isAccepted();
        QDragMoveEvent move(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree, &move);
        // Read now, while the drag hovers: a finished drop clears the marked target.
        result.highlighted = w->DropHighlightKey();
        // Sent even when the enter event was refused, so the drop handler itself is put to the
        // test.
        QDropEvent drop(QPointF(at), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree, &drop);
        // A drop event starts out with its proposed copy action, so the action alone would report
        // a copy for a refused drop. The accepted flag has to be asked first.
        result.action = drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
        return result.action;
    });
    QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, from);
    // Goes past the drag distance, so that a list waiting for it does start: with a distance of 10
    // pixels the pointer moves 14.
    const QPoint away = from + QPoint(QApplication::startDragDistance() + 4, 0);
    // A move has no button of its own but names the left one as held. The same event with no
    // button held must start no drag, which dropOffAGroupOrFromElsewhereAddsNothing checks.
    QMouseEvent move(QEvent::MouseMove, QPointF(away), list->mapToGlobal(QPointF(away)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // sendEvent returns after the handlers are done, so the whole drag with its drop is over
    // before the release below.
    QApplication::sendEvent(list, &move);
    QTest::mouseRelease(list, Qt::LeftButton, Qt::NoModifier, away);
    // The runner refers to result, w and at, which end with this call; a later drag must not run
    // into it.
    VerseDrag::setRunner({});
    return result;
}

// Compares the whole reference in the first column, so "John 3:1" does not match "John 3:16".
// Gives -1 for a verse that is not listed, which callers check before they drag.
int rowOf(const frmOrganize* w, const QString& reference)
{
    for (int i = 0; i < w->lstOrganize->itemCount(); ++i)
        if (w->lstOrganize->itemAt(i)->text(0) == reference) return i;
    return -1;
}

// Shows a chapter in the main window as its book tree does.
void showChapterInMain(frmMain* m, int book, int chapter)
{
    // Builds a key such as "43:3" and calls the handler directly. Where the organizer's first list
    // matters, call this before opening the organizer, which lists the main window's verses as it
    // opens.
    m->tree_NodeClick(QString::number(book) + QLatin1Char(':') + QString::number(chapter));
}
}  // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. The tests build a fixture of
// their own, except the last, which starts this program again as a child and lets that child build
// one.
class tst_frmOrganize : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsPanesAndTheUsersGroups();
    void failingFileGivesItsMessageAndNoWindow_data();
    void failingFileGivesItsMessageAndNoWindow();
    void bookTreeListsChaptersWithoutMovingTheReader();
    void droppingAVerseOnAGroupOrBookmarkAddsItThere_data();
    void droppingAVerseOnAGroupOrBookmarkAddsItThere();
    void twoDropsGiveTwoBookmarks();
    void dropOffAGroupOrFromElsewhereAddsNothing();
    void dropWhileAnotherProgramWritesSaysSo();
    void aRefusedDropLeavesTheTreeAsStored_data();
    void aRefusedDropLeavesTheTreeAsStored();
    void renamingByLabelEdit();
    void renamingKeepsTextsExactly_data();
    void renamingKeepsTextsExactly();
    void deletingBookmarksAndGroups();
    void goToWithoutABookmarkStays_data();
    void goToWithoutABookmarkStays();
    void goToShowsTheVerseAndCloses_data();
    void goToShowsTheVerseAndCloses();
    void addGroupWindow();
    void exitClosesTheFindWindowToo();
    void placementAndLayout();
    void resizingKeepsThePanesAndExitInLine();
    void closingTheMainWindowClosesTheOrganizer();
    void aDropSurvivesTheProgramBeingKilled();
};

// The rows go into the file before the program starts, because the tree is checked as it stands
// right after opening. The main window is put on Psalm 23 first, so the list can be told from the
// default chapter.
void tst_frmOrganize::opensWithItsPanesAndTheUsersGroups()
{
    OrganizerFixture f;
    QVERIFY(f.makeUtils());
    const qint64 faith = f.addGroupRow(QStringLiteral("Faith"));
    const qint64 hope = f.addGroupRow(QStringLiteral("Hope"));
    f.addBookmarkRow(faith, QStringLiteral("John 3:16 For God so loved"), 43, 3, 16);
    f.addBookmarkRow(hope, QStringLiteral("Romans 8:24 For we are saved by hope"), 45, 8, 24);
    // No group has the number 999 here, so this row must be passed over without a node or a
    // message.
    f.addBookmarkRow(999, QStringLiteral("Orphan 1:1 of a group long gone"), 1, 1, 1);
    frmMain* m = f.start();
    QVERIFY(m);
    showChapterInMain(m, 19, 23);
    frmOrganize* w = f.open();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(f.messages().prompts().isEmpty());

    QCOMPARE(w->windowTitle(), QStringLiteral("Bookmark and Topic Organizer - Just Drag and Drop!"));
    QCOMPARE(w->status->panelText(1), QStringLiteral("Drag and Drop to Organzie."));
    const QList<std::pair<QPushButton*, QString>> buttons = {{w->cmdGo, "&Go To"},       {w->cmdAdd, "&Add Group"},
                                                             {w->cmdEdit, "&Edit"},      {w->cmdDelete, "&Delete"},
                                                             {w->cmdExit, "&Exit"}};
    // Looking a button up by its own object name must lead back to the same button, which would
    // fail for one of two buttons sharing a name.
    for (const auto& [b, caption] : buttons) {
        QCOMPARE(b->text(), caption);
        QCOMPARE(w->findChild<QPushButton*>(b->objectName()), b);
    }
    QCOMPARE(w->splitter->count(), 3);
    QCOMPARE(w->splitter->pane(0)->control(), w->treeSelect);
    QCOMPARE(w->splitter->pane(1)->control(), w->lstOrganize);
    QCOMPARE(w->splitter->pane(2)->control(), w->treeOrganize);
    // The count is the same for the real KJV and the fixture Bible, unlike the verse counts
    // further down, which depend on which one is in use.
    QCOMPARE(w->treeSelect->count(), 1257);

    // The groups with their bookmarks; the orphan is not shown.
    QCOMPARE(groupTree(w), QStringList({"Faith: John 3:16 For God so loved", "Hope: Romans 8:24 For we are saved by hope"}));
    // Two groups and one bookmark in each make 4 nodes; the orphan would make it 5 wherever it was
    // put.
    QCOMPARE(w->treeOrganize->count(), 4);
    // Keys and pictures: a group "GreenClosed" ("GreenOpen" selected), a bookmark "Chapter".
    const QString faithKey = QString::number(faith) + "R";
    QTreeWidgetItem* faithNode = w->treeOrganize->node(faithKey);
    QVERIFY(faithNode);
    const QString bookmarkKey = w->treeOrganize->key(faithNode->child(0));
    // A bookmark's key is its bookmarkID with "C", a group's its number with "R". The letters keep
    // a group 1 ("1R") and a bookmark 1 ("1C") apart in the one tree.
    QCOMPARE(bookmarkKey, QString::number(f.number("select bookmarkID from tblBookmarks where book = 43")) + "C");
    // Copies of one QIcon share their cache key, so equal keys mean that the node shows the very
    // picture of the image list and not just a similar one.
    const auto picture = [w](const QString& key) { return w->treeOrganize->node(key)->icon(0).cacheKey(); };
    QCOMPARE(picture(faithKey), w->imlTree->icon("GreenClosed").cacheKey());
    QCOMPARE(picture(bookmarkKey), w->imlTree->icon("Chapter").cacheKey());
    // Selecting alone must change the picture; the group is not opened here.
    w->treeOrganize->selectNode(faithKey);
    QCOMPARE(picture(faithKey), w->imlTree->icon("GreenOpen").cacheKey());

    // The list holds the main window's verses: "ID" + "x", the reference,
    // the text, then book, chapter and verse (not shown).
    QCOMPARE(w->lstOrganize->itemCount(), f.realKjv() ? 6 : 3);
    QTreeWidgetItem* first = w->lstOrganize->itemAt(0);
    QCOMPARE(first->text(0), QStringLiteral("Psalm 23:1"));
    QCOMPARE(ListView::subItem(first, 1), f.verseText(19, 23, 1));
    // The three numbers are kept as texts in hidden columns, so the comparison is with strings.
    QCOMPARE(QStringList({ListView::subItem(first, 2), ListView::subItem(first, 3), ListView::subItem(first, 4)}),
             QStringList({"19", "23", "1"}));
    // Works for the first row because the reader stands on Psalm 23:1, the verse of that row, so
    // the current ID of gDatabase is that verse's ID.
    QCOMPARE(ListView::itemKey(first), gDatabase->ID().toString() + "x");
    QCOMPARE(w->lstOrganize->headerItem()->text(0), QStringLiteral("Verse"));
    QCOMPARE(w->lstOrganize->headerItem()->text(1), QStringLiteral("Text"));
    for (int c = 2; c <= 4; ++c) QVERIFY(w->lstOrganize->isColumnHidden(c));
    QCOMPARE(position(), (Position{19, 23, 1}));  // the reader stays where it was
}

void tst_frmOrganize::failingFileGivesItsMessageAndNoWindow_data()
{
    // kind chooses how the file is spoilt. homePage tells which of two endings to expect: the
    // re-install message followed by the home page question, or a single message giving the
    // reason.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("homePage");
    QTest::newRow("missing") << "missing" << true;
    QTest::newRow("not a database") << "garbage" << true;
    QTest::newRow("without its tables") << "notables" << true;
    QTest::newRow("locked by a second copy") << "locked" << false;
    QTest::newRow("read-only") << "readonly" << false;
}

// Spoils the file, notes its bytes, tries to open the organizer and then looks for anything left
// behind: a window, a saved setting, a layout file or a changed byte.
void tst_frmOrganize::failingFileGivesItsMessageAndNoWindow()
{
    QFETCH(QString, kind);
    QFETCH(bool, homePage);
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    // For "missing" the file is simply not made, so later steps meet a path with nothing there.
    if (kind != "missing") QVERIFY(f.makeUtils());
    if (kind == "garbage") {
        QFile file(f.utilsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("garbage, not a database");
    } else if (kind == "notables") {
        QVERIFY(f.exec(QStringLiteral("drop table tblBookmarks")));
    }
    // Declared outside the condition so that the lock lasts through the opening and the checks; it
    // is given up at the end of the test.
    std::unique_ptr<DbQuery> locker;
    if (kind == "locked") {
        locker = std::make_unique<DbQuery>(f.utilsPath());
        // In SQLite this takes the write lock at once while others may still read. The organizer
        // must therefore refuse a file it could read but not write.
        QVERIFY(locker->exec(QStringLiteral("begin immediate")));
    }
    // Also kept outside its condition, so the file stays read-only until the test ends.
    std::unique_ptr<ReadOnlyFile> readOnly;
    if (kind == "readonly") {
        readOnly = std::make_unique<ReadOnlyFile>(f.utilsPath());
        if (readOnly->writable()) QSKIP("this process can write any file (root without chattr)");
    }
    // Taken after the file was spoilt, so the last comparison shows what the attempt to open did
    // and not what this test did.
    const QByteArray before = fileBytes(f.utilsPath());
    QVERIFY(f.start());
    // Forgets what the start of the program may have shown, so that the first prompt below belongs
    // to the organizer.
    f.messages().clear();
    // The answers are given in the order of the prompts: OK for the message, No for the home page.
    // The locked and read-only cases show one prompt and don't need the second.
    f.messages().answer(vbOK);
    f.messages().answer(vbNo);  // no visit to the home page
    QVERIFY(!f.open());
    QVERIFY(!WindowRegistry::openWindow(kToolId));
    QVERIFY(!QApplication::topLevelWidgets().contains(nullptr));
    // Looks past the registry: a window that was built but not registered, and not released
    // either, would still be found here.
    for (QWidget* top : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<frmOrganize*>(top));

    const QStringList prompts = f.messages().prompts();
    if (homePage) {
        QVERIFY2(prompts.size() == 2, qPrintable(prompts.join(" | ")));
        // A file that is there but can't be read: the reason follows.
        if (kind == "missing") QCOMPARE(prompts[0], kUnableToOpen);
        else QVERIFY2(prompts[0].startsWith(kUnableToOpen + "\n\n"), qPrintable(prompts[0]));
        if (kind == "notables") QVERIFY(prompts[0].endsWith(QStringLiteral("The file holds no bookmark tables.")));
        QCOMPARE(f.messages().boxes()[0].icon(), int(vbInformation));
        QVERIFY(prompts[1].startsWith(QStringLiteral("Would you like to visit our homepage ")));
    } else {
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts[0].contains(kind == "locked" ? QStringLiteral("in use by another program")
                                                      : QStringLiteral("read-only")),
                 qPrintable(prompts[0]));
    }
    // Nothing was saved for a window that never opened.
    QCOMPARE(GetSetting(QStringLiteral("organize"), QStringLiteral("width"), QStringLiteral("none")),
             QStringLiteral("none"));
    QVERIFY(!QFileInfo::exists(frmOrganize::layoutFile()));
    QCOMPARE(fileBytes(f.utilsPath()), before);  // nothing written
    // The lock is let go after the bytes were compared, so it was held through the whole attempt.
    if (locker) QVERIFY(locker->exec(QStringLiteral("rollback")));
}

// The organizer's own tree fills its list while the reader must stay on John 3:1. A listing that
// moved gDatabase would show up in the position check after each click.
void tst_frmOrganize::bookTreeListsChaptersWithoutMovingTheReader()
{
    OrganizerFixture f;
    QVERIFY(f.makeUtils());
    frmMain* m = f.start();
    QVERIFY(m);
    showChapterInMain(m, 43, 3);
    frmOrganize* w = f.open();
    QVERIFY(w);
    // John 3 has its 36 verses in both Bibles, while Genesis 1 and Exodus 1 have 3 in the fixture
    // Bible.
    const int john3 = 36;
    QCOMPARE(w->lstOrganize->itemCount(), john3);

    // One click: the key of the node, the reference expected in the first row and the number of
    // rows expected.
    struct Click {
        QString key;
        QString first;
        int count;
    };
    const int genesis1 = f.realKjv() ? 31 : 3;
    const int exodus1 = f.realKjv() ? 22 : 3;
    // The order of these clicks is part of the test. Root1 has to come while no chapter of this
    // tree has been listed, and Root2 right after 43:3, because it repeats the chapter before it.
    const QList<Click> clicks = {
        {QStringLiteral("Root1"), QStringLiteral("Genesis 1:1"), genesis1},  // nothing listed yet: Genesis 1
        {QStringLiteral("X2"), QStringLiteral("Exodus 1:1"), exodus1},
        {QStringLiteral("43:3"), QStringLiteral("John 3:1"), john3},
        {QStringLiteral("Root2"), QStringLiteral("John 3:1"), john3},  // the chapter listed last
        {QStringLiteral("66:22"), QStringLiteral("Revelation 22:1"), 21},
    };
    for (const Click& c : clicks) {
        QTreeWidgetItem* node = w->treeSelect->node(c.key);
        QVERIFY2(node, qPrintable(c.key));
        // Most nodes lie outside the visible part of so long a tree, and a click can only hit a
        // node that has been scrolled into view.
        w->treeSelect->scrollToItem(node);
        QTest::mouseClick(w->treeSelect->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w->treeSelect->visualItemRect(node).center());
        QCOMPARE(w->lstOrganize->itemAt(0)->text(0), c.first);
        QCOMPARE(w->lstOrganize->itemCount(), c.count);
        QCOMPARE(position(), (Position{43, 3, 1}));
    }
}

void tst_frmOrganize::droppingAVerseOnAGroupOrBookmarkAddsItThere_data()
{
    QTest::addColumn<bool>("onBookmark");
    QTest::newRow("on the group") << false;
    QTest::newRow("on one of its bookmarks") << true;
}

// Both rows must end with the same stored bookmark: dropping on a bookmark adds to the group that
// holds it, not to the bookmark.
void tst_frmOrganize::droppingAVerseOnAGroupOrBookmarkAddsItThere()
{
    QFETCH(bool, onBookmark);
    OrganizerFixture f;
    QVERIFY(f.makeUtils());
    const qint64 faith = f.addGroupRow(QStringLiteral("Faith"));
    const qint64 hope = f.addGroupRow(QStringLiteral("Hope"));
    f.addBookmarkRow(hope, QStringLiteral("Romans 8:24 saved by hope"), 45, 8, 24);
    frmMain* m = f.start();
    QVERIFY(m);
    // The main window shows Genesis 1 and the list will show John 3. The two differ on purpose, so
    // the stored verse can be traced to the list, and the list's return to the main window's
    // verses can be seen.
    showChapterInMain(m, 1, 1);
    frmOrganize* w = f.open();
    QVERIFY(w);
    // A chapter of the left tree: John 3.
    w->treeSelect_NodeClick(QStringLiteral("43:3"));
    const int row = rowOf(w, QStringLiteral("John 3:16"));
    QVERIFY(row >= 0);

    // The first child of Hope, or Hope itself. The same key must also come back as the marked
    // target while hovering.
    const QString target = onBookmark ? w->treeOrganize->key(w->treeOrganize->node(QString::number(hope) + "R")->child(0))
                                      : QString::number(hope) + "R";
    const DragResult drag = dragListItem(w, row, nodePoint(w, target));
    QVERIFY(drag.started);
    QVERIFY(drag.enterAccepted);
    QCOMPARE(drag.highlighted, target);  // the drop target shown while hovering
    QCOMPARE(drag.action, Qt::CopyAction);
    // The mark must be gone after the drop, or the tree would go on showing a target.
    QCOMPARE(w->DropHighlightKey(), QString());

    // The row: in Hope, with the reference and text as listed.
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblBookmarks")), 2);
    // What a drop stores is the reference, one space and the verse text.
    const QString description = QStringLiteral("John 3:16 ") + f.verseText(43, 3, 16);
    // A connection of its own reads what reached the file, not what the organizer holds in memory.
    DbQuery db(f.utilsPath());
    // The newest bookmark has the highest bookmarkID, so descending order puts it before the
    // Romans row that was there already.
    QCOMPARE(db.row(QStringLiteral("select GroupIDLink, description, book, chapter, verse from tblBookmarks "
                                   "order by bookmarkID desc")),
             (QVariantList{hope, description, 43, 3, 16}));
    // Faith stands above Hope in the tree and must stay empty; a drop counted to the wrong group
    // would land here.
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblBookmarks where GroupIDLink = %1").arg(faith)), 0);
    // Hope is shown open with the new bookmark, and the list shows the
    // main window's verses again, not John 3.
    QVERIFY(w->treeOrganize->Expanded(QString::number(hope) + "R"));
    QCOMPARE(groupTree(w), QStringList({"Faith: ", "Hope: Romans 8:24 saved by hope, " + description}));
    QCOMPARE(w->lstOrganize->itemAt(0)->text(0), QStringLiteral("Genesis 1:1"));
    QCOMPARE(position(), (Position{1, 1, 1}));
}

// The same verse may stand twice in one group: each drop makes a row with a number of its own, and
// nothing is merged or refused as a duplicate.
void tst_frmOrganize::twoDropsGiveTwoBookmarks()
{
    OrganizerFixture f;
    QVERIFY(f.makeUtils());
    const qint64 faith = f.addGroupRow(QStringLiteral("Faith"));
    QVERIFY(f.start());
    frmOrganize* w = f.open();
    QVERIFY(w);
    const QString key = QString::number(faith) + "R";
    // The point is worked out anew for each drop, because the first one opens the group and may
    // shift the tree.
    for (int i = 0; i < 2; ++i) QCOMPARE(dragListItem(w, 0, nodePoint(w, key)).action, Qt::CopyAction);
    const QString description = QStringLiteral("Genesis 1:1 ") + f.verseText(1, 1, 1);
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblBookmarks where GroupIDLink = %1").arg(faith)), 2);
    // Apostrophes are doubled for the SQL text. The replacement works on a copy, since replace
    // changes the string in place and description is needed unchanged below.
    QCOMPARE(f.number(QStringLiteral("select count(distinct bookmarkID) from tblBookmarks where description = '%1'")
                          .arg(QString(description).replace("'", "''"))),
             2);
    QCOMPARE(groupTree(w), QStringList({"Faith: " + description + ", " + description}));
}

// Three attempts that must leave the table empty: a drop beside the groups, which gets a message,
// data of another origin, which gets none, and a mouse move without a button, which is no drag at
// all.
void tst_frmOrganize::dropOffAGroupOrFromElsewhereAddsNothing()
{
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    QVERIFY(f.makeUtils());
    const qint64 faith = f.addGroupRow(QStringLiteral("Faith"));
    QVERIFY(f.start());
    frmOrganize* w = f.open();
    QVERIFY(w);
    f.messages().clear();

    // Empty space below the one group.
    const QPoint empty(5, w->treeOrganize->viewport()->height() - 3);
    QVERIFY(!w->treeOrganize->itemAt(empty));
    DragResult drag = dragListItem(w, 0, empty);
    QVERIFY(drag.started);
    QCOMPARE(drag.highlighted, QString());
    QCOMPARE(f.messages().prompts(), QStringList({kDropOnGroup}));
    QCOMPARE(f.messages().boxes()[0].icon(), int(vbInformation));
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblBookmarks")), 0);

    // Data from another source: refused, and a drop of it does nothing.
    f.messages().clear();
    const QPoint onGroup = nodePoint(w, QString::number(faith) + "R");
    QWidget* tree = w->treeOrganize->viewport();
    // A verse is selected in the list, so a drop that took the selection without looking at where
    // the data came from would have something to add and would be noticed.
    w->lstOrganize->setSelectedItem(w->lstOrganize->itemAt(0));
    // Plain text that reads like a verse reference, yet does not come from the list.
    QMimeData text;
    text.setText(QStringLiteral("Genesis 1:1"));
    // Has the right class and a real verse key, but names the left tree as its source. What must
    // be refused is the source, not the form of the data.
    VerseDrag otherList(w->treeSelect, ListView::itemKey(w->lstOrganize->itemAt(0)));
    for (QMimeData* data : {static_cast<QMimeData*>(&text), static_cast<QMimeData*>(&otherList)}) {
        QDragEnterEvent enter(onGroup, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree, &enter);
        QVERIFY(!enter.isAccepted());
        // Sent although the enter event was refused, so the drop handler has to do its own
        // checking.
        QDropEvent drop(QPointF(onGroup), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree, &drop);
        QVERIFY(!drop.isAccepted());
    }
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblBookmarks")), 0);
    // Foreign data is passed over in silence, unlike the list's own verse dropped on empty space.
    QVERIFY(f.messages().prompts().isEmpty());

    // A press and a move without the button start no drag.
    bool started = false;
    // This runner only notes that a drag began and ends it at once.
    VerseDrag::setRunner([&](QDrag*) {
        started = true;
        return Qt::IgnoreAction;
    });
    QWidget* list = w->lstOrganize->viewport();
    const QPoint at = w->lstOrganize->visualItemRect(w->lstOrganize->itemAt(1)).center();
    QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(list, Qt::LeftButton, Qt::NoModifier, at);
    // The pointer goes 30 pixels with no button held. The press before it has been released, so a
    // press point that was remembered for too long would start a drag here.
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(30, 0)), list->mapToGlobal(QPointF(at + QPoint(30, 0))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list, &move);
    // Removed before the check: a failing QVERIFY leaves the function at once, and the runner
    // would go on referring to a local that is gone.
    VerseDrag::setRunner({});
    QVERIFY(!started);
}

// First an outside write has to succeed while the organizer is open, then a drop has to fail
// politely while another connection holds the write lock, and at last the same drop has to work.
void tst_frmOrganize::dropWhileAnotherProgramWritesSaysSo()
{
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    QVERIFY(f.makeUtils());
    const qint64 faith = f.addGroupRow(QStringLiteral("Faith"));
    QVERIFY(f.start());
    frmOrganize* w = f.open();
    QVERIFY(w);
    f.messages().clear();
    // The open organizer holds no lock: a second copy of the program can write
    // at once (this connection doesn't wait).
    QVERIFY(f.exec(QStringLiteral("insert into tblGroups (Description) values ('from elsewhere')")));
    QVERIFY(f.exec(QStringLiteral("delete from tblGroups where Description = 'from elsewhere'")));
    {
        // The connection ends with this block, so nothing of it is left when the drop is tried
        // again.
        DbQuery other(f.utilsPath());
        QVERIFY(other.exec(QStringLiteral("begin immediate")));
        // The drop counts as a copy although nothing is saved: the tree accepted it. The prompt
        // and the count of rows tell that it was not stored.
        QCOMPARE(dragListItem(w, 0, nodePoint(w, QString::number(faith) + "R")).action, Qt::CopyAction);
        QVERIFY(other.exec(QStringLiteral("rollback")));
    }
    QCOMPARE(f.messages().prompts().size(), 1);
    QVERIFY(f.messages().prompts()[0].contains(QStringLiteral("in use by another program")));
    // Counted after the rollback, when the file can be read without meeting the lock.
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblBookmarks")), 0);
    QCOMPARE(groupTree(w), QStringList({"Faith: "}));
    // Once the other program is done, the drop works.
    QCOMPARE(dragListItem(w, 0, nodePoint(w, QString::number(faith) + "R")).action, Qt::CopyAction);
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblBookmarks")), 1);
}

void tst_frmOrganize::aRefusedDropLeavesTheTreeAsStored_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::newRow("made read-only") << "readonly";
    QTest::newRow("locked by another connection") << "locked";
}

// A drop the file refuses leaves the tree showing what the file holds, and
// the next drop is tried again and saved once the file can be written.
void tst_frmOrganize::aRefusedDropLeavesTheTreeAsStored()
{
    QFETCH(QString, refusal);
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    QVERIFY(f.makeUtils());
    const qint64 faith = f.addGroupRow(QStringLiteral("Faith"));
    const qint64 hope = f.addGroupRow(QStringLiteral("Hope"));
    f.addBookmarkRow(hope, QStringLiteral("Romans 8:24 saved by hope"), 45, 8, 24);
    QVERIFY(f.start());
    frmOrganize* w = f.open();
    QVERIFY(w);
    // The tree as the file holds it. Its second line is used again at the end, since Hope must not
    // change even when the drop on Faith is saved.
    const QStringList stored = {"Faith: ", "Hope: Romans 8:24 saved by hope"};
    QCOMPARE(groupTree(w), stored);
    f.messages().clear();

    // Both helpers live outside the condition, so the refusal lasts through two tries and is ended
    // by hand further down.
    std::unique_ptr<ReadOnlyFile> readOnly;
    std::unique_ptr<DbQuery> locker;
    if (refusal == "readonly") {
        readOnly = std::make_unique<ReadOnlyFile>(f.utilsPath());
        if (readOnly->writable()) QSKIP("this process can write any file (root without chattr)");
    } else {
        // Another connection in the middle of writing: nothing can be read
        // or written meanwhile.
        locker = std::make_unique<DbQuery>(f.utilsPath());
        QVERIFY(locker->exec(QStringLiteral("begin exclusive")));
        // This row is rolled back later. It must not turn up in the tree meanwhile, and if it
        // stayed in the file the last tree comparison would not fit.
        QVERIFY(locker->exec(QStringLiteral("insert into tblGroups (Description) values ('not committed')")));
    }
    const QString faithKey = QString::number(faith) + "R";
    QCOMPARE(dragListItem(w, 0, nodePoint(w, faithKey)).action, Qt::CopyAction);
    QCOMPARE(f.messages().prompts().size(), 1);
    // The file and the plain reason, in the window's own words.
    const QString refused = f.messages().prompts()[0];
    QVERIFY2(refused.startsWith(refusal == "readonly" ? QStringLiteral("utils.mdb is read-only, so this change was not saved.")
                                                      : QStringLiteral("utils.mdb is in use by another program")),
             qPrintable(refused));
    // None of the database engine's own words may reach the user; the search ignores case, so
    // "INSERT" would be found as well.
    for (const char* engineWords : {"select", "insert", "tblBookmarks", "database ("})
        QVERIFY2(!refused.contains(QLatin1String(engineWords), Qt::CaseInsensitive), qPrintable(refused));
    QCOMPARE(groupTree(w), stored);
    // A second try while the file still refuses: the same message, the same tree.
    f.messages().clear();
    // The second try shows that the first left nothing half done, such as an extra node or a
    // transaction still open, that would change the outcome.
    QCOMPARE(dragListItem(w, 0, nodePoint(w, faithKey)).action, Qt::CopyAction);
    QCOMPARE(f.messages().prompts().size(), 1);
    QCOMPARE(groupTree(w), stored);

    // The next drop counts on the file being writable again, so either refusal must be over by
    // then: the read-only state by releasing its helper, the lock by a rollback before its
    // connection closes.
    readOnly.reset();
    if (locker) QVERIFY(locker->exec(QStringLiteral("rollback")));
    locker.reset();
    f.messages().clear();
    QCOMPARE(dragListItem(w, 0, nodePoint(w, faithKey)).action, Qt::CopyAction);
    // The organizer was not reopened in between, so it has to try the file afresh instead of
    // remembering the refusal.
    QVERIFY2(f.messages().prompts().isEmpty(), qPrintable(f.messages().prompts().join(" | ")));
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblBookmarks where GroupIDLink = %1").arg(faith)), 1);
    QCOMPARE(groupTree(w), QStringList({"Faith: Genesis 1:1 " + f.verseText(1, 1, 1), stored[1]}));
}

// Renames through the real editor in the tree and compares the file and the node after each step,
// so a label that changed in only one of the two is found.
void tst_frmOrganize::renamingByLabelEdit()
{
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    QVERIFY(f.makeUtils());
    const qint64 faith = f.addGroupRow(QStringLiteral("Faith"));
    f.addBookmarkRow(faith, QStringLiteral("John 3:16 loved"), 43, 3, 16);
    QVERIFY(f.start());
    frmOrganize* w = f.open();
    QVERIFY(w);
    f.messages().clear();
    const QString group = QString::number(faith) + "R";
    const QString bookmark = w->treeOrganize->key(w->treeOrganize->node(group)->child(0));

    // Edit, type, Enter: the group is renamed in the file and the tree.
    auto editTo = [&](const QString& key, const QString& label) {
        // The Edit button works on the selected node, so the selection comes first.
        w->treeOrganize->selectNode(key);
        QTest::mouseClick(w->cmdEdit, Qt::LeftButton);
        // An item view puts its editor in the viewport; the tree itself is searched in case it is
        // held there instead.
        auto* editor = w->treeOrganize->viewport()->findChild<QLineEdit*>();
        if (!editor) editor = w->treeOrganize->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        // With everything selected, typing replaces the old label. An empty label has no keys to
        // type, so Delete clears the field.
        if (label.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
        else QTest::keyClicks(editor, label);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor may be hidden first and released later, so either state counts as closed.
        QTRY_VERIFY(!w->treeOrganize->viewport()->findChild<QLineEdit*>() ||
                    !w->treeOrganize->viewport()->findChild<QLineEdit*>()->isVisible());
        // Lets queued work run before the caller looks at the file and the node.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    editTo(group, QStringLiteral("Faith and works"));
    QCOMPARE(f.text(QStringLiteral("select Description from tblGroups")), QStringLiteral("Faith and works"));
    QCOMPARE(w->treeOrganize->text(group), QStringLiteral("Faith and works"));
    editTo(bookmark, QStringLiteral("For God so loved the world"));
    QCOMPARE(f.text(QStringLiteral("select description from tblBookmarks")), QStringLiteral("For God so loved the world"));
    QVERIFY(f.messages().prompts().isEmpty());

    // An empty label: the message, and the old label stays everywhere.
    editTo(group, QString());
    QCOMPARE(f.messages().prompts(),
             QStringList({"The description of this item needs at least one letter, it can't be blank."}));
    QCOMPARE(f.messages().boxes()[0].icon(), int(vbInformation));
    QCOMPARE(w->treeOrganize->text(group), QStringLiteral("Faith and works"));
    QCOMPARE(f.text(QStringLiteral("select Description from tblGroups")), QStringLiteral("Faith and works"));
    // The handler's answer tells whether a new label is taken. Called directly, it must say no for
    // a bookmark too, as the editor showed for a group.
    QVERIFY(!w->treeOrganize_AfterLabelEdit(bookmark, QString()));
    QCOMPARE(f.text(QStringLiteral("select description from tblBookmarks")), QStringLiteral("For God so loved the world"));
}

void tst_frmOrganize::renamingKeepsTextsExactly_data()
{
    QTest::addColumn<QString>("label");
    // The labels hold signs that mean something in SQL texts or search patterns, and letters
    // outside ASCII. They must come back from the file character for character, neither doubled
    // nor dropped.
    QTest::newRow("quotes") << QStringLiteral("Paul's \"thorn\" ''twice''");
    QTest::newRow("brackets") << QStringLiteral("[Psalms] *?# [!a] 50%");
    QTest::newRow("non-ASCII") << QStringLiteral("Ölberg – Ἰησοῦς – 祈り");
}

void tst_frmOrganize::renamingKeepsTextsExactly()
{
    QFETCH(QString, label);
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    QVERIFY(f.makeUtils());
    QVERIFY(f.start());
    frmOrganize* w = f.open();
    QVERIFY(w);
    // Calls the organizer directly, without the Add Group window, so the label reaches the file
    // without passing through key presses.
    w->AddGroup(label);
    QCOMPARE(f.text(QStringLiteral("select Description from tblGroups")), label);
    QCOMPARE(groupTree(w), QStringList({label + ": "}));
    const QString group = w->treeOrganize->key(w->treeOrganize->topLevelItem(0));
    // The drop is there to make a bookmark, whose text is then replaced.
    QCOMPARE(dragListItem(w, 0, nodePoint(w, group)).action, Qt::CopyAction);
    const QString bookmark = w->treeOrganize->key(w->treeOrganize->node(group)->child(0));
    w->treeOrganize->selectNode(bookmark);
    // The label written twice differs from the group's own, so the two tables can't be mistaken
    // for each other in the checks.
    QVERIFY(w->treeOrganize_AfterLabelEdit(bookmark, label + label));
    QCOMPARE(f.text(QStringLiteral("select description from tblBookmarks")), label + label);
    QCOMPARE(groupTree(w), QStringList({label + ": " + label + label}));
}

// Works through one file step by step, so each count rests on the deletions before it: 4 bookmarks
// at first, 3 after the single one, 1 after the group Hope's.
void tst_frmOrganize::deletingBookmarksAndGroups()
{
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    QVERIFY(f.makeUtils());
    const qint64 faith = f.addGroupRow(QStringLiteral("Faith"));
    // The apostrophe has to come through in the question and must not upset the deletion.
    const qint64 hope = f.addGroupRow(QStringLiteral("Hope's"));
    // The rows of the two groups alternate, so deleting one group has to pick its bookmarks by
    // group and not as a run of neighbours.
    for (int v = 1; v <= 2; ++v) {
        f.addBookmarkRow(faith, QStringLiteral("faith %1").arg(v), 1, 1, v);
        f.addBookmarkRow(hope, QStringLiteral("hope %1").arg(v), 1, 1, v);
    }
    QVERIFY(f.start());
    frmOrganize* w = f.open();
    QVERIFY(w);
    f.messages().clear();

    // Nothing selected.
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    QCOMPARE(f.messages().prompts(), QStringList({"Please select a group or item to delete first."}));
    f.messages().clear();

    // A bookmark goes without a question.
    w->treeOrganize->selectNode(w->treeOrganize->key(w->treeOrganize->node(QString::number(faith) + "R")->child(0)));
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    QVERIFY(f.messages().prompts().isEmpty());
    QCOMPARE(groupTree(w), QStringList({"Faith: faith 2", "Hope's: hope 1, hope 2"}));

    // A group: the question; Cancel keeps it.
    const QString hopeKey = QString::number(hope) + "R";
    w->treeOrganize->selectNode(hopeKey);
    f.messages().answer(vbCancel);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    QCOMPARE(f.messages().prompts(), QStringList({"Delete the entire group 'Hope's'?"}));
    QCOMPARE(f.messages().boxes()[0].buttons(), int(vbOKCancel));
    QCOMPARE(f.messages().boxes()[0].icon(), int(vbQuestion));
    // Of the 4 bookmarks one was deleted above; Cancel must leave the other 3.
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblBookmarks")), 3);
    QCOMPARE(groupTree(w).size(), 2);

    // OK: the group and its bookmarks, nothing else.
    f.messages().clear();
    w->treeOrganize->selectNode(hopeKey);
    f.messages().answer(vbOK);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    QCOMPARE(groupTree(w), QStringList({"Faith: faith 2"}));
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblGroups")), 1);
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblBookmarks where GroupIDLink = %1").arg(hope)), 0);
    // Joins the descriptions of whatever is left, so the single text proves both that one row
    // remains and which one it is.
    QCOMPARE(f.text(QStringLiteral("select group_concat(description) from tblBookmarks")), QStringLiteral("faith 2"));
}

void tst_frmOrganize::goToWithoutABookmarkStays_data()
{
    QTest::addColumn<bool>("groupSelected");
    QTest::newRow("a group selected") << true;
    QTest::newRow("nothing selected") << false;
}

// Go To needs a bookmark. A group has no verse of its own, so it is treated like no selection: a
// message, the window stays and the reader's text does not change.
void tst_frmOrganize::goToWithoutABookmarkStays()
{
    QFETCH(bool, groupSelected);
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    QVERIFY(f.makeUtils());
    const qint64 faith = f.addGroupRow(QStringLiteral("Faith"));
    f.addBookmarkRow(faith, QStringLiteral("John 3:16"), 43, 3, 16);
    frmMain* m = f.start();
    QVERIFY(m);
    frmOrganize* w = f.open();
    QVERIFY(w);
    f.messages().clear();
    // The text of the main window is compared whole, so even a reload with another verse at the
    // top would show.
    const QString before = m->rtfMain->Text();
    if (groupSelected) w->treeOrganize->selectNode(QString::number(faith) + "R");
    QTest::mouseClick(w->cmdGo, Qt::LeftButton);
    QCOMPARE(f.messages().prompts(), QStringList({kSelectVerse}));
    QCOMPARE(f.messages().boxes()[0].icon(), int(vbInformation));
    QCOMPARE(f.window(), w);
    QVERIFY(w->isVisible());
    QCOMPARE(m->rtfMain->Text(), before);
}

void tst_frmOrganize::goToShowsTheVerseAndCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Go To button") << "button";
    QTest::newRow("double-click") << "double-click";
    QTest::newRow("Enter, the default button") << "enter";
}

// Three ways to set off the same step, so everything after the branches is shared by the three
// rows.
void tst_frmOrganize::goToShowsTheVerseAndCloses()
{
    QFETCH(QString, how);
    OrganizerFixture f;
    QVERIFY(f.makeUtils());
    const qint64 faith = f.addGroupRow(QStringLiteral("Faith"));
    f.addBookmarkRow(faith, QStringLiteral("John 3:16 For God so loved"), 43, 3, 16);
    frmMain* m = f.start();
    QVERIFY(m);
    frmOrganize* w = f.open();
    QVERIFY(w);
    f.messages().clear();
    const QString key = w->treeOrganize->key(w->treeOrganize->node(QString::number(faith) + "R")->child(0));
    // The bookmark has to be visible in an open group before the mouse can reach it.
    w->treeOrganize->setExpanded(QString::number(faith) + "R", true);
    w->treeOrganize->selectNode(key);
    // Turns null when the window is released. From the trigger on, w may point to a window that is
    // gone, so the checks below use this pointer.
    QPointer<frmOrganize> alive(w);
    if (how == "button") {
        QTest::mouseClick(w->cmdGo, Qt::LeftButton);
    } else if (how == "double-click") {
        // As the window system sends it: a click, then the second press as a double-click.
        QWidget* tree = w->treeOrganize->viewport();
        const QPoint at = nodePoint(w, key);
        QTest::mouseClick(tree, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), tree->mapToGlobal(QPointF(at)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree, &dbl);
        QTest::mouseRelease(tree, Qt::LeftButton, Qt::NoModifier, at);
    } else {
        // The key goes to the tree and not to the button, so Go To must be reached as the default
        // button of the window.
        w->treeOrganize->setFocus();
        QTest::keyClick(w->treeOrganize, Qt::Key_Return);
    }
    QVERIFY(f.messages().prompts().isEmpty());
    // Waits while the event loop runs, since the window may be released a little after it closes.
    QTRY_VERIFY(!alive);  // closed (and released)
    QVERIFY(!WindowRegistry::openWindow(kToolId));
    // The main window shows John 3:16 and the 100 verses after it, and the
    // reader's position is the bookmarked verse.
    QCOMPARE(position(), (Position{43, 3, 16}));
    const QString shown = m->rtfMain->Text();
    QVERIFY(shown.startsWith(QStringLiteral("John 3:16")));
    QVERIFY(shown.contains(f.verseText(43, 3, 16)));
    // The verse before the bookmark must not be shown. The second half lets the check pass if both
    // verses have the same text, when finding it would prove nothing.
    QVERIFY(!shown.contains(f.verseText(43, 3, 15)) || f.verseText(43, 3, 15) == f.verseText(43, 3, 16));
    // Verses are separated by carriage returns and empty parts are skipped: the bookmarked verse
    // and the 100 after it make 101.
    QCOMPARE(shown.split(QLatin1Char('\r'), Qt::SkipEmptyParts).size(), 101);
}

// Follows the small window through an empty name, a name added with Enter, and Cancel.
void tst_frmOrganize::addGroupWindow()
{
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    QVERIFY(f.makeUtils());
    QVERIFY(f.start());
    frmOrganize* w = f.open();
    QVERIFY(w);
    f.messages().clear();
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    frmOrganizeAdGroup* add = w->addGroupWindow();
    QVERIFY(add);
    QVERIFY(add->isVisible());
    QCOMPARE(add->windowTitle(), QStringLiteral("Add a group"));
    // Checked in several ways because a window can hold up the others without being modal by its
    // own setting.
    QVERIFY(!add->isModal());
    QVERIFY(!QApplication::activeModalWidget());  // the organizer goes on working
    QVERIFY(f.fixture().modalWindows.isEmpty());
    QCOMPARE(add->cmdOk->text(), QStringLiteral("&Add"));
    QVERIFY(add->cmdOk->isDefault());
    QCOMPARE(add->cmdCancel->text(), QStringLiteral("&Cancel"));

    // No name: the plain message, and the window stays.
    QTest::mouseClick(add->cmdOk, Qt::LeftButton);
    QCOMPARE(f.messages().prompts(), QStringList({"Please enter a new group name"}));
    // The whole style is compared, not just the buttons. As vbOKOnly is 0, this also says that the
    // box has no icon.
    QCOMPARE(f.messages().boxes()[0].style, int(vbOKOnly));
    QVERIFY(add->isVisible());
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblGroups")), 0);

    // A name as typed, with Enter: added, shown, and the window closes.
    QPointer<frmOrganizeAdGroup> alive(add);
    QTest::keyClicks(add->txtGroup, QStringLiteral("Ruth's [loyal] love"));
    // Enter in the text field reaches the default button, so the name is added without a click on
    // Add.
    QTest::keyClick(add->txtGroup, Qt::Key_Return);
    QTRY_VERIFY(!alive);
    QCOMPARE(f.text(QStringLiteral("select Description from tblGroups")), QStringLiteral("Ruth's [loyal] love"));
    QCOMPARE(groupTree(w), QStringList({"Ruth's [loyal] love: "}));

    // Cancel adds nothing.
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    // The pointer is null by now, since the first window is gone; it follows the second one from
    // here.
    alive = w->addGroupWindow();
    QTest::keyClicks(alive->txtGroup, QStringLiteral("never"));
    QTest::mouseClick(alive->cmdCancel, Qt::LeftButton);
    QTRY_VERIFY(!alive);
    QCOMPARE(f.number(QStringLiteral("select count(*) from tblGroups")), 1);
}

void tst_frmOrganize::exitClosesTheFindWindowToo()
{
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    QVERIFY(f.makeUtils());
    QVERIFY(f.start());
    // The find window as it registers; open beside the organizer.
    WindowRegistry::addWindow(QStringLiteral("ID_SearchVerses"), [](QWidget*) {
        // A bare window with the find window's object name is enough, since the test asks for
        // nothing but its closing.
        auto* find = new QWidget(nullptr, Qt::Window);
        find->setObjectName(QStringLiteral("frmFindVerse"));
        return find;
    });
    WindowRegistry::open(QStringLiteral("ID_SearchVerses"), WindowRegistry::Show::Modeless, f.fixture().main());
    QPointer<QWidget> find = WindowRegistry::openWindow(QStringLiteral("ID_SearchVerses"));
    // Make sure it is open first, or its absence after Exit would prove nothing.
    QVERIFY(find);
    QPointer<frmOrganize> w = f.open();
    QVERIFY(w);
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    QTRY_VERIFY(!w);
    // The find window has to be released, not just hidden, for the pointer to become null.
    QTRY_VERIFY(!find);
    WindowRegistry::remove(QStringLiteral("ID_SearchVerses"));

    // Escape is Exit too; without the find window.
    w = f.open();
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key_Escape);
    QTRY_VERIFY(!w);
}

// Opens and closes the organizer several times on the same settings, so each part starts from what
// the closing before it saved.
void tst_frmOrganize::placementAndLayout()
{
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    QVERIFY(f.makeUtils());
    QVERIFY(f.start());
    // The program folder is only read.
    ReadOnlyFile locked(AppPaths::programFolder());
    // Defaults, then what was saved.
    QPointer<frmOrganize> w = f.open();
    QVERIFY(w);
    QCOMPARE(w->width(), Twips::toPixels(9500));
    QCOMPARE(w->height(), Twips::toPixels(6000));
    QCOMPARE(w->pos(), QPoint(Twips::toPixels(100), Twips::toPixels(100)));
    w->resize(Twips::toPixels(11000), Twips::toPixels(7000));
    w->move(Twips::toPixels(600), Twips::toPixels(450));
    w->splitter->pane(0)->setTwipsWidth(3000);
    // Read back, because the pane may not get exactly the 3000 asked for. The reopened window is
    // compared with the width it really had.
    const long paneWidth = w->splitter->pane(0)->twipsWidth();
    w->close();
    QTRY_VERIFY(!w);
    const auto saved = [](const char* key) {
        return GetSetting(QStringLiteral("organize"), QLatin1String(key), QStringLiteral("none"));
    };
    // Sizes are held in whole pixels, so 11000 twips need not come back as 11000: at 15 twips a
    // pixel they are 733.33 pixels. The expected value makes the same trip to pixels and back.
    QCOMPARE(saved("Width"), QString::number(Twips::fromPixels(Twips::toPixels(11000))));
    QCOMPARE(saved("Height"), QString::number(Twips::fromPixels(Twips::toPixels(7000))));
    QCOMPARE(saved("Left"), QString::number(Twips::fromPixels(Twips::toPixels(600))));
    QCOMPARE(saved("Top"), QString::number(Twips::fromPixels(Twips::toPixels(450))));
    QVERIFY(QFileInfo::exists(frmOrganize::layoutFile()));

    w = f.open();
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(Twips::toPixels(11000), Twips::toPixels(7000)));
    QCOMPARE(w->pos(), QPoint(Twips::toPixels(600), Twips::toPixels(450)));
    QCOMPARE(w->splitter->pane(0)->twipsWidth(), paneWidth);
    QCOMPARE(w->splitter->pane(2)->control(), w->treeOrganize);
    // The layout belongs to the user's data folder; the program folder must stay empty even after
    // a close that saved.
    QCOMPARE(frmOrganize::layoutFile(), AppPaths::cRoot() + QStringLiteral("/organize.txt"));
    QVERIFY(QDir(AppPaths::programFolder()).isEmpty());

    // Closed maximised: the placement saved before stays, the layout is saved.
    w->splitter->pane(0)->setTwipsWidth(1500);
    w->showMaximized();
    QVERIFY(w->isMaximized());
    // Removed so that finding it after the close proves that the maximised window wrote it.
    QFile::remove(frmOrganize::layoutFile());
    w->close();
    QTRY_VERIFY(!w);
    // Still the numbers of the earlier close: the size of a maximised window must not replace the
    // placement to return to.
    QCOMPARE(saved("Width"), QString::number(Twips::fromPixels(Twips::toPixels(11000))));
    QCOMPARE(saved("Height"), QString::number(Twips::fromPixels(Twips::toPixels(7000))));
    QCOMPARE(saved("Left"), QString::number(Twips::fromPixels(Twips::toPixels(600))));
    QCOMPARE(saved("Top"), QString::number(Twips::fromPixels(Twips::toPixels(450))));
    QVERIFY(QFileInfo::exists(frmOrganize::layoutFile()));

    // A layout of another shape still gives the three panes their controls.
    KeyedSplitter two;
    two.addPane(QStringLiteral("a"));
    two.addPane(QStringLiteral("b"));
    // Writes a layout with two panes and other keys over the organizer's own, which the next
    // opening then reads.
    QVERIFY(two.SaveLayout(frmOrganize::layoutFile()));
    w = f.open();
    QVERIFY(w);
    QCOMPARE(w->splitter->count(), 3);
    QCOMPARE(w->splitter->pane(0)->control(), w->treeSelect);
    QCOMPARE(w->splitter->pane(1)->control(), w->lstOrganize);
    QCOMPARE(w->splitter->pane(2)->control(), w->treeOrganize);
    // Asks whether the tree would be seen with its window shown, so a pane hidden by the foreign
    // layout is noticed.
    QVERIFY(w->treeOrganize->isVisibleTo(w));
}

void tst_frmOrganize::resizingKeepsThePanesAndExitInLine()
{
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    QVERIFY(f.makeUtils());
    QVERIFY(f.start());
    frmOrganize* w = f.open();
    QVERIFY(w);
    // The default size, a larger one, and one whose height of 800 is less than the 1200 kept free
    // around the splitter.
    for (const QSize twips : {QSize(9500, 6000), QSize(14000, 9000), QSize(1000, 800)}) {
        w->resize(Twips::toPixels(twips.width()), Twips::toPixels(twips.height()));
        QCoreApplication::processEvents();
        // The size is read back from the window, because it may not become as small as asked and
        // pixels are rounded.
        const long width = Twips::fromPixels(w->width());
        const long height = Twips::fromPixels(w->height());
        const QRect s = w->splitter->geometry();
        // The splitter leaves 200 twips of width and 1200 of height: in a window of 9500 by 6000
        // it is 9300 by 4800. In a height of 800 the difference would be -400 and is cut to 0.
        QCOMPARE(s.width(), Twips::toPixels(std::max(0L, width - 200)));
        QCOMPARE(s.height(), Twips::toPixels(std::max(0L, height - 1200)));
        // Asked only while the splitter is wider than the button, since in a narrower one the
        // button has no room to line up.
        if (s.width() > w->cmdExit->width()) QCOMPARE(w->cmdExit->geometry().right(), s.right());
        QVERIFY(w->cmdExit->geometry().top() >= s.bottom());
        // QRect counts its bottom edge as part of the rectangle, so the last row of the window is
        // the height minus 1.
        QVERIFY(w->status->geometry().bottom() == w->height() - 1);
    }
}

void tst_frmOrganize::closingTheMainWindowClosesTheOrganizer()
{
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    QVERIFY(f.makeUtils());
    frmMain* m = f.start();
    QVERIFY(m);
    QPointer<frmOrganize> w = f.open();
    QVERIFY(w);
    // A place that is not the default, so the saved Left below must come from this closing and not
    // from an older value.
    w->move(Twips::toPixels(900), Twips::toPixels(900));
    m->close();
    QTRY_VERIFY(!w);
    // Its own closing steps ran.
    QCOMPARE(GetSetting(QStringLiteral("organize"), QStringLiteral("Left")),
             QString::number(Twips::fromPixels(Twips::toPixels(900))));
    QVERIFY(QFileInfo::exists(frmOrganize::layoutFile()));
}

// Starts this same program as a child, waits until it reports a finished drop, kills it and reads
// the file it left behind.
void tst_frmOrganize::aDropSurvivesTheProgramBeingKilled()
{
    QProcess child;
    // The child's error output goes straight to the console, while its standard output stays
    // readable for the line awaited here.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--drop-and-wait")});
    QVERIFY(child.waitForStarted());
    QString root;
    QByteArray out;
    // Output may arrive in pieces, so it is collected until the whole line is there. A child that
    // ends early leaves root empty, and the check after the loop then shows its output.
    while (root.isEmpty() && child.state() == QProcess::Running) {
        // Each wait may last two minutes, as the child has to start the program and make its files
        // first.
        QVERIFY2(child.waitForReadyRead(120000), "the child never dropped");
        out += child.readAllStandardOutput();
        // The marker is 8 characters long, and the path is taken only once its line end has come.
        // For "dropped abc" with the line end at 11, the length is 11 - 0 - 8 = 3.
        const int at = int(out.indexOf("dropped "));
        if (at >= 0 && out.indexOf('\n', at) > at)
            root = QString::fromUtf8(out.mid(at + 8, out.indexOf('\n', at) - at - 8)).trimmed();
    }
    QVERIFY2(!root.isEmpty(), out.constData());
    child.kill();  // SIGKILL: nothing of the program runs after its drop
    QVERIFY(child.waitForFinished());
    // Tells a killed child from one that ended by itself with one of its exit codes.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QString utils = root + QStringLiteral("/c/bibles/utils.mdb");
    {
        // The block closes the connection before the folder is removed.
        DbQuery db(utils);
        QVERIFY(db.isOpen());
        QCOMPARE(db.text(QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblGroups")), 1);
        // The group's number is read from the file, because the child made the group and its
        // number is not known here.
        QCOMPARE(db.row(QStringLiteral("select GroupIDLink, book, chapter, verse from tblBookmarks")),
                 (QVariantList{db.number(QStringLiteral("select GroupID from tblGroups")), 1, 1, 1}));
        QCOMPARE(db.number(QStringLiteral("select count(*) from tblBookmarks")), 1);
    }
    // A killed process runs no destructors, so the child's fixture could not clear up its folder.
    QDir(root).removeRecursively();
}

// The child of the kill test: opens the organizer, adds a group, drops the
// first verse on it, says where its files are and waits to be killed.
static int dropAndWait()
{
    // The fixture has to live until the end of the event loop below, since the open windows use
    // its files.
    OrganizerFixture f(OrganizerFixture::Bible::Fixture);
    // The exit codes 2, 3 and 4 tell the failing step: the preparation, the opening or the drop.
    // After any of them no "dropped" line is printed.
    if (!f.makeUtils() || !f.start()) return 2;
    frmOrganize* w = f.open();
    if (!w) return 3;
    w->AddGroup(QStringLiteral("Kept"));
    const QString group = w->treeOrganize->key(w->treeOrganize->topLevelItem(0));
    if (dragListItem(w, 0, nodePoint(w, group)).action != Qt::CopyAction) return 4;
    // Printed after the drop has returned, so from here on the parent may kill at any moment.
    std::printf("dropped %s\n", qPrintable(f.fixture().env().root()));
    // Output to a pipe is buffered in blocks. Without the flush the line would stay in the child
    // and the parent would wait in vain.
    std::fflush(stdout);
    // Keeps the program running with the organizer open, so the kill meets it in the middle of its
    // work and not after an orderly end.
    return QCoreApplication::exec();
}

// Written out instead of using Qt's test macro, because the child's argument has to be handled
// before the test runner reads the arguments.
int main(int argc, char** argv)
{
    // Comes before either path, as both open windows.
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--drop-and-wait") == 0) return dropAndWait();
    tst_frmOrganize test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmOrganize.moc"
