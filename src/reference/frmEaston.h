#pragma once
// "Easton's Bible Encyclopedia": finds an article by the beginning of its
// name, shows it and lists the names of the 50 articles from it; a
// double-click on a name looks that name up. When nothing matches it says
// so and retries with the first five, four, three, two and one characters.
#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class CommonDialog;
class ReadingToolBar;
class RichTextBox;
class StatusBar;
class objEaston;

class frmEaston : public QWidget {
    Q_OBJECT
public:
    explicit frmEaston(QWidget* owner = nullptr);
    ~frmEaston() override;

    bool gaveUp() const { return m_gaveUp; }
    objEaston* store() const { return m_store.get(); }

    // Finds UserText, shows the article and lists NumToShow names.
    void Populate(const QString& UserText, qint16 NumToShow);

    QGroupBox* fraEaton;
    QLineEdit* txtEaston;
    QPushButton* cmdEaston;
    QLabel* Label1;
    QLabel* Label2;
    QListWidget* lstEaston;
    RichTextBox* txtDescription;
    ReadingToolBar* Toolbar1;
    StatusBar* StatusBar1;
    CommonDialog* common;

public slots:
    void cmdEaston_Click();
    void lstEaston_DblClick();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void giveUp();

    std::unique_ptr<objEaston> m_store;
    bool m_gaveUp = false;
};
