/*
 * Exercises saving, reading and deleting settings, with one file per application name. Each test
 * sets up a TestEnv before it uses the store, which puts the files in that environment's settings
 * folder. Calling reload() between saving and reading makes a test check what was written to disk;
 * without it, a read may be answered from memory.
 */
#include "platform/SettingsStore.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QtTest>

class tst_SettingsStore : public QObject {
    Q_OBJECT
private slots:
    void defaultWhenAbsent()
    {
        TestEnv env;
        QCOMPARE(SettingsStore::GetSetting("app", "options", "shownotes", "2"), QString("2"));
        // Leaving out the default gives an empty string for a missing key.
        QCOMPARE(SettingsStore::GetSetting("app", "options", "shownotes"), QString());
    }
    void sectionAndKeyIgnoreCase()
    {
        TestEnv env;
        SettingsStore::SaveSetting("app", "Options", "ShowNotes", "3");
        QCOMPARE(SettingsStore::GetSetting("app", "options", "shownotes", "2"), QString("3"));
        QCOMPARE(SettingsStore::GetSetting("APP", "OPTIONS", "SHOWNOTES", "2"), QString("3"));
        // Writing the key in another case replaces the value, not adds a key.
        SettingsStore::SaveSetting("app", "OPTIONS", "shownotes", "1");
        // After this the value must come from the file, so the overwrite is checked on disk as
        // well.
        SettingsStore::reload();
        QCOMPARE(SettingsStore::GetSetting("app", "options", "ShowNotes"), QString("1"));
    }
    void valuesSurviveReloadVerbatim()
    {
        TestEnv env;
        // Each value becomes k0 to k7 by its index. The empty string at k0 must come back as
        // empty, not as the caller's default.
        const QStringList values = {"", " ", "a=b", "line1\nline2", "back\\slash", "[x]", "ünïcødé", "  lead"};
        for (int i = 0; i < values.size(); ++i)
            SettingsStore::SaveSetting("app", "s", QString("k%1").arg(i), values[i]);
        // Brackets in a section name and an equals sign in a key must not be taken for file
        // syntax.
        SettingsStore::SaveSetting("app", "odd=[section]", "key=1", "v");
        SettingsStore::reload();
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(SettingsStore::GetSetting("app", "s", QString("k%1").arg(i), "default"), values[i]);
        QCOMPARE(SettingsStore::GetSetting("app", "odd=[section]", "key=1"), QString("v"));
    }
    void applicationsAreSeparateFiles()
    {
        TestEnv env;
        SettingsStore::SaveSetting("one", "s", "k", "1");
        // The same section and key under another application name stay unset.
        QCOMPARE(SettingsStore::GetSetting("two", "s", "k", "none"), QString("none"));
        QVERIFY(QFile::exists(SettingsStore::fileFor("one")));
        QVERIFY(SettingsStore::fileFor("one").startsWith(env.settingsFolder()));
    }
    void deleteSetting()
    {
        TestEnv env;
        SettingsStore::SaveSetting("app", "s", "a", "1");
        SettingsStore::SaveSetting("app", "s", "b", "2");
        // "S" and "A" must find the entry saved as "s" and "a" and leave "b" alone.
        SettingsStore::DeleteSetting("app", "S", "A");
        QCOMPARE(SettingsStore::GetSetting("app", "s", "a", "x"), QString("x"));
        QCOMPARE(SettingsStore::GetSetting("app", "s", "b", "x"), QString("2"));
    }
    void damagedFileReadsAsEmpty()
    {
        TestEnv env;
        QFile f(SettingsStore::fileFor("app"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Mixes unusable lines with one good section; "key" stands before any header, so it must
        // not be found under [ok].
        f.write("garbage\n=novalue\nkey=before any section\n[ok]\nk=v\n\x01\x02");
        // The data may still be buffered until the file is closed, so this comes before the
        // reload.
        f.close();
        SettingsStore::reload();
        QCOMPARE(SettingsStore::GetSetting("app", "ok", "k"), QString("v"));
        QCOMPARE(SettingsStore::GetSetting("app", "ok", "key", "d"), QString("d"));
    }
};

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_SettingsStore.moc"
