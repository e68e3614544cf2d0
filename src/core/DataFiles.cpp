/*
 * Finds data files by trying a list of folders in order, and reads the installed Bibles into three
 * parallel global arrays that share a slot number. FindInstalledBibles starts from the folder
 * where FindDataFile meets kjv.mdb and fills the slots from the databases there.
 * InstalledBibleIndex and BibleCaption look names up in those arrays, so they depend on that call
 * having run.
 */
#include "core/DataFiles.h"

#include "core/Globals.h"
#include "core/WebLinks.h"
#include "platform/services/AppPaths.h"
#include "platform/services/BuildInfo.h"
#include "platform/database/DbEngine.h"
#include "platform/services/FileSystem.h"
#include "platform/services/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool endsWithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
}

QString joined(const QString& folder, const QString& name)
{
    return endsWithSeparator(folder) ? folder + name : folder + QLatin1Char('/') + name;
}

// The file of that name in folder: the name as given, or else one that
// differs only in letter case (file names compare without regard to case).
QString fileIn(const QString& folder, const QString& name)
{
    const QString exact = joined(folder, name);
    if (FileSystem::fileExists(exact)) return exact;
    const QDir dir(folder);
    if (!dir.exists()) return QString();
    // The listing is sorted by name, which settles the choice when several entries differ only in
    // case.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return joined(folder, entry);
    return QString();
}

}  // namespace

QStringList dataFolders()
{
    return {
        AppPaths::map(QStringLiteral("c:\\bibles\\")),
        AppPaths::map(QStringLiteral("d:\\bibles")),
        AppPaths::map(QStringLiteral("c:\\bible\\")),
        AppPaths::map(QStringLiteral("d:\\bible")),
        AppPaths::programFolder(),
        AppPaths::map(QStringLiteral("c:\\vorn")),
        AppPaths::map(QStringLiteral("d:\\vorn")),
        AppPaths::map(QStringLiteral("c:\\scrivela")),
        AppPaths::map(QStringLiteral("d:\\scrivela")),
    };
}

QString FindDataFile(QString& FileName)
{
    // Both separators count, whatever the platform. With neither present the cut is -1 and the
    // name stays as it is; a path ending in a separator leaves an empty name and finds nothing.
    const qsizetype cut = std::max(FileName.lastIndexOf(QLatin1Char('\\')), FileName.lastIndexOf(QLatin1Char('/')));
    if (cut >= 0) FileName = FileName.mid(cut + 1);
    if (FileName.isEmpty()) return QString();
    // An earlier folder wins when several hold the file.
    for (const QString& folder : dataFolders()) {
        const QString path = fileIn(folder, FileName);
        if (!path.isEmpty()) return path;
    }
    return QString();
}

QString FindDataFile(const QString& FileName)
{
    QString name = FileName;
    // The local variable picks the overload above; passing the const FileName would call this
    // function again without end.
    return FindDataFile(name);
}

bool CanOpenFile(const QString& path)
{
    if (path.isEmpty()) return false;
    const QString p = AppPaths::map(path);
    if (QFileInfo(p).isDir()) return false;
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly)) return false;
    f.close();
    return true;
}

bool isBibleSizedFile(qint64 size)
{
    return size >= kMinimumBibleFileSize;
}

bool FindInstalledBibles()
{
    const QString kjv = FindDataFile(QStringLiteral("kjv.mdb"));
    if (kjv.isEmpty()) {
        MsgBox(QStringLiteral("Error Can't find the kjv.mdb.  This is part of the standard install, simply "
                              "reinstall the software from the CD or from ")
                   + BuildInfo::makerSite(),
               vbCritical + vbOKOnly);
        AskVisitHomepage();
        return false;
    }

    // Slots of an earlier call must not survive, and an empty file name is what
    // InstalledBibleIndex takes as an unused slot.
    for (int i = 0; i < kBibleSlots; ++i) {
        gBibleFileNames[i].clear();
        gBibleTranslations[i].clear();
        gBibleURLs[i].clear();
    }

    // The folder that holds "kjv.mdb", whatever else its path contains.
    QString folder = QFileInfo(kjv).absolutePath();
    // A root folder already ends in a separator; other absolute paths come without one.
    if (!endsWithSeparator(folder)) folder += QLatin1Char('/');

    const QStringList files = FileSystem::listFiles(folder, QStringLiteral("*.mdb"));
    Workspace workspace(QString(), QStringLiteral("admin"), QString());
    int slot = 0;
    for (const QString& file : files) {
        // The arrays hold kBibleSlots entries, so further files are ignored.
        if (slot >= kBibleSlots) break;
        const QString path = folder + file;
        // The size test comes before the file is opened: 5349999 bytes are passed over, 5350000
        // are tried.
        if (!isBibleSizedFile(FileSystem::fileSize(path))) continue;
        std::shared_ptr<Database> db;
        std::shared_ptr<Recordset> info;
        try {
            db = workspace.OpenDatabase(path, false, true);
            info = db->OpenRecordset(QStringLiteral("tblInfo"), dbOpenSnapshot);
            const QVariant fileName = info->Field(QStringLiteral("FileName"));
            // A null or very short FileName doesn't use up a slot, so the filled slots stay
            // contiguous.
            if (!fileName.isNull() && fileName.toString().size() >= 3) {
                // Both values are read before the arrays are written, so a failing field leaves
                // the slot untouched for the next file.
                const QString translation = info->Field(QStringLiteral("Translation")).toString();
                const QString url = info->Field(QStringLiteral("URL")).toString();
                gBibleFileNames[slot] = fileName.toString();
                gBibleTranslations[slot] = translation;
                gBibleURLs[slot] = url;
                ++slot;
            }
        } catch (const std::exception&) {
            // not a Bible file: passed over
        }
        // Reached after success and failure alike. The recordset is closed before its database,
        // and each has its own try so that a failing close neither skips the other nor ends the
        // scan.
        if (info) try { info->Close(); } catch (const std::exception&) {}
        if (db) try { db->Close(); } catch (const std::exception&) {}
    }
    try {
        workspace.Close();
    } catch (const std::exception&) {
    }
    // True means that kjv.mdb was found, even if no file passed the tests above.
    return true;
}

int InstalledBibleIndex(const QString& path)
{
    if (path.isEmpty()) return -1;
    const QString name = QFileInfo(path).fileName();
    // The stored names come from the FileName field, not from the disk, so a file renamed on disk
    // is compared by its new name and may not be found.
    for (int i = 0; i < kBibleSlots; ++i)
        if (!gBibleFileNames[i].isEmpty() && gBibleFileNames[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString BibleCaption(const QString& path)
{
    const int index = InstalledBibleIndex(path);
    return index >= 0 ? QStringLiteral("Scrivela ") + gBibleTranslations[index] : QStringLiteral("Scrivela");
}
