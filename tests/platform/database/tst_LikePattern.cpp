// Search patterns: which ones the engine refuses (and the message for the
// user), and the stretches of a verse text that a pattern matches, checked
// against the engine's own `like`.
#include "platform/database/JetLike.h"
#include "platform/database/LikePattern.h"

#include <QtTest>

namespace {
// Writes each pair as start+length, joined by blanks, so {4,4} and {22,4} become "4+4 22+4". An
// empty list gives an empty string, which is what the rows without a match expect.
QString rangesText(const QList<std::pair<qsizetype, qsizetype>>& ranges)
{
    QStringList parts;
    for (const auto& [start, length] : ranges) parts << QStringLiteral("%1+%2").arg(start).arg(length);
    return parts.join(QLatin1Char(' '));
}
}  // namespace

// Each test slot runs once for every row that the slot of the same name with _data adds. QtTest
// pairs them by name, so renaming one without the other cuts the test off from its rows.
class tst_LikePattern : public QObject {
    Q_OBJECT
private slots:
    void problems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problemPart");  // empty: accepted
        QTest::newRow("plain") << "love"
                               << "";
        QTest::newRow("set") << "l[oi]ve"
                             << "";
        QTest::newRow("negated set") << "l[!i]ve"
                                     << "";
        QTest::newRow("range") << "[a-f]ear"
                               << "";
        QTest::newRow("empty set") << "[]love"
                                   << "";
        // Without an opening bracket before it, "]" is an ordinary character and needs no partner.
        QTest::newRow("closing bracket alone") << "a]b"
                                               << "";
        // The dash has no character after it inside the set, so there is no range whose ends could
        // be out of order.
        QTest::newRow("dash at the end of a set") << "[a-]x"
                                                  << "";
        QTest::newRow("only pattern characters") << "*?#"
                                                 << "";
        QTest::newRow("opening bracket alone") << "[abc"
                                               << "has no closing \"]\"";
        QTest::newRow("bracket at the end") << "love["
                                            << "has no closing \"]\"";
        QTest::newRow("negated, unclosed") << "[!"
                                           << "has no closing \"]\"";
        QTest::newRow("backward range") << "[z-a]"
                                        << "the range z-a";
    }
    // The engine refuses exactly the patterns we refuse, and the message
    // names the fault and the text.
    void problems()
    {
        QFETCH(QString, text);
        QFETCH(QString, problemPart);
        const LikePattern pattern(text);
        QCOMPARE(pattern.isValid(), problemPart.isEmpty());
        // The stars turn the pattern into a search anywhere in a text and must not change the
        // verdict: "love[" becomes "*love[*", where the added star falls after the open bracket
        // and still doesn't close it.
        QCOMPARE(JetLike(QLatin1Char('*') + text + QLatin1Char('*')).isValid(), pattern.isValid());
        if (!problemPart.isEmpty()) {
            QVERIFY2(pattern.problem().contains(problemPart), qPrintable(pattern.problem()));
            QVERIFY(pattern.problem().contains(QLatin1Char('"') + text + QLatin1Char('"')));
            // A refused pattern marks nothing, even where its characters stand literally in the
            // text, as "[abc" does here from position 4.
            QVERIFY(pattern.ranges(QStringLiteral("abc [abc z-a")).isEmpty());
        }
    }

    void ranges_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");  // "start+length ..."
        QTest::newRow("every case") << "lord"
                                    << "The LORD said unto my Lord, lord"
                                    << "4+4 22+4 28+4";
        QTest::newRow("inside words") << "par"
                                      << "Spare the part"
                                      << "1+3 10+3";
        QTest::newRow("one character") << "l?ve"
                                       << "love and live"
                                       << "0+4 9+4";
        QTest::newRow("digit") << "b#"
                               << "b1 b2 bx"
                               << "0+2 3+2";
        QTest::newRow("set") << "[ae]nd"
                             << "and end ind"
                             << "0+3 4+3";
        QTest::newRow("negated set") << "[!a]nd"
                                     << "and end"
                                     << "4+3";
        QTest::newRow("range") << "[k-m]ove"
                               << "love move dove"
                               << "0+4 5+4";
        // The star takes as little as it can: the first match ends at the "e" of "love". Taking as
        // much as possible would give one stretch, 0+9.
        QTest::newRow("star, shortest") << "lo*e"
                                        << "love lore"
                                        << "0+4 5+4";
        QTest::newRow("star alone marks nothing") << "*"
                                                  << "abc"
                                                  << "";
        // The search goes on after the end of a match, so the second begins at 2, not 1. The last
        // "a" is too short for another.
        QTest::newRow("no overlaps") << "aa"
                                     << "aaaa a"
                                     << "0+2 2+2";
        QTest::newRow("beyond ASCII") << "señor"
                                      << "SEÑOR and Señor"
                                      << "0+5 10+5";
        QTest::newRow("regex characters are letters") << "a.b"
                                                      << "axb a.b"
                                                      << "4+3";
        // Read as a regex group, this would mark the bare "x" at 0 as well. The parentheses have
        // to be found in the text.
        QTest::newRow("brackets of regex") << "(x)"
                                           << "x (x)"
                                           << "2+3";
        // In C++ the doubled backslash is one character, so the pattern has three and the stretch
        // is 0+3.
        QTest::newRow("backslash") << "a\\b"
                                   << "a\\b ab"
                                   << "0+3";
        // A caret doesn't negate a set here, only "!" does, so the set holds just the caret and
        // "ax" isn't marked.
        QTest::newRow("caret in a set") << "[^]x"
                                        << "^x ax"
                                        << "0+2";
        QTest::newRow("empty set matches nothing more") << "[]lo"
                                                        << "lo"
                                                        << "0+2";
        QTest::newRow("no match") << "hate"
                                  << "love"
                                  << "";
    }
    // The stretches marked are those the engine's like would match: each
    // stretch on its own matches, and a text with none doesn't match.
    void ranges()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const LikePattern p(pattern);
        QVERIFY(p.isValid());
        const auto found = p.ranges(text);
        QCOMPARE(rangesText(found), expected);
        const JetLike whole(pattern);
        // Without stars around it, like has to match the whole stretch, so one that is a character
        // too long or too short fails here.
        for (const auto& [start, length] : found) QVERIFY(whole.matches(text.mid(start, length)));
        // The lone star is left out because the two sides differ for it: "***" matches "abc", yet
        // a star alone marks no stretch.
        if (pattern != QLatin1String("*"))
            QCOMPARE(JetLike(QLatin1Char('*') + pattern + QLatin1Char('*')).matches(text), !found.isEmpty());
    }

    // The regular expression of a pattern finds the same stretches as the
    // pattern does.
    void regexPattern_data() { ranges_data(); }
    void regexPattern()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Letter case is handled by the options passed here; the "every case" and "beyond ASCII"
        // rows depend on it.
        const QRegularExpression regex(LikePattern(pattern).regexPattern(),
                                       QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        // Checked before matching, because an invalid expression yields no matches and would pass
        // the "no match" row.
        QVERIFY(regex.isValid());
        QList<std::pair<qsizetype, qsizetype>> found;
        for (QRegularExpressionMatchIterator it = regex.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Matches of length 0 are dropped. The pattern "*" gives an empty expression, which
            // matches with length 0 at every position of "abc", while the row expects no stretch.
            if (m.capturedLength() > 0) found.append({m.capturedStart(), m.capturedLength()});
        }
        QCOMPARE(rangesText(found), expected);
    }

    // An empty result covers two cases: patterns that ask for no character at all, and refused
    // ones. A caller that must tell them apart needs isValid().
    void regexPatternOfNoCharacters_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("star") << "*";
        QTest::newRow("stars") << "***";
        QTest::newRow("empty set") << "[]";
        QTest::newRow("empty set between stars") << "*[!]*";
        QTest::newRow("unclosed") << "[abc";
        QTest::newRow("backward range") << "[z-a]";
    }
    void regexPatternOfNoCharacters()
    {
        QFETCH(QString, pattern);
        // QString compares null and empty as equal, so this holds for either.
        QCOMPARE(LikePattern(pattern).regexPattern(), QString());
    }

    // A huge search text neither hangs nor breaks the marking.
    void hugeText()
    {
        // The pattern is as long as the text it is later searched in. Against "xxx" it can't fit,
        // and against itself it must give one stretch over all 200000 characters, not several
        // shorter ones.
        const QString huge(200000, QLatin1Char('x'));
        const LikePattern p(huge);
        QVERIFY(p.isValid());
        QVERIFY(p.ranges(QStringLiteral("xxx")).isEmpty());
        QCOMPARE(rangesText(p.ranges(huge)), QStringLiteral("0+200000"));
    }
};

QTEST_GUILESS_MAIN(tst_LikePattern)
#include "tst_LikePattern.moc"
