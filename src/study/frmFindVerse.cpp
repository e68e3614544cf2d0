/*
 * Steps through the verses of the open Bible that match a search text and shows a page for a hit
 * in the main window. A change of text, book or scope just sets SearchChanged; the next
 * cmdNext_Click goes through GetRs, which rebuilds m_hits when the flag is set, then moves in that
 * list, shows the page and enters the text in the history. Direction, scope and history live in
 * the global gFindSettings, which the option handlers keep up to date and Form_Unload writes to
 * the settings. m_unloaded makes Form_Unload run once, whether done or the destructor gets there
 * first.
 */
#include "study/frmFindVerse.h"

#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/objDatabase.h"
#include "platform/controls/CaptionFit.h"
#include "platform/controls/SearchCombo.h"
#include "platform/database/DbEngine.h"
#include "platform/database/LikePattern.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/SkipFailure.h"
#include "platform/services/Twips.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {
const QString kSection = QStringLiteral("find");

void place(QWidget* w, long left, long top, long width, long height)
{
    CaptionFit::place(w, left, top, width, height);
}

// Radio buttons with the same parent exclude each other in Qt. The direction pair gets the dialog
// as parent and the scope options get farFind, so choosing in one set leaves the other alone.
QRadioButton* option(const QString& name, int index, const QString& caption, QWidget* parent)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    o->setProperty("Index", index);
    return o;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // In a dialog an auto-default button takes over Enter when it gets the focus. Switching that
    // off leaves Enter to cmdNext, which the constructor makes the default button.
    b->setAutoDefault(false);
    return b;
}

const QString kNoMoreVerses = QStringLiteral(
    "There are no more verses. You may want to try: \n\n*Changing your search word\n"
    "*Searching in a different direction\n*Changing the 'Search What' choice");
}  // namespace

frmFindVerse::frmFindVerse(QWidget* owner) : CentredDialog(owner, true)
{
    setObjectName(QStringLiteral("frmFindVerse"));
    setWindowTitle(QStringLiteral("Find "));
    setFixedSize(Twips::toPixels(5520), Twips::toPixels(2010));

    auto* label = new QLabel(QStringLiteral("Find What: "), this);
    label->setObjectName(QStringLiteral("lblFind"));
    label->setProperty("Index", 0);
    lblFind.append(label);
    cboFind = new SearchCombo(this);
    cboFind->setObjectName(QStringLiteral("cboFind"));
    label->setBuddy(cboFind);

    Label1 = new QLabel(QStringLiteral("Direction:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    optDirection = {option(QStringLiteral("optDirection"), 0, QStringLiteral("Down"), this),
                    option(QStringLiteral("optDirection"), 1, QStringLiteral("Up"), this)};
    // Checked before the signals are connected, so this default does not reach gFindSettings;
    // Form_Load calls the handlers itself.
    optDirection[0]->setChecked(true);

    farFind = new QGroupBox(QStringLiteral("Search What?"), this);
    farFind->setObjectName(QStringLiteral("farFind"));
    optSearch = {option(QStringLiteral("optSearch"), 0, QStringLiteral("Old"), farFind),
                 option(QStringLiteral("optSearch"), 1, QStringLiteral("New"), farFind),
                 option(QStringLiteral("optSearch"), 2, QStringLiteral("Both Testaments"), farFind),
                 option(QStringLiteral("optSearch"), 3, QStringLiteral("Only This Book"), farFind)};
    optSearch[3]->setChecked(true);
    cboBook = new QComboBox(farFind);
    cboBook->setObjectName(QStringLiteral("cboBook"));

    cmdNext = button(QStringLiteral("cmdNext"), QStringLiteral("Find &Next"), this);
    cmdNext->setDefault(true);
    cmdQuery = button(QStringLiteral("cmdQuery"), QStringLiteral("Run a &Query"), this);
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("&Close"), this);

    place(lblFind[0], 120, 165, 1000, 285);
    place(cboFind, 1140, 120, 2880, 330);
    place(cmdNext, 4140, 120, 1260, 375);
    place(cmdQuery, 4140, 570, 1260, 375);
    place(cmdCancel, 4140, 1020, 1260, 375);
    place(Label1, 120, 585, 1000, 285);
    place(optDirection[0], 1140, 570, 900, 315);
    place(optDirection[1], 2160, 570, 900, 315);
    place(farFind, 120, 960, 3900, 990);
    place(optSearch[0], 120, 270, 700, 285);
    place(optSearch[1], 900, 270, 700, 285);
    place(optSearch[2], 1680, 270, 2100, 285);
    place(optSearch[3], 120, 600, 1600, 285);
    place(cboBook, 1740, 570, 2040, 330);
    CaptionFit::keepClear(optSearch[3], cboBook, Twips::toPixels(60));

    for (int i = 0; i < optDirection.size(); ++i)
        connect(optDirection[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optDirection_Click(i);
        });
    for (int i = 0; i < optSearch.size(); ++i)
        connect(optSearch[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optSearch_Click(i);
        });
    connect(cboBook, &QComboBox::currentIndexChanged, this, &frmFindVerse::cboBook_Click);
    // activated also comes when the user picks the entry that is already current, for which
    // currentIndexChanged stays silent. Picking the same book again thus still switches the scope
    // to it.
    connect(cboBook, &QComboBox::activated, this, &frmFindVerse::cboBook_Click);
    connect(cboFind, &QComboBox::editTextChanged, this, [this] { SearchChanged = true; });
    connect(cboFind, &QComboBox::currentIndexChanged, this, [this] { SearchChanged = true; });
    connect(cboFind, &QComboBox::activated, this, [this] { SearchChanged = true; });
    cboFind->installEventFilter(this);
    if (cboFind->lineEdit()) cboFind->lineEdit()->installEventFilter(this);
    connect(cmdNext, &QPushButton::clicked, this, &frmFindVerse::cmdNext_Click);
    connect(cmdQuery, &QPushButton::clicked, this, &frmFindVerse::cmdQuery_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFindVerse::cmdCancel_Click);

    Form_Load();
}

