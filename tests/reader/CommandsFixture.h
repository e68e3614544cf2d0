#pragma once
// What the command tests of the reader share: small Bible files written by
// the test itself, the installed-Bible list over a test folder, and the
// main window on a chapter.
#include <QString>
#include <QVariantList>
#include <map>
#include <memory>
#include <tuple>

class QRadioButton;
class frmMain;
class TestEnv;

class CommandsFixture {
public:
    // (book, chapter, verse) -> body
    using Verses = std::map<std::tuple<int, int, int>, QString>;

    // Writes a Bible file: every book with kChapters chapters of kVerses
    // verses ("<tag> verse text b.c.v"), the given verses' bodies replacing
    // those, a tblInfo row, empty tables of notes and highlights, and the
    // file grown (sparsely) to the size of a real Bible. True when written.
    static constexpr int kChapters = 8;
    static constexpr int kVerses = 30;
    static bool writeBible(const QString& path, const QString& fileName, const QString& translation,
                           const QString& tag, const Verses& verses = {});
    // "asv.mdb", "kjv.mdb" and "web.mdb" (tags ASV, KJV, WEB) in the test's
    // Bible folder, listed in that order.
    static bool writeThreeBibles(const TestEnv& env);
    // The ID such a file gives a verse.
    static int idOf(int book, int chapter, int verse);

    // The real "kjv.mdb" that the data builder installed, or empty text;
    // and its neighbour "web.mdb".
    static QString realBible(const QString& fileName);
    // Copies a real Bible into folder (highlight tests never touch the
    // user's own file); false when there is none.
    static bool copyRealBible(const QString& fileName, const QString& folder);

    // The test's Bible folder ("c:\bibles\").
    static QString biblesFolder(const TestEnv& env);
    // Fills the globals (InitializeGlobals, FindInstalledBibles), ends the
    // start-up state and makes the main window with the installed Bibles in
    // its Bible list; Bible `bible` opened and book:chapter shown whole.
    static std::unique_ptr<frmMain> startReader(int bible = 0, int book = 1, int chapter = 1);
    // Queries the file through a connection of its own.
    static QVariantList highlightOf(const QString& path, int id);  // start, end, colour; empty: none
    static int highlightCount(const QString& path);
    // A click on an option's round mark, where a user clicks it.
    static void clickOption(QRadioButton* option);
};
