/*
 * Shows one passage from two verse stores in two panes, with a book tree, a search and a Bible
 * list for each pane. The constructor ends in Form_Load, which opens both stores on the main
 * window's Bible; the panes get their text later, in Form_Activate, which also lets the lists
 * start working. The stores' current rows are shared state: they decide which chapter a changed
 * Bible opens at and where a search goes on. Closing and destruction both lead to Form_Unload,
 * which saves the settings and drops the stores, so the handlers that use the stores test
 * m_unloaded first.
 */
#include "texts/frmCompare.h"

#include "core/BookTree.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/PaneExport.h"
#include "core/WebLinks.h"
#include "core/frmAddBibles.h"
#include "core/objDatabase.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TreeView.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/AppPaths.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/Twips.h"
#include "platform/services/WindowActivation.h"
#include "texts/ReadingPaneTools.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <optional>

namespace {
// Form_Activate reads the search text under this section and key, and Form_Unload writes it there.
const QString kSection = QStringLiteral("options");
const QString kFindKey = QStringLiteral("CompareFind");

// The hit marker of the panes for a search text as typed.
HitMarker paneMarker(const QString& text) { return HitMarker(text, objCompare::hitOpen(), objCompare::hitClose()); }
}  // namespace

// All controls exist and are connected before Form_Load runs, because loading fills the lists, the
// tree and the splitter. An exception from Form_Load leaves the constructor, so no window results
// and the destructor's body doesn't run.
frmCompare::frmCompare(QWidget* owner) : QDialog(owner), common(std::make_unique<CommonDialog>(this))
{
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(QStringLiteral("Compare Two Bibles"));
    setWindowFlag(Qt::Window);
    setModal(false);
    setSizeGripEnabled(true);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The first string of each entry is the key that Toolbar1_ButtonClick compares in lower case,
    // so "Delete" is the Exit button.
    ReadingPaneTools::addButtons(Toolbar1,
                                 {{"addbibles", "addbible", "Add Free Bibles"},
                                  {"email", "email", "Email Top/Left Text to a Friend"},
                                  {"Open", "open", "Add another FREE Bible"},
                                  {"Save", "save", "Save"},
                                  {"Print", "print", "Print"},
                                  {"Copy", "copy", "Copy"},
                                  {"Paste", "paste", "Paste"},
                                  {"Delete", "exit", "Exit"}},
                                 [this](const QString& key) { Toolbar1_ButtonClick(key); });

    fraTools = new QFrame(this);
    fraTools->setObjectName(QStringLiteral("fraTools"));
    auto* grid = new QGridLayout(fraTools);
    grid->setContentsMargins(4, 2, 4, 2);
    txtFind = new QLineEdit(fraTools);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    cmdFind = new QPushButton(QStringLiteral("&Find Next"), fraTools);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFind->setDefault(true);
    cmdFind->setAutoDefault(true);
    optSearch.append(new QRadioButton(QStringLiteral("Search Up"), fraTools));
    optSearch.append(new QRadioButton(QStringLiteral("Search Down"), fraTools));
    for (int i = 0; i < optSearch.size(); ++i) {
        optSearch[i]->setObjectName(QStringLiteral("optSearch"));
        optSearch[i]->setProperty("Index", i);
    }
    // Searching starts downwards. cmdFind_Click asks only this button, so "up" simply means that
    // it isn't checked.
    optSearch[1]->setChecked(true);
    Label1 = new QLabel(QStringLiteral("Top/Left Bible"), fraTools);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Bottom/Right Bible"), fraTools);
    Label2->setObjectName(QStringLiteral("Label2"));
    cboTop = new QComboBox(fraTools);
    cboTop->setObjectName(QStringLiteral("cboTop"));
    cboBottom = new QComboBox(fraTools);
    cboBottom->setObjectName(QStringLiteral("cboBottom"));
    grid->addWidget(txtFind, 0, 0);
    grid->addWidget(cmdFind, 0, 1);
    grid->addWidget(optSearch[0], 0, 2);
    grid->addWidget(optSearch[1], 0, 3);
    grid->addWidget(Label1, 0, 4);
    grid->addWidget(cboTop, 0, 5);
    grid->addWidget(Label2, 0, 6);
    grid->addWidget(cboBottom, 0, 7);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(5, 1);
    grid->setColumnStretch(7, 1);

    splitter = new KeyedSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    imlTree = new ImageList(this);
    imlTree->setObjectName(QStringLiteral("imlTree"));
    imlTree->addTreeImages();
    Tree = new TreeView(this);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setImageList(imlTree);
    Tree->setToolTip(QStringLiteral("Double Click to select"));
    rtfTop = new RichTextBox(this);
    rtfTop->setObjectName(QStringLiteral("rtfTop"));
    rtfTop->setReadOnly(true);
    rtfBottom = new RichTextBox(this);
    rtfBottom->setObjectName(QStringLiteral("rtfBottom"));
    rtfBottom->setReadOnly(true);
    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(StatusBar::Text, QStringLiteral("Select a chapter to view it"));

    // Set once, since the same dialog object serves each save from the toolbar; printSelections
    // uses it for the printer as well.
    common->DefaultExt = QStringLiteral("doc");
    common->DialogTitle = QStringLiteral("Save As (Export) Top/Left Frame");
    common->Filter = QStringLiteral(
        "Microsoft Word (*.doc)|*.doc|Plain Text (*.txt)|*.txt|WordPerfect (*.wpd)|*.wpd|Rich Text (*.rtf)|*.rtf");
    common->InitDir = AppPaths::map(QStringLiteral("c:\\my documents"));

    // Never so narrow that the tools' captions are cut.
    setMinimumWidth(fraTools->minimumSizeHint().width() + Twips::toPixels(160));

    connect(cmdFind, &QPushButton::clicked, this, &frmCompare::cmdFind_Click);
    // The user's choice, also of the Bible already shown; the program sets
    // the lists only while loading, when they ignore it.
    connect(cboTop, &QComboBox::activated, this, [this] { cboTop_Click(); });
    connect(cboBottom, &QComboBox::activated, this, [this] { cboBottom_Click(); });
    connect(Tree, &TreeView::nodeClicked, this, &frmCompare::Tree_NodeClick);

    m_activation = new WindowActivation(this);
    connect(m_activation, &WindowActivation::activated, this, &frmCompare::Form_Activate);

    Form_Load();
}

