// The Greek lexicon: the look-up document, the search by field, the
// breaking of definitions into lines, and a missing or old file.
#include "GreekFixture.h"

#include "core/BibleVerses.h"
#include "core/Globals.h"
#include "core/frmAddBibles.h"
#include "platform/services/SettingsStore.h"
#include "support/TestEnv.h"
#include "texts/clsGreekLexicon.h"

#include <QApplication>
#include <QDir>
#include <QtTest>

// Each test makes its own lexicon, which finds greek.mdb in the environment's "bibles" folder by
// itself. A test that needs another state of the file therefore changes m_file before constructing
// the lexicon.
class tst_clsGreekLexicon : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    QString m_file;

    // An add-on window left over from a "yes" answer would still be among the top-level widgets in
    // the next row and spoil the check that "no" opens none. The list is returned by value, so
    // deleting windows inside the loop does not disturb it.
    void closeAddOns()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmAddBibles*>(w)) delete w;
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        // Runs after TestEnv has redirected paths and settings, so anything read through them
        // comes from the temporary folders.
        InitializeGlobals();
        QDir().mkpath(m_env->cRoot() + QStringLiteral("/bibles"));
        m_file = m_env->cRoot() + QStringLiteral("/bibles/greek.mdb");
        QVERIFY(GreekFixture::write(m_file));
        // The font note belongs to other tests.
        SaveSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("installed"));
    }
    void cleanup()
    {
        // The windows go first, while the folders and services of the environment still exist.
        closeAddOns();
        m_env.reset();
    }

    void breakDefinition_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("broken");
        // A number with a bracket starts a new line, and a number with a letter starts an indented
        // one. The "1)" opening the text gets no break, so the result begins with the sense
        // itself.
        QTest::newRow("senses and sub-sense")
            << "1) to love 2) to welcome 2a) to be fond of" << "1) to love \\par 2) to welcome \\par\\tab 2a) to be fond of" << true;
        QTest::newRow("no marker") << "to be a friend to" << "to be a friend to" << false;
        // The "++" alone is replaced by the break and its space; the spaces around it stay, which
        // is why two spaces follow \par here. A single plus is ordinary text.
        QTest::newRow("double plus, single plus")
            << "of the Lord ++ or a lord + more" << "of the Lord \\par  or a lord + more" << true;
        // The two rules add up: "++" gives one break and the marker after it another.
        QTest::newRow("marker after ++") << "a++2) b" << "a\\par \\par 2) b" << true;
        // Unlike an opening "1)", a sub-sense at the very start does get its break and tab.
        QTest::newRow("marker starting the text") << "3a) lit" << "\\par\\tab 3a) lit" << true;
        // Not a sense: a number inside a reference or a longer number.
        QTest::newRow("inside a reference") << "to capture (like G163)" << "to capture (like G163)" << false;
        // The "2)" inside "12)" is not a marker because a digit stands before it; the later "2)"
        // follows a space and is one.
        QTest::newRow("twelve") << "see 12) and 2)" << "see 12) and \\par 2)" << true;
        // The text is escaped before the breaks go in.
        QTest::newRow("escaped") << "a {b} \\ 2) c" << "a \\{b\\} \\\\ \\par 2) c" << true;
    }
    void breakDefinition()
    {
        QFETCH(QString, definition);
        QFETCH(QString, expected);
        QFETCH(bool, broken);
        // Starts as the opposite of the expected value, so a call that leaves the flag unset fails
        // the comparison below.
        bool wasBroken = !broken;
        QCOMPARE(clsGreekLexicon::BreakDefinition(definition, &wasBroken), expected);
        QCOMPARE(wasBroken, broken);
    }

    // The words are looked for in the usage column. An empty Strong's number means that nothing is
    // expected to be found.
    void popupGreek_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("strong");
        QTest::newRow("the first entry") << "Alpha" << "1";
        // Entries 25 and 5368 both contain "love", in "(be-)love(-ed)" and "beloved"; the one with
        // the lower number is expected.
        QTest::newRow("inside a longer word") << "love" << "25";
        QTest::newRow("case ignored") << "LEAD" << "162";
        QTest::newRow("apostrophe") << "Lord's" << "2960";
        QTest::newRow("nowhere") << "zzz" << "";
        // Two typed apostrophes must stay two. Pasted raw into an SQL literal they would shrink to
        // one and wrongly find "Lord's".
        QTest::newRow("apostrophe not a wildcard") << "Lord''s" << "";
    }
    void popupGreek()
    {
        QFETCH(QString, word);
        QFETCH(QString, strong);
        clsGreekLexicon lexicon;
        QVERIFY(lexicon.OpenStatus);
        const QString rtf = lexicon.PopupGreek(word);
        if (strong.isEmpty()) {
            QCOMPARE(rtf, QStringLiteral("None Found"));
            return;
        }
        QVERIFY(rtf.startsWith(GetRtfHeader()));
        QVERIFY(rtf.contains(QStringLiteral("\\plain\\f0\\fs25\\b Strong's Number:\\plain\\par \\tab ") + strong
                             + QStringLiteral("\\par \\par ")));
        // Together with the next check this fixes the number of closing braces at exactly 27: at
        // least that many, and not one more.
        QVERIFY(rtf.endsWith(QString(27, u'}')));
        QVERIFY(!rtf.endsWith(QString(28, u'}')));
        // The look-up also moves the lexicon, so its fields now show the entry that was found.
        QCOMPARE(lexicon.strong.toString(), strong);
    }

    void documentOfAnEntry()
    {
        clsGreekLexicon lexicon;
        const QString rtf = lexicon.PopupGreek(QStringLiteral("love"));
        // Cutting off the header leaves the entry's own text and the closing braces, which are
        // compared in full.
        const QString body = rtf.mid(GetRtfHeader().size());
        // The accented letters appear as decimal codes, 225 for á and 333 for ō, while the stored
        // Greek letters "agapaw" stay plain and are switched to font 4. The definition already
        // contains its line breaks.
        const QString expected = QStringLiteral(
            "\\plain\\f0\\fs25\\b Strong's Number:\\plain\\par \\tab 25\\par \\par "
            "\\plain\\f0\\fs25\\b Greek:\\par \\plain\\tab agap\\u225?\\u333? "
            " [ag-ap-ah'-o]  \\plain\\f4\\fs30 agapaw\\par\\par "
            "\\plain\\f0\\fs25\\b Word Origin:\\plain\\par \\tab perhaps from \\u225?gan (much);\\par \\par "
            "\\plain\\f0\\fs25\\b Word Usage:\\plain\\par \\tab (be-)love(-ed)\\par \\par "
            "\\plain\\f0\\fs25\\b Definition(s):\\plain\\par 1) to love \\par 2) to welcome \\par\\tab 2a) to be fond of");
        QCOMPARE(body, expected + QString(27, u'}'));
        // The escaped braces of a definition do not count as closing braces.
        clsGreekLexicon other;
        QVERIFY(other.PopupGreek(QStringLiteral("Lord's")).contains(QStringLiteral("the Lord \\par  of \\{the\\} Lord + more")));
    }

    // Search types 1 to 7 follow the order of the table's columns, from the Strong's number to the
    // definition.
    void findByField_data()
    {
        QTest::addColumn<int>("searchType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fromStart");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("strong");
        // Part of a number is enough: "296" finds 2960.
        QTest::newRow("strong") << 1 << "296" << true << true << "2960";
        QTest::newRow("word") << 2 << "kyri" << true << true << "2960";
        QTest::newRow("sound") << 3 << "fil-" << true << true << "5368";
        QTest::newRow("greek") << 4 << "agap" << true << true << "25";
        // G2962 is named in the origin of entry 2960, so the result is the entry that mentions the
        // number.
        QTest::newRow("origin") << 5 << "G2962" << true << true << "2960";
        QTest::newRow("usage") << 6 << "kiss" << true << true << "5368";
        QTest::newRow("definition") << 7 << "capture" << true << true << "162";
        // Without a fresh start the current (first) entry is not examined;
        // not found: back on the first entry.
        QTest::newRow("after the current entry") << 6 << "Alpha" << false << false << "1";
        // Type 8 has no column behind it, so the search fails and the lexicon stands on the first
        // entry.
        QTest::newRow("no such field") << 8 << "a" << true << false << "1";
    }
    void findByField()
    {
        QFETCH(int, searchType);
        QFETCH(QString, text);
        QFETCH(bool, fromStart);
        QFETCH(bool, found);
        QFETCH(QString, strong);
        clsGreekLexicon lexicon;
        QCOMPARE(lexicon.Find(text, searchType, fromStart), found);
        QCOMPARE(lexicon.strong.toString(), strong);
        // Find() reports through its return value and leaves Match() in its initial null state,
        // even after a hit.
        QVERIFY(lexicon.Match().isNull());
    }

    // Walks the entries in the order 1, 25, 162, 2960, 5368 and checks that the fields follow each
    // move.
    void movesFollowTheEntries()
    {
        clsGreekLexicon lexicon;
        QCOMPARE(lexicon.Path().toString(), m_file);
        lexicon.Movenext();
        QCOMPARE(lexicon.strong.toString(), QStringLiteral("25"));
        // The broken definition is RTF; an unbroken one is the field itself.
        QCOMPARE(lexicon.definition.toString(), QStringLiteral("1) to love \\par 2) to welcome \\par\\tab 2a) to be fond of"));
        lexicon.Movenext();
        QCOMPARE(lexicon.definition.toString(), QStringLiteral("to capture (like G163)"));
        lexicon.Movelast();
        QCOMPARE(lexicon.word.toString(), QString::fromUtf8("philéō"));
        // The lexicon does not clamp: a step beyond entry 5368 leaves it at its end.
        lexicon.Movenext();
        QVERIFY(lexicon.Eof());
    }

    void missingFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(vbYes);
        QTest::newRow("no") << int(vbNo);
    }
    void missingFile()
    {
        QFETCH(int, answer);
        // Undoes what init() wrote. It has to happen before the lexicon is constructed, since the
        // constructor looks for the file and makes the offer.
        QFile::remove(m_file);
        m_env->messages().answer(answer);
        clsGreekLexicon lexicon;
        QVERIFY(!lexicon.OpenStatus);
        QCOMPARE(m_env->messages().prompts(),
                 QStringList{"The Greek Tool (Free Plug-in) is not installed. Would you like to automatically add it?"});
        QCOMPARE(m_env->messages().boxes().front().style, int(vbYesNo + vbQuestion));
        // Searches the top-level widgets for a visible add-on window, which is expected after
        // "yes" and not after "no".
        bool addOns = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmAddBibles*>(w) && w->isVisible()) addOns = true;
        QCOMPARE(addOns, answer == vbYes);
        // Looking up a word stays possible after the failed opening and gives the same answer as a
        // word that is not there.
        QCOMPARE(lexicon.PopupGreek(QStringLiteral("love")), QStringLiteral("None Found"));
    }

    void oldFile_data()
    {
        QTest::addColumn<bool>("database");
        QTest::newRow("without the lexicon table") << true;
        QTest::newRow("no database at all") << false;
    }
    void oldFile()
    {
        QFETCH(bool, database);
        if (database) {
            // The braces set withMain to true and withLexicon to false: a readable database
            // without greek_lexicon.
            QVERIFY(GreekFixture::write(m_file, {true, false}));
        } else {
            QFile f(m_file);
            // Truncating drops the SQLite content that init() wrote, so the file exists but cannot
            // be read as a database.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("this is no database\n");
        }
        clsGreekLexicon lexicon;
        // Unlike a missing file, an old or unreadable one leaves OpenStatus true; the message and
        // the empty results below are what tell it apart.
        QVERIFY(lexicon.OpenStatus);
        QCOMPARE(m_env->messages().prompts(),
                 QStringList{"You have an old version of the Greek tool for this software. Please choose the FILE menu "
                             "then ADD BIBLE and add the Greek tool."});
        QCOMPARE(lexicon.PopupGreek(QStringLiteral("love")), QStringLiteral("None Found"));
        QVERIFY(lexicon.Eof());
    }
};

QTEST_MAIN(tst_clsGreekLexicon)
#include "tst_clsGreekLexicon.moc"
