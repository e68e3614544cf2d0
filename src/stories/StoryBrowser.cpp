/*
 * Shows HTML handed to it while keeping Qt from following links or fetching what a page names.
 */
#include "stories/StoryBrowser.h"

#include "core/WebLinks.h"

#include <QUrl>

StoryBrowser::StoryBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // With both switches off Qt never navigates by itself; anchorClicked still fires, and its
    // handler passes the link on.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (url.isValid() && !url.isEmpty()) OpenURL(url.toString());
    });
}

void StoryBrowser::setBody(const QString& html)
{
    m_body = html;
    setHtml(QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>"));
}

void StoryBrowser::blank()
{
    m_body.clear();
    clear();
}

QVariant StoryBrowser::loadResource(int type, const QUrl& name)
{
    // A relative name has no scheme, so it is refused too.
    const QString scheme = name.scheme().toLower();
    if (scheme == QLatin1String("qrc") || scheme == QLatin1String("data")) return QTextBrowser::loadResource(type, name);
    // Nothing else is loaded: no network, no local files named by a page.
    if (!name.isEmpty()) m_refused << name.toString();
    return QVariant();
}
