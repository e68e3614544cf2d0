#pragma once
// "Spurgeon's Morning and Evening Reader": the current reading's reference
// and quote above, its commentary below; the up-down control steps to the
// next (up) or the previous (down) reading; the window reopens at the
// reading shown when it last closed ("options"/"mornevenID"). The window
// owns one objMornEven; when "morneven.mdb" is missing (the add-on offer)
// or can't be read, the window closes at once (loaded() is false).
// Placement under "meMainLeft", "meMainTop", "meMainWidth", "meMainHeight".
#include <QWidget>
#include <memory>

class CommonDialog;
class QPlainTextEdit;
class ReadingToolBar;
class RichTextBox;
class StatusBar;
class UpDown;
class objMornEven;

class frmMornEven : public QWidget {
    Q_OBJECT
public:
    explicit frmMornEven(QWidget* owner = nullptr);
    ~frmMornEven() override;

    bool loaded() const { return m_store != nullptr; }

    QPlainTextEdit* txtId;
    RichTextBox* rtfMain;
    UpDown* UpDown1;
    ReadingToolBar* Toolbar;
    CommonDialog* common;
    StatusBar* status;

    // Shows the current reading: the reference and quote, the commentary
    // and the caption "... [n of total]".
    void PopulateControls();

public slots:
    void UpDown1_UpClick();
    void UpDown1_DownClick();
    void Toolbar_ButtonClick(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    std::unique_ptr<objMornEven> m_store;
    std::unique_ptr<CommonDialog> m_common;
    int m_count = 0;
};
