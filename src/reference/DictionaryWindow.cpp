/*
 * Builds the dialog the dictionary windows derive from and turns typing, Enter and Find into one
 * call of the derived listWords(). The constructor leaves m_loaded false, so a derived window has
 * to call setLoaded(true) before it is shown, or showEvent closes it again. That flag also guards
 * look-ups and the saving of the option. Keys in the text box pass through eventFilter to
 * txtDictionary_KeyUp, which acts on release, when the line edit already holds the new text.
 */
#include "reference/DictionaryWindow.h"

#include "platform/controls/ListView.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Shell.h"
#include "platform/services/Twips.h"
#include "reference/ReadingToolBar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const QString kSection = QStringLiteral("options");
}

// CustomizeWindowHint with just the title and close hints leaves out the minimise, maximise and
// help buttons.
DictionaryWindow::DictionaryWindow(QWidget* owner, const QString& caption, long widthTwips, long heightTwips,
                                   const QString& frameCaption, const QString& optionKey)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_optionKey(optionKey)
{
    setWindowTitle(caption);
    setFixedSize(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 4);
    Toolbar1 = new ReadingToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    outer->addWidget(Toolbar1);

    famDictionary = new QGroupBox(frameCaption, this);
    famDictionary->setObjectName(QStringLiteral("famDictionary"));
    outer->addWidget(famDictionary, 1);
    auto* grid = new QGridLayout(famDictionary);

    txtDictionary = new QLineEdit(famDictionary);
    txtDictionary->setObjectName(QStringLiteral("txtDictionary"));
    txtDictionary->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    txtDictionary->setToolTip(QStringLiteral("Enter a name to look up here."));
    cmdDictionary = new QPushButton(QStringLiteral("&Find It"), famDictionary);
    cmdDictionary->setObjectName(QStringLiteral("cmdDictionary"));
    cmdDictionary->setToolTip(QStringLiteral("Find a name's meaning"));
    chkFind = new QCheckBox(QStringLiteral("Find close matches as you type"), famDictionary);
    chkFind->setObjectName(QStringLiteral("chkFind"));
    chkFind->setToolTip(QStringLiteral("Searches for a name as you type"));
    chkFind->setChecked(true);
    lstDictionary = new ListView(famDictionary);
    lstDictionary->setObjectName(QStringLiteral("lstDictionary"));
    lstDictionary->addColumn(QStringLiteral("Word"), QStringLiteral("Word"), 1800);
    lstDictionary->addColumn(QStringLiteral("Description"), QStringLiteral("Description"), 4000);
    lstDictionary->setSortOnHeaderClick(false);
    cmdShowAll = new QPushButton(QStringLiteral("&Show All"), famDictionary);
    cmdShowAll->setObjectName(QStringLiteral("cmdShowAll"));
    cmdShowAll->setToolTip(QStringLiteral("Find a name's meaning"));
    boxDictionary = new QListWidget(famDictionary);
    boxDictionary->setObjectName(QStringLiteral("boxDictionary"));
    boxDictionary->setToolTip(QStringLiteral("Click to see name definition"));
    // QDialog makes its push buttons auto-default, so Enter could press one of them by itself.
    // Turning this off leaves Enter to the event filter.
    for (QPushButton* b : {cmdDictionary, cmdShowAll}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    grid->addWidget(txtDictionary, 0, 0);
    grid->addWidget(cmdDictionary, 0, 1);
    grid->addWidget(cmdShowAll, 0, 2);
    grid->addWidget(chkFind, 1, 0, 1, 2);
    grid->addWidget(lstDictionary, 2, 0, 1, 2);
    // The box starts below Show All and spans rows 1 to 3, beside the option and the list.
    grid->addWidget(boxDictionary, 1, 2, 3, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);

    txtDictionary->installEventFilter(this);
    connect(cmdDictionary, &QPushButton::clicked, this, &DictionaryWindow::cmdDictionary_Click);
}

// Only a stored "0" unticks the option; a missing or different value leaves it ticked. The setting
// is not read for a window that failed to load.
void DictionaryWindow::setLoaded(bool loaded)
{
    m_loaded = loaded;
    if (loaded)
        chkFind->setChecked(GetSetting(kSection, m_optionKey, QStringLiteral("1")).trimmed() != QLatin1String("0"));
}

void DictionaryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Closing here and returning skips the centring. A loaded window is centred at every show
    // event, even if the user had moved it before.
    if (!m_loaded) {
        close();
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void DictionaryWindow::saveOption()
{
    // Without the m_loaded test, a window that failed to load would write the constructor's tick
    // over a stored "0".
    if (m_loaded) SaveSetting(kSection, m_optionKey, chkFind->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// One closing can save twice, because QDialog's close handling may go on to done(). The second
// save writes the same value.
void DictionaryWindow::closeEvent(QCloseEvent* event)
{
    saveOption();
    QDialog::closeEvent(event);
}

void DictionaryWindow::done(int result)
{
    saveOption();  // Esc ends the dialog without a close event
    QDialog::done(result);
}

bool DictionaryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtDictionary && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Swallowing the press keeps Enter from the line edit and the dialog. Other presses go on,
        // so that typing works.
        if (event->type() == QEvent::KeyPress) return enter;  // Enter is handled when it comes up
        // A held key sends repeated releases; skipping them gives one look-up, at the final
        // release.
        if (key->isAutoRepeat() && !enter) return false;
        // Return and the keypad's Enter both become 13, while other keys keep their Qt code: the A
        // key arrives as 65 and takes the default branch.
        txtDictionary_KeyUp(enter ? 13 : key->key());
        return enter;
    }
    return QDialog::eventFilter(watched, event);
}

void DictionaryWindow::cmdDictionary_Click()
{
    if (!m_loaded) return;
    QString word = txtDictionary->text().trimmed();
    listWords(word);
}

void DictionaryWindow::txtDictionary_KeyUp(int KeyCode)
{
    // Backspace and the modifiers are listed both by plain number and by Qt code, since the filter
    // passes Qt codes. Keys not named here, arrow keys included, count as typing.
    switch (KeyCode) {
    case 13:
        // click() does nothing on a disabled button, so Enter obeys the button's state.
        cmdDictionary->click();
        return;
    case 8:
    case Qt::Key_Backspace:
    case 16:
    case Qt::Key_Shift:
    case 17:
    case Qt::Key_Control:
    case 18:
    case Qt::Key_Alt:
        return;
    default:
        // afterTyping() runs even when the option is unticked and nothing was listed.
        if (chkFind->isChecked()) cmdDictionary_Click();
        afterTyping();
    }
}

void DictionaryWindow::copySelected()
{
    try {
        lstDictionary->setFocus();
        Clipboard::Clear();
        if (QTreeWidgetItem* item = lstDictionary->selectedItem()) Clipboard::SetText(ListView::subItem(item, 0));
    } catch (const std::exception&) {
    }
}