frmFindVerse::~frmFindVerse()
{
    if (!m_unloaded) Form_Unload();
}

bool frmFindVerse::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) SearchChanged = true;
    return CentredDialog::eventFilter(watched, event);
}

void frmFindVerse::Form_Load()
{
    m_loading = true;
    SearchChanged = true;

    // If the Bible can't be opened, the exception leaves the constructor. The destructor does not
    // run for an object that was not fully built, so Form_Unload saves nothing in that case.
    m_workspace = std::make_unique<Workspace>(QString(), QStringLiteral("admin"), QString());
    // A Bible that can't be read leaves the window unopened; the opener says why.
    m_db = m_workspace->OpenDatabase(gDatabase ? gDatabase->Path() : QString(), false, true);

    // The control's list is sorted.
    QStringList names;
    // A book's number is its index in gBookNames, counted from 1. Sorting loses that order, so
    // GetRs gets the number back from the name through bookNumber.
    for (int book = 1; book <= kBookCount; ++book) names << gBookNames[book];
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    cboBook->addItems(names);

    int book = 0;
    if (gDatabase) skipFailure([&] { book = wholeValue(gDatabase->book()); });
    if (book >= 1 && book <= kBookCount) {
        const int index = cboBook->findText(gBookNames[book], Qt::MatchFixedString);
        if (index >= 0) {
            cboBook->setCurrentIndex(index);
            cboBook_Click();  // also when the index was the control's first already
        }
    }

    const int direction = wholeValue(GetSetting(kSection, QStringLiteral("direction"), QStringLiteral("0")));
    if (direction >= 0 && direction < optDirection.size()) {
        optDirection[direction]->setChecked(true);
        // setChecked on a button that is already checked sends no signal, so the handler is called
        // directly to fill gFindSettings.
        optDirection_Click(direction);
    }
    // Restored after the book, since cboBook_Click switches the scope to option 3 and would
    // overwrite the stored choice.
    const int what = wholeValue(GetSetting(kSection, QStringLiteral("searchwhat"), QStringLiteral("3")));
    if (what >= 0 && what < optSearch.size()) {
        optSearch[what]->setChecked(true);
        optSearch_Click(what);
    }

    for (int k = 1; k <= 10; ++k) {
        const QString text = GetSetting(kSection, QString::number(k));
        if (!text.isEmpty()) cboFind->addItem(text);
    }
    if (cboFind->count() > 0) cboFind->setCurrentIndex(0);
    SearchChanged = true;
    m_loading = false;
}

