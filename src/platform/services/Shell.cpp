/*
 * Puts g_recorder in front of the three Shell hand-offs: while one is set, it gets the kind and
 * the target, its answer becomes the result, and the platform isn't called. The recorder is shared
 * by the whole process. Clipboard calls don't pass through it.
 */
#include "platform/services/Shell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

namespace {
Shell::Recorder g_recorder;
}

void Shell::setRecorder(Recorder r) { g_recorder = std::move(r); }

bool Shell::openUrl(const QString& url)
{
    if (g_recorder) return g_recorder(QStringLiteral("url"), url);
    return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

bool Shell::openDocument(const QString& path)
{
    if (g_recorder) return g_recorder(QStringLiteral("document"), path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Shell::startProgram(const QString& program, const QStringList& args)
{
    // The recorder is told the program only, not its arguments.
    if (g_recorder) return g_recorder(QStringLiteral("program"), program);
    return QProcess::startDetached(program, args);
}

void Clipboard::SetText(const QString& text)
{
    if (auto* cb = QGuiApplication::clipboard()) cb->setText(text);
}

QString Clipboard::GetText()
{
    if (auto* cb = QGuiApplication::clipboard()) return cb->text();
    return QString();
}

void Clipboard::Clear()
{
    if (auto* cb = QGuiApplication::clipboard()) cb->clear();
}
