/*
 * Searches the Bible for verses matching up to three terms joined by AND or OR, lists the finds
 * and shows the clicked one with its neighbours in a preview pane. The constructor builds the
 * widgets and Form_Load opens a store of the window's own, which both the search and the preview
 * read. cmdFind_Click is the centre: the button, the Return key and a loaded query file all end
 * there, and it takes the statement from GetSQL. A double click sends the verse to the main window
 * and closes this one. Terms, joins and scope are kept in the settings by Form_Unload and put back
 * by Form_Activate.
 */
#include "study/frmQuery.h"

#include "core/BibleVerses.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/PaneExport.h"
#include "core/WebLinks.h"
#include "core/objDatabase.h"
#include "platform/controls/CaptionFit.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/controls/ListView.h"
#include "platform/controls/SplitterPane.h"
#include "platform/controls/StatusBar.h"
#include "platform/database/DbEngine.h"
#include "platform/database/LikePattern.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/AppPaths.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/Twips.h"
#include "platform/services/WindowActivation.h"
#include "reader/frmMain.h"
#include "study/SavedQuery.h"
#include "study/VerseSearchSql.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

namespace {
// Settings section shared by Form_Activate and Form_Unload. The keys are text0 to text2, andor0
// and andor1, and Book; the two methods must spell them alike or a saved search isn't found again.
const QString kSection = QStringLiteral("query");

// The designed places, in twips.
constexpr long kToolbarHeight = 450;
// The two group boxes start at 540 and are 1740 high, so they end at 2280 and leave 120 twips
// above the splitter.
constexpr long kSplitterTop = 2400;
constexpr long kSplitterLeft = 100;

void place(QWidget* w, long left, long top, long width, long height)
{
    CaptionFit::place(w, left, top, width, height);
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

void information(const QString& text) { MsgBox(text, vbInformation); }
}  // namespace

const QString frmQuery::kCaption = QStringLiteral("List Verses Matching Conditions (Query)");

frmQuery::frmQuery(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmQuery"));
    setWindowTitle(kCaption);
    setWindowIcon(ImageList::programImage(QStringLiteral("query")));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    // The key is both the action's object name and the argument of Toolbar1_ButtonClick, so a new
    // row here also needs a branch there.
    const struct {
        const char* key;
        const char* image;
        const char* tip;
    } buttons[] = {{"Open", "open", "Open Saved Query"},
                   {"Save", "save", "Save/Export Query"},
                   {"Print", "print", "Print"},
                   {"email", "email", "Email this to a friend"},
                   {"Copy", "copy", "Copy"},
                   {"Paste", "paste", "Paste"},
                   {"Exit", "exit", "Exit"}};
    for (const auto& b : buttons) {
        QAction* action = Toolbar1->addAction(ImageList::programImage(QLatin1String(b.image)), QLatin1String(b.tip));
        action->setObjectName(QLatin1String(b.key));
        action->setToolTip(QLatin1String(b.tip));
        // The lambda runs long after this loop and its table are gone, so it captures a QString of
        // its own rather than a reference to b.
        const QString key = QLatin1String(b.key);
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }

    farFind = new QGroupBox(QStringLiteral("Search What?"), this);
    farFind->setObjectName(QStringLiteral("farFind"));
    // The order is part of the stored data: the index is cast to SearchScope in GetSQL, saved
    // under Book in the settings and used as the position of the flag in a saved query. Index 3 is
    // also written out in cboBook_Click and scopeIndex.
    const char* scopes[] = {"Old", "New", "Both Testaments", "Only This Book"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QLatin1String(scopes[i]), farFind);
        o->setObjectName(QStringLiteral("optSearch"));
        o->setProperty("Index", i);
        optSearch.append(o);
    }
    optSearch[3]->setChecked(true);
    cboBook = new QComboBox(farFind);
    cboBook->setObjectName(QStringLiteral("cboBook"));

