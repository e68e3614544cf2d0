/*
 * Lets the user collect verses in groups of bookmarks that are kept in utils.mdb. A click in the
 * book tree runs a query on OrganizerDatabase and fills the verse list; a verse dragged from there
 * onto the groups tree passes through eventFilter to treeOrganize_DragDrop, which stores it
 * through m_store. Adding, renaming and deleting follow the same path: change the store, report a
 * failure with saveFailed, reread with PopulateRS, rebuild with PopulateControls. String keys link
 * the nodes to the stored rows. Form_Load opens both databases before anything else.
 */
#include "study/frmOrganize.h"

#include "core/BibleVerses.h"
#include "core/BookTree.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/WebLinks.h"
#include "core/objDatabase.h"
#include "platform/controls/CaptionFit.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/ListView.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TreeView.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/AppPaths.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/Twips.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "study/VerseDrag.h"
#include "study/frmOrganizeAdGroup.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {
const QString kSection = QStringLiteral("organize");

const QString kUnableToOpen = QStringLiteral(
    "Unable to open utils.mdb, which is needed for this tool and is part of the standard install. "
    "Please re-install the software.");
const QString kReadOnlyAtOpen = QStringLiteral(
    "utils.mdb is read-only, so the organizer can't keep your bookmarks in it. Please make the file "
    "writable and open the organizer again.");
const QString kLockedAtOpen = QStringLiteral(
    "utils.mdb is in use by another program (perhaps a second copy of this program), so the organizer "
    "can't keep your bookmarks in it now. Please close that program and open the organizer again.");
const QString kDropOnGroup = QStringLiteral(
    "You need to drop the item on a group. If there are no groups to add, then press the ADD GROUP button.");
const QString kBlankLabel =
    QStringLiteral("The description of this item needs at least one letter, it can't be blank.");
const QString kSelectToDelete = QStringLiteral("Please select a group or item to delete first.");
const QString kSelectVerse = QStringLiteral("Please select a verse to jump to first.");

// The designed window, in twips.
constexpr long kMargin = 100;
constexpr long kBelowSplitter = 1200;  // room for the buttons and the status bar
constexpr long kButtonGap = 100;
constexpr long kButtonWidth = 1215;
constexpr long kButtonHeight = 375;

void place(QWidget* w, long left, long top, long width, long height)
{
    CaptionFit::place(w, left, top, width, height);
}

// A stored number of twips as pixels, kept within what a screen can hold.
int settingPixels(const QString& key, const QString& defaultValue)
{
    const double twips = numericValue(GetSetting(kSection, key, defaultValue));
    // A value that is not finite has to be caught first: std::clamp lets NaN through, and
    // converting NaN to long is undefined.
    if (!std::isfinite(twips)) return 0;
    return Twips::toPixels(long(std::clamp(twips, -1.0e7, 1.0e7)));
}

// Keys are a number followed by one letter: 12R is group 12 and 7C is bookmark 7 in treeOrganize,
// while 1234x is a verse in lstOrganize. This takes the number from the front.
qint64 keyNumber(const QString& key) { return qint64(numericValue(key)); }

bool isBookmarkKey(const QString& key) { return key.endsWith(QLatin1Char('C'), Qt::CaseInsensitive); }

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Enter on a focused button presses that button; elsewhere Go To.
    b->setAutoDefault(true);
    return b;
}
}  // namespace

