// The Bible chooser window: its options, their places and its buttons.
#include "CommandsFixture.h"

#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/controls/ActiveToolBar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/SettingsStore.h"
#include "platform/controls/Tool.h"
#include "platform/services/Twips.h"
#include "reader/frmMain.h"
#include "reader/frmOpenNewBible.h"
#include "support/TestEnv.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Every test starts with three Bibles installed and the KJV open in a running main window. The
// tests check the chooser's layout, then each way of leaving or using it, and tell whether the
// Bible changed by the path of gDatabase and the stored start-up setting.
class tst_frmOpenNewBible : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this pair around each test and each data row, so a Bible opened by one does
    // not carry over to the next.
    void init();
    void cleanup();

    void designedControls();
    void oneOptionPerBible_data();
    void oneOptionPerBible();
    void clickingAnOptionChoosesIt();
    void openFromAModelessChooser();
    void emailKeepsTheChooserOpen();
    void cancelKeyCloses();

private:
    std::unique_ptr<TestEnv> m_env;
    // Declared after the environment and released before it, because the reader works on files and
    // settings that the environment provides.
    std::unique_ptr<frmMain> m_main;
};

void tst_frmOpenNewBible::init()
{
    m_env = std::make_unique<TestEnv>();
    // Listed in file-name order: ASV 0, KJV 1, WEB 2.
    QVERIFY(CommandsFixture::writeThreeBibles(*m_env));
    // Index 1 is the KJV in the list above. The tests in which nothing may change rely on it when
    // they look for "/kjv.mdb".
    m_main = CommandsFixture::startReader(1);
}

void tst_frmOpenNewBible::cleanup()
{
    m_main.reset();
    m_env.reset();
}

