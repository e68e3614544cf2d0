#pragma once
// "Bible-Specific Words Dictionary": lists the words that begin with a
// typed text (while typing when chkFind is ticked), shows the full entry of
// the selected word in txtFull, lists every word (Show All) and sends an
// entry by e-mail. The window owns one objWordsDictionary; when "utils.mdb"
// is missing or can't be read the window closes at once (loaded() is
// false). Option key "wordsdictionary".
#include "reference/DictionaryWindow.h"

#include <memory>

class QPlainTextEdit;
class objWordsDictionary;

class frmWordsDictionary : public DictionaryWindow {
    Q_OBJECT
public:
    explicit frmWordsDictionary(QWidget* owner = nullptr);
    ~frmWordsDictionary() override;

    QPlainTextEdit* txtFull;

public slots:
    void lstDictionary_Click();
    void lstDictionary_KeyDown();
    void cmdShowAll_Click();
    void boxDictionary_Click();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void listWords(QString& word) override;
    // After a key in the text box, option ticked or not: the first item is
    // selected and its entry shown.
    void afterTyping() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // txtFull gets the entry of a word; a failure leaves txtFull as it was.
    void showEntry(const QString& word);
    std::unique_ptr<objWordsDictionary> m_store;
};
