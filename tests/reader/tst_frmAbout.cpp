// The About box and the splash window.
#include "core/WebLinks.h"
#include "platform/services/BuildInfo.h"
#include "platform/services/Twips.h"
#include "reader/Credits.h"
#include "reader/frmAbout.h"
#include "reader/frmSplash.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Tests of the About box make a TestEnv first; it records messages and shell calls, so links and
// programs can be checked by what was asked for.
class tst_frmAbout : public QObject {
    Q_OBJECT

    QByteArray m_path;

private slots:
    // The search path as it was before any test, kept for cleanup().
    void initTestCase() { m_path = qgetenv("PATH"); }
    // systemInformation() replaces PATH for the whole process. Qt Test calls cleanup() after a
    // failed test too, so the next one does not inherit the change.
    void cleanup() { qputenv("PATH", m_path); }

    void loadSetsTheTexts()
    {
        TestEnv env;
        frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.lblTitle->text(), QStringLiteral("Scrivela"));
        QCOMPARE(about.lblTitle->font().pointSizeF(), 18.0);
        // The version is put together from the three BuildInfo numbers here as well, so a new
        // version needs no change in the test.
        QCOMPARE(about.lblVersion->text(), QStringLiteral("Ver: %1.%2.%3")
                                               .arg(BuildInfo::versionMajor())
                                               .arg(BuildInfo::versionMinor())
                                               .arg(BuildInfo::versionRevision()));
        QCOMPARE(about.Label1->text(), QStringLiteral("The Bible research package for anyone interested in the Bible."));
        QCOMPARE(about.LblCD->text(), QStringLiteral("Get the CD. Call ") + BuildInfo::orderPhone() +
                                          QStringLiteral(" or online at ") + makerAddress());
        QCOMPARE(about.lblMe->text(), BuildInfo::postalAddress());
        QCOMPARE(about.lblHomePage->text(), makerAddress());
        QVERIFY(about.lblHomePage->font().underline());
        QCOMPARE(about.lblSources->text(), Credits::text());
        QVERIFY(Credits::text().contains(QStringLiteral("King James Version")));
        QVERIFY(about.cmdOK->isDefault());
        QCOMPARE(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
        QVERIFY(!about.picIcon->pixmap().isNull());
        // Controls are found by their names.
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblHomePage")), about.lblHomePage);
    }

    void linksOpenTheirPages()
    {
        TestEnv env;
        frmAbout about;
        about.show();
        QTest::mouseClick(about.lblHomePage, Qt::LeftButton);
        QTest::mouseClick(about.LblCD, Qt::LeftButton);
        // Checked before the entries are read, as a missing call would make the index run past the
        // end.
        QCOMPARE(int(env.shellCalls().size()), 2);
        QCOMPARE(env.shellCalls()[0].second, makerAddress());
        // The CD label leads to a page of its own, not to the home page, so the two clicks must
        // give different addresses in the order made.
        QCOMPARE(env.shellCalls()[1].second, makerAddress(QStringLiteral("/scrivela/forms/notified.html")));
        // Each web page comes after the connection notice.
        QCOMPARE(env.messages().prompts(), QStringList(2, QStringLiteral("Make sure you're connected to the Internet.")));
    }

