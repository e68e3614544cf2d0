#pragma once
// Hand-offs to the user's own programs (web pages, "mailto:" addresses,
// documents) and the clipboard. Tests install a recorder so that nothing is
// opened while they run.
#include <QString>
#include <QStringList>
#include <functional>

class Shell {
public:
    // Hands a web or "mailto:" address to the user's programs; false when
    // nothing took it.
    static bool openUrl(const QString& url);
    // Opens a file with the program the platform associates with it.
    static bool openDocument(const QString& path);
    // Starts a program detached; false when it could not be started.
    static bool startProgram(const QString& program, const QStringList& args = {});

    using Recorder = std::function<bool(const QString& kind, const QString& target)>;
    // kind is "url", "document" or "program"; empty: the real platform again.
    static void setRecorder(Recorder r);
};

class Clipboard {
public:
    static void SetText(const QString& text);
    static QString GetText();
    static void Clear();
};
