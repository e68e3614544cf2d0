#include "reader/ReaderStartup.h"

#include "platform/controls/ActiveToolBar.h"
#include "platform/controls/KeyedSplitter.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/controls/Tool.h"
#include "platform/services/Twips.h"
#include "reader/frmMain.h"
#include "reader/frmSplash.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <cmath>
#include <limits>

namespace {
int pixels(double twips)
{
    if (!std::isfinite(twips)) return 0;
    const double limit = 1e9;
    return Twips::toPixels(long(std::clamp(twips, -limit, limit)));
}
}  // namespace

ReaderStartup::ReaderStartup() = default;
ReaderStartup::~ReaderStartup() = default;

void ReaderStartup::showSplash()
{
    m_splash = std::make_unique<frmSplash>();
    m_splash->show();
    m_splash->repaint();
}

void ReaderStartup::unloadSplash()
{
    if (!m_splash) return;
    m_splash->close();
    m_splash.reset();
}

void ReaderStartup::createMainWindow()
{
    m_main = std::make_unique<frmMain>();  // it is gMainForm from now on
    m_main->Form_Load();
}

void ReaderStartup::maximiseMainWindow()
{
    if (!m_main) return;
    // The rectangle the window returns to when it is restored (and the size
    // it keeps where nothing maximises windows).
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        m_main->setGeometry(area.x() + Twips::toPixels(100), area.y() + Twips::toPixels(100),
                            int(area.width() * 0.9), int(area.height() * 0.9));
    }
    m_main->setWindowState(Qt::WindowMaximized);
}

void ReaderStartup::placeMainWindow(double left, double top, double width, double height)
{
    if (!m_main) return;
    m_main->setWindowState(Qt::WindowNoState);
    m_main->move(pixels(left), pixels(top));
    m_main->resize(std::max(pixels(width), m_main->minimumWidth()), std::max(pixels(height), m_main->minimumHeight()));
}

void ReaderStartup::setMainCaption(const QString& caption)
{
    if (m_main) m_main->setWindowTitle(caption);
}

void ReaderStartup::setVerseRTF(const QString& rtf)
{
    if (m_main) m_main->rtfMain->setTextRTF(rtf);
}

void ReaderStartup::setNoteRTF(const QString& rtf)
{
    if (m_main) m_main->rtfNote->setTextRTF(rtf);
}

void ReaderStartup::showMainWindow()
{
    if (!m_main) return;
    m_main->show();
    m_main->activateWindow();
    // The panes take their sizes now, so that the layout steps that follow
    // work on the window as shown.
    if (QLayout* layout = m_main->layout()) layout->activate();
    // The panes were filled while the window was hidden and had no size,
    // which scrolled them to keep the caret in a view of no height: they
    // show their text from the top, where the caret is.
    m_main->rtfMain->verticalScrollBar()->setValue(0);
    m_main->rtfNote->verticalScrollBar()->setValue(0);
}

void ReaderStartup::toggleToolbar()
{
    if (m_main) m_main->SetFocusBack();
}

void ReaderStartup::clearBibleList()
{
    if (!m_main) return;
    if (Tool* list = m_main->toolbar->Tools(QStringLiteral("ID_OpenBible"))) list->clearList();
}

void ReaderStartup::addBibleToList(int position, const QString& name)
{
    if (!m_main) return;
    if (Tool* list = m_main->toolbar->Tools(QStringLiteral("ID_OpenBible"))) list->addListItem(name, position);
}

void ReaderStartup::selectBibleInList(int position)
{
    if (!m_main) return;
    // A selection made from code raises no event of the list.
    if (Tool* list = m_main->toolbar->Tools(QStringLiteral("ID_OpenBible"))) list->setListIndex(position);
}

double ReaderStartup::splitterHeight() const { return m_main ? double(m_main->splitter->twipsHeight()) : 0.0; }
double ReaderStartup::splitterWidth() const { return m_main ? double(m_main->splitter->twipsWidth()) : 0.0; }

void ReaderStartup::setVersePaneHeight(double twips)
{
    if (!m_main) return;
    if (SplitterPane* verse = m_main->splitter->pane(QStringLiteral("verse")))
        verse->setTwipsHeight(long(std::clamp(twips, 0.0, double(std::numeric_limits<int>::max()))));
}

void ReaderStartup::setTreePaneWidth(double twips)
{
    if (!m_main) return;
    if (SplitterPane* treePane = m_main->splitter->pane(QStringLiteral("tree")))
        treePane->setTwipsWidth(long(std::clamp(twips, 0.0, double(std::numeric_limits<int>::max()))));
}

void ReaderStartup::checkTool(const QString& key)
{
    if (!m_main) return;
    if (Tool* tool = m_main->toolbar->Tools(key)) tool->setChecked(true);
}

// Both as the user's own choice of the tool would open them.
void ReaderStartup::showBibleChooser()
{
    if (m_main) m_main->RunToolCommand(QStringLiteral("ID_OpenNewBible"));
}

void ReaderStartup::showAddOns()
{
    if (m_main) m_main->RunToolCommand(QStringLiteral("ID_AddNewBible"));
}
