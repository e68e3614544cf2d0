/*
 * Turns a request into the number of the chosen button by one of three routes, tried in order: the
 * responder, the hook on a shown box, the modal loop. The last two share the box that prepare sets
 * up and the translation of Qt's button into the vb number. An event filter on the application
 * remembers the last active window, which ownerFor falls back on. ScriptedMessages takes the
 * single responder slot for its lifetime, so only one can be in effect at a time.
 */
#include "platform/services/MessageService.h"

#include "platform/services/BuildInfo.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

namespace {
MessageService::Responder g_responder;
MessageService::BoxHook g_boxHook;

// A box is no window a later box belongs to.
bool isProgramWindow(const QWidget* w)
{
    // Popups and tooltips are windows to Qt as well, but they are short-lived, and a box owned by
    // one would be destroyed with it.
    return w && w->isWindow() && !qobject_cast<const QMessageBox*>(w) && w->windowType() != Qt::Popup &&
           w->windowType() != Qt::ToolTip;
}

// Remembers the program window that was active last.
class LastActiveWindow : public QObject {
public:
    static LastActiveWindow& instance()
    {
        // The static initialiser runs once, so one filter is installed however often instance is
        // called. It needs qApp to exist, and the object lives until the process ends.
        static LastActiveWindow* tracker = [] {
            auto* t = new LastActiveWindow;
            qApp->installEventFilter(t);
            return t;
        }();
        return *tracker;
    }
    // Becomes null by itself when the window is destroyed, so ownerFor never gets a dangling
    // pointer.
    QPointer<QWidget> window;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application sees the events of all kinds of objects; the isWidgetType
        // test is what makes the cast below valid.
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (isProgramWindow(w)) window = w;
        }
        return false;
    }
};

void startTracking() { LastActiveWindow::instance(); }
// Qt runs this while the application object is being constructed, so activations are recorded
// before the first box is asked for.
Q_COREAPP_STARTUP_FUNCTION(startTracking)

// A box that opens centred over its owner, kept on the owner's screen.
class OwnedBox : public QMessageBox {
public:
    explicit OwnedBox(QWidget* owner) : QMessageBox(owner) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // the box takes its final size here
        QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (!owner) return;
        QRect r = frameGeometry();
        r.moveCenter(owner->frameGeometry().center());
        if (QScreen* screen = owner->screen()) {
            const QRect area = screen->availableGeometry();
            // Right and bottom are corrected before left and top, so a box larger than the screen
            // keeps its top left corner visible. On an area from 0 to 1919, a box 2000 wide first
            // gets left = -80, then 0.
            if (r.right() > area.right()) r.moveRight(area.right());
            if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
            if (r.left() < area.left()) r.moveLeft(area.left());
            if (r.top() < area.top()) r.moveTop(area.top());
        }
        move(r.topLeft());
    }
};

int firstButton(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return vbOK;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}
}  // namespace

void MessageService::setResponder(Responder r) { g_responder = std::move(r); }
bool MessageService::hasResponder() { return static_cast<bool>(g_responder); }
void MessageService::setBoxHook(BoxHook hook) { g_boxHook = std::move(hook); }

QWidget* MessageService::ownerFor(QWidget* parent)
{
    if (parent) return parent->window();
    QWidget* active = QApplication::activeWindow();
    if (active && active->windowType() != Qt::Popup) return active;
    QWidget* last = LastActiveWindow::instance().window;
    // A hidden or minimised window gives nothing to centre over, so the box then opens without an
    // owner.
    if (last && last->isVisible() && !last->isMinimized()) return last;
    return nullptr;
}

int MessageService::show(const MessageBoxRequest& req, QWidget* parent)
{
    MessageBoxRequest r = req;
    // Filled in before the responder is asked, so a recorded request carries the title a user
    // would see.
    if (r.title.isEmpty()) r.title = BuildInfo::programTitle();
    if (g_responder) return g_responder(r);

    OwnedBox box(ownerFor(parent));
    prepare(box, r);
    int chosen = 0;
    if (g_boxHook) {
        box.show();
        g_boxHook(box);
        // A hook that clicks nothing leaves 0, which ends in the default case below.
        chosen = box.clickedButton() ? int(box.standardButton(box.clickedButton())) : 0;
        box.close();
    } else {
        chosen = box.exec();
    }
    switch (chosen) {
    case QMessageBox::Ok: return vbOK;
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Abort: return vbAbort;
    case QMessageBox::Retry: return vbRetry;
    case QMessageBox::Ignore: return vbIgnore;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    // With OK as the lone button there is one possible answer. Otherwise no click counts as a
    // cancel, even for styles without a Cancel button.
    default: return r.buttons() == vbOKOnly ? vbOK : vbCancel;
    }
}

void MessageService::prepare(QMessageBox& box, const MessageBoxRequest& r)
{
    // The title default is repeated because prepare can be called directly, without going through
    // show.
    box.setWindowTitle(r.title.isEmpty() ? BuildInfo::programTitle() : r.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(r.prompt);
    switch (r.icon()) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    std::vector<QMessageBox::StandardButton> bs;
    // The style is a sum of parts: 292 = 4 + 32 + 256, where & 7 gives 4 (Yes and No), & 112 gives
    // 32 (question) and 256 makes No the default.
    switch (r.buttons()) {
    case vbOKCancel: bs = {QMessageBox::Ok, QMessageBox::Cancel}; break;
    case vbAbortRetryIgnore: bs = {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}; break;
    case vbYesNoCancel: bs = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}; break;
    case vbYesNo: bs = {QMessageBox::Yes, QMessageBox::No}; break;
    case vbRetryCancel: bs = {QMessageBox::Retry, QMessageBox::Cancel}; break;
    default: bs = {QMessageBox::Ok}; break;
    }
    QMessageBox::StandardButtons all;
    for (QMessageBox::StandardButton b : bs) all |= b;
    box.setStandardButtons(all);
    // Counts in the order of the list above, not in the order Qt lays the buttons out. Asking for
    // a third button in a box of two sets no default here and leaves it to Qt.
    if ((r.style & vbDefaultButton3) && bs.size() > 2) box.setDefaultButton(bs[2]);
    else if ((r.style & vbDefaultButton2) && bs.size() > 1) box.setDefaultButton(bs[1]);
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    MessageBoxRequest r;
    r.prompt = prompt;
    r.style = style;
    r.title = title;
    return MessageService::show(r);
}

ScriptedMessages::ScriptedMessages()
{
    // The lambda holds this, so the destructor has to empty the responder slot. A responder
    // installed earlier is not brought back.
    MessageService::setResponder([this](const MessageBoxRequest& r) {
        m_boxes.push_back(r);
        if (!m_answers.empty()) {
            auto [a, whenAsked] = m_answers.front();
            // The answer is copied out and removed before whenAsked runs, so a box opened from
            // inside it takes the next answer in the queue.
            m_answers.erase(m_answers.begin());
            if (whenAsked) whenAsked();
            return a;
        }
        return firstButton(r.buttons());
    });
}

ScriptedMessages::~ScriptedMessages() { MessageService::setResponder({}); }

void ScriptedMessages::answer(int result, std::function<void()> whenAsked)
{
    m_answers.emplace_back(result, std::move(whenAsked));
}

QStringList ScriptedMessages::prompts() const
{
    QStringList out;
    for (const auto& b : m_boxes) out << b.prompt;
    return out;
}
