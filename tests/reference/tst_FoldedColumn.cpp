// The folded copy of a column against the engine's own like: for patterns
// with wildcards, the row the copy finds after (or before) each ID is the
// one the like query over the table gives.
#include "reference/FoldedColumn.h"

#include "WorksFixture.h"
#include "platform/database/DbEngine.h"
#include "platform/database/DbError.h"
#include "platform/database/JetLike.h"
#include "reference/SearchPattern.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {
// Commentary-like texts: capitals, apostrophes, verse numbers, brackets,
// accents and Greek, a sign that folds into ASCII, an empty text and (row 9)
// a missing one.
const QList<WorksFixture::Chapter> kChapters = {
    {1, 1, QStringLiteral("In the beginning God created the heaven and the earth. Let there be light.")},
    {1, 2, QStringLiteral("LIGHT of Eden's garden; the river parted into four heads (v. 10).")},
    {1, 3, QStringLiteral("The serpent [sic] was more subtil than any beast of the field.")},
    {2, 1, QStringLiteral("Moses saw the light; compare Ps 23:1 and Ps. 119:105.")},
    {2, 2, QStringLiteral("Élie and the été of the soul: ÉTÉ, été.")},
    {3, 1, QStringLiteral("Ἐν ἀρχῇ ἦν ὁ ΛΌΓΟΣ, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν.")},
    {3, 2, QStringLiteral("5 \u212Aelvin; \u017Fin and sin; STRA\u1E9E.")},
    {4, 1, QStringLiteral("")},
    {4, 2, QStringLiteral("placeholder for a missing text")},
    {5, 1, QStringLiteral("Grace, mercy, and peace: 100% of it, #1 in the list, a*b and why?")},
    {5, 2, QStringLiteral("the Lord's day; the LORD'S day; lords and Lords")},
};
constexpr qint64 kMissingId = 9;

// The patterns as objCommentary::Find makes them ("*text*").
const QStringList kPatterns = {
    QStringLiteral("*li?ht*"),      QStringLiteral("*l*t*"),          QStringLiteral("*#*"),
    QStringLiteral("*##:#*"),       QStringLiteral("*[0-9]#:###*"),   QStringLiteral("*[!a-z ]*"),
    QStringLiteral("*[sic]*"),      QStringLiteral("*[[]sic]*"),      QStringLiteral("*é?*"),
    QStringLiteral("*É?É*"),        QStringLiteral("*λ?γος*"),        QStringLiteral("*?*"),
    QStringLiteral("*"),            QStringLiteral("***"),            QStringLiteral("*'s*"),
    QStringLiteral("*lord's*"),     QStringLiteral("*#x*"),           QStringLiteral("*god*earth*"),
    QStringLiteral("*earth*god*"),  QStringLiteral("*[a-c]?[!e]*"),   QStringLiteral("*qqzz?xxnowhere*"),
    QStringLiteral("*[É]t?*"),      QStringLiteral("*kel?in*"),       QStringLiteral("*s?n*"),
    QStringLiteral("*ß.*"),         QStringLiteral("*[*]*"),          QStringLiteral("*why[?]*"),
    QStringLiteral("*100%*"),       QStringLiteral("*[#]1*"),         QStringLiteral("*a[]b*"),
    QStringLiteral("*[!a-c]x*"),    QStringLiteral("*?e?ven*"),       QStringLiteral("*the*the*the*"),
    QStringLiteral("*t?e *"),       QStringLiteral("*.*"),            QStringLiteral("*#)*"),
};
}  // namespace

