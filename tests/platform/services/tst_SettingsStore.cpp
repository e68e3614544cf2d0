/*
 * Checks that settings come back unchanged from a text file per application, and that damaged or
 * hand-edited files are read as far as possible. Each test creates a TestEnv before it touches the
 * store, so the files lie in that environment's settings folder. The store answers from memory
 * until reload() is called; a test that means to check the file must therefore save, reload and
 * only then read. Tests that write the file themselves also reload before reading.
 */
#include "platform/services/SettingsStore.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Opens without the Text flag so that bytes such as CR, LF and NUL reach the disk as given. A
// short write counts as failure, and the file is closed when f goes out of scope.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

}  // namespace

class tst_SettingsStore : public QObject {
    Q_OBJECT
private slots:
    void defaultWhenAbsent()
    {
        TestEnv env;
        QCOMPARE(SettingsStore::GetSetting("app", "options", "shownotes", "2"), QString("2"));
        // Without a default argument, an absent key gives an empty string.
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
        // Forces the next read to come from the file, which shows that the replacement was saved
        // too.
        SettingsStore::reload();
        QCOMPARE(SettingsStore::GetSetting("app", "options", "ShowNotes"), QString("1"));
    }
    void valuesSurviveReloadVerbatim()
    {
        TestEnv env;
        // Values that a plain key=value line could lose or split: empty, blank, with an equals
        // sign, a line break, a backslash, brackets, non-ASCII letters or leading blanks.
        const QStringList values = {"", " ", "a=b", "line1\nline2", "back\\slash", "[x]", "ünïcødé", "  lead"};
        for (int i = 0; i < values.size(); ++i)
            SettingsStore::SaveSetting("app", "s", QString("k%1").arg(i), values[i]);
        // The section name and the key contain the characters that delimit them in the file.
        SettingsStore::SaveSetting("app", "odd=[section]", "key=1", "v");
        SettingsStore::reload();
        // "default" is none of the saved values, so a lost entry can't pass, not even the empty
        // one.
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(SettingsStore::GetSetting("app", "s", QString("k%1").arg(i), "default"), values[i]);
        QCOMPARE(SettingsStore::GetSetting("app", "odd=[section]", "key=1"), QString("v"));
    }
    // Keys whose blanks, tabs or punctuation would be trimmed or misread if written to the file as
    // they are.
    void keysSurviveReloadVerbatim_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("version key with blanks") << " 1  0";
        QTest::newRow("trailing blank") << "key ";
        QTest::newRow("blanks only") << "  ";
        QTest::newRow("leading semicolon") << ";not a comment";
        QTest::newRow("leading bracket") << "[x]";
        QTest::newRow("backslash before a blank") << "a\\ ";
        QTest::newRow("tab") << "\tk";
        QTest::newRow("equals sign") << "a=b";
    }
    void keysSurviveReloadVerbatim()
    {
        QFETCH(QString, key);
        TestEnv env;
        SettingsStore::SaveSetting("app", "notified", key, "yes");
        // A second key in the same section shows that the odd one doesn't disturb its neighbour.
        SettingsStore::SaveSetting("app", "notified", "other", "no");
        SettingsStore::reload();
        QCOMPARE(SettingsStore::GetSetting("app", "notified", key, "no"), QString("yes"));
        // A similar key must not match: "key " gives "keyx" here, and the blanks-only key gives
        // "x".
        QCOMPARE(SettingsStore::GetSetting("app", "notified", key.trimmed() + "x", "none"), QString("none"));
        QCOMPARE(SettingsStore::GetSetting("app", "notified", "other"), QString("no"));
    }
    void garbageFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");   // options/FontSize, "d" when absent
        QTest::newRow("empty file") << QByteArray() << "d";
        // The length is passed because the data contains NULs; without it QByteArray would stop at
        // the first byte.
        QTest::newRow("binary with NULs") << QByteArray("\x00\xff\xfe[\x00]\n=\x00\n", 10) << "d";
        // Bytes that are invalid UTF-8 in one line must not cost the next line its value.
        QTest::newRow("not UTF-8") << QByteArray("[options]\nFontName=\xe9t\xe9\nFontSize=12\n") << "12";
        QTest::newRow("CRLF endings") << QByteArray("[options]\r\nFontSize=14\r\n") << "14";
        // A header without its closing bracket opens no section, so FontSize belongs to none and
        // the default is returned.
        QTest::newRow("unterminated section") << QByteArray("[options\nFontSize=9\n") << "d";
        // The second header differs in case but continues the first section, so 16 is found and
        // the 1 under [other] is not.
        QTest::newRow("section repeated") << QByteArray("[options]\nA=1\n[other]\nFontSize=1\n[OPTIONS]\nFontSize=16\n")
                                          << "16";
        QTest::newRow("key repeated, last wins") << QByteArray("[options]\nFontSize=8\nfontsize=10\n") << "10";
        QTest::newRow("no newline at end") << QByteArray("[options]\nFontSize=18") << "18";
        QTest::newRow("brackets only") << QByteArray("[]\n[\n]\nFontSize=3\n") << "d";
        // Blanks around the key are dropped, but the one after the equals sign belongs to the
        // value, hence " 12". Keys saved with blanks of their own must therefore be written in a
        // form that survives this trimming.
        QTest::newRow("blanks around a hand-written key") << QByteArray("[options]\n  FontSize  = 12\n") << " 12";
        QTest::newRow("tabs around a hand-written key") << QByteArray("[options]\n\tfontsize\t=1\n") << "1";
        // A backslash with nothing after it on the line is kept as an ordinary character.
        QTest::newRow("lone backslash at end") << QByteArray("[options]\nFontSize=7\\\n") << "7\\";
    }
    void garbageFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        TestEnv env;
        QVERIFY(writeFile(SettingsStore::fileFor("app"), content));
        // The file was written without the store's knowledge, so anything it holds in memory must
        // be dropped first.
        SettingsStore::reload();
        QCOMPARE(SettingsStore::GetSetting("app", "options", "FontSize", "d"), expected);
        // writing over it keeps what could be read and adds the new value
        SettingsStore::SaveSetting("app", "options", "ShowNotes", "3");
        // Reads back the rewritten file, so the values have gone through both the parser and the
        // writer.
        SettingsStore::reload();
        QCOMPARE(SettingsStore::GetSetting("app", "options", "FontSize", "d"), expected);
        QCOMPARE(SettingsStore::GetSetting("app", "options", "ShowNotes", "d"), QString("3"));
    }
    void folderInPlaceOfTheFile()
    {
        TestEnv env;
        // A folder at the file's path makes it impossible to open for reading or writing.
        QVERIFY(QDir().mkpath(SettingsStore::fileFor("app")));
        SettingsStore::reload();
        QCOMPARE(SettingsStore::GetSetting("app", "options", "FontSize", "d"), QString("d"));
        SettingsStore::SaveSetting("app", "options", "FontSize", "12");   // can't be written; no crash
        // The failed save still changed the value in memory; the reload below loses it, as nothing
        // reached the disk.
        QCOMPARE(SettingsStore::GetSetting("app", "options", "FontSize", "d"), QString("12"));
        SettingsStore::reload();
        QCOMPARE(SettingsStore::GetSetting("app", "options", "FontSize", "d"), QString("d"));
    }
    void applicationsAreSeparateFiles()
    {
        TestEnv env;
        SettingsStore::SaveSetting("one", "s", "k", "1");
        QCOMPARE(SettingsStore::GetSetting("two", "s", "k", "none"), QString("none"));
        // The file exists right after SaveSetting, with no separate flush.
        QVERIFY(QFile::exists(SettingsStore::fileFor("one")));
        QVERIFY(SettingsStore::fileFor("one").startsWith(env.settingsFolder()));
    }
    void deleteSetting()
    {
        TestEnv env;
        SettingsStore::SaveSetting("app", "s", "a", "1");
        SettingsStore::SaveSetting("app", "s", "b", "2");
        // Deleting ignores case as well, and removes just the one key.
        SettingsStore::DeleteSetting("app", "S", "A");
        QCOMPARE(SettingsStore::GetSetting("app", "s", "a", "x"), QString("x"));
        QCOMPARE(SettingsStore::GetSetting("app", "s", "b", "x"), QString("2"));
    }
    void damagedFileReadsAsEmpty()
    {
        TestEnv env;
        QFile f(SettingsStore::fileFor("app"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Only the unusable lines are lost. The key before any header must not slip into [ok], and
        // the stray bytes at the end must not harm k.
        f.write("garbage\n=novalue\nkey=before any section\n[ok]\nk=v\n\x01\x02");
        // Closing flushes the buffered bytes, which must be on disk before the reload.
        f.close();
        SettingsStore::reload();
        QCOMPARE(SettingsStore::GetSetting("app", "ok", "k"), QString("v"));
        QCOMPARE(SettingsStore::GetSetting("app", "ok", "key", "d"), QString("d"));
    }
};

// Nothing here needs a window, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_SettingsStore.moc"
