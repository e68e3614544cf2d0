/*
 * Pulls verse text out of an installed SWORD module and answers questions of KJV chapter length.
 * The calls that touch modules share one library manager, which is created on first use and owns
 * the module objects. A full read first proves that the compressed blocks inflate, then steps the
 * module from its top and takes book, chapter and verse from the module's own key. Module names
 * are tried in the order given, and the first one installed is used.
 */
#include "SwordReader.h"

#include "BookNumbers.h"
#include "BuildError.h"
#include "OsisText.h"

#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <QFile>
#include <QtEndian>
#include <memory>
#include <zlib.h>

namespace {
sword::SWMgr& manager()
{
    // The log level is set before the manager is built, so that it already holds while the manager
    // loads its configuration.
    static std::unique_ptr<sword::SWMgr> mgr = [] {
        sword::SWLog::getSystemLog()->setLogLevel(sword::SWLog::LOG_ERROR);
        return std::make_unique<sword::SWMgr>();
    }();
    return *mgr;
}

// A damaged compressed module makes the SWORD library grind through every
// verse with an error; so the compressed blocks are checked first: each
// block of ot.bzz and nt.bzz must lie inside the file and inflate whole.
void checkCompressedBlocks(sword::SWModule& module, const QString& name)
{
    const QString driver = QString::fromUtf8(module.getConfigEntry("ModDrv"));
    // The index layout read below belongs to zText modules; a module with another driver goes
    // unchecked.
    if (driver.compare(QLatin1String("zText"), Qt::CaseInsensitive) != 0) return;
    const QString folder = QFile::decodeName(module.getConfigEntry("AbsoluteDataPath"));
    for (const char* testament : {"ot", "nt"}) {
        const QString base = folder + u'/' + QLatin1String(testament);
        QFile index(base + QStringLiteral(".bzs")), blocks(base + QStringLiteral(".bzz")), verses(base + QStringLiteral(".bzv"));
        if (!index.exists() && !blocks.exists() && !verses.exists()) continue;  // a module of one testament
        // The .bzv file is only tested for existence; its content is not read here.
        if (!index.open(QIODevice::ReadOnly) || !blocks.open(QIODevice::ReadOnly) || !verses.exists())
            throw BuildError(QStringLiteral("SWORD module %1 is damaged: files of %2 are missing in %3").arg(name, QLatin1String(testament), folder));
        const QByteArray entries = index.readAll(), data = blocks.readAll();
        QByteArray text;
        // An index record has 12 bytes: start, packed size and unpacked size, each a little-endian
        // 32-bit number. The byte offset 24 is thus block 2 in the error message.
        for (qsizetype at = 0; at + 12 <= entries.size(); at += 12) {
            const quint32 start = qFromLittleEndian<quint32>(entries.constData() + at);
            const quint32 size = qFromLittleEndian<quint32>(entries.constData() + at + 4);
            const quint32 unpacked = qFromLittleEndian<quint32>(entries.constData() + at + 8);
            if (size == 0) continue;
            // The sum is made in 64 bits, because in 32 bits a start of 4294967290 and a size of
            // 10 would wrap to 4 and pass.
            bool ok = qint64(start) + size <= data.size();
            if (ok) {
                // The spare byte keeps the buffer from being empty when the index gives 0 as the
                // unpacked size. A block that inflates beyond the buffer makes uncompress fail and
                // so counts as damaged.
                text.resize(qsizetype(unpacked) + 1);
                uLongf length = uLongf(text.size());
                ok = uncompress(reinterpret_cast<Bytef*>(text.data()), &length,
                                reinterpret_cast<const Bytef*>(data.constData() + start), size) == Z_OK;
            }
            if (!ok)
                throw BuildError(QStringLiteral("SWORD module %1 is damaged: block %2 of %3.bzz cannot be read")
                                     .arg(name)
                                     .arg(at / 12)
                                     .arg(QLatin1String(testament)));
        }
    }
}
}  // namespace

SourceVerses SwordReader::read(const QStringList& moduleNames, QString* usedName)
{
    sword::SWModule* module = nullptr;
    QString name;
    for (const QString& candidate : moduleNames) {
        module = manager().getModule(candidate.toUtf8().constData());
        if (module) {
            name = candidate;
            break;
        }
    }
    if (!module) throw BuildError(QStringLiteral("SWORD module %1 is not installed").arg(moduleNames.join(QStringLiteral(" or "))));
    if (usedName) *usedName = name;
    checkCompressedBlocks(*module, name);

    // The key is the module's own, so it follows each increment() below and tells where the module
    // stands.
    auto* key = dynamic_cast<sword::VerseKey*>(module->getKey());
    if (!key) throw BuildError(QStringLiteral("SWORD module %1 is not a Bible text").arg(name));
    key->setIntros(false);  // no book or chapter introductions (verse 0)
    module->setSkipConsecutiveLinks(true);

    SourceVerses verses;
    verses.reserve(31200);
    module->setPosition(sword::TOP);
    // Stepping past the last verse sets the module's error, which popError() reports and clears;
    // that ends the loop.
    while (!module->popError()) {
        int book = BookNumbers::fromOsis(QString::fromUtf8(key->getOSISBookName()));
        // Books for which BookNumbers gives no positive number are stepped over, not treated as
        // errors.
        if (book > 0 && key->getVerse() > 0 && key->getChapter() > 0) {
            SourceVerse v;
            v.book = book;
            v.chapter = key->getChapter();
            v.verse = key->getVerse();
            v.body = OsisText::plainText(QString::fromUtf8(module->getRawEntry()));
            verses.push_back(std::move(v));
        }
        module->increment();
    }
    if (verses.empty()) throw BuildError(QStringLiteral("SWORD module %1 holds no verse of the 66 books").arg(name));
    return verses;
}

QString SwordReader::rawEntry(const QStringList& moduleNames, const QString& osisRef)
{
    for (const QString& candidate : moduleNames) {
        sword::SWModule* module = manager().getModule(candidate.toUtf8().constData());
        if (!module) continue;
        // This moves the module shared with read(), which does no harm there because read() goes
        // back to the top before it starts.
        module->setKey(osisRef.toUtf8().constData());
        return QString::fromUtf8(module->getRawEntry());
    }
    throw BuildError(QStringLiteral("SWORD module %1 is not installed").arg(moduleNames.join(QStringLiteral(" or "))));
}

int SwordReader::kjvVerseCount(int book, int chapter)
{
    if (book < 1 || book > BookNumbers::count || chapter < 1) return 0;
    // One key serves all calls and is repositioned by each, so two threads must not be in here at
    // once.
    static sword::VerseKey key = [] {
        sword::VerseKey k;
        k.setVersificationSystem("KJV");
        return k;
    }();
    key.setTestament(book <= 39 ? 1 : 2);
    // The book number counts within its testament: Matthew, book 40, becomes book 1 of testament
    // 2.
    key.setBook(char(book <= 39 ? book : book - 39));
    // This must come before setChapter, as a VerseKey carries a chapter that is too high over into
    // a following book. The maximum is that of the book just set.
    if (chapter > key.getChapterMax()) return 0;
    key.setChapter(chapter);
    key.setVerse(1);
    // The answer is for the chapter the key now stands in: book 66, chapter 22 gives 21.
    return key.getVerseMax();
}
