#pragma once
// One pane of a keyed splitter: known by its key, it hosts one control.
// Widths and heights are in twips.
#include <QPointer>
#include <QString>
#include <QWidget>

class KeyedSplitter;

class SplitterPane : public QWidget {
    Q_OBJECT
public:
    QString key() const { return m_key; }
    KeyedSplitter* splitter() const { return m_owner; }
    int index() const;  // its place among the splitter's panes

    QWidget* control() const { return m_control; }
    // Hosts a control (taking it from the pane that hosted it before) and
    // shows it; nullptr clears the pane. A control that leaves a pane is
    // hidden and stays with the splitter until it is hosted again.
    void setControl(QWidget* control);
    QWidget* takeControl();

    long twipsWidth() const;
    long twipsHeight() const;
    // A pane gets its width from the nearest side-by-side group and its
    // height from the nearest stacked group around it; its neighbours in
    // that group share the rest. False when no group of that kind holds it.
    bool setTwipsWidth(long twips);
    bool setTwipsHeight(long twips);

private:
    friend class KeyedSplitter;
    SplitterPane(const QString& key, KeyedSplitter* owner);

    QString m_key;
    KeyedSplitter* m_owner;
    QPointer<QWidget> m_control;
};
