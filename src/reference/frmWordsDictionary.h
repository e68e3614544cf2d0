#pragma once
// "Bible-Specific Words Dictionary": lists the words that begin with a
// typed text (while typing when chkFind is ticked), shows the full entry of
// the selected word in txtFull, lists every word (Show All) and sends an
// entry by e-mail. The window owns one objWordsDictionary; when "utils.mdb"
// is missing or can't be read the window closes at once (loaded() is false).
#include <QDialog>
#include <memory>

class ListView;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class ReadingToolBar;
class objWordsDictionary;

class frmWordsDictionary : public QDialog {
    Q_OBJECT
public:
    explicit frmWordsDictionary(QWidget* owner = nullptr);
    ~frmWordsDictionary() override;

    bool loaded() const { return m_store != nullptr; }

    QGroupBox* famDictionary;
    QLineEdit* txtDictionary;
    QPushButton* cmdDictionary;
    QCheckBox* chkFind;
    ListView* lstDictionary;
    QPlainTextEdit* txtFull;
    QPushButton* cmdShowAll;
    QListWidget* boxDictionary;
    ReadingToolBar* Toolbar1;

public slots:
    void cmdDictionary_Click();
    void txtDictionary_KeyUp(int KeyCode);
    void lstDictionary_Click();
    void lstDictionary_KeyDown();
    void cmdShowAll_Click();
    void boxDictionary_Click();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    // txtFull gets the entry of a word; a failure leaves txtFull as it was.
    void showEntry(const QString& word);
    std::unique_ptr<objWordsDictionary> m_store;
};
