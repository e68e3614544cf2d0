#pragma once
// One zlib-compressed block of a SWORD module.
#include <QByteArray>
#include <QString>

class ZlibBlock {
public:
    // The unpacked bytes; raises BuildError naming `what` when the block is
    // damaged.
    static QByteArray inflate(const QByteArray& packed, const QString& what);
};
