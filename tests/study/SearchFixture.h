#pragma once
// The reader started on a small Bible of every book whose verses hold the
// words the find and query tests search for (or on the real KJV), with the
// search windows registered and pages of five verses.
#include "MainWindowFixture.h"

#include <QString>
#include <QStringList>
#include <memory>

class QTextCharFormat;
class RichTextBox;
class frmMain;

class SearchFixture {
public:
    SearchFixture();
    ~SearchFixture();

    // The fixture Bible with the verses of kWords written in; null when the
    // reader didn't start.
    frmMain* start();
    // The real KJV; null when it isn't installed.
    frmMain* startRealKjv();

    MainWindowFixture& reader() { return *m_reader; }
    ScriptedMessages& messages() { return m_reader->env().messages(); }
    QString biblePath() const;
    // The ID of a verse of the started Bible.
    qint64 idOf(int book, int chapter, int verse) const;
    // The reference at the start of a page's plain text ("Genesis 1:3").
    static QString firstReference(const RichTextBox* box);
    // The runs of hit-marked text (bold, colour 2) of a box.
    static QStringList hitRuns(const RichTextBox* box);
    // The runs of bold text of a box, trimmed.
    static QStringList boldRuns(const RichTextBox* box);

    // The verses the fixture writes (book, chapter, verse, text).
    struct Words {
        int book, chapter, verse;
        const char* text;
    };
    static const Words kWords[];
    static const int kWordCount;

private:
    std::unique_ptr<MainWindowFixture> m_reader;
};
