// Switching the main window's Bible through the tool bar's Bible list and
// through the chooser window.
#include "CommandsFixture.h"

#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "core/frmAddBibles.h"
#include "platform/controls/ActiveToolBar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/SettingsStore.h"
#include "platform/controls/Tool.h"
#include "reader/ModalRunner.h"
#include "reader/frmMain.h"
#include "reader/frmOpenNewBible.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// The book's number, which also appears in the small Bibles' verse bodies: Romans 8:1 reads
// "45.8.1".
const int kRomans = 45;

QString startupBible()
{
    // A setting that was not saved reads as empty text, so comparing the result with QString()
    // proves that a command stored nothing.
    SettingsStore::reload();
    return GetSetting(QStringLiteral("Startupdatabase"), QStringLiteral("database"));
}

// The pane separates its lines with a carriage return. Empty pieces, such as the one after a final
// return, are dropped, so that the size of the list is the number of verses shown.
QStringList shownLines(const RichTextBox& pane) { return pane.Text().split(QLatin1Char('\r'), Qt::SkipEmptyParts); }
}  // namespace

class tst_BibleChooser : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pickingInTheBibleListShowsTheChapterWhole();
    void otherCombosAndCodeSelectionsChangeNothing();
    void chooserOpensTheChosenBible_data();
    void chooserOpensTheChosenBible();
    void addMoreBiblesClosesTheChooserFirst();
    void chosenBibleGoneOpensTheStandardBible();
    void realBibles();
    void captionNamesTheOpenBible();
    void unreadableChoiceKeepsTheBibleShown_data();
    void unreadableChoiceKeepsTheBibleShown();
    void choosingTheOpenBibleAgainChangesNothing();

private:
    Tool* bibleList() const { return m_main->toolbar->Tools(QStringLiteral("ID_OpenBible")); }
    void readRomans8FromVerse10();

    // The window is declared after the environment and is therefore destroyed before it, as
    // cleanup() also does by hand.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<frmMain> m_main;
};

void tst_BibleChooser::init()
{
    m_env = std::make_unique<TestEnv>();
    // Listed in file-name order: ASV 0, KJV 1, WEB 2.
    QVERIFY(CommandsFixture::writeThreeBibles(*m_env));
    // Opens the KJV, the middle one of the three, so that a switch to index 0 or 2 can be told
    // from no switch at all.
    m_main = CommandsFixture::startReader(1);
    // The tests choose Bibles by number; this stops them at once if the list has another order.
    QCOMPARE(gBibleTranslations[2], QStringLiteral("World English Bible"));
}

void tst_BibleChooser::cleanup()
{
    // The hooks set by the tests capture their local variables by reference and must not outlive
    // them.
    ModalRunner::setHook({});
    m_main.reset();
    m_env.reset();
}

// Puts the reader in the middle of a chapter. A command that shows the chapter whole then starts
// at verse 1, while one that leaves the page alone still starts at verse 10, so the two outcomes
// can be told apart.
void tst_BibleChooser::readRomans8FromVerse10()
{
    m_main->showPage(gBibleVerses->GetVerse(1, *gDatabase, kRomans, 8, 10, 100), true);
    QCOMPARE(gDatabase->Verse().toInt(), 10);
}

void tst_BibleChooser::pickingInTheBibleListShowsTheChapterWhole()
{
    readRomans8FromVerse10();
    // The user picks the WEB in the tool bar's list.
    auto* combo = m_main->findChild<QComboBox*>(QStringLiteral("ID_OpenBible"));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 3);
    // QComboBox sends activated for a user's choice and not for a selection made by code, so
    // sending it stands for the user's pick.
    emit combo->activated(2);

    QVERIFY(gDatabase->Path().endsWith(QStringLiteral("/web.mdb")));
    const QStringList lines = shownLines(*m_main->rtfMain);
    // All 30 verses, although the page before the switch began at verse 10.
    QCOMPARE(lines.size(), CommandsFixture::kVerses);
    // The tag in the body proves that the text comes from the newly opened file and not only that
    // the path changed.
    QCOMPARE(lines.front(), QStringLiteral("Romans 8:1 WEB verse text 45.8.1 "));
    // The current record is the first verse of the chapter, ID 10771, and no longer verse 10.
    QCOMPARE(gDatabase->ID().toInt(), CommandsFixture::idOf(kRomans, 8, 1));
    // The setting holds the Bible's number in the list, as text.
    QCOMPARE(startupBible(), QStringLiteral("2"));
    QCOMPARE(bibleList()->listIndex(), 2);
}

