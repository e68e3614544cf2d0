/*
 * Unpacks a zlib stream whose unpacked size isn't known beforehand, by inflating it piece by piece
 * through a fixed buffer and appending each piece to the result.
 */
#include "ZlibBlock.h"

#include "BuildError.h"

#include <zlib.h>

QByteArray ZlibBlock::inflate(const QByteArray& packed, const QString& what)
{
    QByteArray out;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw BuildError(QStringLiteral("zlib cannot start on %1").arg(what));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    zs.avail_in = uInt(packed.size());
    char buffer[65536];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = ::inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            // zlib's state is freed by hand before the throw, as z_stream has no destructor.
            inflateEnd(&zs);
            throw BuildError(QStringLiteral("%1 holds a damaged compressed block").arg(what));
        }
        // Only the filled part is taken: 100000 unpacked bytes arrive as 65536 and then 34464.
        out.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) break;  // input ends without a stream end
    }
    inflateEnd(&zs);
    return out;
}