    Frame1 = new QGroupBox(QStringLiteral("For What?"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    for (int i = 0; i < 3; ++i) {
        auto* t = new QLineEdit(Frame1);
        t->setObjectName(QStringLiteral("txtQuery"));
        t->setProperty("Index", i);
        txtQuery.append(t);
    }
    // Index 0 is AND and 1 is OR. The settings and query files keep the index while GetSQL passes
    // the word, so changing the order would turn saved searches into different ones.
    for (int i = 0; i < 2; ++i) {
        auto* c = new QComboBox(Frame1);
        c->setObjectName(QStringLiteral("cboAndOr"));
        c->setProperty("Index", i);
        c->addItems({QStringLiteral("AND"), QStringLiteral("OR")});
        cboAndOr.append(c);
    }

    cmdFind = button(QStringLiteral("cmdFind"), QStringLiteral("&Find"), this);
    cmdFind->setToolTip(QStringLiteral("Supports Wildcards"));
    cmdFind->setDefault(true);
    cmdClear = button(QStringLiteral("cmdClear"), QStringLiteral("&Clear"), this);
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("E&xit"), this);

    splitter = new KeyedSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    lstQuery = new ListView(this);
    lstQuery->setObjectName(QStringLiteral("lstQuery"));
    // Column order matters: both click handlers read the verse's ID with subItem(item, 2), the
    // third column here.
    lstQuery->addColumn(QStringLiteral("verse"), QStringLiteral("Verse"), 1800);
    lstQuery->addColumn(QStringLiteral("text"),
                        QStringLiteral("Verse Text (Click to view here, Double click to return to main program)"),
                        9000);
    lstQuery->addColumn(QStringLiteral("id"), QStringLiteral("ID"), 900);
    rtfQuery = new RichTextBox(this);
    rtfQuery->setObjectName(QStringLiteral("rtfQuery"));

    sbStatus = new StatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->addPanel(StatusBar::Text, QStringLiteral("Status: Ready"));
    sbStatus->setSizeGripEnabled(true);

    // One dialog serves Open, Save and Print, so each of them sets Flags, and Filter where it
    // needs one, before showing it.
    common = new CommonDialog(this);
    common->DefaultExt = QStringLiteral("doc");
    common->DialogTitle = QStringLiteral("Save/Export Verses");
    common->InitDir = AppPaths::map(QStringLiteral("c:\\my documents"));

    place(farFind, 120, 540, 3900, 1740);
    // The options stand at 280, 610, 940 and 1270, which puts the fourth level with the book list
    // at 1240.
    for (int i = 0; i < 4; ++i) place(optSearch[i], 160, 280 + 330 * i, 1900, 285);
    place(cboBook, 1500, 1240, 2250, 330);
    // The last option runs under the book list: it keeps the width of its
    // caption, and the list starts after it.
    optSearch[3]->resize(CaptionFit::neededWidth(optSearch[3]), optSearch[3]->height());
    CaptionFit::keepClear(optSearch[3], cboBook, Twips::toPixels(60));
    place(Frame1, 4140, 540, 6300, 1740);
    // The terms stand at 300, 750 and 1200 and the joins at 750 and 1200, so each join box sits
    // beside the second or third term, the one it ties to the term above.
    for (int i = 0; i < 3; ++i) place(txtQuery[i], 1000, 300 + 450 * i, 5100, 330);
    for (int i = 0; i < 2; ++i) place(cboAndOr[i], 120, 750 + 450 * i, 820, 330);
    place(cmdFind, 10560, 600, 1300, 375);
    place(cmdClear, 10560, 1080, 1300, 375);
    place(cmdClose, 10560, 1560, 1300, 375);

    // Both signals are needed: currentIndexChanged also reports changes made by code, while
    // activated reports the user picking the book that is already current, which changes no index.
    connect(cboBook, &QComboBox::currentIndexChanged, this, &frmQuery::cboBook_Click);
    connect(cboBook, &QComboBox::activated, this, &frmQuery::cboBook_Click);
    connect(cmdFind, &QPushButton::clicked, this, &frmQuery::cmdFind_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmQuery::cmdClear_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmQuery::cmdClose_Click);
    connect(lstQuery, &ListView::itemChosen, this, &frmQuery::lstQuery_ItemClick);
    connect(lstQuery, &QTreeWidget::itemDoubleClicked, this, [this] { lstQuery_DblClick(); });

    auto* activation = new WindowActivation(this);
    connect(activation, &WindowActivation::activated, this, &frmQuery::Form_Activate);

    // Must stay last. Form_Load uses the widgets made above, and filling the book list already
    // fires cboBook_Click, which needs optSearch[3].
    Form_Load();
}

// A window destroyed without having been closed still saves its settings here. The child widgets
// are alive at this point, since QWidget's own destructor deletes them afterwards.
frmQuery::~frmQuery()
{
    if (!m_unloaded) Form_Unload();
}

// The place the layout is written to. Form_Load reads it back through readableUserFile under the
// same name, query.txt, so the two names must be changed together.
QString frmQuery::layoutPath() const { return AppPaths::userFile(QStringLiteral("query.txt")); }

void frmQuery::Form_Load()
{
    // A separate store on the main window's Bible, so that a search here doesn't replace the
    // result set held by gDatabase.
    m_queryDatabase = std::make_unique<objDatabase>();
    // A Bible that can't be read leaves the window unopened; the opener says why.
    m_queryDatabase->OpenDatabase(gDatabase ? gDatabase->Path() : QString(), QString());

    // Books are numbered from 1. The names are sorted without regard to case, so a position in the
    // list is not a book number; GetSQL finds the number again from the name.
    QStringList names;
    for (int book = 1; book <= kBookCount; ++book) names << gBookNames[book];
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    cboBook->addItems(names);
    setJoin(0, 0);
    setJoin(1, 0);

    int book = 0;
    // If the current book can't be read, book stays 0, the range test fails and the list keeps the
    // entry it has.
    if (gDatabase) skipFailure([&] { book = wholeValue(gDatabase->book()); });
    if (book >= 1 && book <= kBookCount) {
        const int index = cboBook->findText(gBookNames[book], Qt::MatchFixedString);
        if (index >= 0) {
            cboBook->setCurrentIndex(index);
            cboBook_Click();
        }
    }

    // Nine tenths of the full screen, centred in the area left free by task bars: a 1920 x 1080
    // screen gives 1728 x 972.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        resize(int(area.width() * 0.9), int(area.height() * 0.9));
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }

