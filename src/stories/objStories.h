#pragma once
// The store of the story browser: "stories.mdb" (tblStories: the story
// groups and stories, and where each gospel tells each story) and the Bible
// files that lie beside it, from which it reads each gospel's passage of a
// story as an HTML fragment.
//
// The constructor looks for "stories.mdb" in "c:\bibles\" and then in the
// program folder; without it the warning is shown and OpenStatus is false.
// A "stories.mdb" that can't be read (damaged, or without tblStories)
// raises DbError naming the file. Files beside it that are not readable
// Bibles are passed over.
#include "texts/StoreBase.h"

#include <QString>
#include <QStringList>

class TreeView;

class objStories : public StoreBase {
public:
    objStories();
    ~objStories() override;

    // Adds each group ("head" + id, "GreenClosed"/"GreenOpen") and under it
    // its stories ("child" + id, "storyunread"/"storyread"); each node's tag
    // (tagOf) is its row's id. DbError goes to the caller.
    void PopulateTree(TreeView* tree);
    // One gospel's (40-43) passage of a story in the Bible at `Translation`
    // of the Bible lists, as HTML: the gospel's heading, then its verses (or
    // the line that the gospel does not tell the story), then
    // `AdditionalHTML`. A list or a Bible that can't be read shows the
    // warning and gives what was built up to then.
    QString GetStory(long BookChoice, qint16 StoryID, qint16 Translation, const QString& AdditionalHTML = QString());
    // Choice 1: the path, 2: the name of the Bible at Index; empty text past
    // the lists' end and for any other choice.
    QString GetBibleInfo(long Choice, qint16 Index) const;

    // The folder "stories.mdb" was found in, and its path (empty when missing).
    QString folder() const { return m_folder; }
    QString storiesPath() const { return m_storiesPath; }
    int bibleCount() const { return int(BiblePaths.size()); }

    // The story id a tree node carries.
    static int tagOf(const class QTreeWidgetItem* node);
    // The gospel's name: "Matthew" (40), "Mark", "Luke", "John" (43); empty otherwise.
    static QString gospelName(long book);

    // The warning for a missing file.
    static QString missingMessage();

private:
    // The passage query of a gospel for a story; empty when the gospel does
    // not tell it (no row, a null or blank column). DbError for a list that
    // is not of the grammar.
    QString BuildStorySQL(long BookChoice, qint16 StoryID);
    void OpenStoriesDatabase(const QString& path);

    QStringList BiblePaths;
    QStringList BibleNames;
    QString m_folder;
    QString m_storiesPath;
};