void tst_BibleChooser::otherCombosAndCodeSelectionsChangeNothing()
{
    readRomans8FromVerse10();
    // The RTF is compared rather than the plain text, so a change of formatting would be noticed
    // too.
    const QString page = m_main->rtfMain->TextRTF();
    // A selection made from code runs no handler.
    QVERIFY(bibleList()->setListIndex(2));
    // Another tool given to the handler is ignored.
    Tool* other = m_main->toolbar->Tools(QStringLiteral("ID_SaveVerses"));
    QVERIFY(other);
    m_main->ChangeBibleFromCombo(other);

    QVERIFY(gDatabase->Path().endsWith(QStringLiteral("/kjv.mdb")));
    QCOMPARE(m_main->rtfMain->TextRTF(), page);
    QCOMPARE(startupBible(), QString());
}

void tst_BibleChooser::chooserOpensTheChosenBible_data()
{
    QTest::addColumn<int>("option");   // -1: none touched
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");  // the Bible open afterwards
    QTest::addColumn<QString>("setting");

    // The chooser starts with its first option marked, not with the Bible that is open: opening
    // straight away leads from the KJV to the ASV.
    QTest::newRow("open without touching the options") << -1 << "cmdOpen" << "asv.mdb" << "0";
    QTest::newRow("open the WEB") << 2 << "cmdOpen" << "web.mdb" << "2";
    // An option is marked but then given up: the KJV stays open and no setting is written, yet the
    // page is still shown anew as the whole chapter.
    QTest::newRow("close") << 2 << "cmdClose" << "kjv.mdb" << QString();
}

void tst_BibleChooser::chooserOpensTheChosenBible()
{
    QFETCH(int, option);
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(QString, setting);
    readRomans8FromVerse10();
    bool ran = false;
    // Runs in place of the modal loop, while RunToolCommand is still at work. A failing QVERIFY
    // returns from the lambda only, so `ran` is set after the first checks: the test sees false
    // when no window came up as well as when it was the wrong one.
    ModalRunner::setHook([&](QWidget* window) {
        auto* chooser = qobject_cast<frmOpenNewBible*>(window);
        QVERIFY(chooser);
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->parentWidget(), m_main.get());
        ran = true;
        // The options are numbered like the Bible list, so 2 is the WEB here as well.
        if (option >= 0) CommandsFixture::clickOption(chooser->optOpenNewBible[option]);
        QTest::mouseClick(chooser->findChild<QPushButton*>(button), Qt::LeftButton);
        QVERIFY(!chooser->isVisible());
    });

    m_main->RunToolCommand(QStringLiteral("ID_OpenNewBible"));

    QVERIFY(ran);
    QVERIFY(gDatabase->Path().endsWith(QLatin1Char('/') + file));
    QCOMPARE(startupBible(), setting);
    // Without a saved setting the list must still stand on the KJV, index 1.
    QCOMPARE(bibleList()->listIndex(), setting.isEmpty() ? 1 : setting.toInt());
    // Romans 8 again, whole, from the Bible now open.
    const QStringList lines = shownLines(*m_main->rtfMain);
    QCOMPARE(lines.size(), CommandsFixture::kVerses);
    // "web.mdb" gives "WEB", the tag that writeThreeBibles put into that file's verses.
    const QString tag = file.left(3).toUpper();
    QCOMPARE(lines.front(), QStringLiteral("Romans 8:1 %1 verse text 45.8.1 ").arg(tag));
}

void tst_BibleChooser::addMoreBiblesClosesTheChooserFirst()
{
    readRomans8FromVerse10();
    const QString page = m_main->rtfMain->TextRTF();
    bool addOnsShownAfterClose = false;
    ModalRunner::setHook([&](QWidget* window) {
        auto* chooser = qobject_cast<frmOpenNewBible*>(window);
        QVERIFY(chooser);
        // The flag becomes true when the chooser finishes, and falls back to false if an add-on
        // window is visible at that moment. It also stays false if the chooser does not finish, so
        // true proves the order: chooser closed first, add-ons shown afterwards.
        connect(chooser, &QDialog::finished, this, [&] {
            addOnsShownAfterClose = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<frmAddBibles*>(w) && w->isVisible()) addOnsShownAfterClose = false;
        });
        QTest::mouseClick(chooser->CmdShowMore, Qt::LeftButton);
        QVERIFY(!chooser->isVisible());
    });

    m_main->RunToolCommand(QStringLiteral("ID_OpenNewBible"));

    QVERIFY(addOnsShownAfterClose);
    frmAddBibles* addOns = nullptr;
    // The add-on window is still open after the command has returned, so it is looked for among
    // the application's windows and not in the hook.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<frmAddBibles*>(w); a && a->isVisible()) addOns = a;
    QVERIFY(addOns);
    // Closed here so that it does not stay on screen during the tests that follow.
    addOns->close();
    // The same Bible and chapter, shown whole.
    QVERIFY(gDatabase->Path().endsWith(QStringLiteral("/kjv.mdb")));
    QCOMPARE(shownLines(*m_main->rtfMain).front(), QStringLiteral("Romans 8:1 KJV verse text 45.8.1 "));
    // The page began at verse 10 before the command and begins at verse 1 now.
    QVERIFY(m_main->rtfMain->TextRTF() != page);
}