// After a normal close m_unloaded is already set and this call does nothing; a window destroyed
// without closing is saved here. The child controls still exist at this point, because QWidget's
// destructor deletes them later.
frmCompare::~frmCompare() { Form_Unload(); }

// The name has to stay the one that Form_Load reads through readableUserFile, or a saved layout
// isn't found again.
QString frmCompare::splitterFile() { return AppPaths::userFile(QStringLiteral("compare.txt")); }

// Both return the slot kept by Form_Load and changeBible rather than asking the list, so a choice
// that failed to open never shows up here. The value is -1 while no slot has matched or been
// chosen.
int frmCompare::topBible() const { return m_topEntry; }
int frmCompare::bottomBible() const { return m_bottomEntry; }

// The name "cMain" must be the same one that Form_Unload passes to savePlacement.
void frmCompare::DrawControls()
{
    FillBookTree(Tree);
    ReadingPaneTools::restorePlacement(this, QStringLiteral("cMain"), 0.9);
}

// Runs once, from the constructor. Loading is still true on return, so changeBible ignores the
// lists until the first activation is through.
void frmCompare::Form_Load()
{
    Loading = true;
    DrawControls();

    const QString mainPath = gDatabase ? gDatabase->Path() : QString();
    // Two stores, although both open the same file at first, so that each pane has its own result
    // set and its own current row.
    rsTopBible = std::make_unique<objCompare>();
    rsBottomBible = std::make_unique<objCompare>();
    // A main Bible that can't be read leaves the window unopened; the opener
    // says why, once.
    rsTopBible->OpenDatabase(mainPath);
    rsBottomBible->OpenDatabase(mainPath);

    // The installed Bibles in both lists; the main window's Bible selected.
    // A file name that is the main Bible's own wins over one that merely
    // occurs in its path (a name inside another, "kjv.mdb" in "akjv.mdb").
    const QString mainName = QFileInfo(mainPath).fileName();
    int exact = -1, contained = -1;
    for (int i = 0; i < kBibleSlots; ++i) {
        if (gBibleTranslations[i].isEmpty()) continue;
        // The slot number travels as item data, because empty slots are skipped and the row can
        // differ from it: with only slots 0 and 2 filled, slot 2 is row 1.
        cboTop->addItem(gBibleTranslations[i], i);
        cboBottom->addItem(gBibleTranslations[i], i);
        const QString name = gBibleFileNames[i];
        // QString::contains finds an empty string in every path, so a slot without a file name
        // must not reach the tests below. Its Bible is listed all the same.
        if (name.isEmpty()) continue;
        if (name.compare(mainName, Qt::CaseInsensitive) == 0) exact = i;
        if (mainPath.contains(name, Qt::CaseInsensitive)) contained = i;
    }
    // With "akjv.mdb" in slot 1, "kjv.mdb" in slot 3 and "akjv.mdb" as the main file, the loop
    // ends with exact 1 and contained 3, and slot 1 is chosen.
    const int chosen = exact >= 0 ? exact : contained;
    if (chosen >= 0) {
        cboTop->setCurrentIndex(cboTop->findData(chosen));
        cboBottom->setCurrentIndex(cboBottom->findData(chosen));
        m_topEntry = m_bottomEntry = chosen;
    }

    QApplication::processEvents();
    const QString layout = AppPaths::readableUserFile(QStringLiteral("compare.txt"));
    // The result is kept for showEvent, which gives the panes their first sizes only when no
    // layout was loaded.
    if (CanOpenFile(layout)) m_layoutLoaded = splitter->LoadLayout(layout);
    // A loaded layout may have made the panes already. Otherwise the tree comes first, the top
    // pane next to it and the bottom pane below the top one.
    if (splitter->count() < 3) {
        splitter->addPane(QStringLiteral("Tree"));
        splitter->addPane(QStringLiteral("Top"));
        splitter->addPaneBelow(QStringLiteral("Bottom"), QStringLiteral("Top"));
    }
    // The controls go in by position, so a layout has to keep the order tree, top, bottom.
    splitter->pane(0)->setControl(Tree);
    splitter->pane(1)->setControl(rtfTop);
    splitter->pane(2)->setControl(rtfBottom);
}