    // The panes are added before the saved layout is loaded. The controls are then assigned by
    // position, 0 for the list and 1 for the preview, and a position without a pane is passed
    // over.
    splitter->addPane(QStringLiteral("list"));
    splitter->addPane(QStringLiteral("preview"));
    const QString layout = AppPaths::readableUserFile(QStringLiteral("query.txt"));
    if (CanOpenFile(layout)) splitter->LoadLayout(layout);
    if (SplitterPane* p = splitter->pane(0)) p->setControl(lstQuery);
    if (SplitterPane* p = splitter->pane(1)) p->setControl(rtfQuery);
}

// Puts back the search stored by Form_Unload. It runs after Form_Load, so the stored scope
// replaces the one chosen there along with the current book.
void frmQuery::Form_Activate()
{
    for (int i = 0; i < 3; ++i) txtQuery[i]->setText(GetSetting(kSection, QStringLiteral("text") + QString::number(i)));
    for (int i = 0; i < 2; ++i)
        setJoin(i, wholeValue(GetSetting(kSection, QStringLiteral("andor") + QString::number(i), QStringLiteral("0"))));
    // Despite its name the Book key holds the scope index, 0 to 3, not a book. A value outside
    // that range leaves the options as they are.
    const int scope = wholeValue(GetSetting(kSection, QStringLiteral("Book"), QStringLiteral("3")));
    if (scope >= 0 && scope < optSearch.size()) optSearch[scope]->setChecked(true);
    txtQuery[0]->selectAll();
}

