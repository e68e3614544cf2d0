/*
 * Shows message boxes, or hands them to an installed responder that answers in place of the user.
 * MsgBox packs its arguments into a request for show, which fills in an empty title and asks the
 * responder first; a QMessageBox is built only when none is set. ScriptedMessages installs itself
 * as that one shared responder, records each request and answers from a queue.
 */
#include "platform/MessageService.h"

#include "platform/BuildInfo.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageService::Responder g_responder;

// The answer of a scripted box once the queue is empty: vbYes for vbYesNo, vbAbort for
// vbAbortRetryIgnore, and vbOK for a set not listed here.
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

int MessageService::show(const MessageBoxRequest& req, QWidget* parent)
{
    MessageBoxRequest r = req;
    if (r.title.isEmpty()) r.title = BuildInfo::programTitle();
    if (g_responder) return g_responder(r);

    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(r.title);
    box.setText(r.prompt);
    switch (r.icon()) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton b; int result; };
    std::vector<B> bs;
    switch (r.buttons()) {
    case vbOKCancel: bs = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore: bs = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}}; break;
    case vbYesNoCancel: bs = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbYesNo: bs = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: bs = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: bs = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (auto& b : bs) all |= b.b;
    box.setStandardButtons(all);
    // bs holds the buttons in the order of the set, so bs[1] is No for vbYesNo; a box with one
    // button ignores the flag.
    if ((r.style & vbDefaultButton2) && bs.size() > 1) box.setDefaultButton(bs[1].b);
    int clicked = box.exec();
    for (auto& b : bs)
        if (clicked == b.b) return b.result;
    // Reached when exec reports none of the offered buttons; a box with a choice then counts as
    // cancelled, even if its set has no Cancel.
    return r.buttons() == vbOKOnly ? vbOK : vbCancel;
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
    MessageService::setResponder([this](const MessageBoxRequest& r) {
        m_boxes.push_back(r);
        if (!m_answers.empty()) {
            int a = m_answers.front();
            m_answers.erase(m_answers.begin());
            return a;
        }
        return firstButton(r.buttons());
    });
}

// The responder captured this, so it has to go before the object does.
ScriptedMessages::~ScriptedMessages() { MessageService::setResponder({}); }

void ScriptedMessages::answer(int result) { m_answers.push_back(result); }

QStringList ScriptedMessages::prompts() const
{
    QStringList out;
    for (const auto& b : m_boxes) out << b.prompt;
    return out;
}
