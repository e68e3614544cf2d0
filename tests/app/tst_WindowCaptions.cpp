// Every window of the program at the default font: each label, button,
// check box and option button shows its whole caption, no two controls
// placed by hand cover each other, and the list and tree columns of fixed
// width are wide enough for their headers (and the organizer's verse column
// for its references).
#include "MainWindowFixture.h"
#include "StoriesFixture.h"
#include "WorksFixture.h"
#include "core/Globals.h"
#include "core/BibleVerses.h"
#include "core/frmAddBibles.h"
#include "core/frmEmail.h"
#include "core/frmNotify.h"
#include "core/objDatabase.h"
#include "platform/controls/CaptionFit.h"
#include "platform/controls/ListView.h"
#include "reader/WindowRegistry.h"
#include "reader/frmAbout.h"
#include "reader/frmMain.h"
#include "reader/frmMessage.h"
#include "reader/frmOpenNewBible.h"
#include "reference/ReferenceWindows.h"
#include "reference/frmDictionary.h"
#include "reference/frmMornEven.h"
#include "reference/frmTime.h"
#include "reference/frmWordsDictionary.h"
#include "stories/StoryWindows.h"
#include "study/StudyWindows.h"
#include "study/frmOrganize.h"
#include "study/frmOrganizeAdGroup.h"
#include "texts/TextsWindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// Describes a control for the failure messages: class, object name and at most 40 characters of
// caption. For a control that is neither a button nor a label the quotes stay empty. The three
// values go into one arg() call, which fills the places in a single pass, so a caption that itself
// holds "%1" is not taken for a place to fill.
QString nameOf(const QWidget* w)
{
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(40));
}

// Shown with its window: neither it nor a parent is hidden.
bool shownWith(const QWidget* w, const QWidget* window)
{
    // The walk stops before the window itself, so only the states of w and the parents between
    // count. The pages of a tab that are not current are hidden, so their controls are left out
    // until problemsOf turns to them.
    for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
        if (p->isHidden()) return false;
    }
    return true;
}

// A parent whose children are the window's own controls placed by hand.
bool placesByHand(const QWidget* parent)
{
    // A layout sets the geometry of the children itself, so nothing under such a parent was placed
    // by hand.
    if (parent->layout()) return false;
    // These classes arrange inner parts of their own, such as viewports, scroll bars and pages,
    // which may lie over each other. The ones given to inherits() are matched by class name, so a
    // renamed class would drop out of the list without a compile error.
    return !(qobject_cast<const QAbstractScrollArea*>(parent) || qobject_cast<const QComboBox*>(parent) ||
             qobject_cast<const QTabWidget*>(parent) || qobject_cast<const QSplitter*>(parent) ||
             qobject_cast<const QToolBar*>(parent) || qobject_cast<const QStatusBar*>(parent) ||
             qobject_cast<const QAbstractButton*>(parent) || qobject_cast<const QStackedWidget*>(parent) ||
             parent->inherits("QLineEdit") || parent->inherits("QAbstractSpinBox") || parent->inherits("QTabBar") ||
             parent->inherits("QSplitterHandle") || parent->inherits("SplitterPane") || parent->inherits("QMenu"));
}

