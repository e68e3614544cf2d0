/*
 * Checks the reader's tool table and the live controls built from it against expected values
 * written out by hand. Static tests read MainToolSet::table() directly; the others build a Reader,
 * which fills an ActiveToolBar from that table and attaches it to a shown window, then act through
 * the toolbar's calls, its actions or key presses and watch its signals. The last group takes the
 * table through its text form: good.cfg is written, read back, loaded over an altered toolbar, and
 * compared with the copy the build leaves. A change to the table therefore usually needs a
 * matching change in the expected rows here.
 */
#include "platform/controls/ActiveToolBar.h"
#include "platform/services/FileSystem.h"
#include "platform/controls/ImageList.h"
#include "reader/MainToolSet.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

namespace {

// Cuts at the semicolon together with the space on each side, so "&Copy ; Paste ; | ; Font Style"
// gives four entries, the third being the bare "|". The cut is exact: a missing space would leave
// two captions joined as one entry.
QStringList split(const QString& captions) { return captions.split(QStringLiteral(" ; ")); }

// Reads what a built bar or menu holds, in the order of its actions. A separator is written as "|"
// whatever its text, which is the same mark the expected strings use.
QStringList texts(const QWidget* container)
{
    QStringList out;
    for (QAction* a : container->actions()) out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}

// Turns a list of IDs from the table into the form texts() gives for a widget, so both can be
// compared with one expected string. The separator passes through unchanged, so the comparison
// holds only while ToolTable::separator is itself "|". Any other ID must exist in the table,
// because the looked-up tool is dereferenced at once.
QStringList captionsOf(const QStringList& ids)
{
    QStringList out;
    for (const QString& id : ids)
        out << (id == ToolTable::separator ? id : MainToolSet::table().tool(id)->caption);
    return out;
}

// A fresh window with its toolbar for one test, so a checked button or an altered menu does not
// carry over to the next. The toolbar is declared after the window and is therefore destroyed
// before it, while the window it was attached to still exists.
struct Reader {
    QMainWindow window;
    ActiveToolBar toolbar;
    Reader()
    {
        MainToolSet::fill(toolbar);
        toolbar.attach(&window);
        window.resize(1000, 600);
        window.show();
        // Showing a window only starts the process; the window system may expose it later. The
        // tests that pop up menus or send keys need a window that is really on screen. A failed
        // check is recorded and returns from this constructor.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};
}  // namespace

// Qt Test runs the private slots as tests, in the order they are declared. A slot ending in _data
// is not a test itself: it supplies the rows for the slot of the same name, which then runs once
// per row.
class tst_MainToolSet : public QObject {
    Q_OBJECT
private slots:
    void theTableIsSound()
    {
        // The table explains through this string why it is not valid, and the explanation becomes
        // the failure message.
        QString error;
        QVERIFY2(MainToolSet::table().isValid(&error), qPrintable(error));
        // As many tools as the table of IDs below lists.
        QCOMPARE(MainToolSet::table().tools.size(), 81);
    }