frmOrganize::frmOrganize(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmOrganize"));
    setWindowTitle(QStringLiteral("Bookmark and Topic Organizer - Just Drag and Drop!"));

    imlTree = new ImageList(this);
    imlTree->addTreeImages();

    splitter = new KeyedSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    treeSelect = new TreeView(splitter);
    treeSelect->setObjectName(QStringLiteral("treeSelect"));
    treeSelect->setImageList(imlTree);
    lstOrganize = new ListView(splitter);
    lstOrganize->setObjectName(QStringLiteral("lstOrganize"));
    lstOrganize->addColumn(QStringLiteral("verse"), QStringLiteral("Verse"), 1500);
    lstOrganize->addColumn(QStringLiteral("text"), QStringLiteral("Text"), 6000);
    // Kept for the drop, not shown.
    for (const QString& key : {QStringLiteral("book"), QStringLiteral("chapter"), QStringLiteral("versenumber")})
        lstOrganize->setColumnHidden(lstOrganize->addColumn(key, key), true);
    lstOrganize->setSortOnHeaderClick(false);
    lstOrganize->setSelectionMode(QAbstractItemView::SingleSelection);
    // Item views get their mouse and drag events on the viewport, so the filter has to be
    // installed there and not on the view.
    lstOrganize->viewport()->installEventFilter(this);
    treeOrganize = new TreeView(splitter);
    treeOrganize->setObjectName(QStringLiteral("treeOrganize"));
    treeOrganize->setImageList(imlTree);
    treeOrganize->setEditTriggers(QAbstractItemView::NoEditTriggers);  // the Edit button edits
    treeOrganize->setAcceptDrops(true);
    treeOrganize->viewport()->setAcceptDrops(true);
    treeOrganize->viewport()->installEventFilter(this);

    splitter->addPane(QStringLiteral("books"), treeSelect);
    splitter->addPane(QStringLiteral("verses"), lstOrganize);
    splitter->addPane(QStringLiteral("groups"), treeOrganize);

    cmdGo = button(QStringLiteral("cmdGo"), QStringLiteral("&Go To"), this);
    cmdGo->setDefault(true);
    cmdAdd = button(QStringLiteral("cmdAdd"), QStringLiteral("&Add Group"), this);
    cmdEdit = button(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"), this);
    cmdDelete = button(QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), this);
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("&Exit"), this);

    status = new StatusBar(this);
    status->setObjectName(QStringLiteral("status"));
    status->setSizeGripEnabled(false);
    status->addPanel(StatusBar::Text, QStringLiteral("Drag and Drop to Organzie."));

    connect(treeSelect, &TreeView::nodeClicked, this, &frmOrganize::treeSelect_NodeClick);
    connect(cmdGo, &QPushButton::clicked, this, &frmOrganize::cmdGo_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmOrganize::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmOrganize::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmOrganize::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmOrganize::cmdExit_Click);
    connect(treeOrganize, &QTreeWidget::itemDoubleClicked, this, [this] { cmdGo_Click(); });
    connect(treeOrganize, &QTreeWidget::itemChanged, this, &frmOrganize::labelChanged);
    // The delegate commits the text before it closes the editor, so labelChanged still finds
    // m_editedItem set. After Esc there is just this signal, and the edit is forgotten.
    connect(treeOrganize->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this] { m_editedItem = nullptr; });

    resize(Twips::toPixels(9500), Twips::toPixels(6000));
    Form_Load();
}

frmOrganize::~frmOrganize() = default;

QString frmOrganize::layoutFile() { return AppPaths::userFile(QStringLiteral("organize.txt")); }

// OpenDatabase has shown its message by the time it returns false. m_loaded then stays false, and
// closeEvent saves neither placement nor layout of the unfinished window.
void frmOrganize::Form_Load()
{
    // 1.
    if (!OpenDatabase()) return;
    // 2.
    PopulateRS();
    PopulateControls(QString());
    // 3.
    FillBookTree(treeSelect);
    // 4.
    placeWindow();
    // 5. Without a layout of its own the panes get their designed widths
    // when the window first shows (they need its size).
    const QString layout = AppPaths::readableUserFile(QStringLiteral("organize.txt"));
    m_designedPanes = !(CanOpenFile(layout) && splitter->LoadLayout(layout));
    // 6. A layout of another shape would leave a pane without its control.
    if (splitter->count() != 3) {
        for (SplitterPane* p : splitter->panes()) splitter->removePane(p->key());
        splitter->addPane(QStringLiteral("books"));
        splitter->addPane(QStringLiteral("verses"));
        splitter->addPane(QStringLiteral("groups"));
        m_designedPanes = true;
    }
    // Controls go by position, not by the pane's key, so the order books, verses, groups holds
    // even for a loaded layout that names its panes differently.
    splitter->pane(0)->setControl(treeSelect);
    splitter->pane(1)->setControl(lstOrganize);
    splitter->pane(2)->setControl(treeOrganize);
    m_loaded = true;
}

