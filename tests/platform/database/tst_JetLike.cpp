/*
 * Checks a wildcard matcher for text at three levels: the parts it reads from a pattern, its
 * answers on single values, and its use through SQL on real database files. The match table runs
 * each row twice, once on the plain value and once on a copy folded beforehand, and both must
 * agree. That second way rests on folding being stable, so a separate test folds every character
 * twice. Further tests compare the folding with a plain one-character-at-a-time version. The SQL
 * tests first build a SQLite file and close it, and only then open it through the engine.
 */
#include "platform/database/DbEngine.h"
#include "platform/database/JetLike.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QtTest>
#include <sqlite3.h>

namespace {

// A small SQLite file made with SQLite itself; false when a statement fails.
bool makeFile(const QString& path, const char* statements)
{
    // Stays null if SQLite can't even allocate a handle; closing a null handle does nothing, so
    // the close below needs no check.
    sqlite3* raw = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr)
              == SQLITE_OK;
    // The short circuit keeps statements from running on a database that failed to open. Execution
    // stops at the first failing statement, and those before it stay in the file.
    ok = ok && sqlite3_exec(raw, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Runs after a failed open too, since SQLite usually hands out a handle even then and it has
    // to be released. Closing here also ends this connection before the engine opens the same
    // file.
    sqlite3_close(raw);
    return ok;
}

// A pattern's parts in short: letters as they are, "?", "#", "*", and a set
// as "[!a-c,x]"; or the fault that stopped the reading.
QString partsText(const JetLike::Parsed& parsed)
{
    // Goes through UCS-4 because one code point may need two UTF-16 units, which a single QChar
    // can't hold.
    const auto ch = [](char32_t c) { return QString::fromUcs4(&c, 1); };
    // A fault takes precedence over the elements: whatever was read before it isn't shown. For
    // "ab[cd" the result is "unclosed set", without the "a b".
    switch (parsed.fault) {
    case JetLike::Fault::UnclosedSet: return QStringLiteral("unclosed set");
    case JetLike::Fault::BackwardRange: return QStringLiteral("backward range ") + ch(parsed.from) + u'-' + ch(parsed.to);
    case JetLike::Fault::None: break;
    }
    QStringList parts;
    for (const JetLike::Element& e : parsed.elements) {
        switch (e.kind) {
        case JetLike::Kind::Char: parts << ch(e.ch); break;
        case JetLike::Kind::One: parts << QStringLiteral("?"); break;
        case JetLike::Kind::Digit: parts << QStringLiteral("#"); break;
        case JetLike::Kind::Star: parts << QStringLiteral("*"); break;
        case JetLike::Kind::Set: {
            QStringList ranges;
            // A single character in a set is a range whose two ends are equal, so it is written
            // once. "[!a-cX]" holds a-c and X-X and comes out as "[!a-c,X]".
            for (const auto& [lo, hi] : e.ranges) ranges << (lo == hi ? ch(lo) : ch(lo) + u'-' + ch(hi));
            parts << u'[' + QString(e.negated ? QStringLiteral("!") : QString()) + ranges.join(u',') + u']';
            break;
        }
        }
    }
    return parts.join(u' ');
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in "_data" fills the table
// for the slot of the same name and is called before it. A test and its table must therefore be
// renamed together, and the column names must agree with the names fetched.
class tst_JetLike : public QObject {
    Q_OBJECT
private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("expected");
        // Takes the pattern before the value, both as QString, so swapping them still compiles.
        // The literals are read as UTF-8, which the accented and Greek rows depend on.
        auto row = [](const char* name, const QString& p, const QString& v, bool e) { QTest::newRow(name) << p << v << e; };
        // literal text and stars (the fast path)
        row("exact", "love", "love", true);
        row("exact differs", "love", "loved", false);
        row("exact ignores case", "LOVE", "love", true);
        row("contains", "*love*", "God is love.", true);
        row("contains upper value", "*love*", "GOD IS LOVE", true);
        row("contains missing", "*love*", "God is light", false);
        row("prefix", "lit*", "Little", true);
        row("prefix elsewhere", "lit*", "a little", false);
        row("suffix", "*men", "Amen", true);
        row("suffix not at end", "*men", "Amen.", false);
        row("pieces in order", "*in*the*earth*", "In the beginning ... the earth", true);
        row("pieces out of order", "*earth*beginning*", "In the beginning ... the earth", false);
        // The start takes "ab" and the end needs "ba", four characters together, while "aba" has
        // three. Checking the two ends separately would wrongly accept it by using the "b" twice.
        row("prefix and suffix may not overlap", "ab*ba", "aba", false);
        row("prefix and suffix", "ab*ba", "abba", true);
        row("star alone", "*", "", true);
        row("stars alone", "***", "anything", true);
        row("empty pattern, empty value", "", "", true);
        row("empty pattern", "", "x", false);
        // one character and digits
        row("question mark", "l?ve", "live", true);
        row("question mark needs a character", "l?ve", "lve", false);
        row("question mark on non-ASCII", "caf?", "café", true);
        row("hash is a digit", "verse #", "verse 7", true);
        row("hash is not a letter", "verse #", "verse x", false);
        row("hashes", "##:##", "12:34", true);
        row("hash between stars", "*#*", "chapter 3 verse", true);
        row("hash without digit", "*#*", "no digits", false);
        // sets
        row("set", "[abc]at", "bat", true);
        row("set miss", "[abc]at", "rat", false);
        row("negated set", "[!abc]at", "rat", true);
        row("negated set miss", "[!abc]at", "cat", false);
        row("range", "[a-f]*", "Dove", true);
        row("range miss", "[a-f]*", "love", false);
        row("range upper pattern", "[A-F]*", "dove", true);
        row("digit range", "*[0-9]", "Psalm 23", true);
        row("bracket star is literal", "a[*]b", "a*b", true);
        row("bracket star no wildcard", "a[*]b", "axb", false);
        row("bracket question is literal", "why[?]", "why?", true);
        row("bracket hash is literal", "[#]1", "#1", true);
        // An empty set takes up no character and drops out of the pattern, so "a[]b" behaves like
        // "ab".
        row("empty brackets match nothing", "a[]b", "ab", true);
        row("dash at end of set", "[a-]x", "-x", true);
        row("set ignores case", "[É]t?", "été", true);
        row("negated range", "[!a-c]x", "dx", true);
        row("negated range miss", "[!a-c]x", "bx", false);
        row("negated range ignores case", "[!a-c]x", "Bx", false);
        // Negation still asks for one character that is outside the set; an empty value has none
        // to offer.
        row("negated range needs a character", "[!a-c]", "", false);
        row("negated range one character only", "[!a-c]", "dd", false);
        row("question mark alone", "?", "a", true);
        row("question mark alone on empty", "?", "", false);
        row("question mark alone on two", "?", "ab", false);
        row("hash alone", "#", "7", true);
        row("hash alone on two digits", "#", "77", false);
        row("hash alone on empty", "#", "", false);
        row("star alone on non-ASCII", "*", "ÉTÉ", true);
        row("empty pattern, blank value", "", " ", false);
        // ordinary characters
        row("underscore is literal", "a_c", "abc", false);
        row("underscore matches itself", "a_c", "a_c", true);
        row("percent is literal", "100%", "100 percent", false);
        row("percent matches itself", "*100%*", "worth 100% of it", true);
        row("percent alone", "%", "anything", false);
        row("apostrophe", "*it's*", "and it's dark", true);
        // case folding beyond ASCII
        row("accented upper and lower", "*ÉTÉ*", "un été chaud", true);
        row("accented lower and upper", "*été*", "UN ÉTÉ", true);
        row("accented general path", "?t?", "ÉTÉ", true);
        row("greek", "*λόγος*", "ὁ ΛΌΓΟΣ", true);
        row("accent is not ignored", "*ete*", "été", false);
        // The first "a" fails because the third character is "a", not "c", and the second fails on
        // "x". Only the "a" at index 2, followed by "x" and "c", fits, so the matcher has to
        // return to the star twice.
        row("backtracking", "*a?c*", "aaaxc", true);
        row("backtracking miss", "*a?c", "aaaxcd", false);
        // ASCII values are compared without a folded copy
        row("either case comes first", "*ab*", "aAxAB", true);
        row("lower candidates fail, upper fits", "*ar*", "a a a AR", true);
        row("piece at the very end", "*zq*", "0123456789012345678901234567890123456789zq", true);
        // The piece starts to fit at index 40, but the value ends after 42 characters. The
        // comparison must stop there and not read a third character.
        row("piece cut by the end", "*zqx*", "0123456789012345678901234567890123456789zq", false);
        row("sign first", "*'s*", "the Lord's day", true);
        row("sign first miss", "*'s*", "the Lords day", false);
        row("long value", "*logos*", QString(100, u'x') + "LoGoS" + QString(100, u'y'), true);
        row("long value miss", "*logoi*", QString(100, u'x') + "LoGoS" + QString(100, u'y'), false);
        // This character is not ASCII, yet it folds to a plain "k" and shrinks from three bytes to
        // one. A value like this can't be compared by swapping ASCII case alone, nor can its
        // folded length be taken from its original length.
        row("kelvin sign folds into k", "*kelvin*", QString::fromUtf8("5 \u212Aelvin"), true);
        row("long s folds into s", "*sin*", QString::fromUtf8("\u017Fin"), true);
        // after a star, a character is looked for where the text holds it
        row("char after star, later place", "*x?z*", "xaa xbz", true);
        row("char after star, never there", "*q?z*", "xaa xbz", false);
        row("char after star, only at the end", "*z?", "abcz", false);
        row("char after star, last but one", "*z?", "abczy", true);
        row("char after star, upper value", "*Q#", "aaq1", true);
        // "ab" at index 0 leads to "x" and then "a" where "d" is wanted. The search must resume
        // from the star and find "ab" at index 3, followed by "c" and "d".
        row("char after star, back to the star", "*ab?d", "abxabcd", true);
        row("non-ASCII char after star, ASCII value", "*é?", "ete", false);
        row("non-ASCII char after star", "*É?", "des étés", true);
        row("non-ASCII char after star, folded", "*ß#", "STRAẞ9", true);
        row("char after star in a set", "*[x]?z*", "xaa xbz", true);
        row("second star", "a*b*c?", "aXbYbcZ", true);
        row("second star miss", "a*b*c?", "aXbYbc", false);
        row("char further on after star", "*?qq*", "aqbqq", true);
        // "qq" is in the value, but at its very start, leaving no character for the question mark.
        // A hit on the letters counts only if enough text lies before it.
        row("char further on, not one on", "*?qq*", "qqab", false);
        row("char further on, at the end", "*??z", "abz", true);
        row("char further on, too near the start", "*??z", "az", false);
        // "a1z" and the blank fit the whole pattern but leave "2zb" over. The match has to move on
        // to the blank, "2", "z" and "b", which end with the value.
        row("char further on, back to the star", "*?#z?", "a1z 2zb", true);
        row("char further on, last place", "*[!x]#z", "xx1z", false);
        row("char further on, non-ASCII", "*?ÉT", "ÉÉTÉ ét", true);
        row("char further on, non-ASCII miss", "*#ÉT", "ÉÉTÉ ét", false);
        row("no char after star", "*?#*", "ab1", true);
    }
    void matches()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, value);
        QFETCH(bool, expected);
        const JetLike like(pattern);
        QVERIFY(like.isValid());
        QCOMPARE(like.matches(value), expected);
        // A value folded beforehand gives the same answer without folding again.
        const QByteArray utf8 = value.toUtf8();
        std::string folded;
        // The length is in bytes of UTF-8, not in characters: "café" has four characters and five
        // bytes.
        JetLike::foldUtf8(utf8.constData(), int(utf8.size()), folded);
        QCOMPARE(like.matchesFolded(folded.data(), int(folded.size())), expected);
    }

    // What lets a folded copy be matched as it is: folding it again gives
    // the same text, for every character.
    void foldingAFoldedTextChangesNothing()
    {
        std::string once, twice;
        // Failures are counted and checked once at the end, so one run covers the whole range
        // without a million separate checks.
        int differing = 0;
        for (char32_t c = 1; c <= 0x10FFFF; ++c) {
            // Surrogates are not characters of their own and have no valid UTF-8 form.
            if (c >= 0xD800 && c <= 0xDFFF) continue;
            const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
            JetLike::foldUtf8(utf8.constData(), int(utf8.size()), once);
            JetLike::foldUtf8(once.data(), int(once.size()), twice);
            if (once != twice) ++differing;
        }
        QCOMPARE(differing, 0);
    }

    // A faulty pattern must answer false by this way in as well, not just through the call that
    // folds for itself. The set opened after the star is never closed, so the pattern is invalid.
    void invalidPatternMatchesNoFoldedValue()
    {
        const JetLike like(QStringLiteral("*[a*"));
        QVERIFY(!like.isValid());
        QVERIFY(!like.matchesFolded("a", 1));
    }

    // Only letters and stars count as literal; a single question mark or set is enough to leave
    // the fast path. This test guards the choice of path, which the match results alone would not
    // show.
    void literalPatternsTakeTheFastPath()
    {
        QVERIFY(JetLike("*love*").isLiteralPattern());
        QVERIFY(JetLike("lit*").isLiteralPattern());
        QVERIFY(JetLike("*lit").isLiteralPattern());
        QVERIFY(JetLike("lit").isLiteralPattern());
        QVERIFY(!JetLike("l?t").isLiteralPattern());
        QVERIFY(!JetLike("[a]").isLiteralPattern());
    }

    void invalidPatterns()
    {
        QVERIFY(!JetLike("[abc").isValid());
        QVERIFY(!JetLike("[z-a]").isValid());
        QVERIFY(JetLike("abc]").isValid());  // a lone closing bracket is an ordinary character
        QVERIFY(!JetLike("[abc").matches(QStringLiteral("a")));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("parts");
        QTest::newRow("letters as written") << "LoVe" << "L o V e";
        QTest::newRow("beyond ASCII") << "ÉLIE" << "É L I E";
        QTest::newRow("a run of stars is one") << "a**b*" << "a * b *";
        QTest::newRow("one character and a digit") << "?#" << "? #";
        QTest::newRow("set with a range") << "[!a-cX]y" << "[!a-c,X] y";
        QTest::newRow("dash at the end of a set") << "[a-]" << "[a,-]";
        QTest::newRow("dash at the start of a set") << "[-a]" << "[-,a]";
        QTest::newRow("opening bracket in a set") << "[[]" << "[[]";
        // "[!]" is an empty negated set, not a set holding an exclamation mark, and is dropped
        // just like "[]".
        QTest::newRow("empty set is no part") << "a[]b[!]" << "a b";
        QTest::newRow("closing bracket alone") << "a]" << "a ]";
        QTest::newRow("unclosed") << "ab[cd" << "unclosed set";
        QTest::newRow("negated, unclosed") << "[!" << "unclosed set";
        QTest::newRow("backward range") << "x[b-a]" << "backward range b-a";
        // The range is read before the end of the pattern is reached, so it is reported although
        // the bracket is also left open.
        QTest::newRow("the first fault counts") << "[z-a" << "backward range z-a";
    }
    // The engine's reading of a pattern, shared with the marking of hits.
    void parse()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, parts);
        // The parser works on whole code points, so the UTF-16 text is converted first.
        const QList<uint> ucs = pattern.toUcs4();
        const std::u32string cps(ucs.begin(), ucs.end());
        QCOMPARE(partsText(JetLike::parse(cps)), parts);
        // A fault is what makes the engine refuse the pattern, and its
        // message names the range.
        const JetLike like(pattern);
        // Validity is worked out from the expected text instead of a column of its own. A row for
        // a valid pattern must therefore not have "unclosed" or "backward" in its parts.
        QCOMPARE(like.isValid(), !parts.contains(QLatin1String("unclosed")) && !parts.contains(QLatin1String("backward")));
        // The prefix is 15 characters long, so what follows it is the range itself: "backward
        // range b-a" leaves "b-a", and the message must contain "the range b-a".
        if (parts.startsWith(QLatin1String("backward range ")))
            QVERIFY2(like.error().contains(QStringLiteral("the range ") + parts.mid(15)), qPrintable(like.error()));
    }

    void foldingComparesWithoutCase()
    {
        auto cmp = [](const QString& a, const QString& b) {
            const QByteArray x = a.toUtf8(), y = b.toUtf8();
            // The sizes are byte counts of the UTF-8 text. Only the sign of the result is relied
            // on, as with memcmp.
            return JetLike::compareFolded(x.constData(), x.size(), y.constData(), y.size());
        };
        QCOMPARE(cmp("Genesis", "GENESIS"), 0);
        QCOMPARE(cmp("Été", "éTÉ"), 0);
        QVERIFY(cmp("abc", "abd") < 0);
        QVERIFY(cmp("ab", "abc") < 0);
        QVERIFY(cmp("b", "A") > 0);
    }

    // Folding takes plain ASCII eight bytes at a time: every length and
    // every place of a capital, of the characters just outside "A"-"Z" and
    // of a character beyond ASCII fold as one character at a time would.
    void foldingInWholeWords_data()
    {
        QTest::addColumn<QString>("text");
        const QString base = QStringLiteral("the word of the lord endureth");
        // Lengths 0 to 20 cover no whole word, one and two, each with different numbers of bytes
        // left over; 20 is two words and four bytes.
        for (int n = 0; n <= 20; ++n) QTest::addRow("length %d", n) << base.left(n);
        // These places lie at the start and on both sides of the word borders at 8 and 16.
        for (int at : {0, 6, 7, 8, 9, 15, 16, 17}) {
            for (const char* c : {"A", "Z", "@", "[", "`", "{", "\x7f", "\xc3\x89", "\xe2\x84\xaa"}) {
                QString t = base;
                t.replace(at, 1, QString::fromUtf8(c));
                QTest::addRow("%s at %d", c, at) << t;
            }
        }
        QTest::newRow("all capitals") << QStringLiteral("IN THE BEGINNING GOD CREATED THE HEAVEN");
        QTest::newRow("Greek after ASCII") << QStringLiteral("abcdefghΛΟΓΟΣ ijklmnop QRSTUVWX");
    }
    void foldingInWholeWords()
    {
        QFETCH(QString, text);
        QString expected;
        for (char32_t c : text.toUcs4()) {
            // ASCII is folded by hand, "A" (65) plus 32 giving "a" (97), and the rest by Qt's
            // simple case folding, which maps one character to one. The expected text thus owes
            // nothing to the code under test.
            const char32_t f = c < 0x80 ? ((c >= U'A' && c <= U'Z') ? c + 32 : c) : QChar::toCaseFolded(c);
            expected += QString::fromUcs4(&f, 1);
        }
        const QByteArray utf8 = text.toUtf8();
        // Starts filled so that a fold which appended, or left the buffer alone for an empty text,
        // would be noticed.
        std::string out = "left over from before";
        const bool ascii = JetLike::foldUtf8(utf8.constData(), int(utf8.size()), out);
        QCOMPARE(QString::fromStdString(out), expected);
        bool allAscii = true;
        for (QChar c : text) allAscii = allAscii && c.unicode() < 0x80;
        // The result tells whether the source was plain ASCII, not the folded text. A character
        // beyond ASCII that folds to "k" still has to give false, and an empty text gives true.
        QCOMPARE(ascii, allAscii);
    }

    void quotesInPatternsAndCriteria_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("doubled quote in like") << "select * from t where word like '*t''s*'" << QList<int>{1};
        QTest::newRow("quote alone") << "select * from t where word like '*''*'" << QList<int>{1, 3};
        QTest::newRow("doubled quote in =") << "select * from t where word = 'IT''S'" << QList<int>{1};
        QTest::newRow("empty pattern") << "select * from t where word like ''" << QList<int>{2};
        QTest::newRow("star only") << "select * from t where word like '*'" << QList<int>{1, 2, 3, 4};
        // The empty word of row 2 is left out because the set needs a character, even though the
        // star after it does not.
        QTest::newRow("negated range") << "select * from t where word like '[!a-c]*'" << QList<int>{1, 3, 4};
        QTest::newRow("top 2") << "select top 2 * from t where word like '*'" << QList<int>{1, 2};
        QTest::newRow("top 1 after blanks") << "select   top 1 * from t where id >   2" << QList<int>{3};
    }
    void quotesInPatternsAndCriteria()
    {
        QFETCH(QString, sql);
        QFETCH(QList<int>, ids);
        TestEnv env;
        const QString path = env.cRoot() + "/quotes.mdb";
        // The rows go in as 4, 1, 3, 2 on purpose for the order check: an integer primary key is
        // SQLite's row id, so a plain scan yields 1, 2, 3, 4. The expected lists, and the two
        // "top" rows, count on that order.
        QVERIFY(makeFile(path, "create table t (ID integer primary key, word text);"
                               "insert into t values (4, 'Dove'); insert into t values (1, 'it''s');"
                               "insert into t values (3, 'O''Neil'); insert into t values (2, '');"));
        Workspace ws;
        auto db = ws.OpenDatabase(path, false, true);
        QList<int> got;
        auto rs = db->OpenRecordset(sql);
        while (!rs->Eof()) {
            got << rs->Field("ID").toInt();
            rs->MoveNext();
        }
        QCOMPARE(got, ids);
        // the same text as a criterion of a find
        auto all = db->OpenRecordset("t");
        const int where = sql.indexOf(" where ");
        // A "top" limit belongs to the query and has no counterpart in a find criterion, so those
        // rows skip this part. " where " is 7 characters long, and what follows it is the bare
        // criterion.
        if (where > 0 && !sql.contains("top")) {
            all->FindFirst(sql.mid(where + 7));
            QCOMPARE(all->NoMatch(), ids.isEmpty());
            if (!ids.isEmpty()) QCOMPARE(all->Field("ID").toInt(), ids.front());
        }
    }

    void likeInSqlUsesJetRules()
    {
        // The same rules through the engine's SQL, with null and numbers.
        TestEnv env;
        const QString path = env.cRoot() + "/like.mdb";
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(raw,
                              "create table t (ID integer primary key, word text, year integer);"
                              "insert into t values (1, 'Abba', 10); insert into t values (2, 'a_b', 105);"
                              "insert into t values (3, null, 1066); insert into t values (4, 'ÉDEN', 210);",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(raw);
        Workspace ws;
        auto db = ws.OpenDatabase(path, false, true);
        // Opens a fresh recordset for each query and returns the IDs in the order they are read,
        // so the expected lists below check order as well as content.
        auto collect = [&](const QString& sql) {
            QList<int> ids;
            auto rs = db->OpenRecordset(sql);
            while (!rs->Eof()) {
                ids << rs->Field("ID").toInt();
                rs->MoveNext();
            }
            return ids;
        };
        QCOMPARE(collect("select * from t where word like 'a*'"), (QList<int>{1, 2}));
        QCOMPARE(collect("select * from t where word like 'a_b'"), (QList<int>{2}));
        QCOMPARE(collect("select * from t where word like '*'"), (QList<int>{1, 2, 4}));  // null never matches
        // Row 3 is missing here as well: negating a comparison with null still gives null, which a
        // where clause does not accept.
        QCOMPARE(collect("select * from t where word not like '*b*'"), (QList<int>{4}));
        // SQLite's own LIKE ignores case for ASCII letters only, so this row is found only if the
        // engine's folding is in use.
        QCOMPARE(collect("select * from t where word like 'éden'"), (QList<int>{4}));
        // Numbers are matched by their decimal text: 10, 105 and 1066 begin with "10", while 210
        // merely contains it.
        QCOMPARE(collect("select  * from t where year like '10*'"), (QList<int>{1, 2, 3}));
        // The pattern covers the whole value, so 210 fails although it ends in a digit and a zero.
        QCOMPARE(collect("select * from t where year like '#0'"), (QList<int>{1}));
        // Stays false both when nothing is thrown and when the error has the wrong kind or text,
        // so the single check at the end covers these cases.
        bool raised = false;
        try {
            collect("select * from t where word like '[a'");
        } catch (const DbError& e) {
            raised = e.kind() == DbError::Kind::BadPattern && e.detail().contains("[a")
                     && e.message().contains("like.mdb");
        }
        QVERIFY(raised);
    }
};

// No window or screen is needed, so the test runs with a QCoreApplication. The class is declared
// in a source file, which is why its moc output is included at the end.
QTEST_GUILESS_MAIN(tst_JetLike)
#include "tst_JetLike.moc"