    void homePageTurnsBoldUnderTheMouse()
    {
        TestEnv env;
        frmAbout about;
        about.show();
        // Checked before the mouse moves, or a label that is bold from the start would pass the
        // test.
        QVERIFY(!about.lblHomePage->font().bold());
        QTest::mouseMove(about.lblHomePage, QPoint(2, 2));
        QMouseEvent over(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // The event is also sent straight to the label and is handled before the call returns, so
        // the result does not hang on how the platform moves the pointer.
        QApplication::sendEvent(about.lblHomePage, &over);
        QVERIFY(about.lblHomePage->font().bold());
        QMouseEvent away(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // This move goes to the box itself and not to the label: it is the form that has to take
        // the bold away again.
        QApplication::sendEvent(&about, &away);
        QVERIFY(!about.lblHomePage->font().bold());
    }

    void okCloses()
    {
        TestEnv env;
        frmAbout about;
        about.show();
        QTest::mouseClick(about.cmdOK, Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }

    void systemInformation_data()
    {
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QString>("started");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("hardinfo") << QStringList{"hardinfo"} << "hardinfo";
        // The files are created in the opposite order, so kinfocenter can win only through the
        // order in which the box looks for programs.
        QTest::newRow("first in order") << QStringList{"gnome-system-monitor", "kinfocenter"} << "kinfocenter";
        // The exclamation mark is the test's own sign for a file made without the right to
        // execute; it is cut off before the file is created.
        QTest::newRow("not executable") << QStringList{"!hardinfo"} << QString();
    }
    void systemInformation()
    {
        QFETCH(QStringList, programs);
        QFETCH(QString, started);
        TestEnv env;
        const QString bin = env.root() + QStringLiteral("/bin");
        QDir().mkpath(bin);
        for (QString p : programs) {
            const bool executable = !p.startsWith(QLatin1Char('!'));
            if (!executable) p = p.mid(1);
            QFile f(bin + QLatin1Char('/') + p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
            f.close();
            // This right is the one difference between a program that should be found and a file
            // that should be passed over.
            if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
        // PATH holds just this folder, so programs installed on the testing machine cannot be
        // found. It must be set before the click that starts the search.
        qputenv("PATH", bin.toLocal8Bit());
        frmAbout about;
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
        if (started.isEmpty()) {
            // With nothing found there is one message and no call; in the other branch it is the
            // reverse, so both lists are checked in either case.
            QVERIFY(env.shellCalls().empty());
            QCOMPARE(env.messages().prompts(), QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
            QCOMPARE(env.messages().boxes()[0].style, int(vbOKOnly));
        } else {
            QCOMPARE(int(env.shellCalls().size()), 1);
            QCOMPARE(env.shellCalls()[0].first, QStringLiteral("program"));
            // The full path is expected, not the bare name, which shows that the program was found
            // in the test's own folder.
            QCOMPARE(env.shellCalls()[0].second, bin + QLatin1Char('/') + started);
            QVERIFY(env.messages().boxes().empty());
        }
    }

    void aWindowOfItsOwnKind()
    {
        TestEnv env;
        // A real owner, off the screen's corner and of known size, gives the box something to be
        // centred on.
        QWidget owner;
        owner.setGeometry(100, 100, 800, 600);
        owner.show();
        frmAbout about(&owner);
        QCOMPARE(about.lblVersion->font().pointSizeF(), 18.0);
        QVERIFY(about.lblVersion->text().startsWith(QStringLiteral("Ver: ")));
        // Two full stops part the three numbers of the version.
        QCOMPARE(about.lblVersion->text().count(QLatin1Char('.')), 2);
        QCOMPARE(about.cmdOK->text(), QStringLiteral("OK"));
        // A tool window without minimise and maximise buttons, kept out of the task bar.
        QCOMPARE(about.windowType(), Qt::Tool);
        QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
        about.show();
        // Compared after show() and with the frames, so the title bars count in both windows.
        QCOMPARE(about.frameGeometry().center(), owner.frameGeometry().center());
        // Fixed in size.
        QCOMPARE(about.minimumSize(), about.maximumSize());
        // OK is the cancel button too: Escape closes the box.
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!about.isVisible());
        QVERIFY(env.messages().boxes().empty());
        QVERIFY(env.shellCalls().empty());
    }

    void splashIsCentredOnTheScreen()
    {
        frmSplash splash;
        // Without a primary screen there is nothing to compare with, and the check is left out.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            QCOMPARE(splash.geometry().center(), screen->geometry().center());
        QVERIFY(splash.windowTitle().isEmpty());
        QCOMPARE(splash.findChildren<QLabel*>().size(), 1);  // one picture box
    }

    void splashWindow()
    {
        frmSplash splash;
        // The size is given in twips, 1440 to the inch. At 96 pixels to the inch a pixel is 15
        // twips, which would make 391 by 114.
        QCOMPARE(splash.size(), QSize(Twips::toPixels(5865), Twips::toPixels(1710)));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.windowType(), Qt::SplashScreen);
        QVERIFY(!splash.pic->pixmap().isNull());
        // The picture fills the window exactly, with no border and nothing cut off.
        QCOMPARE(splash.pic->pixmap().size(), splash.size());
        // The picture is drawn, not blank.
        const QImage img = splash.pic->pixmap().toImage();
        QVERIFY(img.pixelColor(5, 5).alpha() > 0);
        // A point near the corner must differ from the middle, so a picture filled with one colour
        // fails.
        QVERIFY(img.pixelColor(5, 5) != img.pixelColor(img.width() / 2, img.height() / 2));
    }
};

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