    // One row per bar and per menu. The long strings are adjacent literals that the compiler
    // joins, so the spaces around a line break count: a piece ending in "| " followed by one
    // starting with "; Customize Toolbar" gives "| ; Customize Toolbar", which split() can cut.
    void barsAndMenusHoldTheirToolsInOrder_data()
    {
        QTest::addColumn<QString>("container");  // a bar's name or a menu's ID
        QTest::addColumn<QString>("captions");   // " ; " between them, "|" a separator
        QTest::newRow("Standard") << "Standard"
                                  << "&Open New Bible... ; Add New Bible or Tool ; &Save Verses... ; &Print... ; | ; "
                                     "Email this to a Friend ; HomePage ; | ; &Copy ; Paste ; | ; Font Style ; "
                                     "Font Color ; Verse Highlighter";
        QTest::newRow("Search") << "Search" << "Search &Verses ; &Query Verses";
        QTest::newRow("Bible Navigation") << "Bible Navigation"
                                          << "Next Book ; Previous Book ; | ; Next Chapter ; Previous Chapter ; | ; "
                                             "Previous Verse ; Next Verse ; | ; Open Bible";
        QTest::newRow("MenuBar") << "MenuBar" << "&File ; &Edit ; &Notes ; &Search ; &Tools ; &Help ; ColorPopupMenu";
        QTest::newRow("Notes") << "Notes"
                               << "View Notes with Verses ; View Notes in PreviewPane ; View Notes OFF ; | ; "
                                  "Search Notes ; Add/Edit Notes";
        QTest::newRow("Tools") << "Tools"
                               << "Bookmark / Topic Organizer ; | ; Easton's Bible Encyclopedia ; Bible Names "
                                  "Dictionary ; Bible Words Dictionary ; | ; Mathew Henry's Commentary ; Strong's "
                                  "Reference ; Gospel Stories ; Spurgeon's Morn and Eve Reader ; &Greek New Testament ; "
                                  "Time Line ; &Compare 2 Bibles ; The &Apocrypha";
        QTest::newRow("ID_File") << "ID_File"
                                 << "&Open New Bible... ; Add New Bible or Tool ; &Save Verses... ; | ; Email this to "
                                    "a Friend ; | ; &Print... ; | ; E&xit";
        QTest::newRow("ID_Edit") << "ID_Edit"
                                 << "&Copy ; Paste ; Select &All ; Highlight Till End of Verse ; Verse Highlighter ; | "
                                    "; Customize Toolbar ; | ; Search &Verses";
        QTest::newRow("ID_Notes") << "ID_Notes" << "&View Notes ; Search Notes ; Add/Edit Notes";
        QTest::newRow("ID_ViewNotes") << "ID_ViewNotes"
                                      << "View Notes OFF ; View Notes with Verses ; View Notes in PreviewPane";
        QTest::newRow("ID_SearchMenu") << "ID_SearchMenu"
                                       << "Search &Verses ; &Query Verses ; &Greek New Testament ; The &Apocrypha ; | "
                                          "; Search Notes";
        QTest::newRow("ID_Tools") << "ID_Tools"
                                  << "Bookmark / Topic Organizer ; | ; Strong's Reference ; Easton's Bible "
                                     "Encyclopedia ; Bible Names Dictionary ; Bible Words Dictionary ; Spurgeon's Morn "
                                     "and Eve Reader ; Mathew Henry's Commentary ; Gospel Stories ; &Greek New "
                                     "Testament ; Greek Lexicon ; &Compare 2 Bibles ; The &Apocrypha ; Time Line";
        // "Our Web Site" is itself a menu, ID_Web, and so has its own row next. A row lists only
        // the direct entries of its container, just as ID_Notes shows "&View Notes" but not the
        // three views beneath it.
        QTest::newRow("ID_Help") << "ID_Help"
                                 << "&Contents ; | ; Our Web Site ; EMail Me When Updates Come ; | ; &About";
        QTest::newRow("ID_Web") << "ID_Web" << "HomePage ; &Order CD ; | ; &Tech Support ; Contact Us";
        QTest::newRow("ID_ColorPopupMenu") << "ID_ColorPopupMenu"
                                           << "Black ; Blue ; Cyan ; Green ; Light Purple ; Light Red ; Yellow ; White "
                                              "; Dark Blue ; Dark Green ; Mid Green ; Dark Purple ; Dark Red ; Brown ; "
                                              "Grey";
        QTest::newRow("ID_MainPopUp") << "ID_MainPopUp"
                                      << "Cancel ; | ; Look up in Easton's Encyclopedia ; Look up in Names Dictionary "
                                         "; Look up in Bible Words Dictionary ; View Matthew's Chapter Commentary ; "
                                         "Look up in English Thesaurus ; Greek Lexicon ; | ; &Copy";
    }
    // Checks each container twice: first the order stored in the table, then the order in the
    // widget built from it. A failure in the first comparison points to the table, one in the
    // second to the filling or building of the controls.
    void barsAndMenusHoldTheirToolsInOrder()
    {
        QFETCH(QString, container);
        QFETCH(QString, captions);
        const ToolTable& table = MainToolSet::table();
        // Menus are tools and are found by an ID beginning with "ID_"; bars are found by plain
        // names such as "Search". A new bar whose name began with "ID_" would be looked up as a
        // tool here.
        const bool isMenu = container.startsWith("ID_");
        const QStringList ids = isMenu ? table.tool(container)->items : table.bar(container)->items;
        QCOMPARE(captionsOf(ids), split(captions));
        // The built control shows the same.
        Reader r;
        // The three sources return different widget classes, and the casts give the conditional
        // one common type. "MenuBar" is a bar in the table but is fetched through menuBar(), not
        // through toolBar().
        const QWidget* widget = isMenu ? static_cast<QWidget*>(r.toolbar.Tools(container)->menu())
                                : container == "MenuBar" ? static_cast<QWidget*>(r.toolbar.menuBar())
                                                         : r.toolbar.toolBar(container);
        QVERIFY(widget);
        QCOMPARE(texts(widget), split(captions));
    }

