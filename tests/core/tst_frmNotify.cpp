/*
 * Checks the dialog that offers notification by e-mail: its controls, the setting behind its check
 * box and the mail opened by its first button. The setting lives in section "notified" under
 * NotifiedVersionKey(), a key made from the major and minor version. Ticking or unticking the box
 * writes it at once, while the buttons close the window and decide only whether a mail is opened.
 * The tests therefore look at the settings store and at the recorded shell calls separately.
 */
#include "core/frmNotify.h"
#include "platform/services/BuildInfo.h"
#include "platform/services/SettingsStore.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

class tst_frmNotify : public QObject {
    Q_OBJECT
private slots:
    void versionKey()
    {
        // Major and minor number, each after the blank of its sign: " 7  0" for 7.0.
        QCOMPARE(NotifiedVersionKey(), QString(" %1  %2").arg(BuildInfo::versionMajor()).arg(BuildInfo::versionMinor()));
        QVERIFY(!NotifiedVersionKey().contains(QString::number(BuildInfo::versionRevision()) + "."));
    }

    void controls()
    {
        TestEnv env;
        frmNotify f;
        QCOMPARE(f.windowTitle(), QString("Get Notified?"));
        // The index is part of the object name: cmdNotifiy_0 is element 0 of the array, the button
        // that accepts.
        QCOMPARE(f.findChild<QPushButton*>("cmdNotifiy_0"), f.cmdNotifiy[0]);
        QCOMPARE(f.cmdNotifiy[0]->text(), QString("Yes Please Do!"));
        QCOMPARE(f.cmdNotifiy[1]->text(), QString("No, Thank You"));
        QVERIFY(f.cmdNotifiy[0]->isDefault());
        QCOMPARE(f.findChild<QCheckBox*>("chkNotify"), f.chkNotify);
        QCOMPARE(f.chkNotify->text(), QString("Don't show this again"));
        QVERIFY(f.chkNotify->isChecked());  // ticked when the window opens
    }

    // The main window writes "yes" before it shows the notice; the clicks on
    // "Don't show this again" decide what is stored then.
    void dontShowAgain_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("stored");
        // Zero clicks leave the "yes" that was stored beforehand. With either button the stored
        // value depends on the clicks alone, as the four combinations show.
        QTest::newRow("left ticked, yes") << 0 << 0 << "yes";
        QTest::newRow("left ticked, no") << 0 << 1 << "yes";
        QTest::newRow("unticked, no") << 1 << 1 << "no";
        QTest::newRow("unticked, yes") << 1 << 0 << "no";
        QTest::newRow("unticked and ticked again") << 2 << 1 << "yes";
        QTest::newRow("unticked twice") << 3 << 1 << "no";
    }
    void dontShowAgain()
    {
        QFETCH(int, clicks);
        QFETCH(int, button);
        QFETCH(QString, stored);
        TestEnv env;
        // Stands in for the main window's write. Without it the rows with no click would find no
        // value at all.
        SaveSetting("notified", NotifiedVersionKey(), "yes");
        frmNotify f;
        f.show();
        for (int i = 0; i < clicks; ++i) f.chkNotify->click();
        // The box starts ticked, so an even number of clicks ends ticked. Three clicks go
        // unticked, ticked, unticked and leave "no".
        QCOMPARE(f.chkNotify->isChecked(), clicks % 2 == 0);
        f.cmdNotifiy[button]->click();
        QVERIFY(!f.isVisible());
        QCOMPARE(GetSetting("notified", NotifiedVersionKey()), stored);
    }

    void untickWritesNoForThisVersionOnly()
    {
        TestEnv env;
        frmNotify f;
        // No button is pressed here and the window is not even shown: the click on the box alone
        // stores the value.
        f.chkNotify->click();
        QCOMPARE(GetSetting("notified", NotifiedVersionKey()), QString("no"));
        // The key of another version, 0.1, must stay without a value.
        QCOMPARE(GetSetting("notified", " 0  1", "absent"), QString("absent"));
    }

    void yesRequestsUpdateMail()
    {
        TestEnv env;
        frmNotify f;
        f.show();
        QTest::mouseClick(f.cmdNotifiy[0], Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QVERIFY(env.messages().boxes().empty());  // e-mail: no connection notice
        QCOMPARE(env.shellCalls().size(), size_t(1));
        // Strict parsing makes unescaped blanks or brackets in the subject show up as an invalid
        // address.
        const QUrl url(env.shellCalls()[0].second, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.scheme(), QString("mailto"));
        QCOMPARE(url.path(), BuildInfo::updateEmail());
        // Unlike the settings key, the subject also carries the revision number.
        QCOMPARE(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded),
                 QString("Just send this email [Scrivela %1.%2.%3]")
                     .arg(BuildInfo::versionMajor())
                     .arg(BuildInfo::versionMinor())
                     .arg(BuildInfo::versionRevision()));
    }

    void noOpensNothing()
    {
        TestEnv env;
        frmNotify f;
        f.show();
        QTest::mouseClick(f.cmdNotifiy[1], Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QVERIFY(env.shellCalls().empty());
        // With the box left alone, declining writes nothing, so the fallback "absent" comes back.
        QCOMPARE(GetSetting("notified", NotifiedVersionKey(), "absent"), QString("absent"));
    }
};

QTEST_MAIN(tst_frmNotify)
#include "tst_frmNotify.moc"
