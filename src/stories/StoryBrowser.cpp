#include "stories/StoryBrowser.h"

#include "core/WebLinks.h"

#include <QRegularExpression>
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
    setHtml(QStringLiteral("<html><body>") + shownHtml(html) + QStringLiteral("</body></html>"));
}

QString StoryBrowser::shownHtml(const QString& html)
{
    // A passage's change of chapter reads "<b><p>6:1</b> verse": the page's
    // browser starts the paragraph there and keeps the verse on the line of
    // its bold reference. Qt ends the paragraph with the bold run instead,
    // which would leave the reference on a line of its own; opening the
    // paragraph before the bold run shows it as meant.
    static const QRegularExpression boldParagraph(QStringLiteral("<b>(\\s*)<p>"),
                                                  QRegularExpression::CaseInsensitiveOption);
    QString shown = html;
    shown.replace(boldParagraph, QStringLiteral("<p>\\1<b>"));
    return shown;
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
