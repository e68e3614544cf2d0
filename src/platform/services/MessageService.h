#pragma once
// Message boxes. Every box of the program goes through MsgBox; a test
// installs a responder that records each box and answers from a script, so
// windows can be driven without a modal loop.
//
// A box belongs to a window of the program: the one passed in, otherwise the
// program's active window, or, at a moment when none is active (between two
// boxes, while the window system hands the activation back), the program
// window that was active last. It opens centred over that window.
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class QMessageBox;
class QWidget;

// Buttons and icons, combined by adding them as the old message-box calls did.
enum MsgBoxStyle {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MessageBoxRequest {
    QString prompt;
    int style = vbOKOnly;
    QString title;  // the program's title when none is given
    int buttons() const { return style & 7; }
    int icon() const { return style & 112; }
};

class MessageService {
public:
    using Responder = std::function<int(const MessageBoxRequest&)>;
    // The real box, shown but not modal, handed to a test that clicks what
    // a user would; the box is closed afterwards.
    using BoxHook = std::function<void(QMessageBox& box)>;
    // Shows the box (or asks the responder) and returns the button chosen.
    static int show(const MessageBoxRequest& request, QWidget* parent = nullptr);
    static void setResponder(Responder responder);  // empty: real boxes again
    static bool hasResponder();
    // Real boxes go to the hook instead of a modal loop (the responder, when
    // one is installed, still answers first); empty: modal loops again.
    static void setBoxHook(BoxHook hook);
    // The window a box belongs to (see above); null when the program has
    // no window to show it over.
    static QWidget* ownerFor(QWidget* parent);
    // Sets a box up for a request: title, the prompt as plain text (never
    // read as HTML), icon, buttons and the default button.
    static void prepare(QMessageBox& box, const MessageBoxRequest& request);
};

int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// A responder for tests: records every box and answers from a queue; with
// the queue empty it answers the box's first button (OK or Yes).
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    // Appends one answer; `whenAsked` runs as that box is shown, before it
    // is answered (what the user does meanwhile).
    void answer(int result, std::function<void()> whenAsked = {});
    const std::vector<MessageBoxRequest>& boxes() const { return m_boxes; }
    QStringList prompts() const;
    void clear() { m_boxes.clear(); m_answers.clear(); }

private:
    std::vector<MessageBoxRequest> m_boxes;
    std::vector<std::pair<int, std::function<void()>>> m_answers;
};