// Saves the search and the layout, then releases the store. Reached from closeEvent or the
// destructor, whichever comes first; the flag set at the start keeps the other from doing it
// again.
void frmQuery::Form_Unload()
{
    m_unloaded = true;
    for (int i = 0; i < 3; ++i) SaveSetting(kSection, QStringLiteral("text") + QString::number(i), txtQuery[i]->text());
    for (int i = 0; i < 2; ++i)
        SaveSetting(kSection, QStringLiteral("andor") + QString::number(i),
                    QString::number(std::max(0, cboAndOr[i]->currentIndex())));
    // A layout that can't be written must not stop the scope from being saved or the store from
    // being released below.
    skipFailure([&] { splitter->SaveLayout(layoutPath()); });
    SaveSetting(kSection, QStringLiteral("Book"), QString::number(scopeIndex()));
    // cmdFind_Click and lstQuery_ItemClick need this store, so it goes last, when the window is
    // done with.
    m_queryDatabase.reset();
}

void frmQuery::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) Form_Unload();
    event->accept();
}

void frmQuery::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const long width = Twips::fromPixels(this->width());
    const long height = Twips::fromPixels(this->height());
    Toolbar1->setGeometry(0, 0, this->width(), Twips::toPixels(kToolbarHeight));
    // The splitter is the window's width less 200 and its height less 2700.
    skipFailure([&] {
        // 200 is the 100 twips at each side, and 2700 is the top of 2400 plus 300 for the status
        // bar. A window 12000 x 9000 twips gives a splitter of 11800 x 6300 that ends at 8700. The
        // lower bound of 0 keeps a very small window from asking for a negative size.
        splitter->setGeometry(Twips::toPixels(kSplitterLeft), Twips::toPixels(kSplitterTop),
                              Twips::toPixels(std::max(0L, width - 200)), Twips::toPixels(std::max(0L, height - 2700)));
    });
    const int barHeight = sbStatus->sizeHint().height();
    sbStatus->setGeometry(0, this->height() - barHeight, this->width(), barHeight);
}

// Gets the keys the focused child didn't use, which Qt passes up to the parent. This is a plain
// QWidget, not a QDialog, so marking cmdFind as default doesn't make Return press it; that is done
// here.
void frmQuery::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdClose_Click();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        cmdFind_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The index of the checked option. With none checked it gives 3, the same scope Form_Activate
// falls back on when nothing is stored.
int frmQuery::scopeIndex() const
{
    for (int i = 0; i < optSearch.size(); ++i)
        if (optSearch[i]->isChecked()) return i;
    return 3;
}

// The index may come from the settings or a query file, so one outside the box's entries is
// ignored and the current choice stays. The argument which must be 0 or 1.
void frmQuery::setJoin(int which, int index)
{
    if (index >= 0 && index < cboAndOr[which]->count()) cboAndOr[which]->setCurrentIndex(index);
}

// Choosing a book implies searching just that book. This also runs when Form_Load fills the list
// or selects the current book.
void frmQuery::cboBook_Click() { optSearch[3]->setChecked(true); }

// Resets the terms and joins; the scope, the list of finds and the preview stay.
void frmQuery::cmdClear_Click()
{
    for (QLineEdit* t : txtQuery) t->clear();
    setJoin(0, 0);
    setJoin(1, 0);
    txtQuery[0]->setFocus();
}

void frmQuery::cmdClose_Click() { close(); }

// Builds the statement from the terms, the joins as words, the scope and the number of the chosen
// book. It turns the busy pointer on but not off; cmdFind_Click restores it on each path after the
// call.
QString frmQuery::GetSQL()
{
    BusyPointer::show();
    const QString terms[3] = {txtQuery[0]->text(), txtQuery[1]->text(), txtQuery[2]->text()};
    const QString joins[2] = {cboAndOr[0]->currentText(), cboAndOr[1]->currentText()};
    return VerseSearchSql::queryStatement(terms, joins, static_cast<SearchScope>(scopeIndex()),
                                          VerseSearchSql::bookNumber(cboBook->currentText()));
}