// Runs on each activation, not only the first. Both stores get the same query with the same
// values, so both leave their earlier result sets, and the next search goes on from the top
// store's new row.
void frmCompare::Form_Activate()
{
    if (m_unloaded || !rsTopBible || !rsBottomBible) return;
    rtfTop->setFontSize(gFontSize);
    rtfBottom->setFontSize(gFontSize);
    txtFind->setText(GetSetting(kSection, kFindKey));
    txtFind->selectAll();
    // processEvents lets this text be painted before the queries hold up the event loop.
    rtfTop->setText(QStringLiteral("working..."));
    rtfBottom->setText(QStringLiteral("working..."));
    QApplication::processEvents();
    // The window may have been closed meanwhile: its stores are gone.
    if (m_unloaded || !rsTopBible || !rsBottomBible) return;
    // The main window's chapter; where it can't tell, the chapter shown.
    QVariantList at{int(rsTopBible->book), int(rsTopBible->chapter)};
    // The new list is complete before it is assigned, so a failure while reading book or chapter
    // leaves the fallback values in place.
    if (gDatabase) skipFailure([&] { at = {gDatabase->book(), gDatabase->chapter()}; });
    try {
        rsBottomBible->ExecuteSQL(chapterSql(), at);
        rtfBottom->setTextRTF(rsBottomBible->GetVerses());
        rsTopBible->ExecuteSQL(chapterSql(), at);
        rtfTop->setTextRTF(rsTopBible->GetVerses());
    } catch (const DbError& e) {
        showError(e);
    }
    // Reached after a DbError too, so the lists work even when the chapter could not be shown.
    Loading = false;
}

// The values fill the question marks in order, book first and then chapter.
QString frmCompare::chapterSql() const { return QStringLiteral("select * from tblmain where book=? and chapter=?"); }

// Runs no query itself: the caller must have run ExecuteSQL on the stores concerned. A Which
// outside 1 to 3 changes neither pane.
void frmCompare::PopulateTexts(const QVariant& book, const QVariant& chapter, const QVariant& Verse, qint32 Which,
                               const HitMarker& marker)
{
    if (Which == 1 || Which == 3) rtfTop->setTextRTF(rsTopBible->GetVerses(book, chapter, Verse, {}, marker));
    if (Which == 2 || Which == 3) rtfBottom->setTextRTF(rsBottomBible->GetVerses(book, chapter, Verse, {}, marker));
}

