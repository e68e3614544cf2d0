/*
 * Resolves a SWORD module's name to its data folder by scanning the configuration files under each
 * root. dataPath walks the folders from roots() in order and stops at the first DataPath line
 * found in the module's section, so an entry under SWORD_PATH wins over the same module in the
 * home or system folders.
 */
#include "SwordModules.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

QStringList SwordModules::roots()
{
    QStringList roots;
    // An empty variable counts as unset; added as a root it would make the search look in
    // "/mods.d".
    if (!qEnvironmentVariableIsEmpty("SWORD_PATH")) roots << qEnvironmentVariable("SWORD_PATH");
    roots << QDir::homePath() + QStringLiteral("/.sword") << QStringLiteral("/usr/share/sword")
          << QStringLiteral("/usr/local/share/sword");
    return roots;
}

QString SwordModules::dataPath(const QString& name)
{
    const QString section = QLatin1Char('[') + name + QLatin1Char(']');
    for (const QString& root : roots()) {
        const QDir mods(root + QStringLiteral("/mods.d"));
        const QStringList confs = mods.entryList({QStringLiteral("*.conf")}, QDir::Files);
        for (const QString& conf : confs) {
            QFile file(mods.filePath(conf));
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
            QTextStream in(&file);
            bool inSection = false;
            while (!in.atEnd()) {
                const QString line = in.readLine().trimmed();
                if (line.startsWith(QLatin1Char('['))) {
                    // Each section header decides the flag anew, so the DataPath of another
                    // section in the same file is passed over.
                    inSection = line.compare(section, Qt::CaseInsensitive) == 0;
                } else if (inSection && line.startsWith(QStringLiteral("DataPath="), Qt::CaseInsensitive)) {
                    QString path = line.mid(9).trimmed();
                    if (path.startsWith(QStringLiteral("./"))) path = path.mid(2);
                    while (path.endsWith(QLatin1Char('/'))) path.chop(1);
                    // Under the root /usr/share/sword, "./modules/x/" gives
                    // "/usr/share/sword/modules/x".
                    return QDir(root).filePath(path);
                }
            }
        }
    }
    return {};
}
