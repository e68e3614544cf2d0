/*
 * Sets up the Greek font in a chain of separately guarded steps that share the folder and target
 * path worked out first. A step that has nothing to do leaves only its own lambda, so the note and
 * the marker still follow.
 */
#include "texts/GreekFontInstaller.h"

#include "core/FontsFolder.h"
#include "platform/services/AppPaths.h"
#include "platform/services/FileSystem.h"
#include "platform/services/MessageService.h"
#include "platform/services/SettingsStore.h"
#include "platform/services/Shell.h"
#include "platform/services/SkipFailure.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

QString GreekFontInstaller::fontFileName() { return QStringLiteral("Didiradu.ttf"); }

void GreekFontInstaller::InstallGreekFont(QWidget* /*owner*/)
{
    // The value starts as "0", so a settings read that fails counts as not yet installed and the
    // work goes on.
    QString installed = QStringLiteral("0");
    skipFailure([&] { installed = GetSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("0")); });
    if (installed != QLatin1String("0")) return;

    QString folder;
    skipFailure([&] { folder = GetFontsFolder(); });
    // An empty folder must stay an empty target: QDir would otherwise yield a bare file name in
    // the working directory.
    const QString target = folder.isEmpty() ? QString() : QDir(folder).filePath(fontFileName());

    // Without a fonts folder nothing is copied (and nowhere else either).
    skipFailure([&] {
        if (target.isEmpty() || FileSystem::fileExists(target)) return;
        const QString source = QDir(AppPaths::programFolder()).filePath(fontFileName());
        if (!FileSystem::fileExists(source)) return;
        // QFile::copy refuses to overwrite, so the name is cleared beforehand.
        QFile::remove(target);
        QFile::copy(source, target);
    });

    skipFailure([&] {
        MsgBox(QStringLiteral("Important Note: I have to add the Greek and Hebrew fonts to your system. When a few "
                              "windows appear, just close them. They are doing all the work for you :)"),
               vbOKOnly + vbInformation);
    });

    skipFailure([&] {
        if (target.isEmpty() || !FileSystem::fileExists(target)) return;
        Shell::startProgram(QStringLiteral("fc-cache"), {folder});
        QFontDatabase::addApplicationFont(target);
    });

    skipFailure([&] { SaveSetting(QStringLiteral("font"), QStringLiteral("greek3"), QStringLiteral("installed")); });
}
