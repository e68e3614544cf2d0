// Cleaning a source's verse list: Bible order, no verse 0, no empty or
// repeated verse, and holes in a chapter's numbering closed only where the
// reference numbering shows that the source is off by one.
#include "VerseListFixer.h"

#include <QtTest>

// QtTest stores the cells of a data table as type-erased values, so the list type is registered as
// a metatype before it serves as a column and is fetched again in fix().
Q_DECLARE_METATYPE(SourceVerses)

namespace {
// Flattens a list to one string, so a single comparison checks order, numbers and text together:
// verse 1:1:2 with body a2 becomes "1:1:2=a2". The body is filled in last, so a percent sign in it
// can't be taken for a place marker. An empty list gives an empty string.
QString refs(const SourceVerses& verses)
{
    QStringList out;
    for (const SourceVerse& v : verses) out << QStringLiteral("%1:%2:%3=%4").arg(v.book).arg(v.chapter).arg(v.verse).arg(v.body);
    return out.join(u' ');
}

SourceVerse v(int book, int chapter, int verse, const char* body) { return {book, chapter, verse, QString::fromUtf8(body)}; }

// Chapter 1 of book 5 has three verses in the reference numbering.
int reference(int book, int chapter) { return book == 5 && chapter == 1 ? 3 : 0; }
}  // namespace

class tst_VerseListFixer : public QObject {
    Q_OBJECT
private slots:
    void fix_data();
    void fix();
};

void tst_VerseListFixer::fix_data()
{
    // The last four columns hold expected counts. QTEST in fix() looks them up by these names, so
    // a renamed column must be renamed there too.
    QTest::addColumn<SourceVerses>("input");
    QTest::addColumn<bool>("withReference");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("empty");
    QTest::addColumn<int>("duplicates");
    QTest::addColumn<int>("outside");
    QTest::addColumn<int>("renumbered");

    QTest::newRow("sorted into Bible order") << SourceVerses{v(40, 1, 1, "m"), v(1, 2, 1, "b"), v(1, 1, 2, "a2"), v(1, 1, 1, "a1")}
                                             << false << "1:1:1=a1 1:1:2=a2 1:2:1=b 40:1:1=m" << 0 << 0 << 0 << 0;
    // Four verses count as outside: the two with verse number 0, and books 67 and 0.
    QTest::newRow("introductions and other books dropped")
        << SourceVerses{v(1, 1, 0, "intro"), v(1, 0, 0, "book intro"), v(67, 1, 1, "Tobit"), v(0, 1, 1, "none"), v(1, 1, 1, "a")}
        << false << "1:1:1=a" << 0 << 0 << 4 << 0;
    // A reference is passed, but it answers 0 for chapter 3 of book 19, so the hole from 1 to 8
    // stays.
    QTest::newRow("empty verses dropped") << SourceVerses{v(19, 3, 8, "Salvation"), v(19, 3, 9, ""), v(19, 3, 1, "LORD")} << true
                                          << "19:3:1=LORD 19:3:8=Salvation" << 1 << 0 << 0 << 0;
    QTest::newRow("first of a repeated verse stays") << SourceVerses{v(1, 1, 1, "first"), v(1, 1, 1, "second")} << false
                                                     << "1:1:1=first" << 0 << 1 << 0 << 0;
    // Dropping the empty verse 2 leaves 1, 3 and 4. That is three verses, as in the reference, so
    // 3 becomes 2 and 4 becomes 3. Two verses move but one renumbering is reported.
    QTest::newRow("hole closed when the count matches")
        << SourceVerses{v(5, 1, 1, "one"), v(5, 1, 2, ""), v(5, 1, 3, "two"), v(5, 1, 4, "three"), v(5, 2, 1, "next")} << true
        << "5:1:1=one 5:1:2=two 5:1:3=three 5:2:1=next" << 1 << 0 << 0 << 1;
    QTest::newRow("missing slot closed too") << SourceVerses{v(5, 1, 1, "one"), v(5, 1, 3, "two"), v(5, 1, 4, "three")} << true
                                             << "5:1:1=one 5:1:2=two 5:1:3=three" << 0 << 0 << 0 << 1;
    // Two verses stand against three in the reference. Closing the hole here would put the text of
    // verse 3 under number 2.
    QTest::newRow("hole kept when a verse is really missing")
        << SourceVerses{v(5, 1, 1, "one"), v(5, 1, 3, "three")} << true << "5:1:1=one 5:1:3=three" << 0 << 0 << 0 << 0;
    QTest::newRow("hole kept without a reference") << SourceVerses{v(5, 1, 1, "one"), v(5, 1, 3, "two"), v(5, 1, 4, "three")}
                                                   << false << "5:1:1=one 5:1:3=two 5:1:4=three" << 0 << 0 << 0 << 0;
    QTest::newRow("chapter of unknown count untouched") << SourceVerses{v(6, 1, 1, "one"), v(6, 1, 3, "two")} << true
                                                        << "6:1:1=one 6:1:3=two" << 0 << 0 << 0 << 0;
    // The empty verse 4 is dropped first; what remains already runs from 1 to 3, so no renumbering
    // is reported.
    QTest::newRow("trailing empty verse: nothing to close")
        << SourceVerses{v(5, 1, 1, "a"), v(5, 1, 2, "b"), v(5, 1, 3, "c"), v(5, 1, 4, "")} << true << "5:1:1=a 5:1:2=b 5:1:3=c" << 1
        << 0 << 0 << 0;
}

void tst_VerseListFixer::fix()
{
    QFETCH(SourceVerses, input);
    QFETCH(bool, withReference);
    QFETCH(QString, output);

    // The list is changed in place, so input holds the result afterwards. A default-constructed
    // ReferenceCount stands for having no reference at all, unlike a function that answers 0 for
    // one chapter.
    VerseListFixer::Report report = VerseListFixer::fix(input, withReference ? VerseListFixer::ReferenceCount(&reference)
                                                                             : VerseListFixer::ReferenceCount());
    QCOMPARE(refs(input), output);
    QTEST(report.emptyDropped, "empty");
    QTEST(report.duplicatesDropped, "duplicates");
    QTEST(report.outsideDropped, "outside");
    // The size is cast because QTEST needs the same type as the column, which is int.
    QTEST(int(report.renumbered.size()), "renumbered");
}

QTEST_GUILESS_MAIN(tst_VerseListFixer)
#include "tst_VerseListFixer.moc"
