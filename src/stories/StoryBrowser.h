#pragma once
// The story browser's HTML view: a text browser that shows the page it is
// given and never fetches anything from the network. Images and frames at
// remote addresses are left out; links open only when the user clicks them,
// through the web hand-off (OpenURL).
#include <QStringList>
#include <QTextBrowser>

class StoryBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit StoryBrowser(QWidget* parent = nullptr);

    // Replaces the document's body with html.
    void setBody(const QString& html);
    // The html as it is given to the view: the same page, with the markup
    // that Qt's parser reads otherwise than the page means put the way it
    // reads it as meant.
    static QString shownHtml(const QString& html);
    QString body() const { return m_body; }
    // Loads the blank page.
    void blank();

    // The remote resources the page asked for (and did not get).
    QStringList refusedRequests() const { return m_refused; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString m_body;
    QStringList m_refused;
};
