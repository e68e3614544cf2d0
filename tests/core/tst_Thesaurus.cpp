/*
 * Checks the text that GetThesaurus returns for a word and the message shown when it cannot look
 * one up. Before each test, a small index and data file are written under a new TestEnv's root and
 * handed to Thesaurus, whose file paths and open count are static and so shared by the tests.
 * Clean-up resets the paths before the environment goes. Some tests then point Thesaurus
 * elsewhere: at files that do not exist, at broken ones, or at the thesaurus installed on the
 * system.
 */
#include "core/Thesaurus.h"
#include "platform/thesaurus/Thesaurus.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QtTest>

namespace {
struct Entry {
    QByteArray word;
    QList<QByteArray> senses;  // "(pos)|term|term..."
};

// Writes a MyThes pair: the data file holds "word|count" and the sense
// lines, the index the words (sorted) with the byte offset of each entry.
void writeThesaurus(const QString& stem, QList<Entry> entries)
{
    // The index must list its words in order, so entries are sorted by their bytes first; callers
    // may pass them in any order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.word < b.word; });
    QByteArray dat = "UTF-8\n", idx = "UTF-8\n" + QByteArray::number(entries.size()) + "\n";
    for (const Entry& e : entries) {
        // The size of the data so far is the offset of the entry about to be added, so this line
        // must come before the data is appended. With the entries of init(), "amen" starts at 6,
        // just after the encoding line, and "grace" at 40.
        idx += e.word + "|" + QByteArray::number(dat.size()) + "\n";
        dat += e.word + "|" + QByteArray::number(e.senses.size()) + "\n";
        for (const QByteArray& s : e.senses) dat += s + "\n";
    }
    QFile d(stem + ".dat"), i(stem + ".idx");
    // QVERIFY leaves the function when it fails, which is why this helper returns nothing. Both
    // files are closed, and their content written out, when the QFile objects go out of scope.
    QVERIFY(d.open(QIODevice::WriteOnly) && i.open(QIODevice::WriteOnly));
    d.write(dat);
    i.write(idx);
}

const QString kMissing =
    "You need the English thesaurus (mythes-en-us) for this feature. It doesn't appear you have it on your system.";
}  // namespace