bool frmOrganize::OpenDatabase()
{
    // The main window's Bible first: a Bible that can't be read is named
    // (it is not utils.mdb that failed, and reinstalling is no help).
    const QString bible = gDatabase ? gDatabase->Path() : QString();
    if (bible.isEmpty()) {
        MsgBox(NoBibleOpenText(), vbExclamation);
        return false;
    }
    try {
        // A connection of its own to the same Bible, so the chapter queries of
        // treeSelect_NodeClick do not move the rows of the main window's gDatabase.
        OrganizerDatabase = std::make_unique<objDatabase>();
        OrganizerDatabase->OpenDatabase(bible);
    } catch (const DbError& e) {
        OrganizerDatabase.reset();
        MsgBox(QStringLiteral("The organizer can't be opened: the Bible \"%1\" can't be read.\n\n%2")
                   .arg(QFileInfo(bible).fileName(), e.message()),
               vbExclamation);
        return false;
    }
    QString fileName = QStringLiteral("utils.mdb");
    // Opened is the one result that lets Form_Load go on. ReadOnly and Locked end with advice of
    // their own; Unreadable leaves the switch and gets the message about re-installing.
    switch (m_store.open(FindDataFile(fileName))) {
    case BookmarkStore::OpenStatus::Opened: return true;
    case BookmarkStore::OpenStatus::ReadOnly: MsgBox(kReadOnlyAtOpen, vbExclamation); return false;
    case BookmarkStore::OpenStatus::Locked: MsgBox(kLockedAtOpen, vbExclamation); return false;
    case BookmarkStore::OpenStatus::Unreadable: break;
    }
    // A file that is there but can't be read: why, after the standard words.
    const QString why = m_store.openError();
    MsgBox(why.isEmpty() ? kUnableToOpen : kUnableToOpen + QStringLiteral("\n\n") + why, vbInformation);
    AskVisitHomepage();
    return false;
}

// The handlers that change the store call this and then PopulateControls, even after a failed
// save, so that the tree shows what is stored and not what was attempted.
void frmOrganize::PopulateRS() { m_store.PopulateRS(); }

// Rebuilds the groups tree and the verse list from scratch. RootKey is a group's number without
// its letter: 12 opens node 12R after the rebuild, and an empty string opens none.
void frmOrganize::PopulateControls(const QString& RootKey)
{
    // Clear destroys the nodes, so the pointer must not outlive them. With it null, labelChanged
    // also ignores the signals that the new nodes send while they are set up.
    m_editedItem = nullptr;
    m_dropTarget.clear();
    treeOrganize->Clear();
    // Groups go in before bookmarks, since a bookmark is added under its group's node and has to
    // find it by key.
    for (const BookmarkStore::Group& g : m_store.groups())
        if (QTreeWidgetItem* node = treeOrganize->Add(QString(), QString::number(g.id) + QLatin1Char('R'),
                                                      g.description, QStringLiteral("GreenClosed"),
                                                      QStringLiteral("GreenOpen")))
            node->setFlags(node->flags() | Qt::ItemIsEditable);
    // A bookmark whose group is gone has no node to go under: not shown.
    for (const BookmarkStore::Bookmark& b : m_store.bookmarks())
        if (QTreeWidgetItem* node = treeOrganize->Add(QString::number(b.groupId) + QLatin1Char('R'),
                                                      QString::number(b.id) + QLatin1Char('C'), b.description,
                                                      QStringLiteral("Chapter")))
            node->setFlags(node->flags() | Qt::ItemIsEditable);
    if (gDatabase) fillVerseList(*gDatabase);
    if (!RootKey.isEmpty()) treeOrganize->setExpanded(RootKey + QLatin1Char('R'), true);
}

