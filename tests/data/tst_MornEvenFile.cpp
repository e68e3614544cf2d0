// "morneven.mdb" from the readings' JSON: the split of the key verse, the
// description's layout, the mends, the date order, a second build that
// changes nothing and the failures named.
#include "BuildError.h"
#include "DbQuery.h"
#include "MornEvenFile.h"

#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
// Makes one entry of the readings' list as compact JSON. The date is month and day without leading
// zeros, as in "1-2", and the time is "am" or "pm"; the failure rows pass other values on purpose.
QByteArray reading(const char* date, const char* time, const QString& keyverse, const QString& body)
{
    QJsonObject o{{"date", date}, {"time", time}, {"keyverse", keyverse}, {"body", body}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Joins finished JSON objects into a JSON array. The items go in as they are, so each must already
// be valid JSON.
QByteArray list(const QList<QByteArray>& items) { return "[" + items.join(',') + "]"; }

// Holds two em dashes, one inside the quotation and one before the reference. A split at the first
// would cut the verse after "Turn", so this key shows that the last one counts. The book name is
// one that mendText changes.
const QString kKey = QString::fromUtf8("\"Turn \xe2\x80\x94 away.\"\xe2\x80\x94Song of Songs 1:4");
}  // namespace

class tst_MornEvenFile : public QObject {
    Q_OBJECT
private slots:
    void mendText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mended");
        // Windows-1252 punctuation read as Latin-1 ends up as control characters: byte 0x97, an em
        // dash, becomes U+0097. Mending maps such characters to the punctuation they were.
        QTest::newRow("C1 dash") << QString("a\u0097b") << QString("a\u2014b");
        QTest::newRow("C1 quotes") << QString("\u0093q\u0094 it\u0092s \u0096") << QString("\u201Cq\u201D it\u2019s \u2013");
        // Only the blank before the mark goes; the one after it still parts the sentences.
        QTest::newRow("blank before ?") << "why not now ? O" << "why not now? O";
        QTest::newRow("blank before !") << "say it ! Nothing" << "say it! Nothing";
        QTest::newRow("book name") << "Song of Songs 2:16" << "Song of Solomon 2:16";
        QTest::newRow("plain text kept") << "Amen. \"Yes\"" << "Amen. \"Yes\"";
    }
    void mendText()
    {
        QFETCH(QString, text);
        QFETCH(QString, mended);
        QCOMPARE(MornEvenFile::mendText(text), mended);
    }

    void rowsInDateOrderWithTheirLayout()
    {
        // The literal is split before "Evening" because E is a hex digit and would otherwise be
        // read as part of the \x94 escape. The body has the usual order: heading, key verse, empty
        // lines, text.
        const QString body = QString::fromUtf8("January 1st\xe2\x80\x94" "Evening Reading\n") + kKey +
                             "\n\n\nFirst line\nsecond line.\n\n\nNext paragraph, now ?\n";
        // Given in the wrong order on purpose: January 2 first, and the evening of January 1
        // before its morning. The rows must come out as 1-1 am, 1-1 pm, 1-2 am.
        const BuiltTable table = MornEvenFile::fromJson(list({reading("1-2", "am", kKey, "Jan 2\n" + kKey + "\n\n\nTwo"),
                                                              reading("1-1", "pm", kKey, body),
                                                              reading("1-1", "am", kKey, "Jan 1\n" + kKey + "\n\n\nOne")}));
        QCOMPARE(table.name, QStringLiteral("morneven"));
        // Checked before any row is indexed, since QCOMPARE leaves the method on a mismatch.
        QCOMPARE(table.rows.size(), size_t(3));
        QCOMPARE(table.rows[0][3].toString(), QStringLiteral("Jan 1\r\n\r\nOne"));
        QCOMPARE(table.rows[2][3].toString(), QStringLiteral("Jan 2\r\n\r\nTwo"));
        const QVariantList& pm = table.rows[1];
        // Column 0 numbers the rows from 1 in date order, so the evening of January 1 is 2
        // although it came second to last in the source as well as after a later date.
        QCOMPARE(pm[0].toInt(), 2);
        QCOMPARE(pm[1].toString(), QString::fromUtf8("\"Turn \xe2\x80\x94 away.\""));  // split at the last dash
        QCOMPARE(pm[2].toString(), QStringLiteral("Song of Solomon 1:4"));
        // The key verse is gone from the description because it has columns of its own. Runs of
        // empty lines shrink to one, line ends become CR LF, the newline at the end is dropped and
        // " ?" is mended. The two short lines stay apart as a stanza.
        QCOMPARE(pm[3].toString(), QString::fromUtf8("January 1st\xe2\x80\x94" "Evening Reading\r\n\r\nFirst line\r\nsecond "
                                                     "line.\r\n\r\nNext paragraph, now?"));
    }

    // Prose wrapped by single line feeds is joined; a paragraph whose lines
    // are all short is a stanza and keeps its lines.
    void wrapsJoinedStanzasKept_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");  // after the heading and the empty line
        // 125 characters, well past the 90 that a stanza's line may have, so a paragraph with this
        // line in it is prose.
        const QString longLine = QString(70, u'x') + QStringLiteral(" so deep are our necessities, that we must not cease to");
        const QString verse = QStringLiteral("\"My God, I am thine-what a comfort divine!\nWhat a blessing to know that the Saviour is mine!");
        QTest::newRow("wrapped prose") << longLine + "\npray. Dost thou want nothing?" << longLine + " pray. Dost thou want nothing?";
        QTest::newRow("wrapped twice") << longLine + "\n" + longLine + "\nend." << longLine + " " + longLine + " end.";
        // replace() edits in place, so it works on a copy of the constant.
        QTest::newRow("stanza") << verse << QString(verse).replace("\n", "\r\n");
        // The choice is made for each paragraph by itself: the long lines around the stanza don't
        // cause its lines to be joined.
        QTest::newRow("prose, stanza, prose")
            << longLine + "\nawakened?\n\n\n" + verse + "\n\n\n" + longLine + "\nyet."
            << longLine + " awakened?\r\n\r\n" + QString(verse).replace("\n", "\r\n") + "\r\n\r\n" + longLine + " yet.";
        // The limit from both sides. Two lines of exactly 90 keep their break, while in the next
        // row a single line of 91 is enough to join the paragraph, even though its other line has
        // only 10.
        QTest::newRow("lines of 90 are a stanza's") << QString(90, u'a') + "\n" + QString(90, u'b')
                                                    << QString(90, u'a') + "\r\n" + QString(90, u'b');
        QTest::newRow("a line of 91 is prose's") << QString(91, u'a') + "\n" + QString(10, u'b')
                                                 << QString(91, u'a') + " " + QString(10, u'b');
        // After a hyphen at the line's end the lines are joined without a blank, or the result
        // would read "Counsellor- every".
        QTest::newRow("wrap after a dash") << longLine + " Counsellor-\nevery name" << longLine + " Counsellor-every name";
    }
    void wrapsJoinedStanzasKept()
    {
        QFETCH(QString, text);
        QFETCH(QString, description);
        // Each text is set behind the same heading and key verse, so the rows differ only in the
        // paragraphs under test.
        const BuiltTable table = MornEvenFile::fromJson(list({reading("1-1", "am", kKey, "Jan 1\n" + kKey + "\n\n\n" + text + "\n")}));
        QCOMPARE(table.rows.at(0).at(3).toString(), "Jan 1\r\n\r\n" + description);
    }

    void badSourcesAreNamed_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("no JSON") << QByteArray("{not json");
        QTest::newRow("not a list") << QByteArray("{\"a\":1}");
        // Valid JSON of the right kind, yet refused: a source without readings must not give an
        // empty table.
        QTest::newRow("empty list") << QByteArray("[]");
        QTest::newRow("no dash in the key verse") << list({reading("1-1", "am", "\"x\" Joshua 5:12", "h\nb")});
        // This row and the next use a good key verse, so only the date or the time can be the
        // cause of the error.
        QTest::newRow("bad date") << list({reading("first", "am", kKey, "h\nb")});
        QTest::newRow("bad time") << list({reading("1-1", "noon", kKey, "h\nb")});
    }
    void badSourcesAreNamed()
    {
        QFETCH(QByteArray, json);
        // fromJson gets bare bytes and no path, so the file name in the message has to come from
        // MornEvenFile itself. An exception of another type is not caught here and fails the test.
        try {
            MornEvenFile::fromJson(json);
            QFAIL("no error");
        } catch (const BuildError& e) {
            QVERIFY2(e.message().contains("morneven/spurgeon.json"), qPrintable(e.message()));
        }
    }

    void aSecondBuildChangesNothing()
    {
        TestEnv env;
        const QString shared = env.root() + "/shared";
        QDir().mkpath(shared + "/morneven");
        QFile json(shared + "/morneven/spurgeon.json");
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(list({reading("1-1", "am", kKey, "Jan 1\n" + kKey + "\n\n\nOne")}));
        // Closing writes out the buffered bytes; the build below reads the file by its path.
        json.close();
        const QString out = env.root() + "/out";
        QCOMPARE(MornEvenFile::dataFile(shared).build(out).outcome, DataFile::Outcome::Created);
        // A fresh DataFile for the same source and folder: what tells it that nothing changed must
        // lie in the files, not in the object of the first build.
        QCOMPARE(MornEvenFile::dataFile(shared).build(out).outcome, DataFile::Outcome::UpToDate);
        DbQuery db(out + "/morneven.mdb");
        QCOMPARE(db.number("select count(*) from morneven"), 1);
        // The error comes from dataFile() itself, before any build is started.
        QVERIFY_THROWS_EXCEPTION(BuildError, MornEvenFile::dataFile(env.root() + "/nothing"));
    }
};

QTEST_MAIN(tst_MornEvenFile)
#include "tst_MornEvenFile.moc"
