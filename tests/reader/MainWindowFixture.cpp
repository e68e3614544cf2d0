/*
 * Runs the program's own Main against a private TestEnv and hands tests the resulting main window.
 * The constructor makes the environment and sets the modal hook; a test then installs its Bibles
 * and settings, and calls start last. The hook records each window's class name before onModal
 * acts on it.
 */
#include "MainWindowFixture.h"

#include "WholeBibleFixture.h"
#include "core/Main.h"
#include "core/StartupWindows.h"
#include "core/frmNotify.h"
#include "platform/services/SettingsStore.h"
#include "reader/ModalRunner.h"
#include "reader/ReaderStartup.h"
#include "reader/frmMain.h"

#include <QWidget>

MainWindowFixture::MainWindowFixture() : m_env(std::make_unique<TestEnv>())
{
    ModalRunner::setHook([this](QWidget* w) {
        modalWindows << QString::fromLatin1(w->metaObject()->className());
        if (onModal) onModal(w);
    });
}

MainWindowFixture::~MainWindowFixture()
{
    // StartupWindows holds a plain pointer and the hook captures this object, so both are cleared
    // here. The environment goes last, since the windows were made in it.
    m_startup.reset();
    StartupWindows::install(nullptr);
    ModalRunner::setHook({});
    m_env.reset();
}

QString MainWindowFixture::biblesFolder() const { return m_env->cRoot() + QStringLiteral("/bibles"); }

bool MainWindowFixture::installFixtureBible(const QString& fileName, const QString& translation)
{
    return WholeBibleFixture::write(biblesFolder() + QLatin1Char('/') + fileName, fileName, translation, 3,
                               WholeBibleFixture::landmarks());
}

bool MainWindowFixture::installRealKjv() { return WholeBibleFixture::installRealKjv(biblesFolder()); }

void MainWindowFixture::markNoticesSeen()
{
    SaveSetting(QStringLiteral("new"), QStringLiteral("gospel"), QStringLiteral("yes"));
    SaveSetting(QStringLiteral("notified"), NotifiedVersionKey(), QStringLiteral("yes"));
}

frmMain* MainWindowFixture::start()
{
    m_startup = std::make_unique<ReaderStartup>();
    StartupWindows::install(m_startup.get());
    Main();
    return MainEndedProgram() ? nullptr : m_startup->mainWindow();
}

frmMain* MainWindowFixture::main() const { return m_startup ? m_startup->mainWindow() : nullptr; }
