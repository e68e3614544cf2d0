#pragma once
// A small world for the story browser's tests: "stories.mdb" with a few
// groups and stories written by the test, and Bible files beside it that
// hold just the gospel chapters those stories name, grown past the
// browser's 3,000,000-byte floor.
//
// Stories (id, title, group; Matthew / Mark / Luke / John):
//   1 "Births"                  group 1
//   2 "Baptism"                 3.13-17 / 1.9-11 / null / blank
//   3 "<b>x</b> & y"            1.1 / null / null / null
//   4 "Lonely group"            group 2, no stories
//   5 "Teaching"                group 3
//   6 "The sermon"              5.1-3;6.1-2 / null / 6.17-18 / null
//   7 "Bad lists"               1.1 / ";;" / "abc" / "1.1 or 1=1"
//   8 "Baptism again"           3.16 / null / null / null
//   9 "One bad list"            1.1 / ";;" / 6.17 / null
//  10 "Pieces"                  1.3,5 / 1.1-3,7-9 / null / 1.3;4
//  11 "No chapter"              12 / null / null / null
#include <QList>
#include <QString>
#include <QVariantList>

namespace StoriesFixture {

// The rows above, in order.
QList<QVariantList> rows();
// Writes "stories.mdb" into folder with the rows given (the rows above by default).
bool writeStories(const QString& folder, const QList<QVariantList>& rows = StoriesFixture::rows());
// Writes a Bible file of the gospel chapters the stories name: Matthew 1
// (25 verses), 3 (17), 5 (10), 6 (5); Mark 1 (11); Luke 6 (20); John 1 (34).
// Each verse reads "<translation> <book>:<chapter>:<verse>", except
// Matthew 3:14, which reads "a < b & c". Grown to `size` bytes.
bool writeBible(const QString& path, const QString& translation, qint64 size = 3100000, bool withInfo = true);
// The verse text a fixture Bible holds.
QString verseText(const QString& translation, int book, int chapter, int verse);

}  // namespace StoriesFixture
