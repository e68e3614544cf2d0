/*
 * Builds the shared set of look-up controls inside a given dialog and offers helpers for its
 * position, its saved option and the clipboard. make returns a struct of plain pointers: the
 * widgets belong to the window through their Qt parents, so copies of the struct are cheap but
 * must not be used once the window is gone. No signals are connected here; the code that calls
 * make has to do that, and to call loadOption and saveOption at the right moments.
 */
#include "reference/DictionaryControls.h"

#include "platform/controls/ListView.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Shell.h"
#include "reference/ReadingToolBar.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

DictionaryControls DictionaryControls::make(QDialog* window, const QString& frameCaption)
{
    DictionaryControls c;
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(4, 0, 4, 4);
    c.toolBar = new ReadingToolBar(window);
    c.toolBar->setObjectName(QStringLiteral("Toolbar1"));
    outer->addWidget(c.toolBar);

    c.frame = new QGroupBox(frameCaption, window);
    c.frame->setObjectName(QStringLiteral("famDictionary"));
    // The stretch of 1 gives the frame the spare height, while the tool bar keeps its own.
    outer->addWidget(c.frame, 1);
    auto* grid = new QGridLayout(c.frame);

    c.text = new QLineEdit(c.frame);
    c.text->setObjectName(QStringLiteral("txtDictionary"));
    c.text->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    c.text->setToolTip(QStringLiteral("Enter a name to look up here."));
    c.find = new QPushButton(QStringLiteral("&Find It"), c.frame);
    c.find->setObjectName(QStringLiteral("cmdDictionary"));
    c.find->setToolTip(QStringLiteral("Find a name's meaning"));
    c.asYouType = new QCheckBox(QStringLiteral("Find close matches as you type"), c.frame);
    c.asYouType->setObjectName(QStringLiteral("chkFind"));
    c.asYouType->setToolTip(QStringLiteral("Searches for a name as you type"));
    // Ticked until loadOption replaces it with the saved state.
    c.asYouType->setChecked(true);
    c.list = new ListView(c.frame);
    c.list->setObjectName(QStringLiteral("lstDictionary"));
    c.list->addColumn(QStringLiteral("Word"), QStringLiteral("Word"), 1800);
    c.list->addColumn(QStringLiteral("Description"), QStringLiteral("Description"), 4000);
    c.list->setSortOnHeaderClick(false);
    c.showAll = new QPushButton(QStringLiteral("&Show All"), c.frame);
    c.showAll->setObjectName(QStringLiteral("cmdShowAll"));
    c.showAll->setToolTip(QStringLiteral("Find a name's meaning"));
    c.box = new QListWidget(c.frame);
    c.box->setObjectName(QStringLiteral("boxDictionary"));
    c.box->setToolTip(QStringLiteral("Click to see name definition"));
    // In a QDialog a push button is autoDefault unless told otherwise, and Enter in the text box
    // would then press one of these.
    for (QPushButton* b : {c.find, c.showAll}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    grid->addWidget(c.text, 0, 0);
    grid->addWidget(c.find, 0, 1);
    grid->addWidget(c.showAll, 0, 2);
    grid->addWidget(c.asYouType, 1, 0, 1, 2);
    grid->addWidget(c.list, 2, 0, 1, 2);
    // The box spans rows 1 and 2 in the third column, beside both the check box and the list.
    // Spare width goes 3 to 1 to columns 0 and 2, and spare height goes to row 2.
    grid->addWidget(c.box, 1, 2, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    return c;
}

void DictionaryControls::centreOnScreen(QDialog* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // frameGeometry counts the title bar, which the window system may add only when the window
        // is shown, so calling this after showing gives the truer centre.
        QRect r = window->frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        window->move(r.topLeft());
    }
}

void DictionaryControls::loadOption(QCheckBox* option, const QString& key)
{
    // Only "0" unticks the option, spaces around it ignored; a missing, empty or other value such
    // as "00" leaves it ticked.
    option->setChecked(GetSetting(QStringLiteral("options"), key, QStringLiteral("1")).trimmed() != QLatin1String("0"));
}

void DictionaryControls::saveOption(const QCheckBox* option, const QString& key)
{
    SaveSetting(QStringLiteral("options"), key, option->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void DictionaryControls::copySelected(ListView* list)
{
    try {
        list->setFocus();
        // Cleared before the selection is looked at, so without a selected item the old clipboard
        // text is gone too.
        Clipboard::Clear();
        if (QTreeWidgetItem* item = list->selectedItem()) Clipboard::SetText(ListView::subItem(item, 0));
    } catch (const std::exception&) {
    }
}
