/*
 * Looks up Strong's entries by word or by number and lists the entries that follow the match. Each
 * activation takes the search text from gStrongsSearchText and runs cmdStrong_Click(), which moves
 * the objStrongs store to a match, shows its definition and hands over to fillList(). The list
 * lines are text that lstStrong_DblClick() takes apart again, so the two methods must agree on the
 * line format. The dictionary of each line travels beside the text as item data, because Greek and
 * Hebrew entries can have the same number. If the file is absent or unreadable, giveUp() closes
 * the window.
 */
#include "reference/frmStrong.h"

#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/WebLinks.h"
#include "core/frmAddBibles.h"
#include "platform/controls/DefaultButton.h"
#include "platform/controls/StatusBar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/WindowActivation.h"
#include "reference/ReadingToolBar.h"
#include "reference/WindowPlacement.h"
#include "reference/WorkSearch.h"
#include "reference/objStrongs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Upper limit for the lines fillList() collects; near the end of the store there are fewer.
constexpr int kListLines = 40;
constexpr int kDictionaryRole = Qt::UserRole + 1;  // 'H' or 'G'

// The dictionary of the current entry, from the head of its definition.
QChar dictionaryOf(const QString& description)
{
    // A definition that doesn't begin with "Greek", an empty one included, counts as 'H'.
    return description.startsWith(QStringLiteral("Greek")) ? QLatin1Char('G') : QLatin1Char('H');
}
}  // namespace

