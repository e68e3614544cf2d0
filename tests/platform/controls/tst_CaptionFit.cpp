// Captions fitted to their controls: a cut caption widens its control (to
// the right, or to the left for a label aligned right), a wrapping label or
// check box grows in height, a caption that fits changes nothing; list
// columns fit their headers and, asked, their items.
#include "platform/controls/CaptionFit.h"
#include "platform/controls/ListView.h"
#include "platform/controls/WrappingCheckBox.h"
#include "platform/services/Twips.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace {
const QString kLong = QStringLiteral("Show Kid Safe Banners when connected (This helps to defer the cost of this "
                                     "program's development. Please consider leaving it on to help the project's cause)");
}

class tst_CaptionFit : public QObject {
    Q_OBJECT
private slots:
    void cutCaptionsAreFitted_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<QString>("grows");  // "right", "left", "down" or "" (fits as placed)
        QTest::newRow("option cut") << "option" << "Only This Book" << QRect(8, 40, 60, 19) << "right";
        QTest::newRow("check box cut") << "check" << "Check Internet for Free Updates" << QRect(8, 20, 80, 21) << "right";
        QTest::newRow("button cut") << "button" << "&Search > Comments" << QRect(200, 4, 40, 25) << "right";
        QTest::newRow("label cut") << "label" << "Bottom/Right Bible" << QRect(10, 10, 30, 20) << "right";
        QTest::newRow("label aligned right") << "right label" << "Find What: " << QRect(10, 10, 30, 20) << "left";
        QTest::newRow("wrapping label") << "wrapping label" << kLong << QRect(10, 10, 300, 20) << "down";
        QTest::newRow("wrapping check box") << "wrapping check" << kLong << QRect(16, 56, 527, 20) << "down";
        QTest::newRow("fits") << "button" << "OK" << QRect(10, 10, 120, 25) << "";
    }
    void cutCaptionsAreFitted()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QRect, placed);
        QFETCH(QString, grows);
        QWidget window;
        window.resize(800, 400);
        std::unique_ptr<QWidget> control;
        if (kind == "option") control = std::make_unique<QRadioButton>(caption, &window);
        if (kind == "check") control = std::make_unique<QCheckBox>(caption, &window);
        if (kind == "button") control = std::make_unique<QPushButton>(caption, &window);
        if (kind == "wrapping check") control = std::make_unique<WrappingCheckBox>(caption, &window);
        if (kind.endsWith("label")) {
            auto label = std::make_unique<QLabel>(caption, &window);
            if (kind == "right label") label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (kind == "wrapping label") label->setWordWrap(true);
            control = std::move(label);
        }
        QVERIFY(control);
        control->setGeometry(placed);
        QCOMPARE(CaptionFit::fits(control.get()), grows.isEmpty());
        CaptionFit::place(control.get(), placed);
        QVERIFY(CaptionFit::fits(control.get()));
        const QRect r = control->geometry();
        QCOMPARE(r.top(), placed.top());
        if (grows.isEmpty()) QCOMPARE(r, placed);
        if (grows == "right") {
            QCOMPARE(r.left(), placed.left());
            QVERIFY(r.width() > placed.width());
            QCOMPARE(r.height(), placed.height());
        }
        if (grows == "left") {
            QCOMPARE(r.right(), placed.right());
            QVERIFY(r.left() < placed.left());
        }
        if (grows == "down") {
            QCOMPARE(r.width(), placed.width());
            QVERIFY(r.height() > placed.height());
            QCOMPARE(control->fontMetrics().lineSpacing() * 2 <= r.height(), true);
        }
        // The fitted width is as much as the caption needs: a pixel less cuts it.
        if (grows == "right") {
            control->resize(r.width() - 1, r.height());
            QVERIFY(!CaptionFit::fits(control.get()));
        }
    }

    void followerKeepsClearOfAWidenedCaption()
    {
        QWidget window;
        QRadioButton option(QStringLiteral("Only This Book"), &window);
        QWidget combo(&window);
        option.setGeometry(8, 40, 107, 19);
        combo.setGeometry(116, 38, 136, 22);
        CaptionFit::fit(&option);
        CaptionFit::keepClear(&option, &combo, 4);
        QCOMPARE(combo.x(), option.geometry().right() + 5);
        QCOMPARE(combo.geometry().right(), 116 + 136 - 1);
        QVERIFY(!option.geometry().intersects(combo.geometry()));
        // Already clear: left alone.
        combo.setGeometry(400, 38, 100, 22);
        CaptionFit::keepClear(&option, &combo, 4);
        QCOMPARE(combo.geometry(), QRect(400, 38, 100, 22));
    }

    // The wrapped caption's lines are the check box's: a click on the
    // second line ticks it, as on the box.
    void wrappedCheckBoxTogglesOnItsCaption()
    {
        QWidget window;
        WrappingCheckBox box(kLong, &window);
        CaptionFit::place(&box, QRect(10, 10, 300, 20));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!box.isChecked());
        const int lineSpacing = box.fontMetrics().lineSpacing();
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.textRect().left() + 40, lineSpacing + lineSpacing / 2));
        QVERIFY(box.isChecked());
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!box.isChecked());
    }

    void listColumnsFitHeadersAndItems()
    {
        ListView list;
        const int verse = list.addColumn(QStringLiteral("verse"), QStringLiteral("Verse"), 1500);
        const int chapter = list.addColumn(QStringLiteral("chapter"), QStringLiteral("chapter"), 300);
        const int narrowHeader = list.header()->fontMetrics().horizontalAdvance(QStringLiteral("chapter"));
        QVERIFY(list.columnWidth(chapter) > narrowHeader);
        QCOMPARE(list.columnWidth(verse), Twips::toPixels(1500));  // room enough for "Verse"
        list.addItem(QStringLiteral("1x"), QStringLiteral("Revelation 22:10"));
        list.addItem(QStringLiteral("2x"), QStringLiteral("Thessalonians II 3:18"));
        list.fitColumnToItems(verse);
        for (const char* reference : {"Revelation 22:10", "Thessalonians II 3:18"})
            QVERIFY(list.columnWidth(verse) > list.fontMetrics().horizontalAdvance(QString::fromLatin1(reference)));
        // Never narrower than it was.
        list.setColumnWidth(verse, 500);
        list.fitColumnToItems(verse);
        QCOMPARE(list.columnWidth(verse), 500);
    }
};

QTEST_MAIN(tst_CaptionFit)
#include "tst_CaptionFit.moc"
