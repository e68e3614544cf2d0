// The saved query file: its nine CR LF lines, UTF-8 written and read, the
// Windows-1252 files of older versions, and how far a short or damaged
// file is taken.
#include "study/SavedQuery.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Checks the saved query file from both sides, comparing the bytes write() produces and feeding
// hand-made files to the reader. Reading takes two steps: readLines() turns a file into lines, and
// takeLines() fills terms, joins and scope from them in that order and returns how many fields it
// took. The byte helpers go round SavedQuery, so a mistake shared by its writer and reader still
// shows. The files lie in one temporary folder that the tests share.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// WriteOnly empties an existing file first, and a short write counts as a failure.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
}  // namespace

class tst_SavedQuery : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // The example of a query with one term, both joins AND, both testaments.
    void writesNineLines()
    {
        SavedQuery q;
        q.terms = {QStringLiteral("a"), QString(), QString()};
        q.joins = {0, 0};
        q.scope = {false, false, true, false};
        const QString path = m_dir.filePath(QStringLiteral("a.qry"));
        // These 54 bytes are longer than the 40 of the query, so a writer that didn't truncate
        // would leave a tail behind.
        QVERIFY(writeBytes(path, "an older, longer file that must be replaced entirely\r\n"));
        QVERIFY(q.write(path));
        // Empty terms keep their blank lines, since a field is known only by its line's place.
        QCOMPARE(readBytes(path), QByteArray("a\r\n\r\n\r\n0\r\n0\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\n"));

        QStringList lines;
        QVERIFY(SavedQuery::readLines(path, lines));
        SavedQuery back;
        // Each flag is the opposite of the saved one, so any flag that takeLines() fails to set
        // shows up below.
        back.scope = {true, true, false, true};
        QCOMPARE(back.takeLines(lines), SavedQuery::kFieldCount);
        QCOMPARE(back.terms, q.terms);
        QCOMPARE(back.joins, q.joins);
        QCOMPARE(back.scope, q.scope);
    }

    // Letters beyond ASCII survive a round trip, and older files in code
    // page 1252 are read with their letters.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("term");
        QTest::newRow("utf-8") << QByteArray("Se\xc3\xb1or\r\n") << QStringLiteral("Señor");
        QTest::newRow("utf-8 with BOM") << QByteArray("\xef\xbb\xbfSe\xc3\xb1or\r\n") << QStringLiteral("Señor");
        // The byte F1 followed by a plain "o" isn't valid UTF-8, which is what tells this file
        // from the ones above.
        QTest::newRow("1252") << QByteArray("Se\xf1or\r\n") << QStringLiteral("Señor");
        // 93 and 94 can't begin a UTF-8 sequence; in code page 1252 they are the curly quotes.
        QTest::newRow("1252 quotes") << QByteArray("\x93love\x94\r\n")
                                     << QString(QChar(0x201C)) + QStringLiteral("love") + QChar(0x201D);
        QTest::newRow("LF only") << QByteArray("love\n") << QStringLiteral("love");
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, term);
        const QString path = m_dir.filePath(QStringLiteral("enc.qry"));
        // The row's bytes supply the first line only. The mixed case of the flags shows that
        // "TRUE" counts as well as "True".
        QVERIFY(writeBytes(path, bytes + "\r\n\r\n1\r\n0\r\nfalse\r\nTRUE\r\nfalse\r\nfalse\r\n"));
        QStringList lines;
        QVERIFY(SavedQuery::readLines(path, lines));
        SavedQuery q;
        QCOMPARE(q.takeLines(lines), SavedQuery::kFieldCount);
        QCOMPARE(q.terms[0], term);
        QCOMPARE(q.joins[0], 1);
        QCOMPARE(q.scope, (std::array<bool, 4>{false, true, false, false}));

        SavedQuery out;
        // Greek letters don't exist in code page 1252, so this round trip works only if the file
        // is written as UTF-8.
        out.terms = {term, QStringLiteral("Ελεος"), QStringLiteral("{x}")};
        QVERIFY(out.write(path));
        QVERIFY(SavedQuery::readLines(path, lines));
        QCOMPARE(q.takeLines(lines), SavedQuery::kFieldCount);
        QCOMPARE(q.terms, out.terms);
    }

    // `fields` is the number of leading lines accepted. Taking stops at the first join that isn't
    // 0 or 1, and whatever wasn't reached keeps its default, written 0,0|0010 in `state`.
    void takeLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("fields");
        QTest::addColumn<QString>("state");  // terms | joins | scope, after taking
        const QStringList whole = {"a", "b", "c", "1", "1", "False", "True", "False", "False"};
        QTest::newRow("whole") << whole << 9 << "a,b,c|1,1|0100";
        QTest::newRow("longer") << whole + QStringList{"extra", "lines"} << 9 << "a,b,c|1,1|0100";
        QTest::newRow("eight lines") << whole.mid(0, 8) << 8 << "a,b,c|1,1|0100";
        QTest::newRow("terms only") << whole.mid(0, 3) << 3 << "a,b,c|0,0|0010";
        QTest::newRow("empty file") << QStringList{} << 0 << ",,|0,0|0010";
        // The "2" on line four ends the taking after 3 fields, so the valid "0" and "True" behind
        // it are ignored and the scope stays 0010.
        QTest::newRow("join out of range")
            << QStringList{"a", "", "", "2", "0", "True", "", "", ""} << 3 << "a,,|0,0|0010";
        // The first join is taken and the second refused, which makes 4 fields.
        QTest::newRow("negative join") << QStringList{"a", "", "", "0", "-1", "True", "", "", ""} << 4
                                       << "a,,|0,0|0010";
        // a join index is read by its numeric value
        QTest::newRow("join with garbage after it")
            << QStringList{"a", "", "", "1x", "garbage", "x", "y", "z", "w"} << 9 << "a,,|1,0|0000";
    }
    void takeLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, fields);
        QFETCH(QString, state);
        // A new object for each row, so that untouched fields show their defaults and not an
        // earlier row's values.
        SavedQuery q;
        QCOMPARE(q.takeLines(lines), fields);
        QString scope;
        for (bool s : q.scope) scope += s ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(QStringLiteral("%1,%2,%3|%4,%5|%6")
                     .arg(q.terms[0], q.terms[1], q.terms[2])
                     .arg(q.joins[0])
                     .arg(q.joins[1])
                     .arg(scope),
                 state);
    }

    void unreadable()
    {
        // Filled beforehand to show that a failed read empties the list and doesn't leave old
        // lines in it.
        QStringList lines{QStringLiteral("old")};
        QVERIFY(!SavedQuery::readLines(m_dir.filePath(QStringLiteral("missing.qry")), lines));
        QVERIFY(lines.isEmpty());
        QVERIFY(!SavedQuery::readLines(m_dir.path(), lines));  // a folder
        const QString big = m_dir.filePath(QStringLiteral("big.qry"));
        // One byte over the limit and otherwise plain text, so its size is the only reason to
        // refuse it.
        QVERIFY(writeBytes(big, QByteArray(SavedQuery::kMaxFileSize + 1, 'a')));
        QVERIFY(!SavedQuery::readLines(big, lines));
        SavedQuery q;
        // write() doesn't create missing folders; it reports failure.
        QVERIFY(!q.write(m_dir.filePath(QStringLiteral("no/such/folder/x.qry"))));
    }
};

QTEST_GUILESS_MAIN(tst_SavedQuery)
#include "tst_SavedQuery.moc"