void frmFindVerse::Form_Unload()
{
    m_unloaded = true;
    SaveSetting(kSection, QStringLiteral("direction"), QString::number(gFindSettings.Direction));
    SaveSetting(kSection, QStringLiteral("searchwhat"), QString::number(gFindSettings.SearchWhat));
    for (int k = 1; k <= 10; ++k)
        if (!gFindSettings.History[k].isEmpty()) SaveSetting(kSection, QString::number(k), gFindSettings.History[k]);
    skipFailure([&] {
        if (m_workspace) m_workspace->Close();
    });
    skipFailure([&] {
        if (m_hits) m_hits->Close();
    });
    skipFailure([&] {
        if (m_db) m_db->Close();
    });
    m_hits.reset();
    m_db.reset();
    m_workspace.reset();
}

void frmFindVerse::done(int result)
{
    // The close box, Esc and close() on a visible dialog arrive here through QDialog's reject. The
    // settings are saved and the connection released before the base class ends the dialog.
    if (!m_unloaded) Form_Unload();
    CentredDialog::done(result);
    if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
}

SearchScope frmFindVerse::scope() const
{
    // The option's index is cast straight to SearchScope, so the order of optSearch and the values
    // of the enumerators have to agree.
    for (int i = 0; i < optSearch.size(); ++i)
        if (optSearch[i]->isChecked()) return static_cast<SearchScope>(i);
    return SearchScope::ThisBook;
}

void frmFindVerse::optDirection_Click(int index) { gFindSettings.Direction = qint16(index); }

void frmFindVerse::optSearch_Click(int index)
{
    gFindSettings.SearchWhat = qint16(index);
    SearchChanged = true;
}

void frmFindVerse::cboBook_Click()
{
    SearchChanged = true;
    // Switching option 3 on sends toggled, which calls optSearch_Click(3). When it is on already
    // there is no signal, and the call is made here. Either way SearchWhat becomes 3.
    if (!optSearch[3]->isChecked())
        optSearch[3]->setChecked(true);
    else
        optSearch_Click(3);
}

void frmFindVerse::ReopenRecordset(std::shared_ptr<Recordset>& rs, const QString& SQL)
{
    Busy busy;
    skipFailure([&] {
        if (rs) rs->Close();
    });
    // Dropped before the new list is opened, so a failure below leaves rs null rather than
    // pointing at the old, closed list.
    rs.reset();
    if (!m_db)
        throw DbError(
            QStringLiteral("The Bible file %1 can't be read.").arg(gDatabase ? gDatabase->Path() : QString()));
    rs = m_db->OpenRecordset(SQL, dbOpenDynaset);
    if (!rs->Eof()) rs->MoveFirst();
}

bool frmFindVerse::GetRs()
{
    if (!SearchChanged) return true;
    const QString text = cboFind->currentText();
    const LikePattern pattern(VerseSearchSql::findPatternText(text));
    // The pattern is checked before the old list is touched. A refused one leaves m_hits in place
    // and SearchChanged set, so the next call tests the text again.
    if (!pattern.isValid()) {
        MsgBox(pattern.problem(), vbExclamation);
        return false;
    }
    const QString sql =
        VerseSearchSql::findStatement(text, scope(), VerseSearchSql::bookNumber(cboBook->currentText()));
    int count = 0;
    try {
        ReopenRecordset(m_hits, sql);
        if (!m_hits->Eof()) {
            // The list is run to its end before counting, since a DAO-style dynaset counts the
            // rows reached so far.
            m_hits->MoveLast();
            count = m_hits->RecordCount();
            m_hits->MoveFirst();
        }
    } catch (const DbError& e) {
        m_hits.reset();
        MsgBox(QStringLiteral("The search could not be run.\n\n") + e.message(), vbExclamation);
        return false;
    }
    // No match is not a failure. The list is filled from bookStatement for the book the main
    // database stands on, the title goes back to plain Find, and the result is still true.
    if (count == 0) {
        MsgBox(QStringLiteral("There were no verses found matching your conditions."), vbInformation);
        int book = 0;
        if (gDatabase) skipFailure([&] { book = wholeValue(gDatabase->book()); });
        try {
            ReopenRecordset(m_hits, VerseSearchSql::bookStatement(book));
        } catch (const DbError&) {
            m_hits.reset();
        }
        setWindowTitle(QStringLiteral("Find"));
    } else {
        setWindowTitle(QStringLiteral("Verses Found: ") + QString::number(count));
    }
    SearchChanged = false;
    skipFailure([&] {
        if (m_hits && !(m_hits->Eof() && m_hits->Bof())) m_hits->MoveFirst();
    });
    return true;
}