    void theBarsComeInTheirOrder()
    {
        const ToolTable& table = MainToolSet::table();
        QStringList names;
        for (const ToolTable::Bar& b : table.bars) names << b.name;
        QCOMPARE(names, QStringList({"Standard", "Search", "Bible Navigation", "MenuBar", "Notes", "Tools"}));
        QVERIFY(table.bar("MenuBar")->menuBar);
        Reader r;
        // QMainWindow::menuBar() creates an empty bar when the window has none, so its mere
        // existence would prove nothing. Comparing the pointers shows that the window uses the
        // very bar the toolbar filled.
        QCOMPARE(r.window.menuBar(), r.toolbar.menuBar());
        for (const QString name : {"Standard", "Search", "Bible Navigation", "Notes", "Tools"}) {
            QVERIFY(r.toolbar.toolBar(name));
            QVERIFY(r.toolbar.isBarVisible(name));
        }
    }

    // One row per tool, named after its ID so that a failure shows which tool is wrong. The rows
    // prove only that the listed tools exist; the count of 81 in theTableIsSound() catches a tool
    // added to the table without a row here.
    void toolsHaveTheirIdCaptionDescriptionAndKind_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("kind");
        // The kind travels through the test data as a plain int, and the test casts the tool's own
        // kind the same way before comparing.
        const int b = int(ToolKind::Button), m = int(ToolKind::Menu), s = int(ToolKind::StateButton);
        auto row = [](const char* id, const char* caption, const char* description, int kind) {
            QTest::newRow(id) << QString::fromUtf8(id) << QString::fromUtf8(caption) << QString::fromUtf8(description)
                              << kind;
        };
        row("ID_OpenNewBible", "&Open New Bible...", "Open a New Bible", b);
        row("ID_AddNewBible", "Add New Bible or Tool", "Add New Bible or Tool", b);
        row("ID_SaveVerses", "&Save Verses...", "Save (Export) Verses", b);
        row("ID_Print", "&Print...", "Print", b);
        row("ID_Email", "Email this to a Friend", "Email this to a friend", b);
        row("ID_HomePage", "HomePage", "Visit Our Homepage", b);
        row("ID_Copy", "&Copy", "Copy", b);
        row("ID_Paste", "Paste", "Paste", b);
        row("ID_SelectAll", "Select &All", "Select All", b);
        row("ID_FontStyle", "Font Style", "Font Format", b);
        row("ID_FontColor", "Font Color", "Font Color", b);
        row("ID_VerseHighlighter", "Verse Highlighter", "Verse Highlighter", int(ToolKind::DropDownButton));
        row("ID_HighlightTillEndofVerse", "Highlight Till End of Verse",
            "Highlight the verse and apply the current color", b);
        row("ID_CustomizeToolbar", "Customize Toolbar", "Customize the Toolbar", b);
        row("ID_RestoreToolbar", "Restore Toolbar", "Restore the Toolbar Settings", b);
        row("ID_Exit", "E&xit", "Exit", b);
        row("ID_SearchVerses", "Search &Verses", "Search for Verses", b);
        row("ID_Query", "&Query Verses", "Query: List a Set of Verses Matching a Condition", b);
        row("ID_NextBook", "Next Book", "Next Book", b);
        row("ID_PreviousBook", "Previous Book", "Previous Book", b);
        row("ID_NextChapter", "Next Chapter", "Next Chapter", b);
        row("ID_PreviousChapter", "Previous Chapter", "Previous Chapter", b);
        row("ID_PreviousVerse", "Previous Verse", "Previous Verse", b);
        row("ID_NextVerse", "Next Verse", "Next Verse", b);
        row("ID_OpenBible", "Open Bible", "Open a New Bible", int(ToolKind::ComboBox));
        row("ID_ViewNoteswithVerses", "View Notes with Verses", "View Notes with Verses", s);
        row("ID_ViewNotesinPreviewPane", "View Notes in PreviewPane", "View Notes in the Preview Pane", s);
        row("ID_ViewNotesOFF", "View Notes OFF", "View Notes Off", s);
        row("ID_SearchNotes", "Search Notes", "Search Notes", b);
        // The slash here, and the apostrophe in IDs such as "ID_Easton'sDictionary", are part of
        // the key. Tidying them would break the lookup by ID.
        row("ID_Add/EditNotes", "Add/Edit Notes", "Add/Edit Notes", b);
        row("ID_Bookmark/TopicOrganizer", "Bookmark / Topic Organizer", "Bookmark and Topic Organizer", b);
        row("ID_Easton'sDictionary", "Easton's Bible Encyclopedia", "Easton's Bible Encyclopedia", b);
        row("ID_Dictionary", "Bible Names Dictionary", "Bible Names Dictionary", b);
        row("ID_WordsDictionary", "Bible Words Dictionary", "Bible Word Dictionary", b);
        row("ID_MathewHenry'sCommentary", "Mathew Henry's Commentary", "Mathew Henry's Commentary", b);
        row("ID_Strong'sReference", "Strong's Reference", "Strong's Reference", b);
        row("ID_stories", "Gospel Stories", "Gospel Stories", b);
        row("ID_Morneven", "Spurgeon's Morn and Eve Reader", "Spurgeon's Morning and Evening Reader", b);
        row("ID_GreekNewTestament", "&Greek New Testament", "Greek New Testament", b);
        row("ID_GreekLexicon", "Greek Lexicon", "Greek Lexicon", b);
        row("ID_Time", "Time Line", "Time Line", b);
        row("ID_Compare2Bibles", "&Compare 2 Bibles", "Compare Two Bibles", b);
        row("ID_TheApocrypha", "The &Apocrypha", "The Apocrypha", b);
        row("ID_Contents", "&Contents", "Help Contents", b);
        row("ID_OrderCD", "&Order CD", "Order CD", b);
        row("ID_TechSupport", "&Tech Support", "Tech Support", b);
        row("ID_ContactUs", "Contact Us", "Contact Us", b);
        row("ID_EMailMeWhenUpdatesCome", "EMail Me When Updates Come", "EMail Me When Updates Come", b);
        row("ID_Videos", "Video Tutorials and Help", "How To Videos", b);
        row("ID_About", "&About", "About", b);
        // The number that ends each colour's ID is its place in the ID_ColorPopupMenu row, counted
        // from 1: Black is first, Light Red sixth and Grey fifteenth. Moving a colour in the menu
        // would break that match.
        row("ID_Black1", "Black", "Black", b);
        row("ID_Blue2", "Blue", "Blue", b);
        row("ID_Cyan3", "Cyan", "Cyan", b);
        row("ID_Green4", "Green", "Green", b);
        row("ID_LightPurple5", "Light Purple", "Light Purple", b);
        row("ID_LightRed6", "Light Red", "Light Red", b);
        row("ID_Yellow7", "Yellow", "Yellow", b);
        row("ID_White8", "White", "White", b);
        row("ID_DarkBlue9", "Dark Blue", "Dark Blue", b);
        row("ID_DarkGreen10", "Dark Green", "Dark Green", b);
        row("ID_MidGreen11", "Mid Green", "Mid Green", b);
        row("ID_DarkPurple12", "Dark Purple", "Dark Purple", b);
        row("ID_DarkRed13", "Dark Red", "Dark Red", b);
        row("ID_Brown14", "Brown", "Brown", b);
        row("ID_Grey15", "Grey", "Grey", b);
        row("ID_Cancel", "Cancel", "Cancel", b);
        row("ID_mnuEastons", "Look up in Easton's Encyclopedia", "Easton's Encyclopedia", b);
        row("ID_mnuNames", "Look up in Names Dictionary", "Look up in Names Dictionary", b);
        row("ID_mnuBibleWordsDictionary", "Look up in Bible Words Dictionary", "Bible Words Dictionary", b);
        row("ID_mnuCommentary", "View Matthew's Chapter Commentary", "View Commentary", b);
        row("ID_mnuThesaurus", "Look up in English Thesaurus", "Look up in English Thesaurus", b);
        row("ID_File", "&File", "", m);
        row("ID_Edit", "&Edit", "", m);
        row("ID_Notes", "&Notes", "", m);
        row("ID_ViewNotes", "&View Notes", "View Notes Choices", m);
        row("ID_SearchMenu", "&Search", "", m);
        row("ID_Tools", "&Tools", "", m);
        row("ID_Help", "&Help", "", m);
        row("ID_Web", "Our Web Site", "Our Web Pages", m);
        row("ID_ColorPopupMenu", "ColorPopupMenu", "", m);
        row("ID_MainPopUp", "MainPopUp", "", m);
    }
    void toolsHaveTheirIdCaptionDescriptionAndKind()
    {
        QFETCH(QString, id);
        QFETCH(QString, caption);
        QFETCH(QString, description);
        QFETCH(int, kind);
        const ToolTable::Tool* t = MainToolSet::table().tool(id);
        QVERIFY(t);
        QCOMPARE(t->id, id);  // the exact spelling
        QCOMPARE(t->caption, caption);
        QCOMPARE(t->description, description);
        QCOMPARE(int(t->kind), kind);
        // The category has no expected value in the rows; it only has to be filled in.
        QVERIFY(!t->category.isEmpty());
        // The three state buttons share the group "Notes", and tools of other kinds have none.
        // QString compares a null string equal to an empty one, so either form passes for them.
        QCOMPARE(t->group, t->kind == ToolKind::StateButton ? QString("Notes") : QString());
    }