void frmOrganize::fillVerseList(objDatabase& db)
{
    lstOrganize->clearItems();
    lstOrganize->beginFill();
    try {
        // Eof and Bof true together mean that there are no rows at all, and so no first one to
        // move to.
        if (!db.Eof() || !db.Bof()) db.Movefirst();
        while (!db.Eof()) {
            // Each row has its own skipFailure and Movenext stands outside it, so an unreadable
            // row is left out and the loop still goes forward. A DbError from Movenext ends the
            // loop through the catch.
            skipFailure([&db, this] {
                const int book = wholeValue(db.book());
                const QString chapter = QString::number(wholeValue(db.chapter()));
                const QString verse = QString::number(wholeValue(db.Verse()));
                const QString name = book >= 1 && book <= kBookCount ? gBookNames[book] : QString();
                // ID 1234 gives the key 1234x, and the label reads like John 3:16. Sub-items 1 to
                // 4 are text, book, chapter and verse number; treeOrganize_DragDrop reads them by
                // position, so the columns made in the constructor and the values here must keep
                // one order.
                lstOrganize->addItem(QString::number(qint64(numericValue(db.ID()))) + QLatin1Char('x'),
                                     name + QLatin1Char(' ') + chapter + QLatin1Char(':') + verse,
                                     {db.Body().toString(), QString::number(book), chapter, verse});
            });
            db.Movenext();
        }
    } catch (const DbError&) {
        // The verses read so far are listed.
    }
    lstOrganize->endFill();
    lstOrganize->fitColumnToItems(0);  // every reference shows whole
    // Back to the first verse: the reader's position stays where it was.
    skipFailure([&db] {
        if (!db.Eof() || !db.Bof()) db.Movefirst();
    });
}

void frmOrganize::placeWindow()
{
    move(settingPixels(QStringLiteral("Left"), QStringLiteral("100")),
         settingPixels(QStringLiteral("Top"), QStringLiteral("100")));
    resize(std::max(settingPixels(QStringLiteral("Width"), QStringLiteral("9500")), 1),
           std::max(settingPixels(QStringLiteral("Height"), QStringLiteral("6000")), 1));
}

void frmOrganize::layOut()
{
    const long width = Twips::fromPixels(this->width());
    const long height = Twips::fromPixels(this->height());
    const long splitterWidth = width - 2 * kMargin;
    const long splitterHeight = height - kBelowSplitter;
    // For a window of 9500 by 6000 twips the splitter is 9300 by 4800. The buttons start at 100 +
    // 4800 + 100 = 5000 and end at 5375, which leaves 625 for the status bar.
    place(splitter, kMargin, kMargin, splitterWidth, splitterHeight);
    // In a window lower than 1200 twips the splitter's height is negative; counting it as 0 keeps
    // the buttons at 200 instead of letting them slide off the top.
    const long buttonsTop = kMargin + std::max(0L, splitterHeight) + kButtonGap;
    long left = kMargin;
    for (QPushButton* b : {cmdGo, cmdAdd, cmdEdit, cmdDelete}) {
        place(b, left, buttonsTop, kButtonWidth, kButtonHeight);
        left += kButtonWidth + kButtonGap;
    }
    // Exit's right edge lines up with the splitter's.
    place(cmdExit, 0, buttonsTop, kButtonWidth, kButtonHeight);
    // QRect::right() is one less than left plus width, hence the + 1. place gives the button its
    // size first, and the move needs that width.
    cmdExit->move(splitter->geometry().right() + 1 - cmdExit->width(), cmdExit->y());
    const int statusHeight = status->sizeHint().height();
    status->setGeometry(0, this->height() - statusHeight, this->width(), statusHeight);
}

void frmOrganize::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Needed once, and not at all when a saved layout was loaded. In the designed window the third
    // pane gets what is left of 9300 after 2400 and 3900, about 3000 twips.
    if (!m_designedPanes) return;
    m_designedPanes = false;
    layOut();
    skipFailure([this] {
        splitter->pane(0)->setTwipsWidth(2400);
        splitter->pane(1)->setTwipsWidth(3900);
    });
}

void frmOrganize::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void frmOrganize::keyPressEvent(QKeyEvent* event)
{
    // The window is a plain QWidget, which has no default or cancel button as QDialog has, so
    // Enter and Esc are handled here. Keys get this far when the focused control has not used
    // them.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            cmdGo_Click();  // the default button
            return;
        }
        break;
    case Qt::Key_Escape:
        cmdExit_Click();  // the cancel button
        return;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

// ---- the book tree --------------------------------------------------------