QStringList problemsShown(QWidget* window)
{
    QStringList out;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // findChildren also returns dialogs and menus that belong to the window; being windows
        // themselves, they do not take part in its surface.
        if (w->isWindow() || !shownWith(w, window)) continue;
        if (CaptionFit::hasCaption(w) && !CaptionFit::fits(w))
            out << QStringLiteral("cut: %1 (%2 wide, needs %3)").arg(nameOf(w)).arg(w->width()).arg(CaptionFit::neededWidth(w));
        if (auto* tree = qobject_cast<QTreeView*>(w); tree && !tree->isHeaderHidden()) {
            QHeaderView* header = tree->header();
            // The header keeps the style's margin on both sides of the text. With a margin of 4, a
            // header text 60 pixels wide needs a column of 68.
            const int margin = 2 * tree->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < header->count(); ++c) {
                // A hidden section has size 0 and would otherwise be reported as cut.
                if (header->isSectionHidden(c)) continue;
                const QString text = tree->model()->headerData(c, Qt::Horizontal).toString();
                const int needed = header->fontMetrics().horizontalAdvance(text) + margin;
                if (!text.isEmpty() && header->sectionSize(c) < needed)
                    out << QStringLiteral("column cut: %1 \"%2\" (%3 wide, needs %4)").arg(tree->objectName(), text).arg(header->sectionSize(c)).arg(needed);
            }
        }
        if (!placesByHand(w)) continue;
        QList<QWidget*> placed;
        // Only direct children are taken, because their geometries are all in the coordinates of
        // the same parent and can be compared. Size grips, rubber bands and focus frames are meant
        // to lie over other controls.
        for (QObject* o : w->children()) {
            auto* child = qobject_cast<QWidget*>(o);
            if (child && !child->isWindow() && shownWith(child, window) && !child->inherits("QSizeGrip") &&
                !child->inherits("QRubberBand") && !child->inherits("QFocusFrame"))
                placed << child;
        }
        // Starting j after i compares each pair once and no control with itself. Controls that
        // only touch are accepted: one at x 0 and 50 wide ends at pixel 49, so a neighbour at x 50
        // does not intersect it, while one at x 49 does.
        for (int i = 0; i < placed.size(); ++i)
            for (int j = i + 1; j < placed.size(); ++j)
                if (placed[i]->geometry().intersects(placed[j]->geometry()))
                    out << QStringLiteral("overlap: %1 and %2").arg(nameOf(placed[i]), nameOf(placed[j]));
    }
    return out;
}

// What problemsShown finds on every page of every tab of the window.
QStringList problemsOf(QWidget* window)
{
    QStringList out = problemsShown(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        // Tab widgets are walked one after the other, and each gets its page back before the next
        // is turned.
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // Turning a page can leave layout requests waiting in the event queue. They are
            // delivered here for all objects, so that widths are measured after the page has been
            // laid out and not before.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // Controls outside the tabs are met again on each page, so a line already listed is
            // not added twice. The line holds the measured widths, so the same control cut at
            // another width counts as a new problem.
            for (const QString& problem : problemsShown(window))
                if (!out.contains(problem)) out << problem;
        }
        // The page the window opened on comes back, because captionsCanBeRead takes its first
        // picture without choosing a page.
        tabs->setCurrentIndex(shown);
    }
    return out;
}

// The first visible top-level widget of this class or one derived from it, or null. Windows that
// were closed but still exist are passed over by the visibility check.
QWidget* topLevel(const char* className)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible()) return w;
    return nullptr;
}
}  // namespace