    // Triggers the action of each tool in the table except the combo box, menus included, even
    // those on no bar or menu such as ID_Videos. Each tool therefore needs an action of its own
    // whether or not it is placed.
    void everyClickRaisesOneEventWithItsExactId()
    {
        Reader r;
        QSignalSpy clicks(&r.toolbar, &ActiveToolBar::toolClicked);
        for (const ToolTable::Tool& t : MainToolSet::table().tools) {
            if (t.kind == ToolKind::ComboBox) continue;  // chosen from, not clicked
            // Clearing the spy for each tool makes the count exact. It matters for the notes
            // views: checking one unchecks its partner, and that must not be reported as a second
            // click.
            clicks.clear();
            r.toolbar.Tools(t.id)->action()->trigger();
            QCOMPARE(clicks.size(), 1);
            QCOMPARE(clicks.at(0).at(0).value<Tool*>()->id(), t.id);
        }
    }

    // Only one of the three views may be checked at a time, whichever way the change is made. OFF
    // is set from code, the preview pane by triggering its action, which must clear OFF, and then
    // the verses view from code, which must clear the preview pane.
    void theNotesViewsAreOneGroup()
    {
        Reader r;
        r.toolbar.Tools("ID_ViewNotesOff")->setChecked(true);  // keys without regard to case
        QVERIFY(r.toolbar.Tools("ID_ViewNotesOFF")->isChecked());
        r.toolbar.Tools("ID_ViewNotesinPreviewPane")->action()->trigger();
        QVERIFY(r.toolbar.Tools("ID_ViewNotesinPreviewPane")->isChecked());
        QVERIFY(!r.toolbar.Tools("ID_ViewNotesOFF")->isChecked());
        QVERIFY(!r.toolbar.Tools("ID_ViewNoteswithVerses")->isChecked());
        r.toolbar.Tools("ID_ViewNoteswithVerses")->setChecked(true);
        QVERIFY(!r.toolbar.Tools("ID_ViewNotesinPreviewPane")->isChecked());
    }