class tst_Thesaurus : public QObject {
    Q_OBJECT
    QString m_stem;
    // Made anew for each test and data row, so that messages recorded by one do not show up in the
    // next.
    std::unique_ptr<TestEnv> m_env;

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_stem = m_env->root() + "/th_test";
        writeThesaurus(m_stem, {
            {"grace",
             {"(noun)|elegance|gracefulness|beauty (generic term)",
              "(noun)|grace of God|free grace|love (generic term)",
              "(verb)|disgrace (antonym)",
              "(verb)|adorn|decorate (generic term)",
              "(noun)|elegance|refinement",               // the same meaning again
              "(noun)|blessing (generic term)",           // named by its broader term
              "(noun)|grace (generic term)",              // only the word itself
              "(noun)|roughword (vulgar)|insult (generic term)",
              "(adj)|graceless|rude (offensive slang)",
              "(obscene noun)|badword",
              "(adj)|objectionable|offensive (similar term)"}},  // a word, not a usage note
            {"amen", {"(noun)|amen (generic term)"}},
            {"straße", {"(noun)|road"}},
        });
        // The index comes first, then the data file. Both must already be written.
        Thesaurus::setDataFiles(m_stem + ".idx", m_stem + ".dat");
    }
    void cleanup()
    {
        // The paths are dropped while the environment whose root they point into still exists.
        Thesaurus::setDataFiles({}, {});
        m_env.reset();
    }

    void meanings_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("result");
        // Five of the eleven senses remain, each shown by its first term. The antonym, the
        // repeated "elegance", the sense that names only "grace" and the three with a vulgar,
        // offensive or obscene label are left out. A label on a later term, as on "rude", removes
        // the whole sense.
        const QString graceList = "\r\nelegance (noun)\r\ngrace of God (noun)\r\nadorn (verb)\r\nblessing (noun)"
                                  "\r\nobjectionable (adj)";
        // The heading ends in a line break and the list begins with one, which makes the blank
        // line between them. "[None Found]" follows the heading without it.
        QTest::newRow("found") << "grace" << "Thesaurus Result For: grace\r\n" + graceList;
        QTest::newRow("looked up in lower case") << "Grace" << "Thesaurus Result For: Grace\r\n" + graceList;
        // The blank is ignored for the look-up but kept in the heading, as the capital is in the
        // row before.
        QTest::newRow("selection with a blank") << "grace " << "Thesaurus Result For: grace \r\n" + graceList;
        QTest::newRow("only the word itself") << "amen" << "Thesaurus Result For: amen\r\n[None Found]";
        QTest::newRow("unknown word") << "selah" << "Thesaurus Result For: selah\r\n[None Found]";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Straße")
                                   << QString::fromUtf8("Thesaurus Result For: Straße\r\n\r\nroad (noun)");
    }
    void meanings()
    {
        QFETCH(QString, word);
        QFETCH(QString, result);
        QCOMPARE(GetThesaurus(word), result);
        QVERIFY(m_env->messages().boxes().empty());
    }

    void emptyWordAsksWithoutOpening()
    {
        // With these paths, an attempt to open the files would show up as a different message or a
        // higher open count.
        Thesaurus::setDataFiles(m_stem + ".missing.idx", m_stem + ".missing.dat");
        const int opens = Thesaurus::openCount();
        QCOMPARE(GetThesaurus(QString()), QString());
        QCOMPARE(m_env->messages().prompts(), QStringList("Please first select a word."));
        QCOMPARE(m_env->messages().boxes()[0].style, int(vbInformation));
        QCOMPARE(Thesaurus::openCount(), opens);
    }

    void missingData_data()
    {
        QTest::addColumn<QString>("content");  // of the index; empty: no files at all
        QTest::newRow("no files") << QString();
        // Both files then hold just the encoding line, so the index lacks its entry count. The
        // user gets the same message as with no files.
        QTest::newRow("broken index") << QString("UTF-8\n");
    }
    void missingData()
    {
        QFETCH(QString, content);
        const QString stem = m_env->root() + "/th_broken";
        if (!content.isEmpty()) {
            for (const char* ext : {".idx", ".dat"}) {
                QFile f(stem + ext);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(content.toUtf8());
            }
        }
        Thesaurus::setDataFiles(stem + ".idx", stem + ".dat");
        QCOMPARE(GetThesaurus("grace"), QString());
        QCOMPARE(m_env->messages().prompts(), QStringList(kMissing));
        QCOMPARE(m_env->messages().boxes()[0].style, int(vbExclamation));
    }

    void installedEnglishThesaurus()
    {
        // Clears the files set by init(), so that the installed ones are used. A system without
        // them fails this test; it is not skipped.
        Thesaurus::setDataFiles({}, {});
        const auto files = Thesaurus::installedDataFiles();
        QVERIFY2(!files.first.isEmpty(), "the English thesaurus (mythes-en-us) is not installed");
        const QString result = GetThesaurus("love");
        QVERIFY(m_env->messages().boxes().empty());
        QVERIFY(result.startsWith("Thesaurus Result For: love\r\n\r\n"));
        const QStringList meanings = result.mid(QString("Thesaurus Result For: love\r\n\r\n").size()).split("\r\n");
        QVERIFY2(meanings.size() >= 3, qPrintable(result));
        QVERIFY(meanings.contains("passion (noun)"));
        QVERIFY(meanings.contains("enjoy (verb)"));
        // As with "grace", the word itself must not appear among its own meanings.
        QVERIFY(!meanings.contains("love (verb)"));
        // removeDuplicates() returns how many items it removed, so 0 means that no meaning is
        // repeated. It works on a copy.
        QCOMPARE(QStringList(meanings).removeDuplicates(), qsizetype(0));
        // Another look-up reuses the open thesaurus.
        const int opens = Thesaurus::openCount();
        QVERIFY(GetThesaurus("Grace").startsWith("Thesaurus Result For: Grace\r\n\r\n"));
        QCOMPARE(Thesaurus::openCount(), opens);
    }
};

QTEST_MAIN(tst_Thesaurus)
#include "tst_Thesaurus.moc"
