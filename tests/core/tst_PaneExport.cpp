// The pane export every reading window uses: the chosen name, answered as
// the user types it, decides the format; a file that cannot be written is
// said once, naming the file and the reason, and leaves nothing behind.
#include "core/PaneExport.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/FileSystem.h"
#include "support/ReadOnlyFile.h"
#include "support/TestEnv.h"

#include <QtTest>
#include <memory>

// Drives PaneExport::save with a real pane and a scripted answer to the file dialog, so that no
// one has to type. One table describes each case by the typed name, the default extension, an
// obstacle and the expected outcome; the shared test body sets up the obstacle, saves, and then
// checks the return value, the message and what the documents folder holds. A second test covers
// the cancelled dialog. The scripted answer is static state of CommonDialog, set in each test
// before the save.
class tst_PaneExport : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, also when a check has failed
    // and returned early. The responders capture locals by reference, so one left in place would
    // refer to variables that are gone.
    void cleanup() { CommonDialog::setResponder({}); }

    void save_data()
    {
        QTest::addColumn<QString>("typed");      // relative to the documents folder
        QTest::addColumn<QString>("defaultExt");
        QTest::addColumn<QString>("blocker");    // "", "folder" (one where the file goes), "locked file", "locked folder"
        QTest::addColumn<QString>("written");    // the file written, or empty
        QTest::addColumn<QString>("reason");     // part of the one message, or empty for none

        QTest::newRow("rtf") << "pane.rtf" << "doc" << "" << "pane.rtf" << "";
        QTest::newRow("word, capitals") << "PANE.DOC" << "" << "" << "PANE.DOC" << "";
        QTest::newRow("wordperfect") << "pane.wpd" << "" << "" << "pane.wpd" << "";
        QTest::newRow("text") << "pane.txt" << "doc" << "" << "pane.txt" << "";
        QTest::newRow("no extension gets the default") << "toppane" << "doc" << "" << "toppane.doc" << "";
        // This row and the next expect a quiet refusal: false, no message, no file. The default
        // extension only fills a gap, so "toppane.xyz" with default "doc" is refused and not
        // turned into a .doc file.
        QTest::newRow("no extension, no default") << "toppane" << "" << "" << "" << "";
        QTest::newRow("unknown extension") << "toppane.xyz" << "doc" << "" << "" << "";
        // The %1 stays open here because the documents folder exists only once the test body has
        // made its TestEnv; the body fills it in.
        QTest::newRow("missing folder") << "no such folder/pane.doc" << "doc" << "" << ""
                                        << "The folder \"%1/no such folder\" does not exist.";
        QTest::newRow("missing folder, no extension") << "no such folder/pane" << "doc" << "" << ""
                                                      << "does not exist.";
        QTest::newRow("a folder in the file's place") << "taken.rtf" << "doc" << "folder" << ""
                                                      << "A folder of that name stands where the file should be.";
        QTest::newRow("locked file") << "locked.txt" << "doc" << "locked file" << "" << "that you may write there";
        QTest::newRow("locked folder") << "pane.txt" << "doc" << "locked folder" << "" << "that you may write there";
    }
    void save()
    {
        QFETCH(QString, typed);
        QFETCH(QString, defaultExt);
        QFETCH(QString, blocker);
        QFETCH(QString, written);
        QFETCH(QString, reason);
        TestEnv env;
        const QString docs = env.documentsFolder();
        const QString path = docs + u'/' + typed;
        const QString earlier = QStringLiteral("earlier text");
        if (blocker == QLatin1String("folder")) QVERIFY(QDir().mkpath(path));
        if (blocker == QLatin1String("locked file")) QVERIFY(FileSystem::writeText(path, earlier));
        // Declared outside the block so that the lock lasts through the save, and after env so
        // that it is destroyed before env on an early return too.
        std::unique_ptr<ReadOnlyFile> lock;
        if (blocker.startsWith(QLatin1String("locked"))) {
            lock = std::make_unique<ReadOnlyFile>(blocker == QLatin1String("locked file") ? path : docs);
            if (lock->writable()) QSKIP("this process can write there (root without chattr)");
        }
        RichTextBox pane;
        pane.setText(QStringLiteral("Genesis 1:1 In the beginning"));
        CommonDialog dialog;
        dialog.DefaultExt = defaultExt;
        int flags = 0;
        // Stands in for the user: notes the flags asked for, types the path and accepts. A dialog
        // of another kind than Save gets false, which is the answer of a cancelled one.
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog& d) {
            flags = d.Flags;
            d.FileName = path;
            return kind == CommonDialog::Kind::Save;
        });

        QCOMPARE(PaneExport::save(&pane, dialog), !written.isEmpty());

        // flags starts at 0, so this also fails if the dialog was never shown.
        QCOMPARE(flags, 6);
        const QStringList prompts = env.messages().prompts();
        if (reason.isEmpty()) {
            QCOMPARE(prompts, QStringList());
        } else {
            QCOMPARE(prompts.size(), 1);
            // The pattern has no closing quote because the message may name the file with the
            // default extension added: "pane" may appear as "pane.doc".
            QVERIFY2(prompts.front().startsWith(QStringLiteral("The text could not be saved to \"%1").arg(path)),
                     qPrintable(prompts.front()));
            QVERIFY2(prompts.front().contains(reason.arg(docs)), qPrintable(prompts.front()));
            QCOMPARE(env.messages().boxes().front().icon(), int(vbExclamation));
        }
        lock.reset();
        // Hidden files are listed so that a leftover with a dot name is noticed too. Folders are
        // not, so the "taken.rtf" folder put there as an obstacle does not count as a written
        // file.
        QStringList files = QDir(docs).entryList(QDir::Files | QDir::Hidden);
        if (blocker == QLatin1String("locked file")) {
            // the earlier file as it was, nothing beside it
            QCOMPARE(files, QStringList{typed});
            QCOMPARE(FileSystem::readText(path), earlier);
            return;
        }
        QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
        if (written.isEmpty()) return;
        const QString text = FileSystem::readText(docs + u'/' + written);
        QVERIFY2(text.contains(QStringLiteral("In the beginning")), qPrintable(text));
        // Of the formats written here, only .txt is plain text; .rtf, .DOC and .wpd are all
        // expected to begin with the RTF header.
        QCOMPARE(text.startsWith(QStringLiteral("{\\rtf")), !written.endsWith(QLatin1String(".txt")));
    }
    void cancelWritesNothing()
    {
        TestEnv env;
        RichTextBox pane;
        pane.setText(QStringLiteral("x"));
        CommonDialog dialog;
        dialog.DefaultExt = QStringLiteral("doc");
        CommonDialog::setResponder([&](CommonDialog::Kind, CommonDialog& d) {
            // The name is filled in although the dialog is cancelled, so save must go by the
            // dialog's answer and not by whether a name is present.
            d.FileName = env.documentsFolder() + QStringLiteral("/x");
            return false;
        });
        QVERIFY(!PaneExport::save(&pane, dialog));
        QCOMPARE(env.messages().prompts(), QStringList());
        QVERIFY(QDir(env.documentsFolder()).isEmpty());
    }
};

QTEST_MAIN(tst_PaneExport)
#include "tst_PaneExport.moc"
