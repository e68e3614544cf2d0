#pragma once
// A status bar of numbered panels, counted from 1 as the old control
// counted them: text panels, and panels that show today's date or the
// time of day. While the mouse is over a menu entry or tool, its status
// text covers the panels, as usual.
#include <QStatusBar>
#include <QString>
#include <vector>

class QLabel;
class QTimer;

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    enum PanelStyle { Text, Date, Time };

    explicit StatusBar(QWidget* parent = nullptr);

    // Appends a panel and gives its number.
    int addPanel(PanelStyle style = Text, const QString& text = QString());
    int panelCount() const { return int(m_panels.size()); }
    PanelStyle panelStyle(int panel) const;
    // The text a panel shows (a date or time panel: the date or time now);
    // empty for a number the bar doesn't have.
    QString panelText(int panel) const;
    // False, with nothing changed, for a number the bar doesn't have or a
    // date or time panel.
    bool setPanelText(int panel, const QString& text);
    QLabel* panelLabel(int panel) const;  // nullptr for a number the bar doesn't have

    // Date and time as the panels write them.
    static QString dateText();
    static QString timeText();

private:
    void tick();
    struct Panel {
        PanelStyle style;
        QLabel* label;
    };
    const Panel* panel(int number) const;
    std::vector<Panel> m_panels;
    QTimer* m_clock = nullptr;
};