void tst_BibleChooser::chosenBibleGoneOpensTheStandardBible()
{
    m_main->showPage(gBibleVerses->GetVerse(1, *gDatabase, kRomans, 8, 0), true);
    // The file goes after the list was filled, so the list still offers the WEB at index 2.
    QVERIFY(QFile::remove(CommandsFixture::biblesFolder(*m_env) + QStringLiteral("/web.mdb")));
    emit m_main->findChild<QComboBox*>(QStringLiteral("ID_OpenBible"))->activated(2);

    QVERIFY(gDatabase->Path().endsWith(QStringLiteral("/kjv.mdb")));
    // The choice is saved as the user made it, although "kjv.mdb" was opened in its place.
    QCOMPARE(startupBible(), QStringLiteral("2"));
    QCOMPARE(shownLines(*m_main->rtfMain).front(), QStringLiteral("Romans 8:1 KJV verse text 45.8.1 "));
}

void tst_BibleChooser::captionNamesTheOpenBible()
{
    auto* combo = m_main->findChild<QComboBox*>(QStringLiteral("ID_OpenBible"));
    emit combo->activated(2);
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Scrivela World English Bible"));
    // Through the chooser.
    ModalRunner::setHook([&](QWidget* window) {
        auto* chooser = qobject_cast<frmOpenNewBible*>(window);
        CommandsFixture::clickOption(chooser->optOpenNewBible[0]);
        QTest::mouseClick(chooser->cmdOpen, Qt::LeftButton);
    });
    m_main->RunToolCommand(QStringLiteral("ID_OpenNewBible"));
    // The title is built from the translation's name in the globals, so it is compared with the
    // same slot that the option stands for.
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Scrivela %1").arg(gBibleTranslations[0]));
    // A chosen file that has gone: "kjv.mdb" opens, and the caption says so.
    QVERIFY(QFile::remove(CommandsFixture::biblesFolder(*m_env) + QStringLiteral("/web.mdb")));
    emit combo->activated(2);
    QVERIFY(gDatabase->Path().endsWith(QStringLiteral("/kjv.mdb")));
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Scrivela %1").arg(gBibleTranslations[1]));
    // The list has moved back from the missing Bible to the one that was opened.
    QCOMPARE(bibleList()->listIndex(), 1);
}

void tst_BibleChooser::unreadableChoiceKeepsTheBibleShown_data()
{
    QTest::addColumn<bool>("fromList");
    QTest::newRow("Bible list") << true;
    QTest::newRow("chooser") << false;
}