class tst_WindowCaptions : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_fixture;
    // Handed out by m_fixture->start() in init() and cleared in cleanup() together with the
    // fixture, so no row sees the window of an earlier one.
    frmMain* m_main = nullptr;

    QString bibles() const { return m_fixture->biblesFolder(); }
    // False both when builtFile() gives no path and when the copy fails; install() is not called
    // with an empty path.
    bool installBuilt(const QString& fileName) const
    {
        const QString built = WorksFixture::builtFile(fileName);
        return !built.isEmpty() && WorksFixture::install(built, bibles());
    }

    // Takes three kinds of names: "main" for the window already up, "ID_..." for windows that the
    // registry opens by key, and the rest for windows made here. An unknown name gives null, which
    // the test reports with the name.
    QWidget* open(const QString& how)
    {
        if (how == QLatin1String("main")) return m_main;
        if (how.startsWith(QLatin1String("ID_"))) {
            // Modeless, so that the call returns while the window stays up to be measured; the
            // same key then finds it.
            WindowRegistry::open(how, WindowRegistry::Show::Modeless, m_main);
            return WindowRegistry::openWindow(how);
        }
        QWidget* w = nullptr;
        if (how == QLatin1String("add group")) {
            auto* organizer = qobject_cast<frmOrganize*>(open(QStringLiteral("ID_Bookmark/TopicOrganizer")));
            if (!organizer) return nullptr;
            // The organizer makes the group window in answer to its own button, so there is no
            // pointer to it here and it is looked up by class name.
            QTest::mouseClick(organizer->cmdAdd, Qt::LeftButton);
            return topLevel("frmOrganizeAdGroup");
        }
        if (how == QLatin1String("names")) w = new frmDictionary(m_main);
        if (how == QLatin1String("words")) w = new frmWordsDictionary(m_main);
        if (how == QLatin1String("time line")) w = new frmTime(m_main);
        if (how == QLatin1String("morning and evening")) w = new frmMornEven(m_main);
        if (how == QLatin1String("about")) w = new frmAbout(m_main);
        if (how == QLatin1String("bible chooser")) w = new frmOpenNewBible(m_main);
        if (how == QLatin1String("e-mail")) w = new frmEmail(m_main);
        if (how == QLatin1String("add-ons")) w = new frmAddBibles(m_main);
        if (how == QLatin1String("update notice")) w = new frmNotify(m_main);
        if (how == QLatin1String("quick-info")) w = new frmMessage(m_main);
        if (w) {
            // cleanup() only closes windows, so this is what frees the ones made here between
            // rows.
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
        }
        return w;
    }