frmStrong::frmStrong(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmStrong"));
    setWindowTitle(QStringLiteral("Strong's Bible Reference"));

    Toolbar1 = new ReadingToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->addButton(QStringLiteral("Print"), QStringLiteral("print"), QStringLiteral("Print"));
    Toolbar1->addButton(QStringLiteral("email"), QStringLiteral("email"), QStringLiteral("Email this to a friend"));
    Toolbar1->addButton(QStringLiteral("Copy"), QStringLiteral("copy"), QStringLiteral("Copy"));
    Toolbar1->addButton(QStringLiteral("Paste"), QStringLiteral("paste"), QStringLiteral("Paste"));
    Toolbar1->addButton(QStringLiteral("Delete"), QStringLiteral("exit"), QStringLiteral("Exit"));

    fraStrongs = new QGroupBox(QStringLiteral("  Search  "), this);
    fraStrongs->setObjectName(QStringLiteral("fraStrongs"));
    txtStrong = new QLineEdit(fraStrongs);
    txtStrong->setObjectName(QStringLiteral("txtStrong"));
    txtStrong->setFont(QFont(QStringLiteral("Tahoma"), 10));
    txtStrong->setToolTip(QStringLiteral("Enter a word to search for"));
    cmdStrong = new QPushButton(QStringLiteral("&Find it!"), fraStrongs);
    cmdStrong->setObjectName(QStringLiteral("cmdStrong"));
    cmdStrong->setToolTip(QStringLiteral("Search for a word"));
    cmdStrong->setDefault(true);
    optSearchWhat[0] = new QRadioButton(QStringLiteral("Search Numbers (handy if there are double words)"), fraStrongs);
    optSearchWhat[1] = new QRadioButton(QStringLiteral("Search Words"), fraStrongs);
    // The button's index is also the search type passed to the store, so the order of the two
    // buttons must match the values of ByNumber and ByWord. The lambda copies i, which keeps each
    // button's own index after the loop has ended.
    for (int i = 0; i < 2; ++i) {
        optSearchWhat[i]->setObjectName(QStringLiteral("optSearchWhat"));
        optSearchWhat[i]->setProperty("Index", i);
        connect(optSearchWhat[i], &QRadioButton::clicked, this, [this, i] { optSearchWhat_Click(i); });
    }
    // setChecked() doesn't emit clicked(), so this changes the display only; Form_Activate() sets
    // m_searchType to the same 1.
    optSearchWhat[1]->setChecked(true);
    Label2 = new QLabel(QStringLiteral("Definition (To copy, highlight and press CTRL+C, to paste press CTRL + V)"), fraStrongs);
    Label2->setObjectName(QStringLiteral("Label2"));

    lstStrong = new QListWidget(this);
    lstStrong->setObjectName(QStringLiteral("lstStrong"));
    QFont fixed(QStringLiteral("Courier"), 10);
    // fillList() lines up its columns with blanks, which works only in a fixed-pitch font. The
    // hint lets Qt pick another typewriter font where Courier is not installed.
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    lstStrong->setFont(fixed);
    lstStrong->setToolTip(QStringLiteral("Double Click"));
    txtDescription = new RichTextBox(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(StatusBar::Text, QStringLiteral("Tip: Double Click a number to jump to that reference"));
    common = new CommonDialog(this);

    auto* search = new QHBoxLayout;
    search->addWidget(txtStrong, 1);
    search->addWidget(cmdStrong);
    auto* options = new QHBoxLayout;
    options->addWidget(optSearchWhat[0]);
    options->addWidget(optSearchWhat[1]);
    options->addStretch();
    auto* frame = new QVBoxLayout(fraStrongs);
    frame->addLayout(search);
    frame->addLayout(options);
    frame->addWidget(Label2);
    auto* panes = new QHBoxLayout;
    panes->addWidget(lstStrong, 2);
    panes->addWidget(txtDescription, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(Toolbar1);
    layout->addWidget(fraStrongs);
    layout->addLayout(panes, 1);
    layout->addWidget(StatusBar1);

    connect(cmdStrong, &QPushButton::clicked, this, &frmStrong::cmdStrong_Click);
    new DefaultButton(this, cmdStrong);
    connect(lstStrong, &QListWidget::itemDoubleClicked, this, &frmStrong::lstStrong_DblClick);
    connect(Toolbar1, &ReadingToolBar::buttonClick, this, &frmStrong::Toolbar1_ButtonClick);
    // Sends the edit's events through eventFilter() first, which selects the text on a click.
    txtStrong->installEventFilter(this);

    // Loading: the file, or the add-on offer.
    const QString path = FindDataFile(QStringLiteral("strongs.mdb"));
    if (path.isEmpty()) {
        const int answer = MsgBox(QStringLiteral("Strong's Numbers FREE Plug-in is not installed. Would you like to "
                                                 "automatically add it?"),
                                  vbYesNo + vbQuestion);
        // The window closes before the add-ons window opens, and that window gets no owner because
        // this one is about to go away.
        giveUp();
        if (answer == vbYes) frmAddBibles::showAddOns(nullptr, false);
        return;
    }
    // The store object exists before its file is opened, so a failed open has to reset it: the
    // other methods take a non-null m_store to mean an open database.
    m_store = std::make_unique<objStrongs>();
    try {
        m_store->OpenDatabase(path);
    } catch (const DbError& e) {
        MsgBox(WorkSearch::unreadableMessage(path, e.reason()), vbOKOnly + vbExclamation);
        m_store.reset();
        giveUp();
        return;
    }
    // Connected only after the store has opened. The first search runs on the first activation and
    // not in the constructor.
    m_activation = new WindowActivation(this);
    connect(m_activation, &WindowActivation::activated, this, &frmStrong::Form_Activate);
}

frmStrong::~frmStrong() = default;

// The order matters: close() leads to closeEvent(), which reads m_gaveUp to decide whether to save
// the placement.
void frmStrong::giveUp()
{
    m_gaveUp = true;
    close();
}

// Starts afresh on each activation: stored placement, word search, and the text the rest of the
// program left in gStrongsSearchText.
void frmStrong::Form_Activate()
{
    if (!m_store) return;
    WindowPlacement::restore(this, QStringLiteral("s"), 500, 500, 9500, 7500);
    m_searchType = 1;
    txtStrong->setText(gStrongsSearchText);
    // An empty text would make cmdStrong_Click() show its "please enter" message each time the
    // window comes forward, so "a" stands in.
    if (txtStrong->text().isEmpty()) txtStrong->setText(QStringLiteral("a"));
    cmdStrong_Click();
}

void frmStrong::optSearchWhat_Click(int index) { m_searchType = qint16(index); }

// Takes the text box and m_searchType as its input, so callers set those first. It ends in one of
// three ways: a message for empty text, a message and an emptied list for no match, or a
// definition with a filled list.
void frmStrong::cmdStrong_Click()
{
    if (!m_store) return;
    const QString text = txtStrong->text();
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("Please enter some a word to search for."), vbOKOnly + vbInformation,
               QStringLiteral("Enter a Search Criteria"));
        lstStrong->clear();
        return;
    }
    txtDescription->setText(QStringLiteral("Searching, One Moment Please..."));
    // Lets the "Searching" text be painted before the search blocks the window. User input is held
    // back meanwhile, so a second click can't start a search inside this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // A number typed with its dictionary's letter keeps the letter in the
    // retries: only the number is cut.
    QString prefix, body = text;
    if (m_searchType == objStrongs::ByNumber && objStrongs::parseNumber(text).prefixed) {
        // For "H7225" the prefix is "H" and the body "7225", so the retries look for "H722", "H72"
        // and "H7". Without the split a cut would count the letter as one of its characters, and
        // the last one would be "H" alone.
        const QString trimmed = text.trimmed();
        prefix = trimmed.left(1);
        body = trimmed.mid(1).trimmed();
    }
    // The prefix is put back in front of each cut; it is empty for words and for plain numbers.
    // The result is read from Match() below, so the return value isn't kept.
    WorkSearch::findWithRetries(body, [&](const QString& part) { return m_store->Find(m_searchType, prefix + part); });

    if (m_store->Match() != QVariant(true)) {
        MsgBox(QStringLiteral("No close matches found."), vbOKOnly + vbInformation, QStringLiteral("None Found"));
        lstStrong->clear();
        txtDescription->setText(QStringLiteral(
            "Nothing Found. Please make sure if you are searching for numbers you select the 'Search Numbers' option "
            "circle and vise verse with words."));
        return;
    }
    // Has to come before fillList(), which moves the store on from the entry that was found.
    txtDescription->setText(m_store->word().toString() + QStringLiteral("  (Strong's Number: ") +
                            m_store->SmallCode().toString() + QStringLiteral(") ") + QStringLiteral("\r\n\r\n") +
                            m_store->Description().toString());
    fillList();
}