void frmOrganize::treeSelect_NodeClick(const QString& key)
{
    if (!OrganizerDatabase) return;
    if (key.startsWith(QLatin1Char('X'), Qt::CaseInsensitive)) {
        // X40 lists chapter 1 of book 40, and 40:5 lists chapter 5 of book 40. The parts are
        // turned into numbers before they go into the statement, so whatever else the key contains
        // stays out of it.
        OrganizerDatabase->ExecuteSQL(QStringLiteral("select * from tblMain where book=") +
                                      QString::number(wholeValue(key.mid(1))) + QStringLiteral(" and chapter=1"));
    } else if (key.contains(QLatin1Char(':'))) {
        const int colon = int(key.indexOf(QLatin1Char(':')));
        OrganizerDatabase->ExecuteSQL(QStringLiteral("select * from tblMain where book=") +
                                      QString::number(wholeValue(key.left(colon).trimmed())) +
                                      QStringLiteral(" and chapter=") +
                                      QString::number(wholeValue(key.mid(colon + 1).trimmed())));
    }
    // A testament lists the chapter listed last again.
    fillVerseList(*OrganizerDatabase);
}

// ---- dragging a verse onto a group ----------------------------------------

bool frmOrganize::isOwnVerseDrag(const QMimeData* data) const
{
    // The source is compared as well as the kind of data, so a verse dragged from another list is
    // refused: the drop takes its verse from this list's selection, not from the dragged data.
    const VerseDrag* verse = VerseDrag::of(data);
    return verse && verse->source() == lstOrganize;
}

void frmOrganize::startDrag()
{
    QTreeWidgetItem* item = lstOrganize->selectedItem();
    if (!item) return;
    // Cleared before the drag starts, since the release of the button may go to the drag instead
    // of the list, and a later move would then begin a second one.
    m_pressed = false;
    VerseDrag::start(lstOrganize, ListView::itemKey(item));
    setDropTarget(nullptr);  // also when the drag was given up
}

void frmOrganize::setDropTarget(QTreeWidgetItem* node)
{
    const QString key = treeOrganize->key(node);
    if (key == m_dropTarget) return;
    // The target is kept as a key and looked up again, because a pointer would dangle after the
    // tree is rebuilt. An empty QVariant takes the node's own colour away, and the view's colours
    // show again.
    if (QTreeWidgetItem* old = treeOrganize->node(m_dropTarget)) {
        old->setData(0, Qt::BackgroundRole, QVariant());
        old->setData(0, Qt::ForegroundRole, QVariant());
    }
    m_dropTarget = key;
    if (node) {
        node->setBackground(0, palette().brush(QPalette::Highlight));
        node->setForeground(0, palette().brush(QPalette::HighlightedText));
    }
}

bool frmOrganize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstOrganize->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            // The press is noted and passed on, so the list selects the row under the pointer
            // before startDrag asks for the selected item.
            m_pressed = e->button() == Qt::LeftButton;
            m_pressPos = e->position().toPoint();
            break;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (!(e->buttons() & Qt::LeftButton)) {
                m_pressed = false;  // a move without the button ends any drag
                break;
            }
            // A move of 6 pixels across and 5 down counts as 11, which starts a drag where the
            // start distance is 10; smaller moves remain a click.
            if (m_pressed && (e->position().toPoint() - m_pressPos).manhattanLength() >=
                                 QApplication::startDragDistance()) {
                startDrag();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: m_pressed = false; break;
        default: break;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == treeOrganize->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            if (!isOwnVerseDrag(e->mimeData())) {
                e->ignore();
                return true;
            }
            setDropTarget(treeOrganize->itemAt(e->position().toPoint()));
            e->setDropAction(Qt::CopyAction);
            e->accept();
            return true;
        }
        case QEvent::DragLeave: setDropTarget(nullptr); return true;
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            if (!isOwnVerseDrag(e->mimeData())) {
                e->ignore();
                return true;
            }
            e->setDropAction(Qt::CopyAction);
            e->accept();
            treeOrganize_DragDrop(e->mimeData(), e->position().toPoint());
            return true;
        }
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmOrganize::treeOrganize_DragDrop(const QMimeData* data, const QPoint& pos)
{
    if (!isOwnVerseDrag(data)) return;
    // The group under the pointer: the node itself, or a bookmark's group.
    qint64 group = -1;
    // A drop on 12R gives group 12, and so does a drop on a bookmark 7C below it. On empty space
    // group stays -1, and nothing is stored.
    if (QTreeWidgetItem* node = treeOrganize->itemAt(pos)) {
        const QString key = treeOrganize->key(node);
        if (key.contains(QLatin1Char('R'), Qt::CaseInsensitive)) group = keyNumber(key);
        else if (QTreeWidgetItem* parent = treeOrganize->parentNode(node)) group = keyNumber(treeOrganize->key(parent));
    }
    if (group < 0) {
        setDropTarget(nullptr);
        MsgBox(kDropOnGroup, vbInformation);
        return;
    }
    if (QTreeWidgetItem* item = lstOrganize->selectedItem()) {
        try {
            // Has to happen before PopulateControls, which empties the verse list and with it the
            // selected item. The bookmark's description joins the reference and the verse text
            // with a blank.
            m_store.addBookmark(group, item->text(0) + QLatin1Char(' ') + ListView::subItem(item, 1),
                                wholeValue(ListView::subItem(item, 2)), wholeValue(ListView::subItem(item, 3)),
                                wholeValue(ListView::subItem(item, 4)));
        } catch (const DbError& e) {
            saveFailed(e);
        }
    }
    setDropTarget(nullptr);
    PopulateRS();
    PopulateControls(QString::number(group));
}

