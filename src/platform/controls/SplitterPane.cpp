/*
 * Hosts at most one control, filling the pane without margins, and leaves the rest to the owning
 * splitter: it supplies the order of the panes, takes in controls that leave, and does the sizing
 * from pixels converted here from twips.
 */
#include "platform/controls/SplitterPane.h"

#include "platform/controls/KeyedSplitter.h"
#include "platform/services/Twips.h"

#include <QVBoxLayout>

SplitterPane::SplitterPane(const QString& key, KeyedSplitter* owner) : m_key(key), m_owner(owner)
{
    setObjectName(key);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

// Looked up on each call, since adding or removing panes shifts the positions.
int SplitterPane::index() const { return m_owner->panes().indexOf(const_cast<SplitterPane*>(this)); }

void SplitterPane::setControl(QWidget* control)
{
    if (control == m_control) {
        if (control) control->show();
        return;
    }
    if (m_control) m_owner->park(takeControl());
    if (!control) return;
    // The pane that hosted the control lets go first; otherwise two panes would both count it as
    // theirs.
    for (SplitterPane* other : m_owner->panes())
        if (other != this && other->m_control == control) other->takeControl();
    m_control = control;
    control->setParent(this);
    layout()->addWidget(control);
    control->show();
}

QWidget* SplitterPane::takeControl()
{
    QWidget* control = m_control;
    if (!control) return nullptr;
    layout()->removeWidget(control);
    m_control = nullptr;
    m_owner->park(control);
    return control;
}

long SplitterPane::twipsWidth() const { return Twips::fromPixels(width()); }
long SplitterPane::twipsHeight() const { return Twips::fromPixels(height()); }

bool SplitterPane::setTwipsWidth(long twips)
{
    return m_owner->setPaneSize(this, Qt::Horizontal, Twips::toPixels(twips));
}

bool SplitterPane::setTwipsHeight(long twips)
{
    return m_owner->setPaneSize(this, Qt::Vertical, Twips::toPixels(twips));
}
