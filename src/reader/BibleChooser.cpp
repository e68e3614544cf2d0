#include "reader/BibleChooser.h"

#include "core/BibleVerses.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/controls/ActiveToolBar.h"
#include "platform/database/DbError.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/controls/Tool.h"
#include "reader/ModalRunner.h"
#include "reader/frmMain.h"
#include "reader/frmOpenNewBible.h"

namespace {
const QString kBibleListId = QStringLiteral("ID_OpenBible");
}

BibleChooser::BibleChooser(frmMain& main) : m_main(main) {}

BibleChooser::Position BibleChooser::readerPosition()
{
    Position at;
    if (!gDatabase) return at;
    try {
        // Copies: the members read whatever row is current.
        at.book = gDatabase->book().toInt();
        at.chapter = gDatabase->chapter().toInt();
    } catch (const DbError&) {
        at = Position();
    }
    return at;
}

void BibleChooser::showChapter(const Position& at)
{
    if (!gDatabase || !gBibleVerses) return;
    try {
        m_main.showPage(gBibleVerses->GetVerse(1, *gDatabase, at.book, at.chapter, 0), true);
    } catch (const DbError&) {
        // The pane keeps what it showed.
    }
}

bool BibleChooser::openBible(int index)
{
    if (index < 0 || index >= kBibleSlots || !gDatabase) return false;
    // The path is passed on as found: empty when the file is gone, and the
    // open step then takes the default Bible.
    const QString path = FindDataFile(gBibleFileNames[index]);
    const bool wasOpen = !gDatabase->Path().isEmpty();
    bool opened = true;
    try {
        gDatabase->OpenDatabase(path, QString());
    } catch (const DbError& e) {
        // Not a Bible file: the earlier connection stays open, the choice
        // is not remembered, and the user is told. An empty slot stands for
        // the default Bible, which was tried instead.
        opened = false;
        QString name = gBibleTranslations[index].trimmed();
        if (name.isEmpty()) name = gBibleFileNames[index];
        if (name.isEmpty()) name = QStringLiteral("kjv.mdb");
        MsgBox(QStringLiteral("The Bible \"%1\" could not be opened, so %2\n\n%3")
                   .arg(name,
                        wasOpen ? QStringLiteral("the Bible shown stays open.")
                                : QStringLiteral("no Bible is open."),
                        e.message()),
               vbExclamation);
    }
    if (opened) SaveSetting(QStringLiteral("Startupdatabase"), QStringLiteral("database"), QString::number(index));
    showOpenBible();
    return opened;
}

void BibleChooser::showOpenBible()
{
    if (!gDatabase || !gMainForm) return;
    const int open = InstalledBibleIndex(gDatabase->mvarPath);
    gMainForm->setWindowTitle(BibleCaption(gDatabase->mvarPath));
    if (open >= 0) selectInBibleList(open);
}

void BibleChooser::selectInBibleList(int index)
{
    if (!gMainForm || !gMainForm->toolbar) return;
    if (Tool* list = gMainForm->toolbar->Tools(kBibleListId)) {
        if (index >= 0 && index < list->listCount()) list->setListIndex(index);
    }
}

void BibleChooser::ChangeBibleFromCombo(Tool* tool)
{
    if (!tool || tool->id() != kBibleListId) return;
    const Position at = readerPosition();
    const int index = tool->listIndex();
    if (index < 0 || index >= kBibleSlots) return;
    // Choosing the Bible that is open again changes nothing.
    if (gDatabase && index == InstalledBibleIndex(gDatabase->mvarPath)) return;
    if (openBible(index)) showChapter(at);
}

void BibleChooser::OpenNewBible()
{
    const Position at = readerPosition();
    {
        frmOpenNewBible chooser(&m_main);
        ModalRunner::run(&chooser);
    }
    showChapter(at);
}