void frmCompare::cboTop_Click() { changeBible(true); }
void frmCompare::cboBottom_Click() { changeBible(false); }

// Gives one pane another Bible at the passage of the other pane: book and chapter come from the
// other store, not from the one being replaced. The store and entry are references, so the
// assignments at the end reach the members themselves.
void frmCompare::changeBible(bool top)
{
    if (Loading || m_unloaded) return;
    QComboBox* list = top ? cboTop : cboBottom;
    std::unique_ptr<objCompare>& store = top ? rsTopBible : rsBottomBible;
    objCompare* other = top ? rsBottomBible.get() : rsTopBible.get();
    RichTextBox* pane = top ? rtfTop : rtfBottom;
    int& entry = top ? m_topEntry : m_bottomEntry;
    bool listed = false;
    // A list without a current item gives an invalid QVariant, and toInt then sets listed to
    // false. The range test keeps the index into gBibleFileNames valid.
    const int chosen = list->currentData().toInt(&listed);
    if (!listed || chosen < 0 || chosen >= kBibleSlots) return;

    other->Update();
    // The new store is opened before the old one goes: a file that fails
    // leaves the pane, its store and the list's choice as they were.
    const QString path = FindDataFile(gBibleFileNames[chosen]);
    auto fresh = std::make_unique<objCompare>();
    // A null string stands for success. The reason is only stored in the block and shown after it,
    // so that Busy is gone before the message box opens.
    QString failure;
    {
        Busy busy;
        try {
            // A file that isn't found is thrown as a DbError as well and takes the same way back
            // as one that can't be opened. The message then names the slot's file name, since
            // there is no path.
            if (path.isEmpty()) throw DbError(DbError::Kind::Missing, gBibleFileNames[chosen], QString());
            fresh->OpenDatabase(path);
            fresh->ExecuteSQL(chapterSql(), {int(other->book), int(other->chapter)});
            pane->setTextRTF(fresh->GetVerses());
        } catch (const DbError& e) {
            failure = e.reason();
        }
    }
    if (!failure.isNull()) {
        const QSignalBlocker block(list);
        // The row is looked up by slot number. With an entry of -1 findData finds nothing, and the
        // list ends without a selection.
        list->setCurrentIndex(list->findData(entry));
        MsgBox(QStringLiteral("The Bible \"%1\" can't be opened: %2.")
                   .arg(path.isEmpty() ? gBibleFileNames[chosen] : path, failure),
               vbOKOnly + vbExclamation);
        return;
    }
    // The old store is destroyed here, after the pane has taken its text from the new one. Store
    // and entry change together, so that topBible and bottomBible keep naming the open file.
    store = std::move(fresh);
    entry = chosen;
}

// A key such as "43:3" splits at its first colon into book "43" and chapter "3". A key without a
// colon is ignored.
void frmCompare::Tree_NodeClick(const QString& key)
{
    const int colon = key.indexOf(QLatin1Char(':'));
    if (colon < 0) return;
    const QString book = key.left(colon).trimmed();
    const QString chapter = key.mid(colon + 1).trimmed();
    if (m_unloaded) return;
    try {
        rsTopBible->ExecuteSQL(chapterSql(), {book, chapter});
        rsBottomBible->ExecuteSQL(chapterSql(), {book, chapter});
        // The top Bible decides: when it has no row for the chapter, both panes keep their text.
        if (!rsTopBible->Eof()) PopulateTexts(book, chapter, 0, 3);
    } catch (const DbError& e) {
        showError(e);
    }
}