// Checks the terms, runs the query and fills the list. The early returns all come before
// clearItems, so a search that is refused, fails or finds nothing leaves the earlier finds listed.
void frmQuery::cmdFind_Click()
{
    setWindowTitle(kCaption);
    if (txtQuery[0]->text().isEmpty()) {
        information(QStringLiteral("Please enter some text to search for."));
        txtQuery[0]->setFocus();
        return;
    }
    // A term the engine would refuse: say which, and leave the window as it was.
    for (int i = 0; i < 3; ++i) {
        const QString term = txtQuery[i]->text();
        // The first term is known to be filled from the test above; the second and third may be
        // left empty.
        if (i > 0 && term.isEmpty()) continue;
        const LikePattern pattern(VerseSearchSql::cleanQueryTerm(term));
        if (!pattern.isValid()) {
            MsgBox(pattern.problem(), vbExclamation);
            txtQuery[i]->setFocus();
            return;
        }
    }

    sbStatus->setPanelText(1, QStringLiteral("Status: Searching..."));
    // Lets the status text be painted now; the query runs on this same thread and would hold the
    // painting back until it is over.
    QApplication::processEvents();
    BusyPointer::show();
    objDatabase& db = *m_queryDatabase;
    db.ExecuteSQL(GetSQL());
    // Failure shows in the result set, missing or not open, and must be tested before Eof() is
    // asked. Eof() on a fresh result set then means that no verse matched.
    if (!db.rstRecordset || !db.rstRecordset->IsOpen()) {
        BusyPointer::restore();
        sbStatus->setPanelText(1, QStringLiteral("Status: Ready"));
        MsgBox(QStringLiteral("The query could not be run on the Bible file \"%1\". Please check the search "
                              "terms, or open the query window again.")
                   .arg(db.Path()),
               vbExclamation);
        return;
    }
    if (db.Eof()) {
        BusyPointer::restore();
        information(
            QStringLiteral("There were no verses matching your conditions. Try another word or another set of books."));
        return;
    }

    lstQuery->clearItems();
    // Paired with endFill, which stands after the try block so that it is reached even when a row
    // throws DbError.
    lstQuery->beginFill();
    int rows = 0;
    try {
        Recordset& rs = *db.rstRecordset;
        // Columns are found once by lower-case name, so the loop depends on neither their order
        // nor their case in the Bible file.
        int fId = -1, fBook = -1, fChapter = -1, fVerse = -1, fBody = -1;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QString name = rs.FieldName(i).toLower();
            if (name == QLatin1String("id"))
                fId = i;
            else if (name == QLatin1String("book"))
                fBook = i;
            else if (name == QLatin1String("chapter"))
                fChapter = i;
            else if (name == QLatin1String("verse"))
                fVerse = i;
            else if (name == QLatin1String("body"))
                fBody = i;
        }
        while (!rs.Eof()) {
            const int book = rs.Field(fBook).toInt();
            const QString id = rs.Field(fId).toString();
            // Book 1, chapter 2, verse 3 gives the first book's name followed by " 2:3". A number
            // outside 1 to kBookCount gives an empty name instead of reading past the array.
            const QString reference = (book >= 1 && book <= kBookCount ? gBookNames[book] : QString()) +
                                      QLatin1Char(' ') + rs.Field(fChapter).toString() + QLatin1Char(':') +
                                      rs.Field(fVerse).toString();
            // The ID is given twice, as the item's key and as the text of the third column, where
            // the click handlers read it.
            lstQuery->addItem(id, reference, {rs.Field(fBody).toString(), id});
            ++rows;
            rs.MoveNext();
        }
    } catch (const DbError&) {
        // A row that can't be read ends the list there.
    }
    lstQuery->endFill();
    skipFailure([&] { db.Update(); });

    sbStatus->setPanelText(1, QStringLiteral("Status: Creating display"));
    QApplication::processEvents();
    BusyPointer::restore();
    sbStatus->setPanelText(1,
                           QStringLiteral("Status: Ready with ") + QString::number(rows) + QStringLiteral(" finds."));
    // Counts the rows really listed, so 12 finds end the title with [Found:12]. The next search
    // starts by putting the plain caption back.
    setWindowTitle(kCaption + QStringLiteral(" [Found:") + QString::number(rows) + QLatin1Char(']'));
}

