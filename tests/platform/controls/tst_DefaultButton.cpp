// A window's default button pressed by Enter wherever the focus is in the
// window, driven by keys.
#include "platform/controls/DefaultButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

class tst_DefaultButton : public QObject {
    Q_OBJECT
private slots:
    void enterAnywherePressesIt_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("state");  // of the default button
        QTest::addColumn<int>("presses");
        const int enter = Qt::Key_Return, none = Qt::NoModifier;
        QTest::newRow("search box") << "line" << enter << none << "" << 1;
        QTest::newRow("list") << "list" << enter << none << "" << 1;
        QTest::newRow("text pane") << "text" << enter << none << "" << 1;
        QTest::newRow("read-only pane") << "readonly" << enter << none << "" << 1;
        QTest::newRow("drop-down list") << "combo" << enter << none << "" << 1;
        QTest::newRow("the default button") << "default" << enter << none << "" << 1;
        QTest::newRow("keypad Enter") << "list" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "" << 1;
        QTest::newRow("Ctrl+Enter") << "text" << enter << int(Qt::ControlModifier) << "" << 0;
        QTest::newRow("another button") << "other" << enter << none << "" << 0;
        QTest::newRow("not the default now") << "line" << enter << none << "not default" << 0;
        QTest::newRow("disabled") << "line" << enter << none << "disabled" << 0;
        QTest::newRow("hidden") << "line" << enter << none << "hidden" << 0;
        QTest::newRow("another key") << "line" << int(Qt::Key_A) << none << "" << 0;
    }
    void enterAnywherePressesIt()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, state);
        QFETCH(int, presses);
        QWidget window;
        auto* line = new QLineEdit(&window);
        auto* list = new QListWidget(&window);
        list->addItems({QStringLiteral("one"), QStringLiteral("two")});
        auto* text = new QTextEdit(&window);
        text->setPlainText(QStringLiteral("pane"));
        auto* readOnly = new QTextEdit(&window);
        readOnly->setReadOnly(true);
        auto* combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        auto* other = new QPushButton(QStringLiteral("Other"), &window);
        auto* go = new QPushButton(QStringLiteral("Find"), &window);
        go->setDefault(true);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{line, list, text, readOnly, combo, other, go}) layout->addWidget(w);
        new DefaultButton(&window, go);
        int pressed = 0, otherPressed = 0;
        connect(go, &QPushButton::clicked, [&] { ++pressed; });
        connect(other, &QPushButton::clicked, [&] { ++otherPressed; });
        if (state == QLatin1String("not default")) go->setDefault(false);
        if (state == QLatin1String("disabled")) go->setEnabled(false);
        if (state == QLatin1String("hidden")) go->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QHash<QString, QWidget*> targets{{"line", line},     {"list", list},   {"text", text}, {"readonly", readOnly},
                                               {"combo", combo},   {"other", other}, {"default", go}};
        QWidget* target = targets.value(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(pressed, presses);
        QCOMPARE(otherPressed, 0);
        if (presses > 0) QCOMPARE(text->toPlainText(), QStringLiteral("pane"));  // no line break typed

        // Another window's Enter is its own.
        QWidget second;
        auto* elsewhere = new QLineEdit(&second);
        second.show();
        QTest::keyClick(elsewhere, Qt::Key_Return);
        QCOMPARE(pressed, presses);
    }
};

QTEST_MAIN(tst_DefaultButton)
#include "tst_DefaultButton.moc"
