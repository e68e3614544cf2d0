#pragma once
// "Strong's Bible Reference": the user types the beginning of a word (or a
// Strong's number, "G" or "H" before it for the Greek or Hebrew
// dictionary), and the window shows the first matching entry and lists the
// 40 entries from it; a double-click on a line looks that line up. When
// nothing matches it retries with the first five, four, three, two and one
// characters. Every activation places the window from its settings and
// searches again for "a" by word.
#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class CommonDialog;
class ReadingToolBar;
class RichTextBox;
class StatusBar;
class WindowActivation;
class objStrongs;

class frmStrong : public QWidget {
    Q_OBJECT
public:
    explicit frmStrong(QWidget* owner = nullptr);
    ~frmStrong() override;

    // True when the window gave up while loading (file missing or
    // unreadable); it is closed then.
    bool gaveUp() const { return m_gaveUp; }
    // The search type passed to the store: 0 by number, 1 by word.
    qint16 searchType() const { return m_searchType; }
    objStrongs* store() const { return m_store.get(); }

    QGroupBox* fraStrongs;
    QLineEdit* txtStrong;
    QPushButton* cmdStrong;
    QRadioButton* optSearchWhat[2];
    QLabel* Label2;
    QListWidget* lstStrong;
    RichTextBox* txtDescription;
    ReadingToolBar* Toolbar1;
    StatusBar* StatusBar1;
    CommonDialog* common;

public slots:
    void Form_Activate();
    void cmdStrong_Click();
    void optSearchWhat_Click(int index);
    void lstStrong_DblClick();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveUp();
    void fillList();

    std::unique_ptr<objStrongs> m_store;
    WindowActivation* m_activation = nullptr;
    qint16 m_searchType = 1;
    bool m_gaveUp = false;
};