// Searches the top store from its current row and shows the passage from the hit on, then finds
// the same book, chapter and verse in the bottom store. No ID of one store is ever used on the
// other, since the two files need not number their rows alike.
void frmCompare::cmdFind_Click()
{
    if (m_unloaded) return;
    const QString text = txtFind->text();
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("Please enter some text to search for."), vbOKOnly + vbInformation);
        return;
    }
    if (!ReadingPaneTools::acceptsSearchText(text)) return;
    const bool down = optSearch[1]->isChecked();
    // The stars at both ends let the text match anywhere in a verse.
    const QString pattern = QLatin1Char('*') + text + QLatin1Char('*');
    // Held in an optional so that reset() can end it before a message box opens; otherwise it
    // lasts until the method returns.
    std::optional<Busy> busy(std::in_place);
    try {
        // The strict comparison leaves out the current row, so repeated searches move on: from ID
        // 500, down starts at 501 and up ends at 499. Only the operator is put into the SQL text;
        // the pattern and the ID go in as parameters.
        rsTopBible->ExecuteSQL(QStringLiteral("select ID from tblMain where body like ? and ID %1 ?")
                                   .arg(down ? QLatin1Char('>') : QLatin1Char('<')),
                               {pattern, rsTopBible->ID.toLongLong()});
    } catch (const DbError& e) {
        busy.reset();
        MsgBox(QStringLiteral("The search could not be run.\n\n") + e.message(), vbOKOnly + vbExclamation);
        return;
    }
    try {
        if (rsTopBible->Eof()) {
            busy.reset();
            MsgBox(QStringLiteral("Your search text was not found. Try searching another direction, or using another word."),
                   vbOKOnly + vbInformation);
            // The result set is empty after a failed search, so the whole table is loaded to give
            // the store rows again for the next one.
            rsTopBible->ExecuteSQL(QStringLiteral("select * from tblmain"));
            return;
        }
        // Both directions count on rows in ascending ID order. From ID 500 with hits at 120, 300
        // and 480, up must go to the last row, 480, as the nearest; down finds its nearest hit in
        // the first row.
        if (!down) rsTopBible->Movelast();
        const qint64 hit = rsTopBible->ID.toLongLong();
        const HitMarker marker = paneMarker(text);
        // A hit at ID 480 shows the rows 480 to 519, or fewer at the end of the table.
        rsTopBible->ExecuteSQL(QStringLiteral("select * from tblMain where id >= ? and id < ?"), {hit, hit + 40});
        rtfTop->setTextRTF(rsTopBible->GetVerses(marker));
        // Back to the hit's own row after GetVerses, so that book, chapter and Verse name the hit
        // and the next search goes on from it.
        rsTopBible->Movefirst();
        const int book = rsTopBible->book, chapter = rsTopBible->chapter;
        const QString verse = rsTopBible->Verse;

        rsBottomBible->ExecuteSQL(QStringLiteral("select id from tblMain where (((tblMain.book)= ?) AND "
                                                 "((tblMain.chapter)=?) AND ((tblMain.verse)=?));"),
                                  {book, chapter, verse});
        if (rsBottomBible->Eof()) {
            // The bottom Bible lacks the verse: show it from its next verse.
            rsBottomBible->ExecuteSQL(QStringLiteral("select ID from tblMain where book > ? or (book = ? and chapter > ?) "
                                                     "or (book = ? and chapter = ? and verse > ?)"),
                                      {book, book, chapter, book, chapter, verse});
        }
        // Still no row means that the bottom Bible has nothing at or after the hit's verse.
        if (rsBottomBible->Eof()) {
            rtfBottom->setTextRTF(rsBottomBible->GetVerses());
        } else {
            const qint64 from = rsBottomBible->ID.toLongLong();
            rsBottomBible->ExecuteSQL(QStringLiteral("select * from tblMain where id >= ? and id < ?"), {from, from + 40});
            rtfBottom->setTextRTF(rsBottomBible->GetVerses(marker));
            rsBottomBible->Update();
        }
        // The first hit of the top pane selected.
        int start = 0, length = 0;
        // The hit is looked up in the plain text, because the selection counts its characters and
        // not the RTF codes.
        if (marker.firstHit(rtfTop->Text(), start, length)) {
            rtfTop->setSelStart(start);
            rtfTop->setSelLength(length);
        }
    } catch (const DbError& e) {
        busy.reset();
        showError(e);
    }
}