void tst_BibleChooser::unreadableChoiceKeepsTheBibleShown()
{
    QFETCH(bool, fromList);
    readRomans8FromVerse10();
    // The WEB's file is damaged since the program started.
    QFile web(CommandsFixture::biblesFolder(*m_env) + QStringLiteral("/web.mdb"));
    // Truncating and writing 8192 letters leaves a file that exists but has no SQLite header. That
    // is a different case from a missing file, for which the KJV is opened without this message.
    QVERIFY(web.open(QIODevice::WriteOnly | QIODevice::Truncate));
    web.write(QByteArray(8192, 'x'));
    web.close();

    if (fromList) {
        auto* combo = m_main->findChild<QComboBox*>(QStringLiteral("ID_OpenBible"));
        // Sending activated does not move the list by itself. Without this line it would stand on
        // index 1 all along, and the check below that it returned there would prove nothing.
        combo->setCurrentIndex(2);  // what the user's click leaves the list showing
        emit combo->activated(2);
    } else {
        ModalRunner::setHook([&](QWidget* window) {
            auto* chooser = qobject_cast<frmOpenNewBible*>(window);
            CommandsFixture::clickOption(chooser->optOpenNewBible[2]);
            QTest::mouseClick(chooser->cmdOpen, Qt::LeftButton);
        });
        m_main->RunToolCommand(QStringLiteral("ID_OpenNewBible"));
    }

    const QStringList prompts = m_env->messages().prompts();
    // One message and no more, whichever way the Bible was chosen.
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts.front().startsWith(QStringLiteral("The Bible \"World English Bible\" could not be opened")),
             qPrintable(prompts.front()));
    QCOMPARE(m_env->messages().boxes().front().icon(), int(vbExclamation));
    QVERIFY(gDatabase->Path().endsWith(QStringLiteral("/kjv.mdb")));
    QCOMPARE(bibleList()->listIndex(), 1);  // back on the Bible that is open
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Scrivela King James Version"));
    QCOMPARE(startupBible(), QString());    // the setting as it was
    // The list leaves the page as it was; the chooser shows the chapter whole.
    QCOMPARE(shownLines(*m_main->rtfMain).front(),
             fromList ? QStringLiteral("Romans 8:10 KJV verse text 45.8.10 ") : QStringLiteral("Romans 8:1 KJV verse text 45.8.1 "));
}

void tst_BibleChooser::choosingTheOpenBibleAgainChangesNothing()
{
    readRomans8FromVerse10();
    const QString page = m_main->rtfMain->TextRTF();
    // QComboBox also sends activated when the user picks the row that is already current, so this
    // case does occur in use. The page, the current verse and the setting must all stay as they
    // were.
    emit m_main->findChild<QComboBox*>(QStringLiteral("ID_OpenBible"))->activated(1);
    QCOMPARE(gDatabase->Verse().toInt(), 10);
    QCOMPARE(m_main->rtfMain->TextRTF(), page);
    QCOMPARE(startupBible(), QString());
}

void tst_BibleChooser::realBibles()
{
    if (CommandsFixture::realBible(QStringLiteral("kjv.mdb")).isEmpty() ||
        CommandsFixture::realBible(QStringLiteral("web.mdb")).isEmpty())
        QSKIP("The real kjv.mdb and web.mdb are not installed");
    // The small Bibles are about to be replaced under the same names, so the window built over
    // them goes first; startReader then lists the folder afresh.
    m_main.reset();
    const QString folder = CommandsFixture::biblesFolder(*m_env);
    for (const QString& name : {QStringLiteral("asv.mdb"), QStringLiteral("kjv.mdb"), QStringLiteral("web.mdb")})
        QFile::remove(folder + QLatin1Char('/') + name);
    QVERIFY(CommandsFixture::copyRealBible(QStringLiteral("kjv.mdb"), folder));
    QVERIFY(CommandsFixture::copyRealBible(QStringLiteral("web.mdb"), folder));
    m_main = CommandsFixture::startReader(0, kRomans, 8);
    // Two Bibles are installed, so the WEB is at 0 or 1; the next line confirms the guess when it
    // falls to 1.
    const int web = gBibleFileNames[0].compare(QStringLiteral("web.mdb"), Qt::CaseInsensitive) == 0 ? 0 : 1;
    QVERIFY(gBibleFileNames[web].compare(QStringLiteral("web.mdb"), Qt::CaseInsensitive) == 0);
    readRomans8FromVerse10();

    emit m_main->findChild<QComboBox*>(QStringLiteral("ID_OpenBible"))->activated(web);

    QVERIFY(gDatabase->Path().endsWith(QStringLiteral("/web.mdb")));
    QCOMPARE(startupBible(), QString::number(web));
    // Romans 8 of the WEB, every verse of it.
    Workspace ws;
    auto db = ws.OpenDatabase(folder + QStringLiteral("/web.mdb"), false, true);
    // The expected number of verses is taken from the file itself through a second connection, not
    // from a constant.
    auto rs = db->OpenRecordset(QStringLiteral("select count(*) from tblMain where book = 45 and chapter = 8"),
                                dbOpenSnapshot);
    const int verses = rs->Field(0).toInt();
    // The small Bibles have exactly 30 verses in a chapter, so more than 30 shows that the real
    // file is being read.
    QVERIFY(verses > 30);
    const QStringList lines = shownLines(*m_main->rtfMain);
    QCOMPARE(lines.size(), verses);
    QVERIFY(lines.front().startsWith(QStringLiteral("Romans 8:1 ")));
}

QTEST_MAIN(tst_BibleChooser)
#include "tst_BibleChooser.moc"
