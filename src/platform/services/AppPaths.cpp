/*
 * Resolves each folder from a file-level override when one is set, and otherwise from the
 * platform's standard location or a fixed path. The setters store the overrides and reset empties
 * them, so an empty string means "not overridden". The getters read the overrides on each call, so
 * a change shows at once, also in the user-file methods and in map, which build on the getters.
 */
#include "platform/services/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString g_c, g_d, g_program, g_documents, g_dataHome;

// Stops at one character so that the root "/" survives; "/tmp/x//" becomes "/tmp/x". Empty text
// passes through, so calling a setter with it takes the override off.
QString withoutTrailingSlash(QString s)
{
    while (s.size() > 1 && (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\')))) s.chop(1);
    return s;
}
}  // namespace

QString AppPaths::cRoot()
{
    if (!g_c.isEmpty()) return g_c;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("scrivela"));
}

QString AppPaths::dRoot()
{
    if (!g_d.isEmpty()) return g_d;
    return QStringLiteral("/usr/share/scrivela");
}

QString AppPaths::programFolder()
{
    if (!g_program.isEmpty()) return g_program;
    // Qt returns an empty string here while no application object exists; the current folder then
    // stands in.
    QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

QString AppPaths::documentsFolder()
{
    const QString documents = !g_documents.isEmpty()
                                  ? g_documents
                                  : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A dialog started in a missing folder lands elsewhere with the folder's
    // name typed as the file name; the home folder always exists.
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

QString AppPaths::dataHome()
{
    if (!g_dataHome.isEmpty()) return g_dataHome;
    return withoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString AppPaths::userFile(const QString& name)
{
    const QString folder = cRoot();
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

QString AppPaths::readableUserFile(const QString& name)
{
    // Built from cRoot rather than userFile, so that a lookup which finds a file creates no
    // folder; only the last fallback does.
    const QString own = QDir(cRoot()).filePath(name);
    if (QFileInfo(own).isFile()) return own;
    const QString program = QDir(programFolder()).filePath(name);
    if (QFileInfo(program).isFile()) return program;
    return userFile(name);
}

void AppPaths::setCRoot(const QString& f) { g_c = withoutTrailingSlash(f); }
void AppPaths::setDRoot(const QString& f) { g_d = withoutTrailingSlash(f); }
void AppPaths::setProgramFolder(const QString& f) { g_program = withoutTrailingSlash(f); }
void AppPaths::setDocumentsFolder(const QString& f) { g_documents = withoutTrailingSlash(f); }
void AppPaths::setDataHome(const QString& f) { g_dataHome = withoutTrailingSlash(f); }
void AppPaths::reset() { g_c.clear(); g_d.clear(); g_program.clear(); g_documents.clear(); g_dataHome.clear(); }

QString AppPaths::map(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    auto rest = [&](int n) { return p.mid(n); };
    const QString docs = QStringLiteral("c:/my documents");
    // Must come before the drive test, which would also match "c:". The character after the prefix
    // has to be a slash or the end, so "c:/my documents2" is left to the drive rule.
    if (p.startsWith(docs, Qt::CaseInsensitive) && (p.size() == docs.size() || p[docs.size()] == QLatin1Char('/'))) {
        QString r = rest(docs.size());
        return r.isEmpty() ? documentsFolder() : documentsFolder() + (r.startsWith('/') ? r : QLatin1Char('/') + r);
    }
    if (p.size() >= 2 && p[1] == QLatin1Char(':')) {
        QChar drive = p[0].toLower();
        // Stays empty for other drive letters, so "e:\x" comes back as "e:/x".
        QString root;
        if (drive == QLatin1Char('c')) root = cRoot();
        else if (drive == QLatin1Char('d')) root = dRoot();
        if (!root.isEmpty()) {
            QString r = rest(2);
            // "c:" gives the bare root and "c:/" the root with a slash; "c:bibles" gets the
            // missing slash put in.
            if (r.isEmpty() || r == QLatin1String("/")) return root + r;
            return root + (r.startsWith('/') ? r : QLatin1Char('/') + r);
        }
    }
    return p;
}
