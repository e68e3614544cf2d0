#include "platform/services/AppPaths.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/FileSystem.h"
#include "platform/services/MessageService.h"
#include "platform/services/QuotedText.h"
#include "platform/services/Twips.h"
#include "support/TestEnv.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class tst_PlatformServices : public QObject {
    Q_OBJECT
private slots:
    // A typed text in a message: whole up to 60 characters, else its first
    // 60 and "…", never cutting a character of two code units in half.
    void quotedTextIsBrief_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        const QString sixty(60, QLatin1Char('a'));
        const QString clef = QString::fromUcs4(U"\U0001D11E");  // two code units
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("sixty") << sixty << sixty;
        QTest::newRow("sixty-one") << sixty + "b" << sixty + QChar(0x2026);
        QTest::newRow("100,000") << QString(100000, QLatin1Char('x')) << QString(60, QLatin1Char('x')) + QChar(0x2026);
        QTest::newRow("pair across the cut") << QString(59, QLatin1Char('a')) + clef + "zz"
                                             << QString(59, QLatin1Char('a')) + QChar(0x2026);
    }
    void quotedTextIsBrief()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        QCOMPARE(QuotedText::brief(text), quoted);
    }

    void folderMapping_data()
    {
        QTest::addColumn<QString>("oldPath");
        QTest::addColumn<QString>("under");   // which root
        QTest::addColumn<QString>("rest");
        QTest::newRow("c bibles") << "c:\\bibles\\" << "c" << "/bibles/";
        QTest::newRow("d bibles") << "d:\\bibles" << "d" << "/bibles";
        QTest::newRow("upper C") << "C:\\Scrivela" << "c" << "/Scrivela";
        QTest::newRow("documents") << "c:\\my documents\\x.txt" << "documents" << "/x.txt";
        QTest::newRow("documents upper") << "C:\\My Documents" << "documents" << "";
        QTest::newRow("c root") << "c:\\" << "c" << "/";
        QTest::newRow("documents folder name only") << "c:\\my documents\\" << "documents" << "/";
        QTest::newRow("longer name is no documents") << "c:\\my documentsX\\y.txt" << "c" << "/my documentsX/y.txt";
        QTest::newRow("documents as a file name") << "c:\\my documents.txt" << "c" << "/my documents.txt";
    }
    void folderMapping()
    {
        TestEnv env;
        QFETCH(QString, oldPath);
        QFETCH(QString, under);
        QFETCH(QString, rest);
        QString root = under == "c" ? env.cRoot() : under == "d" ? env.dRoot() : env.documentsFolder();
        QCOMPARE(AppPaths::map(oldPath), root + rest);
    }
    void otherPathsKeepTheirName()
    {
        TestEnv env;
        QCOMPARE(AppPaths::map("/tmp/a\\b"), QString("/tmp/a/b"));
        QCOMPARE(AppPaths::programFolder(), env.programFolder());
    }
    void scriptedMessagesRecordAndAnswer()
    {
        TestEnv env;
        env.messages().answer(vbNo);
        QCOMPARE(MsgBox("Add it?", vbYesNo + vbQuestion), int(vbNo));
        QCOMPARE(MsgBox("Done", vbInformation, "Title"), int(vbOK));  // queue empty: first button
        QCOMPARE(MsgBox("Sure?", vbYesNoCancel), int(vbYes));
        QCOMPARE(env.messages().boxes().size(), size_t(3));
        QCOMPARE(env.messages().boxes()[0].icon(), int(vbQuestion));
        QCOMPARE(env.messages().boxes()[0].buttons(), int(vbYesNo));
        QCOMPARE(env.messages().boxes()[0].title, QString("Scrivela"));
        QCOMPARE(env.messages().boxes()[1].title, QString("Title"));
    }
    void realBoxShowsThePromptAsPlainText_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("icon");
        QTest::newRow("OK") << int(vbOKOnly) << int(QMessageBox::Ok) << 0 << int(QMessageBox::NoIcon);
        QTest::newRow("yes no, second default") << int(vbYesNo + vbQuestion + vbDefaultButton2)
                                                << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No)
                                                << int(QMessageBox::Question);
        QTest::newRow("yes no cancel") << int(vbYesNoCancel + vbExclamation)
                                       << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << 0
                                       << int(QMessageBox::Warning);
        QTest::newRow("critical OK") << int(vbCritical + vbOKOnly) << int(QMessageBox::Ok) << 0
                                     << int(QMessageBox::Critical);
        QTest::newRow("retry cancel") << int(vbRetryCancel + vbInformation)
                                      << int(QMessageBox::Retry | QMessageBox::Cancel) << 0
                                      << int(QMessageBox::Information);
    }
    void realBoxShowsThePromptAsPlainText()
    {
        QFETCH(int, style);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, icon);
        // the box is set up but never shown
        QMessageBox box;
        MessageBoxRequest r;
        r.prompt = QStringLiteral("<b>Genesis</b> & <i>1:1</i>\nnot found");
        r.style = style;
        MessageService::prepare(box, r);
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QCOMPARE(box.text(), r.prompt);
        QCOMPARE(int(box.standardButtons()), buttons);
        QCOMPARE(int(box.icon()), icon);
        QCOMPARE(box.defaultButton() ? int(box.standardButton(box.defaultButton())) : 0, defaultButton);
        QVERIFY(!box.windowTitle().isEmpty());
        r.title = QStringLiteral("Own title");
        MessageService::prepare(box, r);
        QCOMPARE(box.windowTitle(), QStringLiteral("Own title"));
    }
    void dialogResponderAndCancel()
    {
        CommonDialog dlg;
        dlg.FileName = "old";
        CommonDialog::setResponder([](CommonDialog::Kind k, CommonDialog& d) {
            if (k == CommonDialog::Kind::Save) { d.FileName = "/tmp/x.rtf"; return true; }
            return false;
        });
        QVERIFY(dlg.ShowSave());
        QCOMPARE(dlg.FileName, QString("/tmp/x.rtf"));
        QVERIFY(!dlg.ShowOpen());
        QCOMPARE(dlg.FileName, QString());  // a cancel reports an empty name
        CommonDialog::setResponder({});
    }
    void colourNumbers()
    {
        QCOMPARE(CommonDialog::toQColor(10485760), QColor(0, 0, 160));
        QCOMPARE(CommonDialog::fromQColor(QColor(1, 2, 3)), 1L + 2 * 256 + 3 * 65536);
    }
    void twipsAt96Dpi()
    {
        Twips::setDpiForTests(96);
        QCOMPARE(Twips::perPixel(), 15.0);
        QCOMPARE(Twips::toPixels(1500), 100);
        QCOMPARE(Twips::fromPixels(100), 1500L);
        QCOMPARE(Twips::rect(120, 600, 8655, 615), QRect(8, 40, 577, 41));
        QCOMPARE(Twips::rect(0, -25500, -30, -1), QRect(0, -1700, 0, 0));
        Twips::setDpiForTests(0);
    }
    void listingIsSortedAndFiltered()
    {
        TestEnv env;
        for (QString n : {"b.mdb", "A.MDB", "c.txt", "a2.mdb"}) FileSystem::writeText(env.cRoot() + "/" + n, "x");
        QDir().mkpath(env.cRoot() + "/dir.mdb");
        QCOMPARE(FileSystem::listFiles(env.cRoot(), "*.mdb"), QStringList({"A.MDB", "a2.mdb", "b.mdb"}));
        QCOMPARE(FileSystem::fileSize(env.cRoot() + "/b.mdb"), qint64(1));
        QCOMPARE(FileSystem::fileSize(env.cRoot() + "/none"), qint64(-1));
    }
};

QTEST_MAIN(tst_PlatformServices)
#include "tst_PlatformServices.moc"
