#pragma once
// Marks search hits while a verse document is built: a verse body goes into
// the RTF escaped, and every stretch of it that a search text matches (as
// the engine's `like` matches it: "*", "?", "#" and brackets, without regard
// to case; see LikePattern) is wrapped in the marker's opening and closing
// control words. Where the stretches of several texts meet, the one that
// starts first is marked, and of those that start together the one of the
// first text.
// The marked letters are the verse's own. Only bodies pass through here, so
// the prolog and the control words of the document are never touched.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

class HitMarker {
public:
    HitMarker() = default;  // marks nothing
    // `texts`: the search texts as typed (empty ones are passed over);
    // `open` and `close`: RTF put around each hit, e.g. "\b " and "\b0 ".
    HitMarker(const QStringList& texts, const QString& open, const QString& close);
    HitMarker(const QString& text, const QString& open, const QString& close)
        : HitMarker(QStringList{text}, open, close) {}

    bool isActive() const { return m_active; }
    // Appends `body` to `out`, escaped, its hits marked.
    void appendMarked(QString& out, QStringView body) const;
    // The first hit in plain text: false when there is none.
    bool firstHit(const QString& text, int& start, int& length) const;
    // The number of hits the marker finds in `body`.
    int hitCount(QStringView body) const;

private:
    bool m_active = false;
    QRegularExpression m_regex;
    QString m_open, m_close;
};
