/*
 * Builds numbered panels out of labels and keeps the date and time ones current with a single
 * one-second timer, created with the first such panel. Numbers follow the order of adding, not the
 * place on the bar. Lookups by number go through panel(), which turns the 1-based number into a
 * vector index and gives null outside the range.
 */
#include "platform/controls/StatusBar.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {}

int StatusBar::addPanel(PanelStyle style, const QString& text)
{
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Panel%1").arg(m_panels.size() + 1));
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setContentsMargins(4, 0, 4, 0);
    // Stored before it is placed, because the stretch test below counts this panel and tick()
    // fills only stored ones.
    m_panels.push_back({style, label});
    if (style == Text) {
        label->setText(text);
        // The first text panel takes the room the others leave.
        addWidget(label, m_panels.size() == 1 ? 1 : 0);
    } else {
        // Permanent widgets sit at the right end and stay visible while a temporary message covers
        // the normal ones. The text argument isn't used for these panels.
        addPermanentWidget(label);
        if (!m_clock) {
            m_clock = new QTimer(this);
            m_clock->setInterval(1000);
            connect(m_clock, &QTimer::timeout, this, &StatusBar::tick);
            m_clock->start();
        }
        // Fills the new label at once instead of leaving it empty until the timer first fires.
        tick();
    }
    return int(m_panels.size());
}

const StatusBar::Panel* StatusBar::panel(int number) const
{
    return number >= 1 && number <= int(m_panels.size()) ? &m_panels[size_t(number - 1)] : nullptr;
}

StatusBar::PanelStyle StatusBar::panelStyle(int number) const
{
    const Panel* p = panel(number);
    return p ? p->style : Text;
}

QString StatusBar::panelText(int number) const
{
    const Panel* p = panel(number);
    if (!p) return QString();
    switch (p->style) {
    // Worked out now, as the label may lag behind by up to one tick.
    case Date: return dateText();
    case Time: return timeText();
    case Text: break;
    }
    return p->label->text();
}

bool StatusBar::setPanelText(int number, const QString& text)
{
    const Panel* p = panel(number);
    // Text set on a date or time panel would be overwritten by the next tick, so it is refused.
    if (!p || p->style != Text) return false;
    p->label->setText(text);
    return true;
}

QLabel* StatusBar::panelLabel(int number) const
{
    const Panel* p = panel(number);
    return p ? p->label : nullptr;
}

QString StatusBar::dateText() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }
QString StatusBar::timeText() { return QLocale().toString(QTime::currentTime(), QLocale::ShortFormat); }

void StatusBar::tick()
{
    for (const Panel& p : m_panels) {
        if (p.style == Text) continue;
        const QString text = p.style == Date ? dateText() : timeText();
        // Set only on a change, which spares the label needless updates on most ticks.
        if (p.label->text() != text) p.label->setText(text);
    }
}
