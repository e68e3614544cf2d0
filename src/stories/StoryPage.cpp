/*
 * Builds small HTML fragments that the story window joins into a page; bannerPart works on the
 * text bannerBlock made.
 */
#include "stories/StoryPage.h"

#include "core/TextRoutines.h"

QString StoryPage::title(const QString& storyTitle)
{
    return QStringLiteral("<font face=verdana size=+1><center>") + storyTitle.toHtmlEscaped()
           + QStringLiteral("</center></font>");
}

QString StoryPage::hint()
{
    return QStringLiteral(
        "<center><Font face=verdana size=+1>To view a story select it from one of the group lists.</font></center>");
}

// The same prefix, such as E/1/K, heads all five addresses of the block, so bannerPart can
// renumber them with one replacement. A blank exchange gives no block, while a blank account is
// still accepted.
QString StoryPage::bannerBlock(const QString& exchange, const QString& account)
{
    if (exchange.trimmed().isEmpty()) return QString();
    const QString e = exchange.trimmed().toHtmlEscaped();
    const QString k = account.trimmed().toHtmlEscaped();
    const QString at = e + QStringLiteral("/1/") + k;
    return QStringLiteral("<CENTER><IFRAME frameBorder=0 height=60 marginHeight=0 marginWidth=0 scrolling=no src=") + at
           + QStringLiteral("/showiframe? width=468>") + QStringLiteral("<a href=") + at
           + QStringLiteral("/clickle target=_top><img width=468 height=60 border=0 ismap src=") + at
           + QStringLiteral("/showle?></a></IFRAME><BR><A href=") + at
           + QStringLiteral("/clicklogo target=_top><IMG border=0 height=16 isMap src=") + at
           + QStringLiteral("/showlogo? width=468></A><BR></CENTER>");
}

// For page 3, E/1/K becomes E/3/K. A ticked box with an empty block still yields the horizontal
// line.
QString StoryPage::bannerPart(bool bannerTicked, const QString& bannerHtml, int page)
{
    if (!bannerTicked) return QString();
    return QStringLiteral("<P><hr>")
           + ReplaceText(bannerHtml, QStringLiteral("/1/"), QStringLiteral("/") + QString::number(page) + QStringLiteral("/"));
}
