/*
 * Reads one testament of a compressed commentary into one text per index slot. Each 10-byte entry
 * of the .bzv file names a block, an offset and a size; the block's record in .bzs locates the
 * compressed bytes in .bzz, and the text is cut from the inflated block. Positions are checked
 * against the data's size before they are used.
 */
#include "SwordCommentary.h"

#include "BuildError.h"
#include "ZlibBlock.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <map>

namespace {
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw BuildError(QStringLiteral("cannot read %1").arg(path));
    return file.readAll();
}

quint32 u32(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}
}  // namespace

std::vector<QString> SwordCommentary::read(const QString& folder, const QString& testament)
{
    const QDir dir(folder);
    const QString bzsName = dir.filePath(testament + QStringLiteral(".bzs"));
    const QString bzvName = dir.filePath(testament + QStringLiteral(".bzv"));
    const QString bzzName = dir.filePath(testament + QStringLiteral(".bzz"));
    const QByteArray bzs = readAll(bzsName), bzv = readAll(bzvName), bzz = readAll(bzzName);
    const auto damaged = [](const QString& file) { return BuildError(QStringLiteral("%1 is damaged").arg(file)); };
    if (bzv.size() % 10 != 0) throw damaged(bzvName);

    // Inflated blocks are kept by number, so slots that share a block unpack it only once.
    std::map<quint32, QByteArray> blocks;
    std::vector<QString> texts;
    texts.reserve(size_t(bzv.size() / 10));
    quint32 lastBlock = 0, lastOffset = 0;
    quint16 lastSize = 0;
    for (qsizetype at = 0; at + 10 <= bzv.size(); at += 10) {
        const quint32 block = u32(bzv, at), offset = u32(bzv, at + 4);
        const quint16 size = qFromLittleEndian<quint16>(bzv.constData() + at + 8);
        // The comparison is with the slot just before, itself perhaps linked, so a run of three
        // equal slots keeps only its first text.
        const bool linked = size != 0 && block == lastBlock && offset == lastOffset && size == lastSize;
        lastBlock = block, lastOffset = offset, lastSize = size;
        if (size == 0 || linked) {
            // The empty text holds the slot's place, so a position in the result is still the
            // index slot.
            texts.emplace_back();
            continue;
        }
        auto found = blocks.find(block);
        if (found == blocks.end()) {
            // A record has 12 bytes, so block 2 needs bytes 24-35. The 64-bit arithmetic of
            // qsizetype on 64-bit platforms keeps a huge block number from wrapping round the
            // test.
            if (qsizetype(block) * 12 + 12 > bzs.size()) throw damaged(bzsName);
            const quint32 bOffset = u32(bzs, block * 12), bSize = u32(bzs, block * 12 + 4);
            if (qsizetype(bOffset) + qsizetype(bSize) > bzz.size()) throw damaged(bzzName);
            found = blocks.emplace(block, ZlibBlock::inflate(bzz.mid(bOffset, bSize), bzzName)).first;
        }
        if (qsizetype(offset) + size > found->second.size()) throw damaged(bzvName);
        texts.push_back(QString::fromUtf8(found->second.mid(offset, size)));
    }
    return texts;
}
