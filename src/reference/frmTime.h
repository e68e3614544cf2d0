#pragma once
// "A Basic Time Line": one entry picked with the slider, or every entry of
// a year or of an event word, as plain text. The window owns one objTime;
// when "utils.mdb" is missing or can't be read the window closes at once
// (loaded() is false). Placement under "tMainLeft", "tMainTop",
// "tMainWidth", "tMainHeight".
#include <QWidget>
#include <memory>

class CommonDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSlider;
class ReadingToolBar;
class RichTextBox;
class StatusBar;
class objTime;

class frmTime : public QWidget {
    Q_OBJECT
public:
    explicit frmTime(QWidget* owner = nullptr);
    ~frmTime() override;

    bool loaded() const { return m_store != nullptr; }

    QGroupBox* fraTime;
    QLineEdit* txtDate;
    QPushButton* cmdFindDate;
    QLineEdit* txtEvent;
    QPushButton* cmdFindEvent;
    RichTextBox* rtfMain;
    QSlider* slide;
    ReadingToolBar* Toolbar;
    CommonDialog* common;
    StatusBar* Status;

public slots:
    void cmdFindDate_Click();
    void cmdFindEvent_Click();
    void slide_Scroll();
    void Toolbar_ButtonClick(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    std::unique_ptr<objTime> m_store;
    std::unique_ptr<CommonDialog> m_common;
};
