#pragma once
// "Find": the main window's small modal find dialog. It keeps its own
// read-only connection to the open Bible and a hit list of the matching
// verses; each Find Next steps one hit down or up and shows in the main
// window a page that starts one verse before the hit, with the hits marked
// in the verses' own letters. It remembers the last ten search texts
// (gFindSettings and section "find") and its direction and scope.
//
// However it is closed (Close, Esc, Run a Query, the close box, or another
// window closing it), it saves its settings and releases its connection
// once.
#include "core/CentredDialog.h"
#include "study/VerseSearchSql.h"

#include <QVector>
#include <memory>

class Database;
class Recordset;
class Workspace;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmFindVerse : public CentredDialog {
    Q_OBJECT
public:
    explicit frmFindVerse(QWidget* owner = nullptr);
    ~frmFindVerse() override;

    // ---- controls ----------------------------------------------------------
    QVector<QLabel*> lblFind;  // (0) "Find What: "
    QComboBox* cboFind;
    QLabel* Label1;
    QVector<QRadioButton*> optDirection;  // "Down", "Up" (objectName "optDirection", property "Index")
    QGroupBox* farFind;
    QVector<QRadioButton*> optSearch;  // "Old", "New", "Both Testaments", "Only This Book"
    QComboBox* cboBook;
    QPushButton* cmdNext;
    QPushButton* cmdQuery;
    QPushButton* cmdCancel;

    // The text or the scope changed since the hit list was last built.
    bool SearchChanged = true;

    // Rebuilds the hit list from the current text and scope when
    // SearchChanged is set; a pattern the engine would refuse gives a
    // message and leaves the dialog as it was (false).
    bool GetRs();

    // The hit list: its size and the ID of its current row (0 without one).
    int hitCount() const;
    qint64 currentHitId() const;
    bool isUnloaded() const { return m_unloaded; }

public slots:
    void cmdNext_Click();
    void cmdQuery_Click();
    void cmdCancel_Click();
    void optDirection_Click(int index);
    void optSearch_Click(int index);
    void cboBook_Click();

protected:
    void done(int result) override;

private:
    void Form_Load();
    void Form_Unload();
    void ReopenRecordset(std::shared_ptr<Recordset>& rs, const QString& SQL);
    bool eventFilter(QObject* watched, QEvent* event) override;
    SearchScope scope() const;
    void rememberText(const QString& text);
    void showHitPage(const QString& text);

    std::unique_ptr<Workspace> m_workspace;
    std::shared_ptr<Database> m_db;
    std::shared_ptr<Recordset> m_hits;
    bool m_unloaded = false;
    bool m_loading = true;
};
