#pragma once
// "Bible Names Dictionary": looks names up by their beginning (while typing
// when chkFind is ticked) and lists every name (Show All). The window owns
// one objDictionary; when "utils.mdb" is missing or can't be read the window
// closes at once (loaded() is false). Option key "namesdictionary".
#include "reference/DictionaryWindow.h"

#include <memory>

class objDictionary;

class frmDictionary : public DictionaryWindow {
    Q_OBJECT
public:
    explicit frmDictionary(QWidget* owner = nullptr);
    ~frmDictionary() override;

public slots:
    void cmdShowAll_Click();
    void boxDictionary_Click();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void listWords(QString& word) override;

private:
    std::unique_ptr<objDictionary> m_store;
};
