/*
 * Starts the reader on a Bible whose known verses make search results predictable, and reads hits
 * back from a text box by their formatting. start() installs the fixture Bible, writes kWords into
 * it, saves the page size and registers the search windows, all before the reader starts;
 * startRealKjv() does the same without changing a verse. Both give null when their Bible can't be
 * installed. hitRuns() and boldRuns() share one walk through the document and differ only in the
 * test put to each fragment's format.
 */
#include "SearchFixture.h"

#include "core/Globals.h"
#include "platform/database/DbEngine.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/SettingsStore.h"
#include "reader/frmMain.h"
#include "study/StudyWindows.h"
#include "support/BibleFileWriter.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>

// The texts hold "love" in several forms: in capitals, as a plain word, and inside "loved", where
// it is only the start of a longer word. Braces, an apostrophe and a UTF-8 letter give searches
// other characters to meet.
const SearchFixture::Words SearchFixture::kWords[] = {
    {1, 1, 1, "In the beginning God created the heaven and the earth."},
    {1, 1, 3, "And God said, Let there be LOVE and light."},
    {1, 2, 1, "Thus love was finished, {and} all the host of them."},
    {2, 1, 1, "Now these are the names: love and the Lord's people."},
    {2, 1, 2, "Reuben, Simeon, Levi: hate and par."},
    {19, 1, 1, "Blessed is the man that shall love the law; I hate vain thoughts."},
    {43, 3, 16, "For God so loved the world."},
    {43, 3, 17, "Hate is not of the Father, se\xc3\xb1or."},
    {66, 22, 21, "The grace of our Lord be with you all. Amen."},
};
const int SearchFixture::kWordCount = int(sizeof(kWords) / sizeof(kWords[0]));

namespace {
// Joins neighbouring fragments that pick accepts, since Qt starts a new fragment wherever the
// format changes at all. A refused fragment or the end of a block ends the run: accepted "God "
// and "so" give "God so", but with a refused fragment between them they give two entries.
QStringList runs(const RichTextBox* box, const std::function<bool(const QTextCharFormat&)>& pick)
{
    QStringList out;
    QString current;
    auto flush = [&] {
        // A run of blanks alone is dropped, so a bold space adds no entry.
        if (!current.trimmed().isEmpty()) out << current.trimmed();
        current.clear();
    };
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (pick(f.charFormat()))
                current += f.text();
            else
                flush();
        }
        flush();
    }
    return out;
}
}  // namespace

namespace {
// The reader with its pending window events (its activation) handled.
frmMain* settled(frmMain* m)
{
    QCoreApplication::processEvents();
    return m;
}
}  // namespace

SearchFixture::SearchFixture() : m_reader(std::make_unique<MainWindowFixture>()) {}

SearchFixture::~SearchFixture() = default;

QString SearchFixture::biblePath() const { return m_reader->biblesFolder() + QStringLiteral("/kjv.mdb"); }

frmMain* SearchFixture::start()
{
    if (!m_reader->installFixtureBible()) return nullptr;
    QList<QVariantList> rows;
    for (int i = 0; i < kWordCount; ++i)
        rows.append({QString::fromUtf8(kWords[i].text), kWords[i].book, kWords[i].chapter, kWords[i].verse});
    if (!BibleFileWriter(biblePath())
             .execBound(QStringLiteral("update tblMain set body = ? where book = ? and chapter = ? and verse = ?"),
                        rows))
        return nullptr;
    m_reader->markNoticesSeen();
    SaveSetting(QStringLiteral("options"), QStringLiteral("VersesPerPage"), QStringLiteral("5"));
    registerSearchWindows();
    return settled(m_reader->start());
}

frmMain* SearchFixture::startRealKjv()
{
    if (!m_reader->installRealKjv()) return nullptr;
    m_reader->markNoticesSeen();
    SaveSetting(QStringLiteral("options"), QStringLiteral("VersesPerPage"), QStringLiteral("5"));
    registerSearchWindows();
    return settled(m_reader->start());
}

qint64 SearchFixture::idOf(int book, int chapter, int verse) const
{
    Workspace ws;
    auto db = ws.OpenDatabase(biblePath(), false, true);
    auto rs = db->OpenRecordset(QStringLiteral("select id from tblMain where book=%1 and chapter=%2 and verse=%3")
                                    .arg(book)
                                    .arg(chapter)
                                    .arg(verse),
                                dbOpenSnapshot);
    // 0 stands for a verse that isn't in the table.
    return rs->Eof() ? 0 : rs->Field(0).toLongLong();
}

QString SearchFixture::firstReference(const RichTextBox* box)
{
    // The lazy group stops at the first space followed by chapter and verse, and takes the digits
    // 1 to 3 for numbered books: " 1 John 3:16 text" gives "1 John 3:16". A text that doesn't
    // begin with a reference gives an empty string.
    static const QRegularExpression re(QStringLiteral("^\\s*([1-3A-Za-z ]+? \\d+:\\d+)"));
    const QRegularExpressionMatch m = re.match(box->Text());
    return m.hasMatch() ? m.captured(1) : QString();
}

QStringList SearchFixture::hitRuns(const RichTextBox* box)
{
    return runs(box, [](const QTextCharFormat& f) {
        // Bold text in another colour is left out here, though boldRuns() takes it.
        return f.fontWeight() >= QFont::Bold && f.foreground().color() == QColor(0, 0, 255);
    });
}

QStringList SearchFixture::boldRuns(const RichTextBox* box)
{
    return runs(box, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; });
}
