/*
 * Looks up a word and shows its full entry in txtFull. Typing, a click or key in lstDictionary and
 * a pick in boxDictionary lead to showEntry, which asks the store for the text. The constructor
 * builds and connects the controls before it opens the store. A failed opening leaves m_store
 * null, so showEntry, Show All and a pick test it first.
 */
#include "reference/frmWordsDictionary.h"

#include "core/WebLinks.h"
#include "platform/controls/ItemChoice.h"
#include "platform/controls/ListView.h"
#include "platform/services/BusyPointer.h"
#include "reference/DataFileProblem.h"
#include "reference/PaneCommands.h"
#include "reference/ReadingToolBar.h"
#include "reference/objWordsDictionary.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

frmWordsDictionary::frmWordsDictionary(QWidget* owner)
    : DictionaryWindow(owner, QStringLiteral("Bible-Specific Words Dictionary"), 8910, 5745,
                       QStringLiteral("Bible-Specific Word Lookup"), QStringLiteral("wordsdictionary"))
{
    setObjectName(QStringLiteral("frmWordsDictionary"));
    // Copy, email and Exit are spelled exactly as Toolbar1_ButtonClick tests them; case counts
    // there.
    Toolbar1->addButton(QStringLiteral("Copy"), QStringLiteral("copy"));
    Toolbar1->addButton(QStringLiteral("email"), QStringLiteral("email"), QStringLiteral("Email this to a Friend"));
    Toolbar1->addButton(QStringLiteral("Exit"), QStringLiteral("exit"), QStringLiteral("Exit "));

    txtFull = new QPlainTextEdit(famDictionary);
    txtFull->setObjectName(QStringLiteral("txtFull"));
    txtFull->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (auto* grid = qobject_cast<QGridLayout*>(famDictionary->layout())) {
        grid->addWidget(txtFull, 3, 0, 1, 2);
        grid->setRowStretch(3, 1);
    }

    lstDictionary->installEventFilter(this);
    connect(lstDictionary, &QTreeWidget::itemClicked, this, &frmWordsDictionary::lstDictionary_Click);
    connect(cmdShowAll, &QPushButton::clicked, this, &frmWordsDictionary::cmdShowAll_Click);
    connect(new ItemChoice(boxDictionary), &ItemChoice::chosen, this, &frmWordsDictionary::boxDictionary_Click);
    connect(Toolbar1, &ReadingToolBar::buttonClick, this, &frmWordsDictionary::Toolbar1_ButtonClick);

    m_store = DataFileProblem::open<objWordsDictionary>(QStringLiteral("utils.mdb"));
    setLoaded(m_store != nullptr);
}

// Defined here because the unique_ptr needs the complete objWordsDictionary to delete it, and the
// header only declares that class.
frmWordsDictionary::~frmWordsDictionary() = default;

bool frmWordsDictionary::eventFilter(QObject* watched, QEvent* event)
{
    // before the key moves the selection
    if (watched == lstDictionary && event->type() == QEvent::KeyPress) lstDictionary_KeyDown();
    return DictionaryWindow::eventFilter(watched, event);
}

void frmWordsDictionary::showEntry(const QString& word)
{
    if (!m_store) return;
    try {
        // A copy the store can take as a changeable text; the caller's word stays as it is.
        QString w = word;
        txtFull->setPlainText(m_store->GetDefinitionString(w));
    } catch (const std::exception&) {
    }
}

void frmWordsDictionary::listWords(QString& word) { m_store->GetSQLResult(word, lstDictionary); }

void frmWordsDictionary::afterTyping()
{
    if (QTreeWidgetItem* first = lstDictionary->itemAt(0)) {
        lstDictionary->setSelectedItem(first);
        // Selecting from code sends no itemClicked, so the entry is shown by a direct call. With
        // an empty list txtFull keeps its earlier entry.
        showEntry(ListView::subItem(first, 0));
    }
}

void frmWordsDictionary::lstDictionary_Click()
{
    if (QTreeWidgetItem* item = lstDictionary->selectedItem()) showEntry(ListView::subItem(item, 0));
}

void frmWordsDictionary::lstDictionary_KeyDown() { lstDictionary_Click(); }

void frmWordsDictionary::cmdShowAll_Click()
{
    if (!m_store) return;
    boxDictionary->clear();
    Busy busy;
    try {
        m_store->Refreshrs();
        QStringList words;
        m_store->Movefirst();
        QString word;
        do {
            word = m_store->GetWord();
            words << word;
            m_store->Movenext();
        } while (!word.isEmpty());
        // Added only after the whole walk, so a DbError on the way leaves the box empty instead of
        // half filled.
        boxDictionary->addItems(words);
        m_store->Movefirst();
    } catch (const DbError&) {
    }
}

void frmWordsDictionary::boxDictionary_Click()
{
    if (!m_store) return;
    QListWidgetItem* item = boxDictionary->currentItem();
    QString word = item ? item->text() : QString();
    // No current item counts as an empty word. So does the last line after Show All, whose loop
    // also stores the empty text that stops it.
    if (word.isEmpty()) return;
    // A miss returns before the list is cleared, so the earlier rows and entry stay.
    if (!m_store->Find(word)) return;
    lstDictionary->clearItems();
    const QString found = m_store->GetWord();
    // The key is the ID followed by "x": ID 12 gives "12x".
    lstDictionary->addItem(m_store->GetID() + QStringLiteral("x"), found, {m_store->GetMeaning()});
    showEntry(found);
}

void frmWordsDictionary::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Copy"))
        copySelected();
    else if (key == QLatin1String("email"))
        SendEmail(txtFull->toPlainText(), this);
    else if (key == QLatin1String("Exit"))
        close();
}
