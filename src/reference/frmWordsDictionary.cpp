#include "reference/frmWordsDictionary.h"

#include "platform/controls/ListView.h"
#include "platform/database/DbError.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/Twips.h"
#include "reference/DataFileProblem.h"
#include "reference/DictionaryControls.h"
#include "reference/PaneCommands.h"
#include "reference/ReadingToolBar.h"
#include "reference/objWordsDictionary.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString kOptionKey = QStringLiteral("wordsdictionary");
}

frmWordsDictionary::frmWordsDictionary(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmWordsDictionary"));
    setWindowTitle(QStringLiteral("Bible-Specific Words Dictionary"));
    setFixedSize(Twips::toPixels(8910), Twips::toPixels(5745));

    const DictionaryControls c = DictionaryControls::make(this, QStringLiteral("Bible-Specific Word Lookup"));
    famDictionary = c.frame;
    txtDictionary = c.text;
    cmdDictionary = c.find;
    chkFind = c.asYouType;
    lstDictionary = c.list;
    cmdShowAll = c.showAll;
    boxDictionary = c.box;
    Toolbar1 = c.toolBar;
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

    txtDictionary->installEventFilter(this);
    lstDictionary->installEventFilter(this);
    connect(cmdDictionary, &QPushButton::clicked, this, &frmWordsDictionary::cmdDictionary_Click);
    connect(lstDictionary, &QTreeWidget::itemClicked, this, &frmWordsDictionary::lstDictionary_Click);
    connect(cmdShowAll, &QPushButton::clicked, this, &frmWordsDictionary::cmdShowAll_Click);
    connect(boxDictionary, &QListWidget::itemClicked, this, &frmWordsDictionary::boxDictionary_Click);
    connect(Toolbar1, &ReadingToolBar::buttonClick, this, &frmWordsDictionary::Toolbar1_ButtonClick);

    Form_Load();
}

frmWordsDictionary::~frmWordsDictionary() = default;

void frmWordsDictionary::Form_Load()
{
    try {
        m_store = std::make_unique<objWordsDictionary>();
    } catch (const DbError& e) {
        m_store.reset();
        DataFileProblem::report(QStringLiteral("utils.mdb"), e.message());
        return;
    }
    if (!m_store->OpenStatus) {
        m_store.reset();
        return;
    }
    DictionaryControls::loadOption(chkFind, kOptionKey);
}

void frmWordsDictionary::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!loaded()) {
        close();
        return;
    }
    DictionaryControls::centreOnScreen(this);
}

void frmWordsDictionary::closeEvent(QCloseEvent* event)
{
    if (loaded()) DictionaryControls::saveOption(chkFind, kOptionKey);
    QDialog::closeEvent(event);
}

bool frmWordsDictionary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtDictionary && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (event->type() == QEvent::KeyPress) return enter;  // Enter is handled when it comes up
        if (key->isAutoRepeat() && !enter) return false;
        txtDictionary_KeyUp(enter ? 13 : key->key());
        return enter;
    }
    // before the key moves the selection
    if (watched == lstDictionary && event->type() == QEvent::KeyPress) lstDictionary_KeyDown();
    return QDialog::eventFilter(watched, event);
}

void frmWordsDictionary::showEntry(const QString& word)
{
    if (!m_store) return;
    try {
        QString w = word;
        txtFull->setPlainText(m_store->GetDefinitionString(w));
    } catch (const std::exception&) {
    }
}

void frmWordsDictionary::cmdDictionary_Click()
{
    if (!m_store) return;
    QString word = txtDictionary->text().trimmed();
    m_store->GetSQLResult(word, lstDictionary);
}

void frmWordsDictionary::txtDictionary_KeyUp(int KeyCode)
{
    switch (KeyCode) {
    case 13:
        cmdDictionary->click();
        return;
    case 8:
    case Qt::Key_Backspace:
    case 16:
    case Qt::Key_Shift:
    case 17:
    case Qt::Key_Control:
    case 18:
    case Qt::Key_Alt:
        return;
    default:
        if (chkFind->isChecked()) cmdDictionary_Click();
        if (QTreeWidgetItem* first = lstDictionary->itemAt(0)) {
            lstDictionary->setSelectedItem(first);
            showEntry(ListView::subItem(first, 0));
        }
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
    if (word.isEmpty()) return;
    if (!m_store->Find(word)) return;
    lstDictionary->clearItems();
    const QString found = m_store->GetWord();
    lstDictionary->addItem(m_store->GetID() + QStringLiteral("x"), found, {m_store->GetMeaning()});
    showEntry(found);
}

void frmWordsDictionary::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Copy"))
        DictionaryControls::copySelected(lstDictionary);
    else if (key == QLatin1String("email"))
        PaneCommands::email(txtFull->toPlainText(), this);
    else if (key == QLatin1String("Exit"))
        close();
}
