// The main window's tools opening the program's windows, every window
// registered as the executable registers it: a window whose file can't be
// read says why once and opens nothing; with no Bible open, the windows that
// work on the main window's Bible say so instead of opening.
#include "MainWindowFixture.h"
#include "WholeBibleFixture.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/objDatabase.h"
#include "platform/controls/ActiveToolBar.h"
#include "platform/controls/Tool.h"
#include "platform/services/SettingsStore.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "reference/ReferenceWindows.h"
#include "stories/StoryWindows.h"
#include "study/StudyWindows.h"
#include "texts/TextsWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
const QString kHomePageOffer = QStringLiteral("Would you like to visit our homepage ");

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file replaced by bytes that are no database, the way a copy goes wrong:
// a new file renamed over the old one, so that a connection the program
// already holds keeps reading the old file.
bool damage(const QString& path)
{
    const QString temporary = path + QStringLiteral(".new");
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    quint32 seed = 12345;
    for (char& c : bytes) c = char((seed = seed * 1103515245u + 12345u) >> 24);
    return writeFile(temporary, bytes) && (!QFile::exists(path) || QFile::remove(path)) && QFile::rename(temporary, path);
}

// The program's own windows that are open and shown, the main window aside.
QStringList shownWindows(const QWidget* main)
{
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible()) out << w->objectName();
    return out;
}

int position() { return gDatabase->ID().toInt(); }
}  // namespace

class tst_OpenWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fx;

    frmMain* startReader()
    {
        if (!fx->installFixtureBible()) return nullptr;
        fx->markNoticesSeen();
        return fx->start();
    }
    // The user's click on the tool.
    static void click(frmMain* m, const QString& tool) { m->toolbar->Tools(tool)->action()->trigger(); }

    // After a refused window the reader still reads and moves.
    void mainWindowStaysUsable(frmMain* m)
    {
        fx->env().messages().clear();
        const int before = position();
        click(m, QStringLiteral("ID_NextChapter"));
        QVERIFY(position() != before);
        QVERIFY(fx->env().messages().boxes().empty());
        QVERIFY(m->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

private slots:
    void initTestCase()
    {
        registerStudyWindows();
        registerTextsWindows();
        registerReferenceWindows();
        registerStoryWindows();
    }
    void init()
    {
        fx = std::make_unique<MainWindowFixture>();
        QVERIFY(QDir().mkpath(fx->biblesFolder()));
        // The Greek font counts as installed: its notice is no part of these tests.
        SaveSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("installed"));
    }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != fx->main()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fx.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aWindowWhoseFileCantBeReadSaysWhyOnce_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("file");
        // The windows on the main window's Bible: the file is damaged while
        // the main window has it open.
        QTest::newRow("notes manager") << "ID_Add/EditNotes" << "kjv.mdb";
        QTest::newRow("query") << "ID_Query" << "kjv.mdb";
        QTest::newRow("find") << "ID_SearchVerses" << "kjv.mdb";
        QTest::newRow("organizer, its Bible") << "ID_Bookmark/TopicOrganizer" << "kjv.mdb";
        QTest::newRow("organizer, utils.mdb") << "ID_Bookmark/TopicOrganizer" << "utils.mdb";
        QTest::newRow("comparison") << "ID_Compare2Bibles" << "kjv.mdb";
        // The windows on files of their own.
        QTest::newRow("Strong's") << "ID_Strong'sReference" << "strongs.mdb";
        QTest::newRow("Easton's") << "ID_Easton'sDictionary" << "easton.mdb";
        QTest::newRow("commentary") << "ID_MathewHenry'sCommentary" << "comment.mdb";
        QTest::newRow("names") << "ID_Dictionary" << "utils.mdb";
        QTest::newRow("words") << "ID_WordsDictionary" << "utils.mdb";
        QTest::newRow("time line") << "ID_Time" << "utils.mdb";
        QTest::newRow("readings") << "ID_Morneven" << "morneven.mdb";
        QTest::newRow("Greek") << "ID_GreekNewTestament" << "greek.mdb";
        QTest::newRow("Apocrypha") << "ID_TheApocrypha" << "Apocrypha.mdb";
        QTest::newRow("stories") << "ID_stories" << "stories.mdb";
    }
    void aWindowWhoseFileCantBeReadSaysWhyOnce()
    {
        QFETCH(QString, tool);
        QFETCH(QString, file);
        frmMain* m = startReader();
        QVERIFY(m);
        QVERIFY(damage(fx->biblesFolder() + QLatin1Char('/') + file));
        fx->env().messages().clear();
        fx->env().messages().answer(vbOK);
        fx->env().messages().answer(vbNo);  // no visit to the home page where it is offered
        click(m, tool);
        QApplication::processEvents();

        QStringList prompts = fx->env().messages().prompts();
        prompts.removeIf([](const QString& p) { return p.startsWith(kHomePageOffer); });
        QVERIFY2(prompts.size() == 1, qPrintable(prompts.join(QStringLiteral(" | "))));
        QVERIFY2(prompts[0].contains(file, Qt::CaseInsensitive), qPrintable(prompts[0]));
        QVERIFY(!WindowRegistry::openWindow(tool));
        QCOMPARE(shownWindows(m), QStringList());
        mainWindowStaysUsable(m);
    }

    // The notes manager's own sentence: the tool that could not be opened.
    void theDispatcherNamesTheToolAndTheFile()
    {
        frmMain* m = startReader();
        QVERIFY(m);
        QVERIFY(damage(fx->biblesFolder() + QStringLiteral("/kjv.mdb")));
        fx->env().messages().clear();
        click(m, QStringLiteral("ID_Add/EditNotes"));
        const QStringList prompts = fx->env().messages().prompts();
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts[0].startsWith(QStringLiteral("\"Add/Edit Notes\" can't be opened.\n\n")), qPrintable(prompts[0]));
        QVERIFY(prompts[0].contains(QStringLiteral("kjv.mdb")));
        QCOMPARE(fx->env().messages().boxes()[0].icon(), int(vbExclamation));
    }

    void withoutABibleTheBibleWindowsSaySo_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("zero bytes") << QByteArray();
        QTest::newRow("random bytes") << QByteArray(6 * 1024 * 1024, 'q');
    }
    void withoutABibleTheBibleWindowsSaySo()
    {
        QFETCH(QByteArray, damage);
        QVERIFY(writeFile(fx->biblesFolder() + QStringLiteral("/kjv.mdb"), damage));
        fx->markNoticesSeen();
        fx->env().messages().answer(vbCancel);  // neither the chooser nor the add-ons
        frmMain* m = fx->start();
        QVERIFY(m);
        QCOMPARE(fx->env().messages().prompts().size(), 1);
        QVERIFY(fx->env().messages().prompts()[0].contains(QStringLiteral("kjv.mdb")));
        QVERIFY(gDatabase->Path().isEmpty());
        for (const char* id : {"ID_Add/EditNotes", "ID_Bookmark/TopicOrganizer", "ID_Query", "ID_Compare2Bibles",
                               "ID_SearchVerses", "ID_SearchNotes"}) {
            fx->env().messages().clear();
            click(m, QLatin1String(id));
            QApplication::processEvents();
            QCOMPARE(fx->env().messages().prompts(), QStringList{NoBibleOpenText()});
            QVERIFY2(!WindowRegistry::openWindow(QLatin1String(id)), id);
            QCOMPARE(shownWindows(m), QStringList());
            QVERIFY(fx->modalWindows.isEmpty());
        }
        QVERIFY(m->isVisible());
    }
};

QTEST_MAIN(tst_OpenWindows)
#include "tst_OpenWindows.moc"