class tst_FoldedColumn : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<Workspace> m_ws;
    std::shared_ptr<Database> m_db;
    QList<qint64> m_ids;

    // What the engine's like over the table gives: the first ID after
    // `from`, or the last one before it; -1 for none.
    qint64 engineNearest(const QString& pattern, qint64 from, bool forward)
    {
        const auto rs = m_db->OpenRecordset(QStringLiteral("select ID from tblComment where ID ") +
                                            (forward ? QStringLiteral("> ") : QStringLiteral("< ")) + QString::number(from) +
                                            QStringLiteral(" and Comment like ") + SearchPattern::quoted(pattern));
        if (rs->Eof()) return -1;
        if (!forward) rs->MoveLast();
        return rs->Field(0).toLongLong();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("comment.mdb"));
        QVERIFY(WorksFixture::writeComment(m_file, kChapters));
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_file).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const QByteArray sql = "update tblComment set Comment = NULL where ID = " + QByteArray::number(kMissingId);
        QCOMPARE(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        m_ws = std::make_unique<Workspace>();
        m_db = m_ws->OpenDatabase(m_file, false, true);
        for (qint64 id = 0; id <= kChapters.size() + 1; ++id) m_ids << id;
    }
    void cleanupTestCase()
    {
        m_db.reset();
        m_ws.reset();
    }

    // The fixture is what the test believes it is: a missing text, an empty
    // one, and every pattern valid.
    void fixtureHoldsWhatItShould()
    {
        QCOMPARE(engineNearest(QStringLiteral("*"), kMissingId - 1, true), kMissingId + 1);
        QCOMPARE(engineNearest(QStringLiteral(""), 0, true), qint64(8));
        for (const QString& pattern : kPatterns) QVERIFY2(JetLike(pattern).isValid(), qPrintable(pattern));
    }

    void agreesWithTheEnginesLike_data()
    {
        QTest::addColumn<QString>("pattern");
        for (const QString& pattern : kPatterns) QTest::newRow(qPrintable(pattern)) << pattern;
    }
    void agreesWithTheEnginesLike()
    {
        QFETCH(QString, pattern);
        FoldedColumn column(QStringLiteral("tblComment"), QStringLiteral("Comment"));
        const JetLike like(pattern);
        // From every ID (and from before the first and after the last), so
        // that each row the engine finds is found from its neighbours.
        for (bool forward : {true, false})
            for (qint64 from : m_ids)
                QCOMPARE(column.nearestMatching(*m_db, like, from, forward), engineNearest(pattern, from, forward));
    }

    // Some patterns find rows and some find none: the comparison above
    // stands on both kinds.
    void patternsFindRowsAndNone_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QList<qint64>>("rows");
        QTest::newRow("one character") << "*li?ht*" << QList<qint64>{1, 2, 4};
        QTest::newRow("verse numbers") << "*##:#*" << QList<qint64>{4};
        QTest::newRow("accented, folded") << "*É?É*" << QList<qint64>{5};
        QTest::newRow("greek, folded") << "*λ?γος*" << QList<qint64>{6};
        QTest::newRow("kelvin sign") << "*kel?in*" << QList<qint64>{7};
        QTest::newRow("capital sharp s") << "*ß.*" << QList<qint64>{7};
        QTest::newRow("literal brackets") << "*[[]sic]*" << QList<qint64>{3};
        QTest::newRow("star: all but the missing text") << "*" << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
        QTest::newRow("nowhere") << "*qqzz?xxnowhere*" << QList<qint64>{};
    }
    void patternsFindRowsAndNone()
    {
        QFETCH(QString, pattern);
        QFETCH(QList<qint64>, rows);
        FoldedColumn column(QStringLiteral("tblComment"), QStringLiteral("Comment"));
        const JetLike like(pattern);
        QList<qint64> walked;
        // Each walk takes at most one step a row (a walk that stays put fails).
        for (qint64 id = column.nearestMatching(*m_db, like, 0, true); id >= 0 && walked.size() <= kChapters.size();
             id = column.nearestMatching(*m_db, like, id, true))
            walked << id;
        QCOMPARE(walked, rows);
        QList<qint64> back;
        for (qint64 id = column.nearestMatching(*m_db, like, kChapters.size() + 1, false);
             id >= 0 && back.size() <= kChapters.size(); id = column.nearestMatching(*m_db, like, id, false))
            back.prepend(id);
        QCOMPARE(back, rows);
    }

    // A pattern the engine refuses matches nothing in the copy (the window
    // refuses it before searching).
    void refusedPatternMatchesNothing()
    {
        const QString pattern = QStringLiteral("*[sic*");
        QVERIFY_THROWS_EXCEPTION(DbError, engineNearest(pattern, 0, true));
        FoldedColumn column(QStringLiteral("tblComment"), QStringLiteral("Comment"));
        QCOMPARE(column.nearestMatching(*m_db, JetLike(pattern), 0, true), qint64(-1));
    }
};

QTEST_MAIN(tst_FoldedColumn)
#include "tst_FoldedColumn.moc"
