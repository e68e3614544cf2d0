// The Easton's store: the add-on offer, the find by the beginning of a name
// and the look-up text of every article whose name begins with a word.
#include "reference/objEaston.h"

#include "WorksFixture.h"
#include "core/frmAddBibles.h"
#include "reader/ModalRunner.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QtTest>

// Each test starts from the same six-row file, because init writes it anew and cleanup drops the
// whole environment. The store takes no path: its constructor opens the file by itself, so a test
// changes or removes the file before it creates an objEaston.
class tst_objEaston : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Full path of the file that init writes; two tests delete or overwrite it before they create
    // the store.
    QString m_file;

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QDir().mkpath(m_env->cRoot() + QStringLiteral("/bibles"));
        m_file = m_env->cRoot() + QStringLiteral("/bibles/easton.mdb");
        // The order and spelling of the rows matter. "A" comes first and is also the beginning of
        // "Aaron" and "Abaddon", "Lord's day" and "Lords" differ at the apostrophe, and "Zoar"
        // comes last with a null text.
        QVERIFY(WorksFixture::writeEaston(m_file, {
                                                      {QStringLiteral("A"), QStringLiteral("Alpha.")},
                                                      {QStringLiteral("Aaron"), QStringLiteral("The eldest son.")},
                                                      {QStringLiteral("Abaddon"), QStringLiteral("Destruction.")},
                                                      {QStringLiteral("Lord's day"), QStringLiteral("The first day.")},
                                                      {QStringLiteral("Lords"), QStringLiteral("Rulers.")},
                                                      {QStringLiteral("Zoar"), QString()},
                                                  }));
    }
    void cleanup()
    {
        // The hook may still hold a reference to a list local to the finished test, so it is
        // cleared before anything else can run it.
        ModalRunner::setHook({});
        m_env.reset();
    }

    void missingFileOffersTheAddOn_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("modal");
        QTest::newRow("yes") << int(vbYes) << QStringList{"frmAddBibles"};
        QTest::newRow("no") << int(vbNo) << QStringList{};
    }
    // The store stays closed whichever answer is given. Only yes brings up the add-on form, and
    // the hook records its class name.
    void missingFileOffersTheAddOn()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, modal);
        // init has just written the file, so the missing case has to be made here.
        QVERIFY(QFile::remove(m_file));
        QStringList shown;
        ModalRunner::setHook([&shown](QWidget* w) { shown << QString::fromLatin1(w->metaObject()->className()); });
        // The constructor asks its question while it runs, so the answer must be queued before the
        // store is created.
        m_env->messages().answer(answer);
        objEaston store;
        QVERIFY(!store.OpenStatus);
        QCOMPARE(m_env->messages().prompts(),
                 QStringList{"The Easton Bible Encyclopedia Free Plug-in is not installed. Would you like to automatically add it?"});
        QCOMPARE(m_env->messages().boxes().front().style, int(vbYesNo + vbQuestion));
        QCOMPARE(shown, modal);
    }

    void find_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("name");  // current afterwards
        QTest::newRow("case and blanks") << "  aAR " << true << "Aaron";
        // "A", "Aaron" and "Abaddon" all begin with "a"; the first row in the table wins.
        QTest::newRow("first in table order") << "a" << true << "A";
        QTest::newRow("apostrophe literal") << "lord's" << true << "Lord's day";
        QTest::newRow("miss: first row") << "Xerxes" << false << "A";
        // A pattern that cannot be parsed counts as a miss. It raises no error and shows no
        // message.
        QTest::newRow("unbalanced bracket") << "[a" << false << "A";
        // The star keeps its wildcard meaning, so a text can match in the middle of a name: "*oar"
        // reaches "Zoar".
        QTest::newRow("star") << "*oar" << true << "Zoar";
    }
    void find()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(QString, name);
        objEaston store;
        QVERIFY(store.OpenStatus);
        QVERIFY(store.Match().isNull());
        // Leaves the first row on purpose. From "Aaron", a search that only went forward would
        // answer "a" with "Aaron" and not "A", and a miss that left the row alone would not end on
        // "A".
        store.Movenext();
        QCOMPARE(store.Find(text), found);
        QCOMPARE(store.Match(), QVariant(found));
        QCOMPARE(store.name().toString(), name);
        QVERIFY(m_env->messages().boxes().empty());
    }

    void definitionString_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        const QString crlf = QStringLiteral("\r\n");
        QTest::newRow("none") << "Xerxes" << "Definition for Xerxes:" + crlf + "None Found";
        // Only "Aaron" begins with "aa". Each article gives its name, three blanks, its text and a
        // line end, while the heading repeats the word as typed.
        QTest::newRow("several, case ignored") << "aa"
                                               << "Definition for aa:" + crlf + "Aaron   The eldest son." + crlf;
        // Unlike Find, the look-up drops apostrophes from the word first. "Lord's" becomes
        // "Lords", which matches the row "Lords" but not "Lord's day".
        QTest::newRow("apostrophes removed") << "Lord's"
                                             << "Definition for Lords:" + crlf + "Lords   Rulers." + crlf;
        // "Zoar", its empty text adding nothing, is shorter than five characters.
        QTest::newRow("short listing counts as none") << "zo" << "Definition for zo:" + crlf + "None Found";
        QTest::newRow("unbalanced bracket") << "[" << "Definition for [:" + crlf + "None Found";
        // An empty word is the beginning of every name, so all six rows are listed in table order.
        QTest::newRow("everything") << ""
                                    << "Definition for :" + crlf + "A   Alpha." + crlf + "Aaron   The eldest son." + crlf +
                                           "Abaddon   Destruction." + crlf + "Lord's day   The first day." + crlf +
                                           "Lords   Rulers." + crlf + "Zoar   " + crlf;
    }
    void definitionString()
    {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        objEaston store;
        // Puts the store on a row in the middle, "Lord's day", before the look-up.
        QVERIFY(store.Find(QStringLiteral("Lord")));
        QCOMPARE(store.GetDefinitionString(word), expected);
        // The whole table again, first row current.
        store.Movefirst();
        QCOMPARE(store.name().toString(), QStringLiteral("A"));
        // Reaching "Zoar" shows that the look-up has not left the store limited to the rows it
        // listed.
        store.Movelast();
        QCOMPARE(store.name().toString(), QStringLiteral("Zoar"));
    }

    void damagedFileRaisesToTheCreator_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("damaged") << true;
        QTest::newRow("without its table") << false;
    }
    void damagedFileRaisesToTheCreator()
    {
        QFETCH(bool, damaged);
        // Both writers replace the good file at the same path. The file therefore exists, and the
        // constructor throws where a missing file would have led to the offer.
        QVERIFY(damaged ? WorksFixture::writeDamaged(m_file) : WorksFixture::writeWithoutTable(m_file));
        QVERIFY_THROWS_EXCEPTION(DbError, objEaston());
    }
};

// The class is declared in this source file, so moc's output has to be included after it for the
// Q_OBJECT code to be built.
QTEST_MAIN(tst_objEaston)
#include "tst_objEaston.moc"
