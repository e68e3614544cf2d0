#pragma once
// The pieces of the story browser's HTML page that are not a gospel's
// passage: the title, the hint page, and the banner block with its part at
// the foot of the page. Every text put into the page is escaped.
#include <QString>

class StoryPage {
public:
    // "<font face=verdana size=+1><center>" + the title, escaped + "</center></font>"
    static QString title(const QString& storyTitle);
    // The page shown until a story is chosen.
    static QString hint();
    // The banner block for the exchange's address E and the account K, each
    // address carrying the page number in its "/1/" path element; empty
    // when there is no address.
    static QString bannerBlock(const QString& exchange, const QString& account);
    // What the page's foot gets: empty when the banner box is not ticked,
    // otherwise "<P><hr>" and the block with every "/1/" made "/page/".
    static QString bannerPart(bool bannerTicked, const QString& bannerHtml, int page);
};
