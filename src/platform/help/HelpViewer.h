#pragma once
// The program's help window: shows a help file (HTML text, whatever its
// name ends in) at its table of contents, follows its links inside the file
// and hands web addresses to the shell. One window for the whole program.
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTextBrowser;
class QUrl;

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // Shows the file at its table of contents in the one help window,
    // created on first use; false when the file can't be read.
    static bool showContents(const QString& path);
    // The open help window, or null.
    static HelpViewer* instance();

    // Loads the file; false when it can't be read.
    bool load(const QString& path);
    QString fileName() const { return m_path; }
    // Back to the top of the file, where its table of contents stands.
    void showTableOfContents();
    // Looks for text from the caret on, wrapping round once.
    bool findText(const QString& text);

    QTextBrowser* browser;
    QLineEdit* txtFind;
    QPushButton* cmdContents;
    QPushButton* cmdFind;

private:
    explicit HelpViewer(QWidget* parent = nullptr);
    void followLink(const QUrl& url);

    QString m_path;
};
