/*
 * Reads a compressed lexicon into pairs of key and text, in index order. An 8-byte .idx entry
 * locates a record in .dat, which holds the key, a line feed, a block number and an entry number.
 * The block's record in .zdx locates the compressed bytes in .zdt, and the inflated block starts
 * with a table of its own entries.
 */
#include "SwordLexicon.h"

#include "BuildError.h"
#include "ZlibBlock.h"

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

std::vector<SwordLexicon::Entry> SwordLexicon::read(const QString& base)
{
    const QByteArray idx = readAll(base + QStringLiteral(".idx"));
    const QByteArray dat = readAll(base + QStringLiteral(".dat"));
    const QByteArray zdx = readAll(base + QStringLiteral(".zdx"));
    const QString zdtName = base + QStringLiteral(".zdt");
    const QByteArray zdt = readAll(zdtName);
    const auto damaged = [&](const QString& file) { return BuildError(QStringLiteral("%1 is damaged").arg(file)); };

    // Entries that share a block reuse its inflated bytes.
    std::map<quint32, QByteArray> blocks;
    std::vector<Entry> entries;
    entries.reserve(size_t(idx.size() / 8));
    for (qsizetype at = 0; at + 8 <= idx.size(); at += 8) {
        const quint32 offset = u32(idx, at), size = u32(idx, at + 4);
        if (qsizetype(offset) + qsizetype(size) > dat.size()) throw damaged(base + QStringLiteral(".idx"));
        const QByteArray record = dat.mid(offset, size);
        const qsizetype newline = record.indexOf('\n');
        // After the line feed come 4 bytes for the block and 2 for the entry, hence the 6.
        if (newline < 0 || record.size() < newline + 1 + 6) throw damaged(base + QStringLiteral(".dat"));
        QByteArray key = record.left(newline);
        // Keys may end in CR LF; a CR left in place would become part of the key.
        if (key.endsWith('\r')) key.chop(1);
        const quint32 block = u32(record, newline + 1);
        const quint16 entry = qFromLittleEndian<quint16>(record.constData() + newline + 5);

        auto found = blocks.find(block);
        if (found == blocks.end()) {
            if (qsizetype(block) * 8 + 8 > zdx.size()) throw damaged(base + QStringLiteral(".zdx"));
            const quint32 bOffset = u32(zdx, block * 8), bSize = u32(zdx, block * 8 + 4);
            if (qsizetype(bOffset) + qsizetype(bSize) > zdt.size()) throw damaged(zdtName);
            found = blocks.emplace(block, ZlibBlock::inflate(zdt.mid(bOffset, bSize), zdtName)).first;
        }
        const QByteArray& text = found->second;
        // The block opens with its entry count, followed by 8 bytes for each entry: entry 2 has
        // its offset at byte 20 and its size at byte 24. The length test comes first because
        // reading the count needs 4 bytes.
        if (text.size() < 4 || entry >= u32(text, 0) || 4 + qsizetype(entry) * 8 + 8 > text.size()) throw damaged(zdtName);
        const quint32 eOffset = u32(text, 4 + entry * 8), eSize = u32(text, 8 + entry * 8);
        if (qsizetype(eOffset) + qsizetype(eSize) > text.size()) throw damaged(zdtName);
        // Offsets count from the start of the inflated block, table included. Zero bytes at the
        // end are cut, or they would stay in the string as null characters.
        QByteArray body = text.mid(eOffset, eSize);
        while (body.endsWith('\0')) body.chop(1);
        entries.push_back({QString::fromUtf8(key), QString::fromUtf8(body)});
    }
    return entries;
}
