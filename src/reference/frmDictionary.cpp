#include "reference/frmDictionary.h"

#include "platform/controls/ListView.h"
#include "platform/database/DbError.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/Twips.h"
#include "reference/DataFileProblem.h"
#include "reference/DictionaryControls.h"
#include "reference/ReadingToolBar.h"
#include "reference/objDictionary.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString kOptionKey = QStringLiteral("namesdictionary");
}

frmDictionary::frmDictionary(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDictionary"));
    setWindowTitle(QStringLiteral("Bible Names Dictionary"));
    setFixedSize(Twips::toPixels(7080), Twips::toPixels(5730));

    const DictionaryControls c = DictionaryControls::make(this, QStringLiteral("Bible Names Lookup"));
    famDictionary = c.frame;
    txtDictionary = c.text;
    cmdDictionary = c.find;
    chkFind = c.asYouType;
    lstDictionary = c.list;
    cmdShowAll = c.showAll;
    boxDictionary = c.box;
    Toolbar1 = c.toolBar;
    Toolbar1->addButton(QStringLiteral("Copy"), QStringLiteral("copy"));
    Toolbar1->addButton(QStringLiteral("Exit"), QStringLiteral("exit"), QStringLiteral("Exit "));

    txtDictionary->installEventFilter(this);
    connect(cmdDictionary, &QPushButton::clicked, this, &frmDictionary::cmdDictionary_Click);
    connect(cmdShowAll, &QPushButton::clicked, this, &frmDictionary::cmdShowAll_Click);
    connect(boxDictionary, &QListWidget::itemClicked, this, &frmDictionary::boxDictionary_Click);
    connect(Toolbar1, &ReadingToolBar::buttonClick, this, &frmDictionary::Toolbar1_ButtonClick);

    Form_Load();
}

frmDictionary::~frmDictionary() = default;

void frmDictionary::Form_Load()
{
    try {
        m_store = std::make_unique<objDictionary>();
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

void frmDictionary::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!loaded()) {
        close();
        return;
    }
    DictionaryControls::centreOnScreen(this);
}

void frmDictionary::closeEvent(QCloseEvent* event)
{
    if (loaded()) DictionaryControls::saveOption(chkFind, kOptionKey);
    QDialog::closeEvent(event);
}

bool frmDictionary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtDictionary && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (event->type() == QEvent::KeyPress) return enter;  // Enter is handled when it comes up
        if (key->isAutoRepeat() && !enter) return false;
        txtDictionary_KeyUp(enter ? 13 : key->key());
        return enter;
    }
    return QDialog::eventFilter(watched, event);
}

void frmDictionary::cmdDictionary_Click()
{
    if (!m_store) return;
    QString word = txtDictionary->text().trimmed();
    m_store->GetSQLResult(word, lstDictionary);
}

void frmDictionary::txtDictionary_KeyUp(int KeyCode)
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
    }
}

void frmDictionary::cmdShowAll_Click()
{
    if (!m_store) return;
    boxDictionary->clear();
    Busy busy;
    try {
        QStringList names;
        m_store->Movefirst();
        QString name;
        do {
            name = m_store->GetName();
            names << name;
            m_store->Movenext();
        } while (!name.isEmpty());
        boxDictionary->addItems(names);
        m_store->Movefirst();
    } catch (const DbError&) {
    }
}

void frmDictionary::boxDictionary_Click()
{
    if (!m_store) return;
    QListWidgetItem* item = boxDictionary->currentItem();
    QString name = item ? item->text() : QString();
    if (name.isEmpty()) return;
    if (m_store->Find(name).isEmpty()) return;
    lstDictionary->clearItems();
    lstDictionary->addItem(m_store->GetID() + QStringLiteral("x"), m_store->GetName(), {m_store->GetDescription()});
}

void frmDictionary::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Copy"))
        DictionaryControls::copySelected(lstDictionary);
    else if (key == QLatin1String("Exit"))
        close();
}