void frmCompare::Toolbar1_ButtonClick(const QString& key)
{
    const QString k = key.toLower();
    if (k == QLatin1String("addbibles")) {
        frmAddBibles::showAddOns(parentWidget(), false);
    } else if (k == QLatin1String("email")) {
        SendEmail(rtfTop->Text());
    } else if (k == QLatin1String("open")) {
        // The parent is fetched before close(), so nothing of this window is needed afterwards.
        // The "addbibles" button, in contrast, leaves the window open.
        QWidget* owner = parentWidget();
        close();
        frmAddBibles::showAddOns(owner, false);
    } else if (k == QLatin1String("save")) {
        PaneExport::save(rtfTop, *common);
    } else if (k == QLatin1String("print")) {
        printSelections();
    } else if (k == QLatin1String("copy")) {
        ReadingPaneTools::sendControlKey(Qt::Key_C);
    } else if (k == QLatin1String("paste")) {
        ReadingPaneTools::sendControlKey(Qt::Key_V);
    } else if (k == QLatin1String("delete")) {
        close();
    }
}

// Prints only selected text, from both panes when both have some. The selections are cleared after
// printing, so a cancelled printer dialog leaves them as they were.
void frmCompare::printSelections()
{
    const bool top = rtfTop->SelLength() > 0, bottom = rtfBottom->SelLength() > 0;
    if (!top && !bottom) {
        MsgBox(QStringLiteral("Please highlight what you'd like to print. (Press CTRL+A to select All)"),
               vbOKOnly + vbInformation);
        return;
    }
    if (!common->ShowPrinter()) return;
    if (top) rtfTop->SelPrint(common->printer());
    if (bottom) rtfBottom->SelPrint(common->printer());
    rtfTop->setSelLength(0);
    rtfBottom->setSelLength(0);
}

void frmCompare::showError(const DbError& error) { MsgBox(error.message(), vbOKOnly + vbExclamation); }

void frmCompare::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const long width = Twips::fromPixels(this->width());
    const long height = Twips::fromPixels(this->height());
    const int barHeight = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, 0, this->width(), barHeight);
    // The 160 twips are the margins of 80 on the left and right, which the constructor's minimum
    // width allows for too. At 15 twips to the pixel, a window 1000 pixels wide has 15000 twips,
    // and 14840 of them, about 989 pixels, are left.
    const int toolsWidth = Twips::toPixels(std::max(width - 160, 300L));
    const int toolsHeight = fraTools->sizeHint().height();
    fraTools->setGeometry(Twips::toPixels(80), barHeight, toolsWidth, toolsHeight);
    const int splitterTop = barHeight + toolsHeight + 2;
    const int statusHeight = StatusBar1->sizeHint().height();
    // The smaller of two heights counts: the window's less 2000 twips, and the room between the
    // tools and the status bar. At 15 twips to the pixel, a height of 600 pixels gives 7000 twips,
    // about 466 pixels. The floors of 300 twips and 50 pixels keep the result positive in a very
    // low window.
    const int splitterHeight = std::min(Twips::toPixels(std::max(height - 2000, 300L)),
                                        std::max(this->height() - splitterTop - statusHeight, 50));
    splitter->setGeometry(Twips::toPixels(80), splitterTop, toolsWidth, splitterHeight);
    StatusBar1->setGeometry(0, this->height() - statusHeight, this->width(), statusHeight);
}

// Runs at each show, but m_panesSized lets the first sizes be set only once, so widths the user
// has dragged survive hiding and showing.
void frmCompare::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first sizes of the panes, without a saved layout, once the
    // splitter has its place.
    if (m_layoutLoaded || m_panesSized) return;
    m_panesSized = true;
    // The zero timer fires from the event loop, after this event is done. With this as its
    // context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (splitter->count() < 3) return;
        splitter->pane(0)->setTwipsWidth(2600);
        splitter->pane(1)->setTwipsHeight(splitter->twipsHeight() / 2);
    });
}

void frmCompare::closeEvent(QCloseEvent* event)
{
    // Not QDialog's own step: it would reject the dialog and keep it open.
    Form_Unload();
    event->accept();
}

// The flag is set before anything else, so a second call returns at once. The settings are taken
// from the controls first; the stores go last, and Form_Activate recognises a closed window by the
// flag or the missing stores.
void frmCompare::Form_Unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    splitter->SaveLayout(splitterFile());
    ReadingPaneTools::savePlacement(this, QStringLiteral("cMain"));
    SaveSetting(kSection, kFindKey, txtFind->text());
    rsTopBible.reset();
    rsBottomBible.reset();
}
