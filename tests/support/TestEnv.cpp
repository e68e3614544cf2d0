/*
 * Gives a test its own folder tree and points the settings store, the mapped paths and the shell
 * recorder at it until destruction. These redirections are static calls shared by the whole
 * process, so a second environment alive at the same time would take over the first one's. The
 * folders themselves go last, when m_dir is destroyed after the destructor's body.
 */
#include "support/TestEnv.h"

#include "platform/services/AppPaths.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Shell.h"

#include <QDir>

TestEnv::TestEnv()
{
    QString base = qEnvironmentVariable("SCRIVELA_TEST_TMP");
    if (!base.isEmpty()) QDir().mkpath(base);
    // QTemporaryDir replaces XXXXXX with random characters, so environments sharing one base
    // folder do not collide.
    m_dir = base.isEmpty() ? std::make_unique<QTemporaryDir>()
                           : std::make_unique<QTemporaryDir>(base + QStringLiteral("/env-XXXXXX"));
    for (const QString& sub : {QStringLiteral("settings"), QStringLiteral("c"), QStringLiteral("d"),
                               QStringLiteral("program"), QStringLiteral("documents")})
        QDir(root()).mkpath(sub);
    SettingsStore::setFolder(settingsFolder());
    AppPaths::setCRoot(cRoot());
    AppPaths::setDRoot(dRoot());
    AppPaths::setProgramFolder(programFolder());
    AppPaths::setDocumentsFolder(documentsFolder());
    AppPaths::setDataHome(dataHome());  // made on demand, e.g. by the fonts folder
    m_messages = std::make_unique<ScriptedMessages>();
    Shell::setRecorder([this](const QString& kind, const QString& target) {
        m_shell.emplace_back(kind, target);
        return true;
    });
}

TestEnv::~TestEnv()
{
    // The recorder holds this and appends to m_shell, so it is removed before the members are
    // destroyed.
    Shell::setRecorder({});
    m_messages.reset();
    AppPaths::reset();
    SettingsStore::setFolder(QString());
}

QString TestEnv::root() const { return m_dir->path(); }
QString TestEnv::settingsFolder() const { return root() + QStringLiteral("/settings"); }
QString TestEnv::cRoot() const { return root() + QStringLiteral("/c"); }
QString TestEnv::dRoot() const { return root() + QStringLiteral("/d"); }
QString TestEnv::programFolder() const { return root() + QStringLiteral("/program"); }
QString TestEnv::documentsFolder() const { return root() + QStringLiteral("/documents"); }
QString TestEnv::dataHome() const { return root() + QStringLiteral("/datahome"); }
