/*
 * Turns the slot texts of a commentary into one plain-text row per chapter, and such rows into a
 * table. rows() walks the slots of both testaments in step with the verse counts, joins the markup
 * that belongs to a chapter and has plainText() strip it; dataFile() numbers the rows it is given.
 * The slots are told apart by position alone, so one differing verse count shifts those after it,
 * and only the length checks can notice.
 */
#include "CommentFile.h"

#include "BuildError.h"

#include <QRegularExpression>

namespace {
// Control characters hold the place of breaks while tags are turned into text, so that they stay
// distinct from the markup's own line ends. The last pass of plainText() replaces them.
const QChar lineBreak(0x01);     // a new line
const QChar sectionBreak(0x02);  // a blank line
}  // namespace

QString CommentFile::plainText(const QString& markup)
{
    static const QRegularExpression title(QStringLiteral("<title([^>]*)>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // The book's own title ("Obadiah"), which the window's heading shows.
    static const QRegularExpression bookTitle(QStringLiteral("\\btype=\"(?:x-ms|main)\""));
    static const QRegularExpression chapterTitle(QStringLiteral("^\\s*Chapter\\s+\\d+\\s*$"));
    static const QRegularExpression bold(QStringLiteral("<hi[^>]*>(.*?)</hi>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression row(QStringLiteral("<row[^>]*>"));
    static const QRegularExpression cellJoin(QStringLiteral("</cell>\\s*<cell[^>]*>"));
    static const QRegularExpression division(QStringLiteral("<div[^>]*type=\"(?:x-p|introduction)\"[^>]*/?>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression verseMark(QStringLiteral("#\\(([^)]*)\\)"));
    static const QRegularExpression breaks(QStringLiteral("[ \\t\\r\\n\\x01\\x02]*[\\x01\\x02\\r\\n][ \\t\\r\\n\\x01\\x02]*"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));

    QString text = markup;
    // Titles: the book's title and "Chapter N" go, the others stand on
    // lines of their own.
    QString out;
    qsizetype from = 0;
    for (auto it = title.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(from, m.capturedStart(0) - from);
        const QString inner = m.captured(2);
        // The chapter test looks at the title without its inner tags and must match all of it:
        // "Chapter 3" goes, "Chapter 3 outline" stays.
        if (!bookTitle.match(m.captured(1)).hasMatch() && !chapterTitle.match(QString(inner).remove(tag)).hasMatch())
            out += sectionBreak + inner + lineBreak;
        from = m.capturedEnd(0);
    }
    out += text.mid(from);
    text = out;
    text.replace(bold, QString(sectionBreak) + QStringLiteral("\\1") + lineBreak);
    text.replace(row, QString(lineBreak));
    // Blanks and line ends between two cells go too, which keeps an outline row on one line. Like
    // the replacements around it, this needs the tags and so comes before their removal.
    text.replace(cellJoin, QStringLiteral(" "));
    text.replace(division, QString(lineBreak));
    text.remove(tag);
    // Decoding waits until the tags are gone, or a decoded "<" could be taken for the start of
    // one. "&amp;" comes last, so that "&amp;lt;" ends as "&lt;" and is not decoded twice.
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(verseMark, QStringLiteral("\\1"));
    text.replace(blanks, QStringLiteral(" "));

    // Each run of breaks becomes one line break, or a blank line when it
    // holds a section break.
    out.clear();
    from = 0;
    for (auto it = breaks.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(from, m.capturedStart(0) - from);
        const QString run = m.captured(0);
        // A single "\r\n" holds one "\n" and stays one line break; "\n\n", or a run with a title's
        // section break in it, gives one blank line however long it is.
        out += run.contains(sectionBreak) || run.count(QLatin1Char('\n')) > 1 ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n");
        from = m.capturedEnd(0);
    }
    out += text.mid(from);
    return out.trimmed();
}

std::vector<CommentFile::Row> CommentFile::rows(const std::vector<QString>& oldTestament,
                                                const std::vector<QString>& newTestament, const VerseCount& verseCount)
{
    std::vector<Row> out;
    const struct {
        const std::vector<QString>* texts;
        int first, last;
        const char* name;
    } testaments[] = {{&oldTestament, 1, 39, "ot"}, {&newTestament, 40, 66, "nt"}};
    for (const auto& testament : testaments) {
        const std::vector<QString>& texts = *testament.texts;
        // With 31 verses in chapter 1 of book 1, slot 2 is the book's heading, slot 3 the
        // chapter's, slots 4 to 34 the verses, and chapter 2 begins at slot 35.
        size_t at = 2;  // the module's and the testament's headings
        auto take = [&]() -> const QString& {
            if (at >= texts.size())
                throw BuildError(QStringLiteral("the commentary's %1 index is shorter than the KJV verse list")
                                     .arg(QLatin1String(testament.name)));
            return texts[at++];
        };
        for (int book = testament.first; book <= testament.last; ++book) {
            const QString bookHeading = take();
            for (int chapter = 1; verseCount(book, chapter) > 0; ++chapter) {
                QString markup = chapter == 1 ? bookHeading : QString();
                markup += take();
                for (int verse = verseCount(book, chapter); verse > 0; --verse) markup += take();
                const QString text = plainText(markup);
                // A chapter without text has already used up its slots here, so leaving it out
                // does not shift the next one.
                if (!text.isEmpty()) out.push_back({book, chapter, text});
            }
        }
        if (at != texts.size())
            throw BuildError(QStringLiteral("the commentary's %1 index is longer than the KJV verse list")
                                 .arg(QLatin1String(testament.name)));
    }
    return out;
}

DataFile CommentFile::dataFile(const std::vector<Row>& rows)
{
    BuiltTable table;
    table.name = QStringLiteral("tblComment");
    table.create = QStringLiteral("CREATE TABLE tblComment (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, Comment TEXT)");
    table.indexes << QStringLiteral("CREATE INDEX idxCommentChapter ON tblComment (book, chapter)");
    // IDs count from 1 in the order of `rows`; nothing is sorted here.
    int id = 0;
    for (const Row& row : rows) table.rows.push_back({++id, row.book, row.chapter, row.comment});
    DataFile file(QStringLiteral("comment.mdb"));
    file.addBuiltTable(std::move(table));
    return file;
}
