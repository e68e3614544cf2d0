/*
 * Builds the help window and drives its text browser: file text goes in as HTML, and button and
 * link clicks come back through connections made in the constructor. The static entry point reads
 * the file first, then creates or reuses the shared window, fills it and brings it to the front.
 * Closing the window destroys it, and the next request builds another.
 */
#include "platform/help/HelpViewer.h"

#include "platform/services/FileSystem.h"
#include "platform/services/Shell.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Turns null by itself when the window is deleted on close (WA_DeleteOnClose), so no dangling
// pointer is left for instance() or showContents.
QPointer<HelpViewer> g_viewer;
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Help"));

    cmdContents = new QPushButton(QStringLiteral("&Contents"), this);
    cmdContents->setObjectName(QStringLiteral("cmdContents"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setPlaceholderText(QStringLiteral("Find in help"));
    cmdFind = new QPushButton(QStringLiteral("&Find"), this);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("browser"));
    // Stops the browser from loading link targets itself; followLink decides what a click does.
    browser->setOpenLinks(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(cmdContents);
    bar->addStretch(1);
    bar->addWidget(txtFind);
    bar->addWidget(cmdFind);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser, 1);

    connect(cmdContents, &QPushButton::clicked, this, &HelpViewer::showTableOfContents);
    connect(cmdFind, &QPushButton::clicked, this, [this] { findText(txtFind->text()); });
    connect(txtFind, &QLineEdit::returnPressed, this, [this] { findText(txtFind->text()); });
    connect(browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);

    QSize size(720, 640);
    // Caps each side at 90% of the usable screen: 800x600 gives 720x540.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
}

HelpViewer* HelpViewer::instance() { return g_viewer; }

// Reading comes before any change to the window, so a failed read leaves an open page as it was
// and creates no window.
bool HelpViewer::showContents(const QString& path)
{
    bool ok = false;
    const QString text = FileSystem::readText(path, &ok);
    if (!ok) return false;
    if (!g_viewer) g_viewer = new HelpViewer;
    g_viewer->m_path = path;
    g_viewer->browser->setHtml(text);
    g_viewer->setWindowTitle(g_viewer->browser->documentTitle().isEmpty() ? QStringLiteral("Help")
                                                                          : g_viewer->browser->documentTitle());
    g_viewer->showTableOfContents();
    g_viewer->show();
    g_viewer->raise();
    g_viewer->activateWindow();
    return true;
}

bool HelpViewer::load(const QString& path)
{
    bool ok = false;
    const QString text = FileSystem::readText(path, &ok);
    if (!ok) return false;
    m_path = path;
    browser->setHtml(text);
    return true;
}

void HelpViewer::showTableOfContents()
{
    // The caret moves too, so that the next search starts from the top and not from the last
    // match.
    browser->moveCursor(QTextCursor::Start);
    browser->verticalScrollBar()->setValue(0);
}

bool HelpViewer::findText(const QString& text)
{
    if (text.isEmpty()) return false;
    if (browser->find(text)) return true;
    // Second pass from the top finds matches above the old caret. If this fails as well, the caret
    // stays at the start.
    browser->moveCursor(QTextCursor::Start);
    return browser->find(text);
}

void HelpViewer::followLink(const QUrl& url)
{
    // Only a bare fragment such as "#intro" scrolls; "other.htm#intro" has a path and no scheme,
    // so it is ignored.
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
        browser->scrollToAnchor(url.fragment());
        return;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        Shell::openUrl(url.toString());
    // Anything else (files, programs) is not followed from a help page.
}
