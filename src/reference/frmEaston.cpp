/*
 * Looks up encyclopedia articles by name and shows the match with the names that follow it.
 * Populate() does the work for the opening list, the button and a double-click alike: it moves the
 * objEaston store to a match, shows that article, then walks forward to fill the list. The store's
 * position is shared state, so the article has to be read before the walk begins. When the file
 * can't be opened the constructor calls giveUp(), and the opener must check gaveUp().
 */
#include "reference/frmEaston.h"

#include "core/DataFiles.h"
#include "core/PaneExport.h"
#include "core/WebLinks.h"
#include "platform/controls/DefaultButton.h"
#include "platform/controls/StatusBar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageService.h"
#include "platform/services/QuotedText.h"
#include "reference/ReadingToolBar.h"
#include "reference/WindowPlacement.h"
#include "reference/WorkSearch.h"
#include "reference/objEaston.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Upper limit for the name list, used for the opening list and for each search by button or
// double-click.
constexpr qint16 kListNames = 50;
}

frmEaston::frmEaston(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmEaston"));
    setWindowTitle(QStringLiteral("Easton's Bible Encyclopedia"));

    Toolbar1 = new ReadingToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->addButton(QStringLiteral("Save"), QStringLiteral("save"), QStringLiteral("Save"));
    Toolbar1->addButton(QStringLiteral("Print"), QStringLiteral("print"), QStringLiteral("Print"));
    Toolbar1->addButton(QStringLiteral("email"), QStringLiteral("email"), QStringLiteral("Email this to a friend"));
    Toolbar1->addButton(QStringLiteral("Copy"), QStringLiteral("copy"), QStringLiteral("Copy"));
    Toolbar1->addButton(QStringLiteral("Paste"), QStringLiteral("paste"), QStringLiteral("Paste"));
    Toolbar1->addButton(QStringLiteral("Delete"), QStringLiteral("exit"), QStringLiteral("Exit"));

    fraEaton = new QGroupBox(this);
    fraEaton->setObjectName(QStringLiteral("fraEaton"));
    txtEaston = new QLineEdit(fraEaton);
    txtEaston->setObjectName(QStringLiteral("txtEaston"));
    txtEaston->setFont(QFont(QStringLiteral("Tahoma"), 10));
    txtEaston->setToolTip(QStringLiteral("Enter a word to search for"));
    cmdEaston = new QPushButton(QStringLiteral("&Find it!"), fraEaton);
    cmdEaston->setObjectName(QStringLiteral("cmdEaston"));
    cmdEaston->setToolTip(QStringLiteral("Search for a word"));
    cmdEaston->setDefault(true);
    Label1 = new QLabel(QStringLiteral("Matches (Click twice)"), fraEaton);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Definition (To copy, highlight and press CTRL+C, to paste press CTRL + V)"), fraEaton);
    Label2->setObjectName(QStringLiteral("Label2"));
    lstEaston = new QListWidget(this);
    lstEaston->setObjectName(QStringLiteral("lstEaston"));
    lstEaston->setFont(QFont(QStringLiteral("Times New Roman"), 10));
    lstEaston->setToolTip(QStringLiteral("A list of Close matches to your search"));
    txtDescription = new RichTextBox(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(StatusBar::Text, QStringLiteral("Enter a word to look for then press, \"Find It!\""));
    common = new CommonDialog(this);

    auto* search = new QHBoxLayout;
    search->addWidget(txtEaston, 1);
    search->addWidget(cmdEaston);
    auto* labels = new QHBoxLayout;
    labels->addWidget(Label1, 2);
    labels->addWidget(Label2, 3);
    auto* frame = new QVBoxLayout(fraEaton);
    frame->addLayout(search);
    frame->addLayout(labels);
    auto* panes = new QHBoxLayout;
    panes->addWidget(lstEaston, 2);
    panes->addWidget(txtDescription, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(Toolbar1);
    layout->addWidget(fraEaton);
    layout->addLayout(panes, 1);
    layout->addWidget(StatusBar1);

    connect(cmdEaston, &QPushButton::clicked, this, &frmEaston::cmdEaston_Click);
    new DefaultButton(this, cmdEaston);
    connect(lstEaston, &QListWidget::itemDoubleClicked, this, &frmEaston::lstEaston_DblClick);
    connect(Toolbar1, &ReadingToolBar::buttonClick, this, &frmEaston::Toolbar1_ButtonClick);

    // Loading: the store opens its file or makes the add-on offer.
    try {
        // An unreadable file arrives as a DbError and is reported here; a store that merely did
        // not open shows in OpenStatus and ends the load without a second message.
        m_store = std::make_unique<objEaston>();
    } catch (const DbError& e) {
        MsgBox(WorkSearch::unreadableMessage(FindDataFile(QStringLiteral("easton.mdb")), e.reason()), vbOKOnly + vbExclamation);
        giveUp();
        return;
    }
    if (!m_store->OpenStatus) {
        m_store.reset();
        giveUp();
        return;
    }
    // Gives the new window an article and a list before the user types anything. It needs the
    // store, so it comes after both failure checks.
    Populate(QStringLiteral("A"), kListNames);
    WindowPlacement::restore(this, QStringLiteral("e"), 500, 500, 9500, 7500);
}

frmEaston::~frmEaston() = default;

// Sets the flag first, because close() leads to closeEvent(), which must not save the placement of
// a window that never restored one.
void frmEaston::giveUp()
{
    m_gaveUp = true;
    close();
}

// Searches in two stages, the whole text and then ever shorter beginnings of it, and on success
// shows the article the store stands on. When nothing matches, the list is emptied and the article
// shown before stays in place.
void frmEaston::Populate(const QString& UserText, qint16 NumToShow)
{
    if (!m_store) return;
    if (UserText.isEmpty()) {
        MsgBox(QStringLiteral("Please enter some a word to search for."), vbOKOnly + vbInformation,
               QStringLiteral("Enter a Search Criteria"));
        return;
    }
    // Find() leaves the store on the match; everything below reads from that position.
    if (!m_store->Find(UserText)) {
        MsgBox(QStringLiteral("'") + QuotedText::brief(UserText) + QStringLiteral("' was not found.") + QStringLiteral("\r\r") +
                   QStringLiteral("A list of close matches will be displayed."),
               vbOKOnly + vbInformation, QStringLiteral("Close Matches"));
        // The whole text has just failed, so only the cuts are tried. "Abrahamic" goes on with
        // "Abrah", "Abra", "Abr", "Ab" and "A" until one matches. The return value isn't needed,
        // since Match() holds the outcome of the last Find().
        WorkSearch::retryCuts(UserText, [this](const QString& part) { return m_store->Find(part); });
        // Match() is a QVariant and is compared with true, so an unset value also counts as no
        // match.
        if (m_store->Match() != QVariant(true)) {
            MsgBox(QStringLiteral("No close matches found."), vbOKOnly + vbInformation, QStringLiteral("None Found"));
            lstEaston->clear();
            return;
        }
    }
    // Read before the loop below moves the store away from the article that was found.
    txtDescription->setText(m_store->name().toString() + QStringLiteral(": ") + QStringLiteral("\r\n") +
                            m_store->Description().toString());
    lstEaston->clear();
    QStringList names;
    // Collects names from the match onwards, the match itself first. With the match third from the
    // end, three names are taken, the next step reaches Eof, and Moveprevious() puts the store
    // back on the last article.
    while (names.size() < NumToShow) {
        names << m_store->name().toString();
        m_store->Movenext();
        if (m_store->Eof()) {
            m_store->Moveprevious();
            break;
        }
    }
    lstEaston->addItems(names);
}

void frmEaston::cmdEaston_Click() { Populate(txtEaston->text(), kListNames); }

// Puts the chosen name in the search box and runs the ordinary search, so the article and the list
// both start again from that name.
void frmEaston::lstEaston_DblClick()
{
    QListWidgetItem* item = lstEaston->currentItem();
    if (!item) return;
    txtEaston->setText(item->text());
    cmdEaston_Click();
}

// Print, Copy and Paste all work on the definition pane. "Delete" is the key of the Exit button
// and only closes the window.
void frmEaston::Toolbar1_ButtonClick(const QString& key)
{
    try {
        if (key == QLatin1String("Save")) {
            PaneExport::save(txtDescription, *common);
        } else if (key == QLatin1String("Print")) {
            // Only the highlighted part is printed, so without a selection the user is asked to
            // make one. The focus moves to the pane so that CTRL+A selects its text and not that
            // of the search box.
            if (txtDescription->SelLength() == 0) {
                MsgBox(QStringLiteral("Please highlight what you'd like to print. (Press CTRL+A to highlight all)."),
                       vbOKOnly + vbInformation);
                txtDescription->setFocus();
                return;
            }
            // Cancelling the printer dialog prints nothing, but the selection is cleared either
            // way.
            if (common->ShowPrinter() && txtDescription->SelLength() > 0) txtDescription->SelPrint(common->printer());
            txtDescription->setSelLength(0);
        } else if (key == QLatin1String("email")) {
            SendEmail(txtDescription->Text(), this);
        } else if (key == QLatin1String("Copy")) {
            // The key press is meant for the definition, wherever the focus was before the button
            // was used.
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

void frmEaston::closeEvent(QCloseEvent* event)
{
    // When loading failed the placement was never restored, and saving it would replace the user's
    // stored one.
    if (!m_gaveUp) WindowPlacement::save(this, QStringLiteral("e"));
    QWidget::closeEvent(event);
}