// Shows the verse in its context, from three IDs before it to gVersesPerPage after it: ID 100 with
// a page of 20 reads 97 to 120. Near the start the lower bound may fall below 1, which simply
// matches no extra rows.
void frmQuery::lstQuery_ItemClick(QTreeWidgetItem* item)
{
    if (!item || !gBibleVerses) return;
    Busy busy;
    rtfQuery->setText(QStringLiteral("Formatting your request, please wait..."));
    const qint64 n = ListView::subItem(item, 2).toLongLong();
    const QString sql = QStringLiteral("select * from tblmain where id>=") + QString::number(n - 3) +
                        QStringLiteral(" AND id <=") + QString::number(n + gVersesPerPage);
    // The matching verse in bold: its own text, whatever the formatter made of it.
    BibleVerses::MarksScope marks(*gBibleVerses, {[n](qint64 id, const QString& text) {
                                                      QList<std::pair<qsizetype, qsizetype>> r;
                                                      if (id == n && !text.isEmpty()) r.append({0, text.size()});
                                                      return r;
                                                  },
                                                  QStringLiteral("\\b "), QStringLiteral("\\b0 ")});
    rtfQuery->setTextRTF(gBibleVerses->GetVersesSQL(*m_queryDatabase, sql, 1));
}

// Opens the verse in the main window. Unlike the preview, the page starts at the verse itself and
// is read through gDatabase, the main window's store.
void frmQuery::lstQuery_DblClick()
{
    QTreeWidgetItem* item = lstQuery->selectedItem();
    if (!item) return;
    const qint64 n = ListView::subItem(item, 2).toLongLong();
    // toLongLong gives 0 for text that isn't a number, so an item without a usable ID ends here
    // too.
    if (n <= 0 || !gDatabase || !gBibleVerses) return;
    const QString sql = QStringLiteral("select * from tblmain where id>=") + QString::number(n) +
                        QStringLiteral(" AND id <=") + QString::number(n + gVersesPerPage);
    const QString page = gBibleVerses->GetVersesSQL(*gDatabase, sql, 2);
    if (gMainForm) gMainForm->rtfMain->setTextRTF(page);
    close();
}