// ---- groups, renaming and deleting ----------------------------------------

void frmOrganize::AddGroup(const QString& GroupName)
{
    try {
        m_store.addGroup(GroupName);
    } catch (const DbError& e) {
        saveFailed(e);
    }
    PopulateRS();
    PopulateControls(QString());
}

void frmOrganize::cmdAdd_Click()
{
    if (!m_addGroup) {
        m_addGroup = new frmOrganizeAdGroup(this);
        m_addGroup->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_addGroup->show();
    m_addGroup->raise();
    m_addGroup->activateWindow();
}

void frmOrganize::cmdEdit_Click()
{
    treeOrganize->setFocus();
    QTreeWidgetItem* node = treeOrganize->currentItem();
    if (!node) return;
    m_editedItem = node;
    // Key and label are kept from before the edit: labelChanged compares the label, and the key
    // still names the entry when the queued save runs, even if the node has been destroyed by
    // then.
    m_editedKey = treeOrganize->key(node);
    m_oldLabel = node->text(0);
    treeOrganize->editItem(node, 0);
}

void frmOrganize::labelChanged(QTreeWidgetItem* item)
{
    // Only the end of a label edit; pictures and colours change nodes too.
    if (!item || item != m_editedItem || item->text(0) == m_oldLabel) return;
    // Cleared at once, so an edit is handled a single time; the signal that setText sends below
    // then finds no edited item. An edit that leaves the text as it was returns above and writes
    // nothing to the store.
    m_editedItem = nullptr;
    const QString key = m_editedKey;
    const QString label = item->text(0);
    if (label.isEmpty()) item->setText(0, m_oldLabel);
    // The editor is still closing: the tree is rebuilt after it has gone.
    QMetaObject::invokeMethod(
        this, [this, key, label] { treeOrganize_AfterLabelEdit(key, label); }, Qt::QueuedConnection);
}

bool frmOrganize::treeOrganize_AfterLabelEdit(const QString& key, const QString& NewString)
{
    if (NewString.isEmpty()) {
        MsgBox(kBlankLabel, vbInformation);  // the old label stays
        return false;
    }
    try {
        if (isBookmarkKey(key)) m_store.renameBookmark(keyNumber(key), NewString);
        else m_store.renameGroup(keyNumber(key), NewString);
    } catch (const DbError& e) {
        saveFailed(e);
    }
    PopulateRS();
    PopulateControls(QString());
    return true;
}

void frmOrganize::cmdDelete_Click()
{
    QTreeWidgetItem* node = treeOrganize->currentItem();
    const QString key = treeOrganize->key(node);
    if (key.isEmpty()) {
        MsgBox(kSelectToDelete, vbInformation);
        return;
    }
    // A bookmark goes at once, while a group takes its bookmarks with it and is therefore asked
    // about first.
    if (isBookmarkKey(key)) {
        try {
            m_store.deleteBookmark(keyNumber(key));
        } catch (const DbError& e) {
            saveFailed(e);
        }
    } else if (MsgBox(QStringLiteral("Delete the entire group '") + node->text(0) + QStringLiteral("'?"),
                      vbOKCancel + vbQuestion) == vbOK) {
        try {
            if (!m_store.deleteGroup(keyNumber(key))) MsgBox(kSelectToDelete, vbInformation);
        } catch (const DbError& e) {
            saveFailed(e);  // the group and its bookmarks are all still there
        }
    }
    PopulateRS();
    PopulateControls(QString());
}

void frmOrganize::saveFailed(const DbError& error)
{
    // This just reports; nothing is retried. The callers go on to reread the store, which puts the
    // tree back to the saved state.
    switch (m_store.problemWith(error)) {
    case BookmarkStore::Problem::ReadOnly:
        MsgBox(QStringLiteral("utils.mdb is read-only, so this change was not saved. Please make the file writable "
                              "and try again."),
               vbExclamation);
        break;
    case BookmarkStore::Problem::Locked:
        MsgBox(QStringLiteral("utils.mdb is in use by another program (perhaps a second copy of this program), "
                              "so this change was not saved. Please try again."),
               vbExclamation);
        break;
    case BookmarkStore::Problem::Other:
        MsgBox(QStringLiteral("This change could not be saved in utils.mdb: ") + error.message(), vbExclamation);
        break;
    }
}

// ---- Go To and Exit -------------------------------------------------------

void frmOrganize::cmdGo_Click()
{
    const QString key = treeOrganize->selectedKey();
    if (!isBookmarkKey(key)) {
        MsgBox(kSelectVerse, vbInformation);
        return;
    }
    try {
        const std::optional<BookmarkStore::Bookmark> bookmark = m_store.findBookmark(keyNumber(key));
        // Thrown to share the catch below, so a bookmark that is gone, a missing main object and a
        // failed read all end in the same message, with the organizer still open.
        if (!bookmark || !gMainForm || !gDatabase || !gBibleVerses) throw DbError(kSelectVerse);
        qint32 noForcedHighlight = 0;
        const QString verses = gBibleVerses->GetVerse(1, *gDatabase, bookmark->book, bookmark->chapter,
                                                      bookmark->verse, 100, 0, &noForcedHighlight, 0, 0, 0);
        gMainForm->rtfMain->setTextRTF(verses);
        gMainForm->rtfNote->setTextRTF(gBibleVerses->NotesRTF);
        close();
    } catch (const DbError&) {
        MsgBox(kSelectVerse, vbInformation);
    }
}

void frmOrganize::cmdExit_Click()
{
    // Exit and Esc close the verse search window too; the title bar's close box and Go To run
    // closeEvent alone. A failure here must not keep the organizer open.
    skipFailure([] {
        if (QWidget* find = WindowRegistry::openWindow(QStringLiteral("ID_SearchVerses"))) find->close();
    });
    close();
}

void frmOrganize::closeEvent(QCloseEvent* event)
{
    if (m_loaded) {
        // 1. A minimised or maximised window keeps the placement saved before.
        if (!isMinimized() && !isMaximized()) {
            // The frame's corner is saved with the window's inner width and height, because move
            // places the frame and resize sets the inner size. Any other pairing would shift or
            // grow the window from one opening to the next.
            SaveSetting(kSection, QStringLiteral("top"), QString::number(Twips::fromPixels(frameGeometry().y())));
            SaveSetting(kSection, QStringLiteral("left"), QString::number(Twips::fromPixels(frameGeometry().x())));
            SaveSetting(kSection, QStringLiteral("width"), QString::number(Twips::fromPixels(width())));
            SaveSetting(kSection, QStringLiteral("height"), QString::number(Twips::fromPixels(height())));
        }
        // 2.
        splitter->SaveLayout(layoutFile());
    }
    // Closed while the store is still open; m_store.close comes after everything that may write to
    // it.
    if (m_addGroup) m_addGroup->close();
    // 3.
    m_store.close();
    event->accept();
}
