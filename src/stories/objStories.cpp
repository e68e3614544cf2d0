/*
 * Finds the stories database, lists the Bibles lying beside it, and turns a story's reference
 * lists into HTML passages. The constructor picks the folder and fills BiblePaths and BibleNames,
 * two lists that share one index; that index is what callers pass as the translation. PopulateTree
 * puts groups and stories into the tree with their ids as tags, and such a tag comes back to
 * GetStory as the story's id. GetStory has BuildStorySQL write a query from the stories database
 * and runs it against the chosen Bible, which is open just for that call.
 */
#include "stories/objStories.h"

#include "platform/controls/TreeView.h"
#include "platform/services/AppPaths.h"
#include "platform/services/FileSystem.h"
#include "platform/services/MessageService.h"
#include "stories/StoryReferences.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Item data role under which PopulateTree stores a row's numeric id and tagOf reads it.
constexpr int kTagRole = Qt::UserRole + 10;
const QString kStoriesFile = QStringLiteral("stories.mdb");
// Files of this size or less are not taken for Bibles.
constexpr qint64 kBibleSizeFloor = 3000000;
}  // namespace

QString objStories::missingMessage()
{
    return QStringLiteral("The Stories Plug in is not installed. (") + kStoriesFile + QStringLiteral(") End?");
}

// The mapped Bibles folder is tried before the program folder, and the first one holding
// stories.mdb also decides where Bibles are looked for. When neither has it, no exception is
// raised: OpenStatus turns false and the Bible lists stay empty. A file that exists but can't be
// read raises DbError to the creator.
objStories::objStories()
{
    OpenStatus = true;
    const QString bibles = AppPaths::map(QStringLiteral("c:\\bibles\\"));
    const QString program = AppPaths::programFolder();
    QString path;
    if (FileSystem::fileExists(QDir(bibles).filePath(kStoriesFile))) {
        path = QDir(bibles).filePath(kStoriesFile);
        m_folder = bibles;
    } else if (FileSystem::fileExists(QDir(program).filePath(kStoriesFile))) {
        path = QDir(program).filePath(kStoriesFile);
        m_folder = program;
    }
    if (path.isEmpty()) {
        OpenStatus = false;
        MsgBox(missingMessage(), vbExclamation + vbYesNo);
        return;
    }
    OpenStoriesDatabase(path);
}

objStories::~objStories() = default;

void objStories::OpenStoriesDatabase(const QString& path)
{
    m_storiesPath = path;
    try {
        openStep(path, QStringLiteral("tblstories"), dbOpenSnapshot);
    } catch (const DbError& e) {
        // The engine's error names the file already.
        if (e.kind() != DbError::Kind::Other) throw;
        // Other errors are raised again with the path in front, so that the message shown by the
        // window tells which file failed.
        throw DbError(QStringLiteral("%1 could not be read: %2").arg(QDir::toNativeSeparators(path), e.message()));
    }

    // The Bibles beside it: large enough, with tblMain, and readable as a
    // Bible (its name from tblInfo). Anything else is passed over.
    const QStringList files = FileSystem::listFiles(m_folder, QStringLiteral("*.mdb"));
    for (const QString& file : files) {
        const QString full = QDir(m_folder).filePath(file);
        // The suffix is compared exactly, so a longer one such as "mdbx" is passed over even if
        // the pattern lets it through.
        if (QFileInfo(file).suffix().toLower() != QLatin1String("mdb")) continue;
        // A file of exactly 3000000 bytes is passed over, one of 3000001 is opened and examined.
        if (FileSystem::fileSize(full) <= kBibleSizeFloor) continue;
        try {
            std::shared_ptr<Database> db = m_workspace->OpenDatabase(full, false, true);
            bool isBible = false;
            for (const QString& table : db->TableDefs())
                if (table.toLower() == QLatin1String("tblmain")) isBible = true;
            QString name;
            if (isBible) {
                std::shared_ptr<Recordset> info = db->OpenRecordset(QStringLiteral("tblinfo"), dbOpenSnapshot);
                name = info->Field(QStringLiteral("translation")).toString().trimmed();
                info->Close();
            }
            db->Close();
            if (isBible && !name.isEmpty()) {
                // Path and name are added together, which keeps both lists in step. Empty names
                // never get in, so an empty result from GetBibleInfo can serve as the end of the
                // list.
                BiblePaths << full;
                BibleNames << name;
            }
        } catch (const DbError&) {
            // not a readable Bible: passed over
        }
    }
}

// A group and its stories share one grpID. For each group row the second query fetches all rows of
// that grpID, and its first row, which must be the group itself, is skipped. A group with id 5
// gets the key "head5" and a story with id 6 under it "child6"; the window tells groups from
// stories by that prefix. Does nothing when the stories database isn't open.
void objStories::PopulateTree(TreeView* tree)
{
    if (!m_db) return;
    std::shared_ptr<Recordset> groups =
        m_db->OpenRecordset(QStringLiteral("select id,title,grpID from tblStories where grp = 'group'"), dbOpenForwardOnly);
    std::shared_ptr<Recordset> stories;
    while (!groups->Eof()) {
        const QString id = groups->Field(QStringLiteral("id")).toString();
        QTreeWidgetItem* head = tree->Add(QString(), QStringLiteral("head") + id,
                                          groups->Field(QStringLiteral("title")).toString(), QStringLiteral("GreenClosed"),
                                          QStringLiteral("GreenOpen"));
        if (head) head->setData(0, kTagRole, groups->Field(QStringLiteral("id")).toInt());
        stories = m_db->OpenRecordset(QStringLiteral("select id,title,grpID  from tblStories where grpID=?"),
                                      {groups->Field(QStringLiteral("grpID"))}, dbOpenForwardOnly);
        if (!stories->Eof()) stories->MoveNext();  // the group's own row
        while (!stories->Eof()) {
            const QString storyId = stories->Field(QStringLiteral("id")).toString();
            QTreeWidgetItem* child =
                tree->Add(QStringLiteral("head") + id, QStringLiteral("child") + storyId,
                          stories->Field(QStringLiteral("title")).toString(), QStringLiteral("storyunread"),
                          QStringLiteral("storyread"));
            if (child) child->setData(0, kTagRole, stories->Field(QStringLiteral("id")).toInt());
            stories->MoveNext();
        }
        groups->MoveNext();
    }
    groups->Close();
    if (stories) stories->Close();
}