// Sends Ctrl with the key to whichever widget has the focus, so Copy and Paste act on a term field
// or the preview alike. sendEvent returns after the event is handled, which is why the events can
// live on the stack.
void frmQuery::sendKeys(int key)
{
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Keys are compared without regard to case, and an unknown one does nothing. Email sends the text
// of the preview, not the list of finds.
void frmQuery::Toolbar1_ButtonClick(const QString& key)
{
    auto is = [&key](const char* k) { return key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; };
    if (is("email"))
        SendEmail(rtfQuery->Text());
    else if (is("Exit"))
        close();
    else if (is("Open"))
        OpenVerses();
    else if (is("Save"))
        SaveVerses();
    else if (is("Print"))
        PrintVerses();
    else if (is("Copy"))
        sendKeys(Qt::Key_C);
    else if (is("Paste"))
        sendKeys(Qt::Key_V);
}

void frmQuery::OpenVerses()
{
    common->Flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
    common->Filter = QStringLiteral("Saved Bible Query (*.qry)|*.qry|Rich Text (*.rtf)|*.rtf");
    common->FileName.clear();
    if (!common->ShowOpen() || common->FileName.isEmpty()) return;
    const QString name = common->FileName;
    // The last four characters in lower case choose the action, so "Hope.QRY" counts as .qry. A
    // query is loaded and run; an RTF file just fills the preview.
    const QString ending = name.right(4).toLower();
    if (ending == QLatin1String(".qry")) {
        loadQueryFile(name);
    } else if (ending == QLatin1String(".rtf")) {
        rtfQuery->LoadFile(name, rtfRTF);
    } else {
        MsgBox(QStringLiteral("Only QRY or RTF files can be loaded. They contain your saved query."), vbOKOnly);
    }
}

// Fills the form from a saved query and searches at once. A file with too few fields leaves those
// that were read in the form and runs no search. No book is taken from the file, so the one in
// cboBook applies.
void frmQuery::loadQueryFile(const QString& path)
{
    QStringList lines;
    SavedQuery query;
    const int fields = SavedQuery::readLines(path, lines) ? query.takeLines(lines) : 0;
    for (int f = 0; f < fields; ++f) {
        // Fields 0 to 2 are terms, 3 and 4 joins, and from 5 on one flag for each scope. Field 4
        // sets the second join; field 7, if set, checks optSearch[2].
        if (f < 3)
            txtQuery[f]->setText(query.terms[f]);
        else if (f < 5)
            setJoin(f - 3, query.joins[f - 3]);
        else if (query.scope[f - 5])
            optSearch[f - 5]->setChecked(true);
    }
    if (fields < SavedQuery::kFieldCount) {
        information(QStringLiteral("The save Bible query is a bad format."));
        return;
    }
    QApplication::processEvents();
    cmdFind_Click();
}

void frmQuery::SaveVerses()
{
    if (rtfQuery->Text().isEmpty()) {
        MsgBox(QStringLiteral("Please first search for some text. There is nothing to save."), vbOKOnly);
        return;
    }
    common->Flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
    common->Filter = QStringLiteral(
        "Bible Loadable Query (*.qry)|*.qry|Microsoft Word (*.doc)|*.doc|Rich Text (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt");
    common->FileName.clear();
    if (!common->ShowSave() || common->FileName.isEmpty()) return;
    const QString name = common->FileName;
    const QString ending = name.right(4).toLower();
    // A .doc file gets the same RTF content as an .rtf file.
    if (ending == QLatin1String(".doc") || ending == QLatin1String(".rtf")) {
        if (!rtfQuery->SaveFile(name, rtfRTF)) PaneExport::reportFailure(name, QStringLiteral("The verses"));
    } else if (ending == QLatin1String(".txt")) {
        if (!rtfQuery->SaveFile(name, rtfText)) PaneExport::reportFailure(name, QStringLiteral("The verses"));
    } else if (ending == QLatin1String(".qry")) {
        SavedQuery query;
        for (int i = 0; i < 3; ++i) query.terms[i] = txtQuery[i]->text();
        for (int i = 0; i < 2; ++i) query.joins[i] = std::max(0, cboAndOr[i]->currentIndex());
        // One flag for each option, in the order of optSearch; loadQueryFile checks the option
        // whose flag is set.
        for (int i = 0; i < 4; ++i) query.scope[i] = optSearch[i]->isChecked();
        if (!query.write(name)) information(QStringLiteral("Unable to save Query."));
    } else {
        MsgBox(QStringLiteral("Please enter a value extension (.doc, .rtf, .txt, .qry)"), vbOKOnly);
    }
}

void frmQuery::PrintVerses()
{
    if (rtfQuery->Text().isEmpty()) {
        MsgBox(QStringLiteral("Please first search for some text. There is nothing to print."), vbOKOnly);
        return;
    }
    // SelPrint prints the selection, so text in the preview isn't enough: some of it must be
    // highlighted first.
    if (rtfQuery->SelLength() == 0) {
        information(QStringLiteral("Please highlight what you'd like to print (Press CTRL+A to highlight all)."));
        return;
    }
    common->Flags = cdlPDNoPageNums | cdlPDReturnDC;
    if (!common->ShowPrinter()) return;
    skipFailure([&] { rtfQuery->SelPrint(common->printer()); });
}
