/*
 * Checks that GetFontsFolder returns the "fonts" folder under the data home and makes it when it
 * is absent. Each test has its own TestEnv, and two of them move the data home before the call.
 */
#include "core/FontsFolder.h"
#include "platform/services/AppPaths.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class tst_FontsFolder : public QObject {
    Q_OBJECT
private slots:
    void madeWhenAbsent()
    {
        TestEnv env;
        const QString expected = env.dataHome() + "/fonts";
        QVERIFY(!QDir(expected).exists());
        QCOMPARE(GetFontsFolder(), expected);
        QVERIFY(QDir(expected).exists());
        QCOMPARE(GetFontsFolder(), expected);  // and found when present
    }
    void noTrailingSeparator()
    {
        TestEnv env;
        // The slash at the end must neither be doubled in the result nor carried over to its end.
        AppPaths::setDataHome(env.root() + "/share/");
        const QString folder = GetFontsFolder();
        QCOMPARE(folder, env.root() + "/share/fonts");
        QVERIFY(!folder.endsWith('/'));
    }
    void emptyWhenItCantBeMade()
    {
        TestEnv env;
        QFile blocker(env.root() + "/file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // No folder can be made below a plain file, so the result is an empty string.
        AppPaths::setDataHome(blocker.fileName());  // a file where the folder should go
        QCOMPARE(GetFontsFolder(), QString());
    }
};

QTEST_MAIN(tst_FontsFolder)
#include "tst_FontsFolder.moc"
