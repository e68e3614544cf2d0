#pragma once
// "Bible Names Dictionary": looks names up by their beginning (while typing
// when chkFind is ticked) and lists every name (Show All). The window owns
// one objDictionary; when "utils.mdb" is missing or can't be read the window
// closes at once (loaded() is false).
#include <QDialog>
#include <memory>

class ListView;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class ReadingToolBar;
class objDictionary;

class frmDictionary : public QDialog {
    Q_OBJECT
public:
    explicit frmDictionary(QWidget* owner = nullptr);
    ~frmDictionary() override;

    // False when the store could not open its file; the window is closed then.
    bool loaded() const { return m_store != nullptr; }

    QGroupBox* famDictionary;
    QLineEdit* txtDictionary;
    QPushButton* cmdDictionary;
    QCheckBox* chkFind;
    ListView* lstDictionary;
    QPushButton* cmdShowAll;
    QListWidget* boxDictionary;
    ReadingToolBar* Toolbar1;

public slots:
    void cmdDictionary_Click();
    void txtDictionary_KeyUp(int KeyCode);
    void cmdShowAll_Click();
    void boxDictionary_Click();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    std::unique_ptr<objDictionary> m_store;
};
