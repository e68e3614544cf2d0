#pragma once
// The world of the comparison and Apocrypha tests: TestEnv's private
// folders, Bible and Apocrypha files in "c:\bibles\" (small ones written
// here, or copies of the real ones the set-up built), the globals filled,
// the installed-Bible list made and the main window's Bible open on a
// chapter.
#include "support/BibleFileWriter.h"
#include "support/TestEnv.h"

#include <QList>
#include <QString>
#include <memory>

class TextsFixture {
public:
    TextsFixture();
    ~TextsFixture();

    TestEnv& env() { return *m_env; }
    QString biblesFolder() const;
    QString pathOf(const QString& fileName) const;

    // The real data file the set-up built (in $SCRIVELA_BIBLES_DIR or the
    // user's data folder), or empty text.
    static QString realFile(const QString& fileName);
    // Copies a real data file in; false when the set-up didn't build it.
    bool installReal(const QString& fileName);
    // A small Bible file (grown to a Bible's size, with its tblInfo row).
    bool installBible(const QString& fileName, const QString& translation, const QList<BibleFileWriter::Verse>& verses);
    // A small Apocrypha file: tblMain only.
    bool installApocrypha(const QList<BibleFileWriter::Verse>& verses);

    // InitializeGlobals, FindInstalledBibles, and the main window's Bible
    // opened on a chapter; false when something failed.
    bool startGlobals(const QString& mainBible, int book, int chapter);
    // The main window's Bible moved to a chapter.
    bool moveMain(int book, int chapter);

private:
    std::unique_ptr<TestEnv> m_env;
};
