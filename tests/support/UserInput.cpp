/*
 * Sends QTest events to the widgets instead of calling their setters, so that a control's own
 * handling and signals run as they do for a user. The functions that return a bool give false for
 * a missing target, and both kinds of clickItem end in the same click helper.
 */
#include "support/UserInput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {
bool clickAt(QAbstractItemView* view, const QRect& rect)
{
    // An item that isn't shown has an empty rectangle, and one scrolled away lies outside the
    // viewport; a click there would miss it.
    if (rect.isEmpty() || !view->viewport()->rect().intersects(rect)) return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    return true;
}
}  // namespace

bool UserInput::chooseInList(QComboBox* list, int row)
{
    if (!list || row < 0 || row >= list->count()) return false;
    list->showPopup();
    QAbstractItemView* popup = list->view();
    if (!popup || !popup->isVisible()) return false;
    // Home gives a known start whatever entry is current: row 3 is then Home and three times Down.
    QTest::keyClick(popup, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(popup, Qt::Key_Down);
    if (popup->currentIndex().row() != row) return false;
    QTest::keyClick(popup, Qt::Key_Return);
    return !popup->isVisible();
}

bool UserInput::clickItem(QTreeWidget* view, QTreeWidgetItem* item)
{
    if (!view || !item) return false;
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
    view->scrollToItem(item);
    return clickAt(view, view->visualItemRect(item));
}

bool UserInput::clickItem(QListWidget* view, QListWidgetItem* item)
{
    if (!view || !item) return false;
    view->scrollToItem(item);
    return clickAt(view, view->visualItemRect(item));
}

void UserInput::typeOver(QLineEdit* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

bool UserInput::pressEnterIn(QWidget* window, const QString& control)
{
    QWidget* target = window ? window->findChild<QWidget*>(control) : nullptr;
    if (!target) return false;
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    return true;
}
