#include "platform/services/MessageService.h"

#include "platform/services/BuildInfo.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageService::Responder g_responder;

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
    prepare(box, r);
    switch (box.exec()) {
    case QMessageBox::Ok: return vbOK;
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Abort: return vbAbort;
    case QMessageBox::Retry: return vbRetry;
    case QMessageBox::Ignore: return vbIgnore;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default: return r.buttons() == vbOKOnly ? vbOK : vbCancel;
    }
}

void MessageService::prepare(QMessageBox& box, const MessageBoxRequest& r)
{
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
    MessageService::setResponder([this](const MessageBoxRequest& r) {
        m_boxes.push_back(r);
        if (!m_answers.empty()) {
            auto [a, whenAsked] = m_answers.front();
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