private slots:
    void initTestCase()
    {
        // Runs once before all rows, because open() finds the "ID_..." windows through these
        // registrations.
        registerStudyWindows();
        registerTextsWindows();
        registerReferenceWindows();
        registerStoryWindows();
    }
    void init()
    {
        m_fixture = std::make_unique<MainWindowFixture>();
        QVERIFY(m_fixture->installFixtureBible());
        QVERIFY(m_fixture->installFixtureBible(QStringLiteral("web.mdb"), QStringLiteral("WEB - Fixture")));
        // The results are ignored on purpose: a file that has not been built must not fail the
        // rows that do without it. A row that needs it skips itself.
        for (const char* file : {"utils.mdb", "strongs.mdb", "easton.mdb", "comment.mdb", "morneven.mdb", "greek.mdb", "Apocrypha.mdb"})
            installBuilt(QString::fromLatin1(file));
        QVERIFY(StoriesFixture::writeStories(bibles()));
        m_fixture->markNoticesSeen();
        m_main = m_fixture->start();
        QVERIFY(m_main);
    }
    void cleanup()
    {
        // Closing does not disturb the loop, since it runs over a returned list and deletion on
        // close waits for the event loop. The main window is left to the fixture.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m_main && w->isVisible()) w->close();
        m_fixture.reset();
        m_main = nullptr;
    }

    void captionsCanBeRead_data()
    {
        // "how" is the name given to open(); a row with an empty "needs" is never skipped for a
        // lacking file.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("needs");  // a built data file, or empty
        QTest::newRow("main window") << "main" << "";
        QTest::newRow("find") << "ID_SearchVerses" << "";
        QTest::newRow("query") << "ID_Query" << "";
        QTest::newRow("notes manager") << "ID_Add/EditNotes" << "";
        QTest::newRow("notes search") << "ID_SearchNotes" << "";
        QTest::newRow("organizer") << "ID_Bookmark/TopicOrganizer" << "utils.mdb";
        QTest::newRow("add a group") << "add group" << "utils.mdb";
        QTest::newRow("compare") << "ID_Compare2Bibles" << "";
        QTest::newRow("Apocrypha") << "ID_TheApocrypha" << "Apocrypha.mdb";
        QTest::newRow("Greek") << "ID_GreekNewTestament" << "greek.mdb";
        QTest::newRow("Strong's") << "ID_Strong'sReference" << "strongs.mdb";
        QTest::newRow("Easton's") << "ID_Easton'sDictionary" << "easton.mdb";
        QTest::newRow("commentary") << "ID_MathewHenry'sCommentary" << "comment.mdb";
        QTest::newRow("names") << "names" << "utils.mdb";
        QTest::newRow("words") << "words" << "utils.mdb";
        QTest::newRow("time line") << "time line" << "utils.mdb";
        QTest::newRow("Morning and Evening") << "morning and evening" << "morneven.mdb";
        QTest::newRow("story browser") << "ID_stories" << "";
        QTest::newRow("About") << "about" << "";
        QTest::newRow("Bible chooser") << "bible chooser" << "";
        QTest::newRow("e-mail") << "e-mail" << "";
        QTest::newRow("add-ons") << "add-ons" << "";
        QTest::newRow("update notice") << "update notice" << "";
        QTest::newRow("quick-info") << "quick-info" << "";
    }
    void captionsCanBeRead()
    {
        QFETCH(QString, how);
        QFETCH(QString, needs);
        // Looks where init() installs the built files. QSKIP leaves the function, so the window is
        // not opened without its data.
        if (!needs.isEmpty() && !QFile::exists(bibles() + QLatin1Char('/') + needs))
            QSKIP(qPrintable(needs + QStringLiteral(" has not been built")));
        // Loaded before open(), so that the chapter is there when the organizer starts. Chapter 22
        // gives references with a two-digit chapter, and from the tenth verse on also a two-digit
        // verse.
        if (how == QLatin1String("ID_Bookmark/TopicOrganizer"))  // the verse list shows the reader's chapter
            gBibleVerses->GetVerse(1, *gDatabase, 66, 22, 0, gVersesPerPage);
        QWidget* window = open(how);
        QVERIFY2(window, qPrintable(how));
        QVERIFY(window->isVisible());
        QStringList problems = problemsOf(window);
        // The cast gives null for windows of other classes, so these checks are for the organizer
        // alone.
        if (auto* organizer = qobject_cast<frmOrganize*>(window)) {
            // The verse column shows the longest references of the chapter whole.
            ListView* list = organizer->lstOrganize;
            // The key is the verse ID followed by "x", so ID 1001 gives "1001x". The first row
            // must be the verse the database stands on.
            QCOMPARE(ListView::itemKey(list->itemAt(0)), QString::number(gDatabase->ID().toLongLong()) + "x");
            // Keeps the loop below from passing on an empty list or on one-digit verses alone.
            QVERIFY(list->itemCount() >= 10);
            for (int i = 0; i < list->itemCount(); ++i) {
                const QString reference = list->itemAt(i)->text(0);
                // A reference 70 pixels wide needs a column of 74.
                const int needed = list->fontMetrics().horizontalAdvance(reference) + 4;
                if (list->columnWidth(0) < needed)
                    problems << QStringLiteral("verse cut: \"%1\" (%2 wide, needs %3)").arg(reference).arg(list->columnWidth(0)).arg(needed);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
        // Pictures to look at: SCRIVELA_CAPTION_SHOTS=1 saves each window
        // (each page of its tabs) to /tmp.
        if (qEnvironmentVariableIsSet("SCRIVELA_CAPTION_SHOTS")) {
            // Reached only when the checks above have passed, since a failing QVERIFY2 returns.
            // The row "time line" gives "/tmp/caption-time_line.png", and its further pages, if it
            // had tabs, "-tab1" and so on.
            const QString name = QStringLiteral("/tmp/caption-%1").arg(QString(QTest::currentDataTag()).replace(u' ', u'_'));
            window->grab().save(name + QStringLiteral(".png"));
            for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
                for (int i = 1; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                    window->grab().save(name + QStringLiteral("-tab%1.png").arg(i));
                }
        }
    }
};

// The windows need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_WindowCaptions)
#include "tst_WindowCaptions.moc"
