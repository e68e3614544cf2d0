// The editable list of search texts in a dialog, driven by keys: what is
// typed stays as typed, and Enter goes on to the default button with it.
#include "platform/controls/SearchCombo.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class tst_SearchCombo : public QObject {
    Q_OBJECT
private slots:
    // A prefix of a remembered text is not filled in; a text in other
    // letters than a remembered one is not replaced by it, neither by Enter
    // nor when the focus leaves; Enter adds nothing to the list.
    void typedTextIsKept_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("prefix of a wildcard text") << "lo";
        QTest::newRow("prefix of a longer word") << "Lord";
        QTest::newRow("remembered text in capitals") << "LOVE";
        QTest::newRow("remembered text as it stands") << "lo*th";
    }
    void typedTextIsKept()
    {
        QFETCH(QString, typed);
        QDialog dialog;
        auto* combo = new SearchCombo(&dialog);
        auto* go = new QPushButton(QStringLiteral("Find"), &dialog);
        go->setDefault(true);
        auto* other = new QLineEdit(&dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(combo);
        layout->addWidget(go);
        layout->addWidget(other);
        const QStringList remembered{QStringLiteral("lo*th"), QStringLiteral("Lord's"), QStringLiteral("love")};
        combo->addItems(remembered);
        QStringList searched;
        connect(go, &QPushButton::clicked, [&] { searched << combo->currentText(); });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        combo->setFocus();

        QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo, typed);
        QCOMPARE(combo->currentText(), typed);
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(searched, QStringList{typed});
        QCOMPARE(combo->currentText(), typed);

        other->setFocus();
        QCOMPARE(combo->currentText(), typed);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        QCOMPARE(items, remembered);
    }
};

QTEST_MAIN(tst_SearchCombo)
#include "tst_SearchCombo.moc"
