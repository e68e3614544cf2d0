/*
 * Drives the e-mail dialog through its widgets and public members, then checks what it leaves in
 * the settings store, on the clipboard and in the recorded shell calls. Every test sets up a
 * TestEnv before the dialog, and settings that the dialog should show must be written before it is
 * constructed, because it reads them while being built. The recipient history is the state shared
 * by most checks: keys "0" to "9" of section "email", with the most recent address under "0". The
 * helpers write and read those keys directly, so that the dialog's own code is not used to judge
 * itself.
 */
#include "core/frmEmail.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Shell.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

namespace {
// Writes recipients[i] under key i and leaves higher keys alone, so the section must be empty
// beforehand for the history to equal the list. Entries past the tenth would be stored but not
// read back by storedHistory.
void storeHistory(const QStringList& recipients)
{
    for (int i = 0; i < recipients.size(); ++i) SaveSetting("email", QString::number(i), recipients[i]);
}

// Keys "0" to "9" of section "email", up to the last filled one.
QStringList storedHistory()
{
    // Only empty entries at the end are cut off. A hole in the middle stays as an empty string, so
    // keys "0" and "2" alone give three entries and a comparison with a closed-up list fails.
    QStringList out;
    for (int i = 0; i < 10; ++i) out << GetSetting("email", QString::number(i));
    while (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

QStringList tenRecipients()
{
    QStringList r;
    for (int i = 0; i < 10; ++i) r << QString("r%1@example.org").arg(i);
    return r;
}

// Returns the rows in display order, so one comparison covers their number, order and text.
QStringList comboItems(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}
}  // namespace

class tst_frmEmail : public QObject {
    Q_OBJECT
private slots:
    void controls()
    {
        TestEnv env;
        frmEmail f;
        QCOMPARE(f.windowTitle(), QString("Email Sender"));
        // findChild searches by object name, so this ties the name to the very widget that the
        // public member points to.
        QCOMPARE(f.findChild<QComboBox*>("cboEmail"), f.cboEmail);
        QCOMPARE(f.findChild<QLineEdit*>("txtSubject"), f.txtSubject);
        QCOMPARE(f.findChild<QPushButton*>("cmdNext")->text(), QString("&Next >>"));
        QCOMPARE(f.findChild<QPushButton*>("cmdCancel")->text(), QString("&Cancel"));
        QVERIFY(f.cmdNext->isDefault());
        QVERIFY(f.cboEmail->isEditable());
    }

    void loadReadsSubjectAndHistory()
    {
        TestEnv env;
        {
            // This dialog meets an empty store and shows the defaults. It is gone before the
            // settings are written, so the values checked below can only come from the second
            // dialog's own loading.
            frmEmail f;
            QCOMPARE(f.txtSubject->text(), QString(" "));  // the default subject is one blank
            QCOMPARE(f.cboEmail->count(), 0);
        }
        SaveSetting("options", "emailsubject", "Psalm 23");
        SaveSetting("email", "0", "first@example.org");
        SaveSetting("email", "2", "third@example.org");  // gaps are passed over
        SaveSetting("email", "9", "last@example.org");
        frmEmail f;
        QCOMPARE(f.txtSubject->text(), QString("Psalm 23"));
        // Keys "0", "2" and "9" become rows 0, 1 and 2, so a row number in the list need not equal
        // the key it was read from.
        QCOMPARE(comboItems(f.cboEmail), QStringList({"first@example.org", "third@example.org", "last@example.org"}));
        QCOMPARE(f.cboEmail->currentIndex(), 0);
    }

    // The recipient history after sending to `recipient`.
    void recipientHistory_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QStringList>("after");
        const QStringList ten = tenRecipients();
        QTest::newRow("first") << QStringList() << "a@example.org" << QStringList({"a@example.org"});
        QTest::newRow("new moves the others up")
            << QStringList({"b@example.org", "c@example.org"}) << "a@example.org"
            << QStringList({"a@example.org", "b@example.org", "c@example.org"});
        // mid(0, 9) keeps r0 to r8. With the new address in front that makes ten again, and r9 has
        // dropped out.
        QTest::newRow("ten: the oldest is dropped") << ten << "new@example.org"
                                                    << (QStringList("new@example.org") + ten.mid(0, 9));
        // r4 stays at position 4. Sending to a known address does not bring it to the front.
        QTest::newRow("known: unchanged") << ten << "r4@example.org" << ten;
        // Addresses are compared with regard to case, so both spellings are kept side by side.
        QTest::newRow("other case is new") << QStringList({"a@example.org"}) << "A@Example.org"
                                           << QStringList({"A@Example.org", "a@example.org"});
        // An empty recipient must not become an entry. The next row repeats this with no free slot
        // left, where a wrongly added blank would push out r9.
        QTest::newRow("empty, few remembered") << QStringList({"a@example.org"}) << "" << QStringList({"a@example.org"});
        QTest::newRow("empty, ten remembered") << ten << "" << ten;
    }
    void recipientHistory()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, recipient);
        QFETCH(QStringList, after);
        TestEnv env;
        // Must come before the dialog is constructed, or the dialog would work from an empty
        // history.
        storeHistory(before);
        frmEmail f;
        f.Message = "In the beginning";
        // setEditText changes the edit field without adding a row, as typing an address does.
        f.cboEmail->setEditText(recipient);
        f.cmdNext_Click();
        QCOMPARE(storedHistory(), after);
        QCOMPARE(env.shellCalls().size(), size_t(1));
        // The path of a "mailto:" URL is the address, so this also covers the empty recipient, for
        // which the path is empty but a call is still made.
        QCOMPARE(QUrl(env.shellCalls()[0].second).path(), recipient);
    }

    void populateSelectsTheRecipient()
    {
        TestEnv env;
        storeHistory({"b@example.org", "c@example.org"});
        frmEmail f;
        f.PopulateSearchCombo("c@example.org");
        QCOMPARE(f.cboEmail->currentText(), QString("c@example.org"));
        QCOMPARE(f.RecentEmails[1], QString("c@example.org"));
        // An unknown address is put in front of the others and selected, which makes three rows
        // with the new one at index 0.
        f.PopulateSearchCombo("a@example.org");
        QCOMPARE(comboItems(f.cboEmail), QStringList({"a@example.org", "b@example.org", "c@example.org"}));
        QCOMPARE(f.cboEmail->currentIndex(), 0);
    }

    // What goes out: the address, the clipboard, the stored subject.
    void sendsAddressAndClipboard_data()
    {
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("subject");
        // "&", "#" and "?" all have a meaning in a URL. Left unescaped, "&" would split the
        // subject into two query items and "#" would start a fragment, which the checks on the
        // fragment and on the item count would reveal.
        QTest::newRow("signs in the subject") << "a@example.org" << "Q&A #1?";
        QTest::newRow("default blank subject") << "a@example.org" << " ";
        QTest::newRow("no recipient") << "" << "John 3:16 & more";
    }
    void sendsAddressAndClipboard()
    {
        QFETCH(QString, recipient);
        QFETCH(QString, subject);
        TestEnv env;
        frmEmail f;
        // The window has to be visible first, otherwise the check that sending closes it would
        // prove nothing.
        f.show();
        f.Message = "For God so loved the world";
        f.cboEmail->setEditText(recipient);
        f.txtSubject->setText(subject);
        QTest::mouseClick(f.cmdNext, Qt::LeftButton);

        QVERIFY(env.messages().boxes().empty());  // a "mailto:" address gets no connection notice
        QCOMPARE(env.shellCalls().size(), size_t(1));
        QCOMPARE(env.shellCalls()[0].first, QString("url"));
        // StrictMode reports badly escaped characters as errors, where the default tolerant mode
        // would quietly repair them.
        const QUrl url(env.shellCalls()[0].second, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.scheme(), QString("mailto"));
        QCOMPARE(url.path(), recipient);
        QVERIFY(!url.hasFragment());
        const QUrlQuery query(url);
        // Exactly subject and body. A third item would mean that a sign in the subject was taken
        // for a separator.
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), subject);
        QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), QString("Press CTRL+V here to paste in the text."));
        // The message itself travels by clipboard, while the body of the mail only tells the
        // reader to paste it.
        QCOMPARE(Clipboard::GetText(), QString("For God so loved the world"));
        QCOMPARE(GetSetting("options", "emailsubject"), subject);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }

    void emptySubjectAsksAndKeepsTheWindow()
    {
        TestEnv env;
        // A known text on the clipboard, so that the check below can tell that it was not
        // overwritten.
        Clipboard::SetText("before");
        frmEmail f;
        f.show();
        f.Message = "text";
        f.cboEmail->setEditText("a@example.org");
        f.txtSubject->clear();
        f.cmdNext_Click();
        QCOMPARE(env.messages().prompts(), QStringList("Please enter a subject for this message."));
        QCOMPARE(env.messages().boxes()[0].style, int(vbOKOnly));
        QVERIFY(env.shellCalls().empty());
        QVERIFY(storedHistory().isEmpty());
        // The fallback "unset" comes back only if the key has no value, which shows that the empty
        // subject was not stored.
        QCOMPARE(GetSetting("options", "emailsubject", "unset"), QString("unset"));
        QCOMPARE(Clipboard::GetText(), QString("before"));
        QVERIFY(f.isVisible());
    }

    void cancelWritesNothing()
    {
        TestEnv env;
        frmEmail f;
        f.show();
        // Both fields get values that sending would have stored, so the empty history and the
        // unset subject below are due to the cancelling.
        f.cboEmail->setEditText("a@example.org");
        f.txtSubject->setText("Subject");
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QVERIFY(env.shellCalls().empty());
        QVERIFY(storedHistory().isEmpty());
        QCOMPARE(GetSetting("options", "emailsubject", "unset"), QString("unset"));
    }
};

QTEST_MAIN(tst_frmEmail)
#include "tst_frmEmail.moc"
