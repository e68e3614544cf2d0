#include "reader/VerseHighlighter.h"

#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/database/DbError.h"
#include "platform/services/MessageService.h"
#include "platform/richtext/RichTextBox.h"
#include "reader/frmMain.h"

#include <QCoreApplication>

namespace {
const QString kEndOfLine = QStringLiteral("\r");

// A selection that runs over the end of a verse's line.
bool spansLines(const QString& text)
{
    for (QChar c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ||
            c == QChar::LineSeparator)
            return true;
    return false;
}

void showNotVerseText()
{
    MsgBox(QStringLiteral("Oops! You can only highlight the actualy verse text.\n\n"
                          "1. Don't highlight verse numbers\n"
                          "2. Don't highlight booknames eg 'Genesis'\n"
                          "3. Don't highlight your notes."),
           vbInformation);
}
}  // namespace

VerseHighlighter::VerseHighlighter(frmMain& main) : m_main(main) {}

bool VerseHighlighter::findVerse(const QString& text, int& start)
{
    // The selected text is compared as it stands: "*", "?", "#" and "["
    // in it are ordinary characters, and nothing of it goes into SQL.
    const std::shared_ptr<Recordset> rows = gDatabase->rstRecordset;
    if (!rows || !rows->IsOpen()) return false;
    while (!rows->Eof()) {
        const int at = rows->Field(QStringLiteral("body")).toString().indexOf(text, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            start = at + 1;
            return true;
        }
        rows->MoveNext();
    }
    return false;
}

void VerseHighlighter::HighLighter()
{
    if (!gDatabase || !gBibleVerses) return;
    RichTextBox& pane = *m_main.rtfMain;
    const int caret = pane.SelStart();

    // The page's first verse: where it is shown again from.
    int book = 0, chapter = 0, verse = 0;
    bool havePage = false;
    try {
        gDatabase->Movefirst();
        book = gDatabase->book().toInt();
        chapter = gDatabase->chapter().toInt();
        verse = gDatabase->Verse().toInt();
        havePage = true;
    } catch (const DbError&) {
        // No verses on the page: nothing can match.
    }

    const QString text = pane.SelText();
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("Please highlight the part of a single verse you'd like to highlight."), vbInformation);
        return;
    }
    if (spansLines(text)) {
        MsgBox(QStringLiteral("Please only highlight inside one verse at a time, don't highlight outside of a "
                              "single verse."),
               vbInformation);
        return;
    }

    int start = 0;
    bool found = false;
    qint32 id = 0;
    try {
        found = havePage && findVerse(text, start);
        if (found) {
            gDatabase->Update();
            id = gDatabase->ID().toInt();
        }
    } catch (const DbError&) {
        found = false;
    }
    // Positions are 16-bit numbers wherever highlights are handled.
    const int end = start + int(text.size());
    if (found && end > 32767) found = false;

    bool saved = false;
    if (!found) {
        showNotVerseText();
    } else {
        QString why;
        saved = gDatabase->HighlightColorExecuteSQL(id, start, end, QString::number(gFontHighlightColorNumber), &why);
        if (!saved)
            MsgBox(QStringLiteral("The highlight could not be saved, so it is not shown.\n\n") + why, vbExclamation);
    }

    if (havePage) {
        try {
            // The same page again: its first verse and 100 after it, the new
            // highlight shown at once.
            qint32 forcedId = saved ? id : 0;
            const QString page = gBibleVerses->GetVerse(1, *gDatabase, book, chapter, verse, 0, 0, &forcedId,
                                                        qint16(start), qint16(end), gFontHighlightColorNumber);
            m_main.showPage(page, true);
        } catch (const DbError&) {
            // The pane keeps what it showed.
        }
    }

    QCoreApplication::processEvents();
    pane.setSelStart(caret);
}

void VerseHighlighter::HighlightTillEndofVerse()
{
    RichTextBox& pane = *m_main.rtfMain;
    const int caret = pane.SelStart();
    pane.Span(kEndOfLine, true, true);
    // The line ends in the blank before its paragraph mark.
    if (pane.SelLength() > 1) {
        pane.setSelLength(pane.SelLength() - 1);
        HighLighter();
    }
    pane.setSelStart(caret);
}