// Needs the store on the entry that is to head the list. It walks forward from there and collects
// text and dictionary letters in two lists with matching positions.
void frmStrong::fillList()
{
    lstStrong->clear();
    QStringList lines;
    QList<QChar> dictionaries;
    while (lines.size() < kListLines) {
        QString word = m_store->word().toString();
        // Only the part before the first blank is listed, which keeps the column narrow. A word
        // without a blank is cut at 50 characters.
        const qsizetype blank = word.indexOf(QLatin1Char(' '));
        word = (blank >= 0 ? word.left(blank + 1) : word.left(50)).trimmed();
        // The bracket normally starts in column 13, counted from 0: "agape" has 5 letters and gets
        // 8 blanks. A word of 13 letters or more leaves no room (pad below 1) and gets 2 blanks,
        // so the bracket never touches the word.
        const int pad = 13 - int(word.size());
        lines << word + QString(pad < 1 ? 2 : pad, QLatin1Char(' ')) + QLatin1Char('[') + m_store->SmallCode().toString() +
                     QLatin1Char(']');
        dictionaries << dictionaryOf(m_store->Description().toString());
        m_store->Movenext();
        if (m_store->Eof()) {
            // Steps back from the end so that the store is left on its last entry and not beyond
            // it.
            m_store->Moveprevious();
            break;
        }
    }
    lstStrong->addItems(lines);
    // The letters can only be attached once the items exist. Position i fits both lists because
    // the list widget was cleared first and the lines were added in order.
    for (int i = 0; i < lstStrong->count(); ++i) lstStrong->item(i)->setData(kDictionaryRole, dictionaries.at(i));
}

// Turns a list line back into a search text, a word or a number depending on the current search
// type, and runs the ordinary search with it.
void frmStrong::lstStrong_DblClick()
{
    QListWidgetItem* item = lstStrong->currentItem();
    if (!item) return;  // no line chosen: nothing to look up
    const QString line = item->text();
    const qsizetype bracket = line.indexOf(QLatin1Char('['));
    if (bracket < 0) return;
    // The word is everything before the bracket without its padding, that is, the shortened form
    // fillList() wrote.
    if (m_searchType == objStrongs::ByWord) {
        txtStrong->setText(line.left(bracket).trimmed());
    } else {
        // The line's own dictionary: a Greek line looks up the Greek entry.
        const QString number = line.mid(bracket + 1, line.size() - bracket - 2);
        // Puts the letter in front, as in "G26", which cmdStrong_Click() recognises as a number
        // with its dictionary.
        txtStrong->setText(item->data(kDictionaryRole).toChar() + number);
    }
    cmdStrong_Click();
}

// Each action works on the definition pane, whatever has the focus. "Delete" is the key of the
// Exit button, and a DbError ends the action without a message.
void frmStrong::Toolbar1_ButtonClick(const QString& key)
{
    try {
        if (key == QLatin1String("Print")) {
            // Printing works on the selection, so the whole definition is selected first. The
            // length test then skips an empty pane, and the selection is dropped even when the
            // dialog was cancelled.
            txtDescription->selectAll();
            if (common->ShowPrinter() && txtDescription->SelLength() > 0) txtDescription->SelPrint(common->printer());
            txtDescription->setSelLength(0);
        } else if (key == QLatin1String("email")) {
            SendEmail(txtDescription->Text(), this);
        } else if (key == QLatin1String("Copy")) {
            txtDescription->setFocus();
            ReadingToolBar::sendShortcut(txtDescription, Qt::Key_C);
        } else if (key == QLatin1String("Paste")) {
            txtDescription->setFocus();
            ReadingToolBar::sendShortcut(txtDescription, Qt::Key_V);
        } else if (key == QLatin1String("Delete")) {
            close();
        }
    } catch (const DbError&) {
    }
}

// A click in the search box selects all its text, so the next word can be typed over it. The
// release is used because the press places the cursor and would undo the selection. The event is
// still passed on, so the edit handles it as usual.
bool frmStrong::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtStrong && event->type() == QEvent::MouseButtonRelease) txtStrong->selectAll();
    return QWidget::eventFilter(watched, event);
}

void frmStrong::closeEvent(QCloseEvent* event)
{
    // A window that gave up was never activated and so never got its stored placement; saving
    // would overwrite that with a default one.
    if (!m_gaveUp) WindowPlacement::save(this, QStringLiteral("s"));
    QWidget::closeEvent(event);
}