    // Filling the list and choosing an entry from code must stay silent; only a choice made in the
    // combo box itself raises the signal. Otherwise a handler would react to the program's own
    // updates as if the user had made them.
    void theBibleListReportsOnlyTheUsersChoice()
    {
        Reader r;
        QSignalSpy changes(&r.toolbar, &ActiveToolBar::comboSelectionChanged);
        Tool* list = r.toolbar.Tools("ID_OpenBible");
        list->clearList();
        for (int i = 0; i < 3; ++i) list->addListItem(QStringLiteral("Bible %1").arg(i), i);
        // Index 2 selects "Bible 2", the last of three. Starting away from the top matters,
        // because the Home key below moves to index 0, and from index 0 it would change nothing
        // and raise no signal.
        QVERIFY(list->setListIndex(2));
        QCOMPARE(changes.size(), 0);
        // The tool bar creates a widget for each of its actions, and the cast gives null if the
        // one for this tool is not a combo box.
        auto* combo = qobject_cast<QComboBox*>(r.toolbar.toolBar("Bible Navigation")->widgetForAction(list->action()));
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QString("Bible 2"));
        QTest::keyClick(combo, Qt::Key_Home);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).value<Tool*>()->id(), QString("ID_OpenBible"));
        QCOMPARE(list->listIndex(), 0);
    }

    void theHighlighterHasAnArrow()
    {
        Reader r;
        QSignalSpy drops(&r.toolbar, &ActiveToolBar::toolDropDown);
        QWidget* button = r.toolbar.toolBar("Standard")->widgetForAction(r.toolbar.Tools("ID_VerseHighlighter")->action());
        QVERIFY(button);
        QCOMPARE(button->objectName(), QString("ID_VerseHighlighter"));
        // The colour menu pops up where the arrow's event says.
        QVERIFY(r.toolbar.PopupMenu("ID_ColorPopupMenu", r.window.mapToGlobal(QPoint(20, 20))));
        // PopupMenu() has to return while the menu is still open, since this line then polls until
        // the menu is visible or the time runs out.
        QTRY_VERIFY(r.toolbar.Tools("ID_ColorPopupMenu")->menu()->isVisible());
        r.toolbar.Tools("ID_ColorPopupMenu")->menu()->hide();
        // The menu was opened from code, by its ID, and that alone must not raise toolDropDown.
        QCOMPARE(drops.size(), 0);
    }

    void toolsOutsideTheDesignLayout()
    {
        const ToolTable& table = MainToolSet::table();
        // Collects the IDs found on bars and in menus. The entries of ID_MainPopUp count as placed
        // although that menu hangs on nothing itself, which is how ID_Cancel and the lookup
        // commands pass the last loop. A new tool must be put in some bar or menu, or be named
        // among the exceptions.
        QStringList placed;
        for (const ToolTable::Bar& b : table.bars) placed << b.items;
        for (const ToolTable::Tool& t : table.tools) placed << t.items;
        for (const char* id : {"ID_RestoreToolbar", "ID_Videos"}) QVERIFY2(!placed.contains(id), id);
        QVERIFY(!placed.contains("ID_MainPopUp"));
        QVERIFY(table.tool("ID_RestoreToolbar"));
        QVERIFY(table.tool("ID_Videos"));
        // Everything else sits somewhere.
        for (const ToolTable::Tool& t : table.tools)
            if (t.id != "ID_RestoreToolbar" && t.id != "ID_Videos" && t.id != "ID_MainPopUp")
                QVERIFY2(placed.contains(t.id), qPrintable(t.id));
    }

    void everyButtonOnABarHasAPicture()
    {
        const ToolTable& table = MainToolSet::table();
        for (const ToolTable::Bar& b : table.bars) {
            // The menu bar is left out, and so are separators and the combo box, so only tools
            // that need a picture are tested. The separator has to be skipped before the lookup,
            // because it is no tool's ID and the result is dereferenced.
            if (b.menuBar) continue;
            for (const QString& id : b.items) {
                if (id == ToolTable::separator) continue;
                const ToolTable::Tool* t = table.tool(id);
                if (t->kind == ToolKind::ComboBox) continue;
                QVERIFY2(!ImageList::programImage(t->image).isNull(), qPrintable(id));
            }
        }
    }

    // First checks the file alone: parsing good.cfg and writing it out again must give the same
    // text as the table. Then it checks that loading the file undoes changes made to a live
    // toolbar.
    void goodConfigBringsBackTheDesign()
    {
        TestEnv env;
        QVERIFY(MainToolSet::writeGoodConfig(env.programFolder()));
        const QString path = env.programFolder() + "/good.cfg";
        const auto read = ToolTable::fromText(FileSystem::readText(path));
        QVERIFY(read);
        QCOMPARE(read->toText(), MainToolSet::table().toText());

        Reader r;
        // Three kinds of change are made: a hidden bar, a bar with other items and a menu with
        // other items. Both replacements use tools outside the design layout, so the comparisons
        // below cannot pass unless the load really put the items back.
        r.toolbar.setBarVisible("Tools", false);
        r.toolbar.setBarItems("Standard", {"ID_Videos"});
        r.toolbar.setMenuItems("ID_Edit", {"ID_RestoreToolbar"});
        QVERIFY(r.toolbar.LoadToolsFromConfig(path));
        QVERIFY(r.toolbar.isBarVisible("Tools"));
        QCOMPARE(r.toolbar.barItems("Standard"), MainToolSet::table().bar("Standard")->items);
        QCOMPARE(r.toolbar.menuItems("ID_Edit"), MainToolSet::table().tool("ID_Edit")->items);
    }

    void restoringFromTheToolsOwnMenuEntry()
    {
        // The restore command rebuilds the menu whose entry was chosen.
        TestEnv env;
        QVERIFY(MainToolSet::writeGoodConfig(env.programFolder()));
        Reader r;
        QVERIFY(r.toolbar.setMenuItems("ID_Edit", {"ID_Copy", "ID_RestoreToolbar"}));
        int restored = 0;
        // The handler runs inside the click of the entry that the load then removes from the menu,
        // so the action and the menu must survive being rebuilt during their own event. The count
        // rises only when the load succeeds, so a value of 1 means one click and one good load.
        connect(&r.toolbar, &ActiveToolBar::toolClicked, &r.toolbar, [&](Tool* tool) {
            if (tool->id() == "ID_RestoreToolbar" && r.toolbar.LoadToolsFromConfig(env.programFolder() + "/good.cfg"))
                ++restored;
        });
        QMenu* edit = r.toolbar.Tools("ID_Edit")->menu();
        edit->popup(r.window.mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(edit->isVisible());
        // Makes the restore entry current so that Return chooses it as a user would, closing the
        // menu as well. Triggering the action directly would not pass through the open menu.
        edit->setActiveAction(r.toolbar.Tools("ID_RestoreToolbar")->action());
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(restored, 1);
        QTRY_VERIFY(!edit->isVisible());
        QCOMPARE(r.toolbar.menuItems("ID_Edit"), MainToolSet::table().tool("ID_Edit")->items);
        // The pointer fetched before the restore is used again, so the menu must be refilled and
        // not replaced. It goes from two entries to the design's nine, separators included.
        QCOMPARE(texts(edit).size(), MainToolSet::table().tool("ID_Edit")->items.size());
    }

    // Reads the copy made during the build, whose path comes in as a macro, and not one written by
    // the test. It fails when that copy is out of step with the table. The flag tells a file that
    // could not be read from one with the wrong text.
    void theBuildWritesGoodConfigBesideTheProgram()
    {
        bool ok = false;
        const QString text = FileSystem::readText(QStringLiteral(SCRIVELA_GOOD_CFG), &ok);
        QVERIFY2(ok, SCRIVELA_GOOD_CFG);
        QCOMPARE(text, MainToolSet::table().toText());
    }
};

QTEST_MAIN(tst_MainToolSet)
#include "tst_MainToolSet.moc"
