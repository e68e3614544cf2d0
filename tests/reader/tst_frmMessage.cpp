// The quick-info window: its font and tool bar, its placement in section
// "options", the resizing of its text box and the tool-bar commands.
#include "support/TestEnv.h"
#include "core/frmEmail.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/ModalRunner.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Twips.h"
#include "reader/frmMessage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QToolBar>
#include <QtTest>

namespace {
// The fallback "unset" differs from every value these tests store, so a key that was never written
// can be told from one holding a number.
QString option(const QString& key) { return GetSetting(QStringLiteral("options"), key, QStringLiteral("unset")); }
void setOption(const QString& key, const QString& value) { SaveSetting(QStringLiteral("options"), key, value); }
// A window stands on whole pixels, so an expected setting is computed from pixels back to twips. A
// twip figure that falls between two pixels would not survive that trip unchanged.
long twips(int pixels) { return Twips::fromPixels(pixels); }
}  // namespace

// Each test builds its own frmMessage and drives it as a user would, while the environment from
// init() keeps settings and message boxes apart from those of the previous test. Printing and
// mailing are observed through the two callbacks, the dialog responder and the modal hook, so
// neither needs a real dialog on the screen.
class tst_frmMessage : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // The kinds of common dialog requested since init(), in order. The responder fills it, and an
    // empty list means that no dialog was reached.
    QList<CommonDialog::Kind> dialogs;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        // With the resolution fixed, the conversions don't depend on the screen: 1440 twips to the
        // inch at 96 dpi make 15 twips per pixel, so 7500 twips are 500 pixels.
        Twips::setDpiForTests(96);
        dialogs.clear();
        // Answering false stands for the user cancelling, so the print test stops at the dialog
        // and nothing goes to a printer.
        CommonDialog::setResponder([this](CommonDialog::Kind kind, CommonDialog&) {
            dialogs << kind;
            return false;
        });
    }
    void cleanup()
    {
        // The responder holds this object and the mail test's hook holds references to that test's
        // local variables, which are gone by now. Both are dropped before the environment goes, so
        // no later window can call them.
        CommonDialog::setResponder({});
        ModalRunner::setHook({});
        Twips::setDpiForTests(0);
        env.reset();
    }

    void loadsWithItsFontToolBarAndDefaultPlace()
    {
        frmMessage w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Quick Info Window"));
        QCOMPARE(w.rtfMessage->objectName(), QStringLiteral("rtfMessage"));
        QCOMPARE(w.rtfMessage->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(w.rtfMessage->font().pointSizeF(), 20.0);
        // Plain text is shown in that font.
        w.rtfMessage->setText(QStringLiteral("Definition for Abba:\r\nAbba   father"));
        // The format is read from the document at the cursor, because the widget's own font could
        // be right while the text in it is shown in another.
        QCOMPARE(w.rtfMessage->textCursor().charFormat().font().family(), QStringLiteral("Times New Roman"));
        // The buttons, in order, with their tool tips; a separator before "Exit".
        QStringList keys, tips;
        // A separator goes into the same list as "|", which lets one comparison check both the
        // order of the buttons and where the gap falls. It adds no tool tip, hence five keys but
        // four tips.
        for (QAction* a : w.Toolbar->actions()) {
            keys << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
            if (!a->isSeparator()) {
                tips << a->toolTip();
                QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
            }
        }
        QCOMPARE(keys, (QStringList{"Copy", "Print", "email", "|", "Exit"}));
        QCOMPARE(tips, (QStringList{"Copy", "Print", "Email this to a friend", "Exit"}));
        QCOMPARE(w.Toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // No settings yet: 500, 500, 7500 x 7500 twips.
        QCOMPARE(w.pos(), QPoint(Twips::toPixels(500), Twips::toPixels(500)));
        // The expected size goes through the same conversion as the window: 7500 / 15 gives 500
        // pixels each way.
        QCOMPARE(w.size(), QSize(Twips::toPixels(7500), Twips::toPixels(7500)));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // Each key is written only past its threshold; a key left alone keeps
    // the value it had.
    void closingSavesEachKeyPastItsThreshold_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("written");  // the keys that change
        // The rows bracket the thresholds instead of hitting them: a position of 90 is not saved
        // and one of 1500 is, a width or height of 990 is not saved and one of 4500 is. The first
        // two rows hold back one coordinate alone, which shows that left and top are judged
        // separately.
        QTest::newRow("left at 50") << 50 << 1500 << 6000 << 4500 << QStringList{"mMainTop", "mMainWidth", "mMainHeight"};
        QTest::newRow("top at 50") << 1500 << 50 << 6000 << 4500 << QStringList{"mMainLeft", "mMainWidth", "mMainHeight"};
        QTest::newRow("small") << 1500 << 1500 << 900 << 900 << QStringList{"mMainLeft", "mMainTop"};
        QTest::newRow("all inside") << 90 << 90 << 990 << 990 << QStringList{};
        QTest::newRow("all past") << 2400 << 1800 << 9000 << 6000
                                  << QStringList{"mMainLeft", "mMainTop", "mMainWidth", "mMainHeight"};
    }
    void closingSavesEachKeyPastItsThreshold()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, written);
        const QStringList keys{"mMainLeft", "mMainTop", "mMainWidth", "mMainHeight"};
        // The keys as an earlier version wrote them (read without regard to case).
        setOption(QStringLiteral("mMainLeft"), QStringLiteral("3000"));
        setOption(QStringLiteral("mMaintop"), QStringLiteral("3000"));
        setOption(QStringLiteral("mMainwidth"), QStringLiteral("8000"));
        setOption(QStringLiteral("mMainheight"), QStringLiteral("8000"));
        // The window is made after the old keys are stored and moved only afterwards, so what
        // closing writes comes from the new geometry and not from the place it loaded.
        frmMessage w;
        w.show();
        w.move(Twips::toPixels(left), Twips::toPixels(top));
        w.resize(Twips::toPixels(width), Twips::toPixels(height));
        QVERIFY(w.close());
        // These are the values closing should write, in the order of keys. Most inputs are
        // multiples of 15 and come back exact, 1500 being 100 pixels, but 50 lies between two
        // pixels.
        const QList<long> now{twips(Twips::toPixels(left)), twips(Twips::toPixels(top)), twips(Twips::toPixels(width)),
                              twips(Twips::toPixels(height))};
        // No row uses 3000 as a position or 8000 as a size, so an overwritten key cannot pass for
        // an untouched one.
        const QStringList old{"3000", "3000", "8000", "8000"};
        for (int i = 0; i < 4; ++i) {
            // In the row "small", mMainLeft is in the list and must read 1500, while mMainWidth is
            // not and must still read 8000 although the window was 900 wide.
            const QString expected = written.contains(keys[i]) ? QString::number(now[i]) : old[i];
            QCOMPARE(option(keys[i]), expected);
        }
    }

    void aMaximisedWindowSavesNothing()
    {
        frmMessage w;
        w.showMaximized();
        // The window system may apply the state a little later, so the test waits for it; closing
        // earlier could save the placement of a normal window.
        QTRY_VERIFY(w.isMaximized());
        w.close();
        QCOMPARE(option(QStringLiteral("mMainLeft")), QStringLiteral("unset"));
        QCOMPARE(option(QStringLiteral("mMainWidth")), QStringLiteral("unset"));
    }

    void reopenedItReturnsToItsPlaceAndSize()
    {
        // All four figures are multiples of 15, giving 160, 120 and 400 x 300 pixels, so the round
        // trip through the settings loses nothing to rounding.
        const QPoint place(Twips::toPixels(2400), Twips::toPixels(1800));
        const QSize size(Twips::toPixels(6000), Twips::toPixels(4500));
        {
            // The inner block destroys the first window before the second is made, which leaves
            // the stored settings as the way for the placement to travel.
            frmMessage w;
            w.show();
            w.move(place);
            w.resize(size);
            w.close();
        }
        frmMessage again;
        QCOMPARE(again.pos(), place);
        QCOMPARE(again.size(), size);
    }

    void theTextBoxFollowsTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The box height is the window height less 1200 twips: 4230 in this row, 300 in the next
        // and -600 in the last, which is the case that must not turn into a negative height.
        QTest::newRow("design size") << 7560 << 5430;
        QTest::newRow("wide and low") << 12000 << 1500;
        QTest::newRow("lower than the bars") << 900 << 600;
    }
    void theTextBoxFollowsTheWindow()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        frmMessage w;
        w.show();
        w.resize(Twips::toPixels(width), Twips::toPixels(height));
        // The box is measured after the window has really reached the new size, since a resize of
        // a visible window can take effect later.
        QTRY_COMPARE(w.size(), QSize(Twips::toPixels(width), Twips::toPixels(height)));
        const QRect box = w.rtfMessage->geometry();
        QCOMPARE(box.topLeft(), QPoint(Twips::toPixels(60), Twips::toPixels(480)));
        // The expectation starts from the size the window now has and uses the same rectangle
        // helper for rounding and for results below zero, such as 600 - 1200.
        QCOMPARE(box.width(), Twips::rect(0, 0, twips(w.width()) - 200, 0).width());
        QCOMPARE(box.height(), Twips::rect(0, 0, 0, twips(w.height()) - 1200).height());
        // Both sides of the comparison above could be negative and still agree, so the lower bound
        // is checked on its own.
        QVERIFY(box.height() >= 0);
    }

    void printWithNothingSelectedOnlyAsks()
    {
        frmMessage w;
        w.show();
        w.rtfMessage->setText(QStringLiteral("Abba   father"));
        // The answer is queued first because the message box comes up inside trigger(), before
        // control returns here.
        env->messages().answer(vbOK);
        w.button(QStringLiteral("Print"))->trigger();
        QCOMPARE(env->messages().prompts(),
                 QStringList{"Please highlight what you'd like to print. (Press CTRL+A to highlight all)."});
        QCOMPARE(env->messages().boxes().front().icon(), int(vbInformation));
        QVERIFY(dialogs.isEmpty());
    }

    void printWithASelectionShowsThePrintDialogAndDeselects()
    {
        frmMessage w;
        w.show();
        w.rtfMessage->setText(QStringLiteral("Abba   father"));
        // Start 0 and length 4 select "Abba". The selection must be gone afterwards even though
        // the dialog was cancelled, and the text itself must stay.
        w.rtfMessage->setSelStart(0);
        w.rtfMessage->setSelLength(4);
        w.button(QStringLiteral("Print"))->trigger();  // the dialog is cancelled
        QCOMPARE(dialogs, QList<CommonDialog::Kind>{CommonDialog::Kind::Print});
        QVERIFY(env->messages().boxes().empty());
        QCOMPARE(w.rtfMessage->SelLength(), 0);
        QCOMPARE(w.rtfMessage->Text(), QStringLiteral("Abba   father"));
    }

    void emailClosesTheWindowBeforeTheMailWindowOpens()
    {
        frmMessage w;
        w.show();
        w.rtfMessage->setTextRTF(QStringLiteral("{\\rtf1 {\\b Strong's Number:}\\par 5}"));
        // It starts as true so that the test fails if the hook never runs.
        bool messageVisible = true;
        QString mailed;
        QStringList modal;
        // The hook runs when a window is about to be shown modally, the one moment at which the
        // order can be seen: the quick-info window must already be hidden. The message is copied
        // here, while the mail window surely exists.
        ModalRunner::setHook([&](QWidget* window) {
            modal << QString::fromLatin1(window->metaObject()->className());
            messageVisible = w.isVisible();
            if (auto* mail = qobject_cast<frmEmail*>(window)) mailed = mail->Message;
        });
        w.button(QStringLiteral("email"))->trigger();
        QCOMPARE(modal, QStringList{"frmEmail"});
        QVERIFY(!messageVisible);
        // The plain text, not the RTF.
        QCOMPARE(mailed, w.rtfMessage->Text());
        QVERIFY(mailed.startsWith(QStringLiteral("Strong's Number:")));
        QVERIFY(!mailed.contains(QLatin1Char('\\')));
    }

    void copyPutsTheSelectionOnTheClipboardAndExitCloses()
    {
        frmMessage w;
        w.show();
        w.rtfMessage->setText(QStringLiteral("Abba   father"));
        // "Abba" and three spaces take positions 0 to 6, so start 7 with length 6 selects
        // "father".
        w.rtfMessage->setSelStart(7);
        w.rtfMessage->setSelLength(6);
        // Text left on the clipboard by something else could otherwise let the comparison pass.
        QApplication::clipboard()->clear();
        w.button(QStringLiteral("Copy"))->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("father"));
        w.button(QStringLiteral("Exit"))->trigger();
        QVERIFY(!w.isVisible());
        // Closing by its button saves the placement like the close box.
        QCOMPARE(option(QStringLiteral("mMainLeft")), QString::number(twips(w.x())));
    }
};

QTEST_MAIN(tst_frmMessage)
#include "tst_frmMessage.moc"