int frmFindVerse::hitCount() const
{
    if (!m_hits || !m_hits->IsOpen()) return 0;
    int count = 0;
    skipFailure([&] { count = m_hits->RecordCount(); });
    return count;
}

qint64 frmFindVerse::currentHitId() const
{
    qint64 id = 0;
    skipFailure([&] {
        if (m_hits && !m_hits->Eof() && !m_hits->Bof()) id = m_hits->Field(QStringLiteral("id")).toLongLong();
    });
    return id;
}

void frmFindVerse::cmdNext_Click()
{
    setWindowTitle(QStringLiteral("Find"));
    const QString text = cboFind->currentText();
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("Please enter some text to search for."), vbInformation);
        cboFind->setFocus();
        return;
    }
    BusyPointer::show();
    setWindowTitle(QStringLiteral("Searched for ") + text);
    if (!GetRs() || !m_hits) {
        BusyPointer::restore();
        return;
    }

    try {
        if (optDirection[0]->isChecked())
            m_hits->MoveNext();
        else
            m_hits->MovePrevious();
        if (m_hits->Bof() || m_hits->Eof()) {
            // Read before the list is moved, because it decides the end to return to: before the
            // first row goes to the first, past the last row to the last. The page of that row is
            // then shown.
            const bool beforeFirst = m_hits->Bof();
            BusyPointer::restore();
            setWindowTitle(QStringLiteral("Find"));
            MsgBox(kNoMoreVerses, vbInformation);
            if (beforeFirst)
                m_hits->MoveFirst();
            else
                m_hits->MoveLast();
            BusyPointer::show();
        }
    } catch (const DbError&) {
        // An empty list: nothing to show.
        BusyPointer::restore();
        return;
    }

    showHitPage(text);
    rememberText(text);
    BusyPointer::restore();
}

void frmFindVerse::showHitPage(const QString& text)
{
    const qint64 id = currentHitId();
    if (id <= 0 || !gDatabase || !gBibleVerses) return;
    // Declared before marks, whose callback holds it by reference: it has to live until marks is
    // gone.
    const LikePattern pattern(VerseSearchSql::findPatternText(text));
    QString page;
    try {
        // In RTF the first string turns on bold and colour 2 of the colour table; the second turns
        // bold off and goes back to colour 0.
        BibleVerses::MarksScope marks(*gBibleVerses,
                                      {[&pattern](qint64, const QString& verse) { return pattern.ranges(verse); },
                                       QStringLiteral("\\b\\cf2 "), QStringLiteral("\\b0\\cf0 ")});
        // For a hit with ID 500 the page is asked for from ID 499, which puts one verse of context
        // above it.
        page = gBibleVerses->GetVersesFromIDOnly(*gDatabase, qint32(id - 1), gVersesPerPage);
    } catch (const DbError&) {
        return;
    }
    if (gMainForm) {
        gMainForm->rtfMain->setTextRTF(page);
        gMainForm->rtfNote->setTextRTF(gBibleVerses->NotesRTF);
    }
}

void frmFindVerse::rememberText(const QString& text)
{
    for (int k = 1; k <= 10; ++k)
        if (!gFindSettings.History[k].isEmpty() && gFindSettings.History[k].compare(text, Qt::CaseInsensitive) == 0)
            return;
    // Runs downwards so that each entry is copied before its slot is overwritten. With faith and
    // hope in slots 1 and 2, a search for love gives love, faith, hope; what was in slot 10 drops
    // out.
    for (int k = 10; k >= 2; --k) gFindSettings.History[k] = gFindSettings.History[k - 1];
    gFindSettings.History[1] = text;
    cboFind->clear();
    for (int k = 1; k <= 10; ++k)
        if (!gFindSettings.History[k].isEmpty()) cboFind->addItem(gFindSettings.History[k]);
    cboFind->setCurrentIndex(0);
    SearchChanged = true;
}

void frmFindVerse::cmdQuery_Click()
{
    // The query window gets this dialog's parent as owner, because the dialog itself is going
    // away. The dialog closes first, as a modal one would block the new window.
    QWidget* owner = parentWidget() ? parentWidget() : static_cast<QWidget*>(gMainForm);
    close();
    WindowRegistry::open(QStringLiteral("ID_Query"), WindowRegistry::Show::Modeless, owner);
}

void frmFindVerse::cmdCancel_Click() { close(); }
