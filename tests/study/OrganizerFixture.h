#pragma once
// The organizer in a test's private world: the reader started on the real
// KJV (a copy; the fixture Bible of every chapter when the data builder
// hasn't made it), a fresh "utils.mdb" made as the data builder makes it,
// and the organizer opened through the main window's tool.
#include "MainWindowFixture.h"

#include <QString>
#include <QVariant>

class QTreeWidgetItem;
class frmMain;
class frmOrganize;

class OrganizerFixture {
public:
    enum class Bible { RealWhenBuilt, Fixture };
    explicit OrganizerFixture(Bible bible = Bible::RealWhenBuilt);
    ~OrganizerFixture();

    MainWindowFixture& fixture() { return m_fixture; }
    ScriptedMessages& messages() { return m_fixture.env().messages(); }
    bool realKjv() const { return m_realKjv; }
    QString utilsPath() const;
    QString biblePath() const;

    // A fresh utils.mdb in "c:\bibles\"; false when it couldn't be made.
    bool makeUtils();
    // Starts the reader (with the organizer's tool registered).
    frmMain* start();
    // Clicks the tool; the organizer while it is open, or null.
    frmOrganize* open();
    frmOrganize* window() const;

    // SQLite on utils.mdb, outside the program.
    qint64 number(const QString& sql) const;
    QString text(const QString& sql) const;
    bool exec(const QString& sql) const;
    // A group and its bookmarks written straight into the file; the group's ID.
    qint64 addGroupRow(const QString& description) const;
    void addBookmarkRow(qint64 group, const QString& description, int book, int chapter, int verse) const;
    // A verse's text read from the Bible file itself.
    QString verseText(int book, int chapter, int verse) const;

private:
    MainWindowFixture m_fixture;
    bool m_realKjv = false;
};