// Gives 0 for no node and for an item without a stored id, so a search with nothing selected
// starts before every positive id.
int objStories::tagOf(const QTreeWidgetItem* node) { return node ? node->data(0, kTagRole).toInt() : 0; }

QString objStories::gospelName(long book)
{
    switch (book) {
    case 40: return QStringLiteral("Matthew");
    case 41: return QStringLiteral("Mark");
    case 42: return QStringLiteral("Luke");
    case 43: return QStringLiteral("John");
    default: return QString();
    }
}

// Empty text means there is nothing to query: no open database, no such story, or a gospel that
// doesn't tell it. A list that can't be parsed raises DbError instead, so it is not mistaken for
// an untold story.
QString objStories::BuildStorySQL(long BookChoice, qint16 StoryID)
{
    if (!m_db) return QString();
    std::shared_ptr<Recordset> rs =
        m_db->OpenRecordset(QStringLiteral("select * from tblstories where id=%1").arg(StoryID), dbOpenSnapshot);
    if (rs->Eof()) return QString();
    // The gospel's column is taken by position: book 40 reads field 4 and book 43 field 7. As the
    // query selects every column, the order of columns in tblstories must not change.
    const QVariant column = rs->Field(int(BookChoice - 36));
    rs->Close();
    const QString list = column.isNull() ? QString() : column.toString().trimmed();
    if (list.isEmpty()) return QString();  // null or blank: not told
    QVector<StoryReferences::Item> items;
    if (!StoryReferences::parse(list, &items))
        throw DbError(QStringLiteral("the reference list '%1' is not of the form chapter.verses;...").arg(list));
    return StoryReferences::passageSql(int(BookChoice), items);
}

// Errors don't reach the caller: a message box reports them and whatever was built so far is
// returned. That is empty text if the reference list was at fault, or the heading and the verses
// already read if the Bible failed midway; AdditionalHTML is then left out.
QString objStories::GetStory(long BookChoice, qint16 StoryID, qint16 Translation, const QString& AdditionalHTML)
{
    const QString name = gospelName(BookChoice);
    QString result;
    try {
        const QString sql = BuildStorySQL(BookChoice, StoryID);
        result = QStringLiteral("<Font face=verdana size=+1>") + name + QStringLiteral("</Font><hr width=100%>");
        if (sql.isEmpty()) {
            result += QStringLiteral("<font size-2><i>Story not recorded by ") + name + QStringLiteral("</font><br></i>")
                      + AdditionalHTML;
            return result;
        }
        // Checked only once there is a query, so the note for an untold story appears whatever the
        // translation index is.
        if (Translation < 0 || Translation >= BiblePaths.size() || !m_workspace)
            throw DbError(QStringLiteral("there is no Bible %1 beside stories.mdb").arg(Translation));
        std::shared_ptr<Database> bible = m_workspace->OpenDatabase(BiblePaths.at(Translation), false, true);
        std::shared_ptr<Recordset> rs = bible->OpenRecordset(sql, dbOpenForwardOnly);
        bool first = true;
        int lastChapter = 0;
        while (!rs->Eof()) {
            const int chapter = rs->Field(QStringLiteral("chapter")).toInt();
            const int verse = rs->Field(QStringLiteral("verse")).toInt();
            // The first verse and each change of chapter show the full reference, other verses
            // just their number raised. Verses 1:18, 1:19 and 2:1 give a bold "1:18", a raised
            // "19" and a new paragraph with "2:1". StoryBrowser::shownHtml looks for this
            // bold-then-paragraph order, so the two must be changed together.
            if (first) result += QStringLiteral("<b>%1:%2</b> ").arg(chapter).arg(verse);
            else if (chapter == lastChapter) result += QStringLiteral("<font size=-1><b><sup>%1</sup></b></font> ").arg(verse);
            else result += QStringLiteral("<b><p>%1:%2</b> ").arg(chapter).arg(verse);
            result += rs->Field(QStringLiteral("body")).toString().toHtmlEscaped();
            first = false;
            lastChapter = chapter;
            rs->MoveNext();
        }
        result += QStringLiteral("<BR>") + AdditionalHTML;
        rs->Close();
        bible->Close();
    } catch (const std::exception&) {
        // value() gives empty text for an index outside the lists, so the message can also be
        // built when that index was the error.
        MsgBox(QStringLiteral("I had a small problem reading from: (") + BiblePaths.value(Translation) + QStringLiteral(" , ")
                   + BibleNames.value(Translation) + QStringLiteral(")") + QStringLiteral("\r\n")
                   + QStringLiteral(" Reading the Gospel of ") + name,
               vbExclamation);
    }
    return result;
}

// Choice 1 gives the path and 2 the name; another choice or an index out of range gives empty
// text, which Form_Load uses to end its loop.
QString objStories::GetBibleInfo(long Choice, qint16 Index) const
{
    if (Index < 0 || Index >= BiblePaths.size()) return QString();
    if (Choice == 1) return BiblePaths.at(Index);
    if (Choice == 2) return BibleNames.at(Index);
    return QString();
}
