/*
 * Checks which address is handed to the system shell and which message boxes the user sees before
 * that. TestEnv stands in for the user and the shell: it supplies the answer to a question and
 * records boxes and calls, so the tests look at those records after calling the function. The last
 * test takes a mailto address apart again with QUrl to show that nothing in it was lost.
 */
#include "core/WebLinks.h"
#include "platform/services/BuildInfo.h"
#include "platform/services/Shell.h"
#include "support/TestEnv.h"

#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

class tst_WebLinks : public QObject {
    Q_OBJECT
private slots:
    void openUrlNotice_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("notice");
        QTest::newRow("web page") << BuildInfo::makerSite() + "/support" << true;
        QTest::newRow("mailto") << "mailto:someone@example.org?subject=Hi" << false;
        // The mail prefix counts only in small letters, so this address gets the connection notice
        // like a web page.
        QTest::newRow("MAILTO in capitals") << "MAILTO:someone@example.org" << true;
    }
    void openUrlNotice()
    {
        QFETCH(QString, address);
        QFETCH(bool, notice);
        TestEnv env;
        // Note how many boxes were shown when the address is handed on.
        int boxesAtHandOff = -1;
        QString handedOn;
        Shell::setRecorder([&](const QString& kind, const QString& target) {
            // Counting inside the recorder proves the order: 1 means that the notice came before
            // the address was handed on. The count after the call then shows that no further box
            // followed.
            boxesAtHandOff = int(env.messages().boxes().size());
            handedOn = kind + ":" + target;
            return false;  // nothing took it: not reported
        });
        OpenURL(address);
        QCOMPARE(handedOn, "url:" + address);
        QCOMPARE(boxesAtHandOff, notice ? 1 : 0);
        QCOMPARE(env.messages().boxes().size(), size_t(notice ? 1 : 0));
        if (notice) {
            QCOMPARE(env.messages().prompts().first(), QString("Make sure you're connected to the Internet."));
            QCOMPARE(env.messages().boxes()[0].icon(), int(vbInformation));
            QCOMPARE(env.messages().boxes()[0].buttons(), int(vbOKOnly));
        }
    }

    void askVisitHomepage_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(vbYes);
        QTest::newRow("no") << int(vbNo);
    }
    void askVisitHomepage()
    {
        QFETCH(int, answer);
        TestEnv env;
        // The answer has to be set before the call, since the question is asked and answered
        // inside it.
        env.messages().answer(answer);
        AskVisitHomepage();
        const QString home = BuildInfo::makerSite();
        const auto& boxes = env.messages().boxes();
        QVERIFY(!boxes.empty());
        QCOMPARE(boxes[0].prompt, "Would you like to visit our homepage " + home +
                                      " to check for a new FREE upgrade version anyways?");
        QCOMPARE(boxes[0].style, int(vbYesNo + vbQuestion));
        if (answer == vbYes) {
            QCOMPARE(boxes.size(), size_t(2));  // then the connection notice
            QCOMPARE(env.shellCalls().size(), size_t(1));
            QCOMPARE(env.shellCalls()[0].second, home);
        } else {
            QCOMPARE(boxes.size(), size_t(1));
            QVERIFY(env.shellCalls().empty());
        }
    }

    void openNotifiedPage()
    {
        TestEnv env;
        OpenNotifiedPage();
        QCOMPARE(env.shellCalls().size(), size_t(1));
        QCOMPARE(env.shellCalls()[0].second, BuildInfo::makerSite() + "/scrivela/forms/notified.html");
        QCOMPARE(env.messages().boxes().size(), size_t(1));
    }

    // Recipient and header values survive the trip through an address.
    void mailtoRoundTrip_data()
    {
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        // An unescaped "&" would start another header and "#" a fragment. The "+" must come back
        // as a plus, not as a blank.
        QTest::newRow("signs") << "a@example.org" << "Q&A #1?" << "Press CTRL+V here to paste in the text.";
        QTest::newRow("percent and equals") << "b.c+tag@example.org" << "100% = a/b" << "x&y=z";
        // A subject of one blank must survive as it is, and an empty recipient is allowed.
        QTest::newRow("blank subject") << "" << " " << "";
        QTest::newRow("non-ASCII") << "d@example.org" << QString::fromUtf8("Psalm 23 – «Der Herr»") << "";
        QTest::newRow("two recipients") << "a@example.org,b@example.org" << "Hi" << "";
        QTest::newRow("recipient with signs") << "x?y&z#w@example.org" << "s" << "";
    }
    void mailtoRoundTrip()
    {
        QFETCH(QString, recipient);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        const QString address = mailtoAddress(recipient, subject, body);
        // Strict mode rejects characters that should have been escaped, where the tolerant default
        // might mend them and hide the mistake.
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.scheme(), QString("mailto"));
        QVERIFY(!url.hasFragment());
        QCOMPARE(url.path(QUrl::FullyDecoded), recipient);
        const QUrlQuery query(url);
        // The subject is present in every row, but an empty body is left out altogether and not
        // written as "body=".
        QCOMPARE(query.queryItems().size(), body.isEmpty() ? 1 : 2);
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), subject);
        if (!body.isEmpty()) QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), body);
    }
};

QTEST_MAIN(tst_WebLinks)
#include "tst_WebLinks.moc"