void tst_frmOpenNewBible::designedControls()
{
    // The chooser is a local with the main window as its parent. It is destroyed at the end of the
    // test, before cleanup() deletes the parent, so it is not deleted twice.
    frmOpenNewBible chooser(m_main.get());
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Open New Bible"));
    QCOMPARE(chooser.framOpenNewBible->title(), QStringLiteral("Select a Bible To Open"));
    const struct {
        QPushButton* button;
        const char* name;
        const char* caption;
        const char* tip;
    } buttons[] = {
        {chooser.cmdOpen, "cmdOpen", "&Open", "Open selected Bible"},
        {chooser.CmdShowMore, "CmdShowMore", "&Add More Free Bibles",
         "Show more Bibles to download from the Internet or get from the CD"},
        {chooser.cmdemail, "cmdemail", "Email Me Update Notices", ""},
        {chooser.cmdClose, "cmdClose", "&Close", "Close without opening a Bible"},
    };
    for (const auto& b : buttons) {
        QCOMPARE(b.button->objectName(), QLatin1String(b.name));
        QCOMPARE(b.button->text(), QLatin1String(b.caption));
        QCOMPARE(b.button->toolTip(), QLatin1String(b.tip));
        // The buttons belong to the frame, so their geometry is in the frame's coordinates, as the
        // layout test below relies on.
        QCOMPARE(b.button->parentWidget(), chooser.framOpenNewBible);
    }
    QVERIFY(chooser.cmdOpen->isDefault());
    QVERIFY(chooser.windowFlags() & Qt::Tool);
    QVERIFY(!(chooser.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void tst_frmOpenNewBible::oneOptionPerBible_data()
{
    QTest::addColumn<int>("bibles");
    QTest::newRow("three") << 3;
    QTest::newRow("sixteen") << 16;
    QTest::newRow("thirty-two") << 32;
}

void tst_frmOpenNewBible::oneOptionPerBible()
{
    QFETCH(int, bibles);
    // Entries 0 to 2 come from the installed files, so filling starts at 3; the row "three" adds
    // nothing. The extra entries are names without files, enough for a chooser that is shown but
    // opens none of them.
    for (int i = 3; i < bibles; ++i) gBibleTranslations[i] = QStringLiteral("Bible %1").arg(i);

    frmOpenNewBible chooser(m_main.get());
    chooser.show();

    QCOMPARE(chooser.optOpenNewBible.size(), bibles);
    // All options share one object name and are told apart by their "Index" property. The search
    // confirms that no further button exists beyond those in the list.
    const QList<QRadioButton*> found =
        chooser.findChildren<QRadioButton*>(QStringLiteral("optOpenNewBible"), Qt::FindChildrenRecursively);
    QCOMPARE(found.size(), bibles);
    for (int i = 0; i < bibles; ++i) {
        QRadioButton* option = chooser.optOpenNewBible[i];
        QCOMPARE(option->property("Index").toInt(), i);
        QCOMPARE(option->text(), gBibleTranslations[i]);
        QVERIFY(option->isVisible());
        QVERIFY(option->isEnabled());
        // Tops are 260 twips apart and start at 360: option 1 is at 100 + 260 * 2 = 620 and option
        // 31 at 100 + 260 * 32 = 8420.
        QCOMPARE(chooser.optionTopTwips(i), 100 + 260L * (i + 1));
        QCOMPARE(chooser.optionLeftTwips(i), 240L);
        QCOMPARE(chooser.optionWidthTwips(i), 4815L);
        // The twip figure is exact while the widget stands on whole pixels, so the two are
        // compared after conversion.
        QCOMPARE(option->geometry().top(), Twips::toPixels(chooser.optionTopTwips(i)));
        QCOMPARE(option->geometry().left(), Twips::toPixels(240));
    }
    // Written-out figures back up the formula used in the loop.
    QCOMPARE(chooser.optionTopTwips(0), 360L);
    if (bibles == 3) {
        QCOMPARE(chooser.optionTopTwips(1), 620L);
        QCOMPARE(chooser.optionTopTwips(2), 880L);
    }
    if (bibles == 32) QCOMPARE(chooser.optionTopTwips(31), 8420L);
    // An index one past the last option gives -1, not a position.
    QCOMPARE(chooser.optionTopTwips(bibles), -1L);
    QVERIFY(chooser.optOpenNewBible[0]->isChecked());
    QCOMPARE(chooser.SelectedBible, 0);

    // Every option stands above the buttons, and everything inside the window.
    const QRect last = chooser.optOpenNewBible.last()->geometry();
    for (QPushButton* b : {chooser.cmdOpen, chooser.CmdShowMore, chooser.cmdemail, chooser.cmdClose}) {
        QVERIFY(b->geometry().top() >= last.bottom());
        QVERIFY(chooser.framOpenNewBible->rect().contains(b->geometry()));
    }
    QVERIFY(chooser.rect().contains(chooser.framOpenNewBible->geometry()));
    // The designed window holds 16 options; only more make it taller.
    static int designedHeight = 0;
    // The height is static to outlive a data row: "three" records it, "sixteen" must match it and
    // "thirty-two" must exceed it. The rows therefore have to stay in rising order.
    if (bibles <= 16) {
        if (designedHeight == 0) designedHeight = chooser.height();
        QCOMPARE(chooser.height(), designedHeight);
    } else {
        QVERIFY(chooser.height() > designedHeight);
    }
}

void tst_frmOpenNewBible::clickingAnOptionChoosesIt()
{
    frmOpenNewBible chooser(m_main.get());
    chooser.show();
    CommandsFixture::clickOption(chooser.optOpenNewBible[2]);
    QCOMPARE(chooser.SelectedBible, 2);
    CommandsFixture::clickOption(chooser.optOpenNewBible[1]);
    QCOMPARE(chooser.SelectedBible, 1);
    QVERIFY(!chooser.optOpenNewBible[2]->isChecked());

    // Loading again starts on option 0.
    chooser.Form_Load();
    // Still three, not six: loading again replaces the options instead of adding to them.
    QCOMPARE(chooser.optOpenNewBible.size(), 3);
    QCOMPARE(chooser.SelectedBible, 0);
    QVERIFY(chooser.optOpenNewBible[0]->isChecked());
}

void tst_frmOpenNewBible::openFromAModelessChooser()
{
    // As the story browser opens it: the Bible changes, the main window's
    // list follows without running its handler, and the pane stays.
    const QString page = m_main->rtfMain->TextRTF();
    // A QPointer turns null when its object is deleted. That matters here because the modeless
    // chooser deletes itself after closing.
    QPointer<frmOpenNewBible> chooser = frmOpenNewBible::showModeless();
    QVERIFY(chooser->isVisible());
    CommandsFixture::clickOption(chooser->optOpenNewBible[2]);
    QTest::mouseClick(chooser->cmdOpen, Qt::LeftButton);
    // The null test comes first, since the click may already have led to the deletion.
    QVERIFY(!chooser || !chooser->isVisible());
    QTRY_VERIFY(!chooser);  // deleted once closed

    QVERIFY(gDatabase->Path().endsWith(QStringLiteral("/web.mdb")));
    // Changing the Bible keeps the reader's place, so the new database still stands at book 1.
    QCOMPARE(gDatabase->book().toInt(), 1);
    // Settings are reloaded before the check, so that it looks at what was stored.
    SettingsStore::reload();
    QCOMPARE(GetSetting(QStringLiteral("Startupdatabase"), QStringLiteral("database")), QStringLiteral("2"));
    QCOMPARE(m_main->toolbar->Tools(QStringLiteral("ID_OpenBible"))->listIndex(), 2);
    QCOMPARE(m_main->rtfMain->TextRTF(), page);
}

void tst_frmOpenNewBible::emailKeepsTheChooserOpen()
{
    frmOpenNewBible chooser(m_main.get());
    chooser.show();
    QTest::mouseClick(chooser.cmdemail, Qt::LeftButton);
    QVERIFY(chooser.isVisible());
    // The environment records shell calls, so the test can count them and read the text passed
    // along.
    QCOMPARE(m_env->shellCalls().size(), size_t(1));
    QVERIFY(m_env->shellCalls().front().second.contains(QStringLiteral("notified")));
    QVERIFY(gDatabase->Path().endsWith(QStringLiteral("/kjv.mdb")));
}

void tst_frmOpenNewBible::cancelKeyCloses()
{
    frmOpenNewBible chooser(m_main.get());
    chooser.show();
    // Another Bible is chosen first, so Escape has a choice to discard; without this the checks
    // below would prove little.
    CommandsFixture::clickOption(chooser.optOpenNewBible[2]);
    QTest::keyClick(&chooser, Qt::Key_Escape);
    QVERIFY(!chooser.isVisible());
    QVERIFY(gDatabase->Path().endsWith(QStringLiteral("/kjv.mdb")));
    SettingsStore::reload();
    // No default is given, so an empty result means that no start-up Bible was stored.
    QCOMPARE(GetSetting(QStringLiteral("Startupdatabase"), QStringLiteral("database")), QString());
}

QTEST_MAIN(tst_frmOpenNewBible)
#include "tst_frmOpenNewBible.moc"
