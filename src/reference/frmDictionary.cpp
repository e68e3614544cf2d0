/*
 * Connects the shared dictionary window to an objDictionary store. The base class asks listWords()
 * for matches; Show All fills boxDictionary with names, and choosing one looks it up and puts its
 * description in lstDictionary. The two slots that use the store return at once when it failed to
 * open.
 */
#include "reference/frmDictionary.h"

#include "platform/controls/ItemChoice.h"
#include "platform/controls/ListView.h"
#include "platform/services/BusyPointer.h"
#include "reference/DataFileProblem.h"
#include "reference/ReadingToolBar.h"
#include "reference/objDictionary.h"

#include <QListWidget>
#include <QPushButton>

frmDictionary::frmDictionary(QWidget* owner)
    : DictionaryWindow(owner, QStringLiteral("Bible Names Dictionary"), 7080, 5730, QStringLiteral("Bible Names Lookup"),
                       QStringLiteral("namesdictionary"))
{
    setObjectName(QStringLiteral("frmDictionary"));
    Toolbar1->addButton(QStringLiteral("Copy"), QStringLiteral("copy"));
    Toolbar1->addButton(QStringLiteral("Exit"), QStringLiteral("exit"), QStringLiteral("Exit "));
    connect(cmdShowAll, &QPushButton::clicked, this, &frmDictionary::cmdShowAll_Click);
    connect(new ItemChoice(boxDictionary), &ItemChoice::chosen, this, &frmDictionary::boxDictionary_Click);
    connect(Toolbar1, &ReadingToolBar::buttonClick, this, &frmDictionary::Toolbar1_ButtonClick);

    m_store = DataFileProblem::open<objDictionary>(QStringLiteral("utils.mdb"));
    setLoaded(m_store != nullptr);
}

frmDictionary::~frmDictionary() = default;

// Does not check m_store, so it may only be called on a window that loaded.
void frmDictionary::listWords(QString& word) { m_store->GetSQLResult(word, lstDictionary); }

void frmDictionary::cmdShowAll_Click()
{
    if (!m_store) return;
    boxDictionary->clear();
    Busy busy;
    try {
        QStringList names;
        m_store->Movefirst();
        QString name;
        // The end of the names is recognised by an empty name, tested after the step forward.
        do {
            name = m_store->GetName();
            names << name;
            m_store->Movenext();
        } while (!name.isEmpty());
        boxDictionary->addItems(names);
        // The walk ended at the far end of the store; this puts it back on a record.
        m_store->Movefirst();
    } catch (const DbError&) {
    }
}

void frmDictionary::boxDictionary_Click()
{
    if (!m_store) return;
    QListWidgetItem* item = boxDictionary->currentItem();
    QString name = item ? item->text() : QString();
    // Covers both no current item and an empty line in the list.
    if (name.isEmpty()) return;
    // Find() also moves the store, so the getters below describe the entry just found.
    if (m_store->Find(name).isEmpty()) return;
    lstDictionary->clearItems();
    // The row's key is the ID with an "x" after it: ID 12 becomes "12x".
    lstDictionary->addItem(m_store->GetID() + QStringLiteral("x"), m_store->GetName(), {m_store->GetDescription()});
}

void frmDictionary::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Copy"))
        copySelected();
    else if (key == QLatin1String("Exit"))
        close();
}
