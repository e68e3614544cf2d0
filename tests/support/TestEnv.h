#pragma once
// A test's private world: temporary folders for the settings store and for
// every mapped folder ("c:\", "d:\", the program folder, documents, the
// user's data home), a recorder for shell hand-offs and scripted answers for
// message boxes.
#include "platform/services/MessageService.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

class TestEnv {
public:
    TestEnv();
    ~TestEnv();

    QString root() const;           // the temporary folder holding all below
    QString settingsFolder() const;
    QString cRoot() const;
    QString dRoot() const;
    QString programFolder() const;
    QString documentsFolder() const;
    QString dataHome() const;       // the user's data home (holds "fonts"); not made in advance

    ScriptedMessages& messages() { return *m_messages; }
    // Shell hand-offs recorded as (kind, target).
    const std::vector<std::pair<QString, QString>>& shellCalls() const { return m_shell; }
    void clearShellCalls() { m_shell.clear(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedMessages> m_messages;
    std::vector<std::pair<QString, QString>> m_shell;
};
