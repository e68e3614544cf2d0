/*
 * Looks up data files by name through a fixed list of folders and lists the Bibles in the folder
 * where "kjv.mdb" turns up. FindInstalledBibles fills the global tables and
 * g_standardBibleProblem, so it has to run before InstalledBibleIndex, BibleCaption and
 * StandardBibleProblem can tell anything. A file enters the list after passing a size test, a
 * check of its header against its real length, and a read of its tblInfo. BibleFileProblem
 * examines a single file by itself and turns a database failure into text for the user.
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
    // The exact spelling wins where a folder holds several names differing only in case; otherwise
    // the first match in name order is taken.
    const QString exact = joined(folder, name);
    if (FileSystem::fileExists(exact)) return exact;
    const QDir dir(folder);
    if (!dir.exists()) return QString();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return joined(folder, entry);
    return QString();
}

// Written only by FindInstalledBibles; a call that doesn't find "kjv.mdb" leaves the earlier text
// in place.
QString g_standardBibleProblem;

// The caller must make sure that at + size lies within bytes, and size may be at most 4. The bytes
// 0x10 0x00 give 4096.
quint32 bigEndian(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    // Without the quint8 cast a byte of 0x80 or more could be sign-extended and overwrite the
    // higher bits already gathered.
    for (int i = 0; i < size; ++i) value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// A database file shorter than its header says it is was cut off (copied or
// saved only in part): its later pages, with most of the verses, are gone.
bool isCutShort(const QString& path)
{
    QFile f(path);
    // A file that can't be read counts as not cut short here; its opening as a database gives the
    // reason.
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray header = f.read(100);
    if (header.size() < 100 || !header.startsWith("SQLite format 3")) return false;
    qint64 pageSize = bigEndian(header, 16, 2);
    // 65536 doesn't fit the two-byte field, so the SQLite format stores it as 1.
    if (pageSize == 1) pageSize = 65536;
    const quint32 pages = bigEndian(header, 28, 4);
    // The page count in the header holds only while these two agree.
    if (pages == 0 || bigEndian(header, 24, 4) != bigEndian(header, 92, 4)) return false;
    // With pages of 4096 bytes and a count of 2000 the file needs 8192000 bytes; one of 6000000 is
    // cut short, a longer one passes.
    return f.size() < pageSize * qint64(pages);
}

}  // namespace

// The order decides which copy is used when several folders hold the same file.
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
    // The later of the two separators counts, so mixed paths work: "c:\bibles/kjv.mdb" is cut
    // after position 9 to "kjv.mdb". With neither present the result is -1 and the name stays
    // whole.
    const qsizetype cut = std::max(FileName.lastIndexOf(QLatin1Char('\\')), FileName.lastIndexOf(QLatin1Char('/')));
    if (cut >= 0) FileName = FileName.mid(cut + 1);
    // A path ending in a separator leaves no name, and a search would then test the folders
    // themselves.
    if (FileName.isEmpty()) return QString();
    for (const QString& folder : dataFolders()) {
        const QString path = fileIn(folder, FileName);
        if (!path.isEmpty()) return path;
    }
    return QString();
}

QString FindDataFile(const QString& FileName)
{
    // The non-const copy selects the other overload; passing FileName itself would call this
    // function again without end.
    QString name = FileName;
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

    // Clearing every slot keeps entries of an earlier call from surviving behind a shorter new
    // list.
    g_standardBibleProblem.clear();
    for (int i = 0; i < kBibleSlots; ++i) {
        gBibleFileNames[i].clear();
        gBibleTranslations[i].clear();
        gBibleURLs[i].clear();
    }

    // The folder that holds "kjv.mdb", whatever else its path contains.
    QString folder = QFileInfo(kjv).absolutePath();
    if (!endsWithSeparator(folder)) folder += QLatin1Char('/');

    const QStringList files = FileSystem::listFiles(folder, QStringLiteral("*.mdb"));
    Workspace workspace(QString(), QStringLiteral("admin"), QString());
    int slot = 0;
    bool kjvListed = false;
    const QString kjvName = QFileInfo(kjv).fileName();
    for (const QString& file : files) {
        if (slot >= kBibleSlots) break;
        const QString path = folder + file;
        if (!isBibleSizedFile(FileSystem::fileSize(path))) continue;
        const bool isKjv = file.compare(kjvName, Qt::CaseInsensitive) == 0;
        if (isCutShort(path)) continue;  // most of its verses are gone
        // Declared outside the try block so that both can still be closed after a failure halfway.
        std::shared_ptr<Database> db;
        std::shared_ptr<Recordset> info;
        try {
            db = workspace.OpenDatabase(path, false, true);
            info = db->OpenRecordset(QStringLiteral("tblInfo"), dbOpenSnapshot);
            const QVariant fileName = info->Field(QStringLiteral("FileName"));
            if (!fileName.isNull() && fileName.toString().size() >= 3) {
                // Both texts are read before any table is written, so a failing read leaves the
                // slot untouched for the next file.
                const QString translation = info->Field(QStringLiteral("Translation")).toString();
                const QString url = info->Field(QStringLiteral("URL")).toString();
                gBibleFileNames[slot] = fileName.toString();
                gBibleTranslations[slot] = translation;
                gBibleURLs[slot] = url;
                ++slot;
                kjvListed = kjvListed || isKjv;
            }
        } catch (const std::exception&) {
            // not a Bible file: passed over
        }
        // Each close has its own try, so a failing recordset doesn't keep the database from being
        // closed.
        if (info) try { info->Close(); } catch (const std::exception&) {}
        if (db) try { db->Close(); } catch (const std::exception&) {}
    }
    try {
        workspace.Close();
    } catch (const std::exception&) {
    }
    // The first reason that applies is kept: a readable file of 3000000 bytes with verses is
    // reported as too small. The function still returns true, so the start-up goes on and can show
    // another Bible.
    if (!kjvListed) {
        g_standardBibleProblem = BibleFileProblem(kjv);
        if (g_standardBibleProblem.isEmpty() && !isBibleSizedFile(FileSystem::fileSize(kjv)))
            g_standardBibleProblem = QStringLiteral("The file is too small to hold a whole Bible.");
        if (g_standardBibleProblem.isEmpty())
            g_standardBibleProblem = QStringLiteral("The file does not say which translation it holds.");
    }
    return true;
}

QString StandardBibleProblem() { return g_standardBibleProblem; }

QString NoBibleOpenText()
{
    return QStringLiteral("No Bible is open. Please choose a Bible first (File, Open New Bible...).");
}

// Only the presence of a first row is tested, not the whole table. DbError becomes the returned
// text; other exceptions pass to the caller.
QString BibleFileProblem(const QString& path)
{
    try {
        Workspace workspace(QString(), QStringLiteral("admin"), QString());
        std::shared_ptr<Database> db = workspace.OpenDatabase(path, false, true);
        std::shared_ptr<Recordset> verses = db->OpenRecordset(QStringLiteral("tblmain"), dbOpenForwardOnly);
        if (verses->Eof()) {
            verses->Close();
            db->Close();
            return QStringLiteral("The file holds no verses.");
        }
        verses->Close();
        db->Close();
    } catch (const DbError& e) {
        return e.message();
    }
    // A shortened file may still open and yield its first verse, so a successful read doesn't make
    // this check needless.
    if (isCutShort(path)) return QStringLiteral("The file is cut short: part of it is missing.");
    return QString();
}

// The folder plays no part: "/tmp/KJV.MDB" matches an entry "kjv.mdb". Empty slots are skipped
// because a path ending in a separator has an empty file name, which would otherwise match one.
int InstalledBibleIndex(const QString& path)
{
    if (path.isEmpty()) return -1;
    const QString name = QFileInfo(path).fileName();
    for (int i = 0; i < kBibleSlots; ++i)
        if (!gBibleFileNames[i].isEmpty() && gBibleFileNames[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString BibleCaption(const QString& path)
{
    const int index = InstalledBibleIndex(path);
    return index >= 0 ? QStringLiteral("Scrivela ") + gBibleTranslations[index] : QStringLiteral("Scrivela");
}
