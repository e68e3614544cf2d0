/*
 * Turns bytes of a Windows code page into UTF-16 text. Single bytes are looked up in a 256-entry
 * table built through iconv on first use, while byte pairs go to iconv on each call. Converters
 * and tables are cached per page for the life of the program, and a page iconv cannot open is
 * cached too, so it is tried only once.
 */
#include "platform/richtext/CodePage.h"

#include <QHash>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace {

// Most pages are named by number, so 1252 becomes "CP1252"; the two cases listed go by other
// names.
QByteArray iconvName(int codePage)
{
    switch (codePage) {
    case 10000: return QByteArrayLiteral("MACINTOSH");
    case 1361: return QByteArrayLiteral("JOHAB");
    default: return QByteArrayLiteral("CP") + QByteArray::number(codePage);
    }
}

// A converter from a code page to UTF-16, opened once per page; null when
// iconv does not know the page.
class Converter {
public:
    // Naming the byte order (LE) keeps iconv from writing a byte-order mark, which would count as
    // an extra character in the result.
    explicit Converter(int codePage) : m_cd(iconv_open("UTF-16LE", iconvName(codePage).constData())) {}
    ~Converter()
    {
        if (ok()) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // The bytes as text, or an empty text when they are not one whole
    // character sequence of the page.
    QString convert(const char* bytes, size_t length)
    {
        if (!ok()) return {};
        // The descriptor is shared by all calls for the page, so state left by an earlier failed
        // conversion must not leak into this one.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state
        // iconv wants a non-const input pointer, hence the copy; input beyond eight bytes is cut
        // off.
        char in[8];
        const size_t n = std::min(length, sizeof in);
        std::copy(bytes, bytes + n, in);
        char16_t out[8];
        char* inPtr = in;
        size_t inLeft = n;
        char* outPtr = reinterpret_cast<char*>(out);
        size_t outLeft = sizeof out;
        if (iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0) return {};
        // outLeft counts the unused bytes of 16: one character leaves 14, so (16 - 14) / 2 = 1
        // unit.
        const size_t units = (sizeof out - outLeft) / sizeof(char16_t);
        return QString(reinterpret_cast<const QChar*>(out), qsizetype(units));
    }

private:
    iconv_t m_cd;
};

Converter& converter(int codePage)
{
    // Held by pointer because a Converter can't be copied, and so that returned references stay
    // valid when the hash grows.
    static QHash<int, std::shared_ptr<Converter>> converters;
    auto it = converters.find(codePage);
    if (it == converters.end()) it = converters.insert(codePage, std::make_shared<Converter>(codePage));
    return **it;
}

using ByteTable = std::array<char16_t, 256>;

const ByteTable& table(int codePage)
{
    static QHash<int, std::shared_ptr<ByteTable>> tables;
    auto it = tables.find(codePage);
    if (it != tables.end()) return **it;
    auto t = std::make_shared<ByteTable>();
    Converter& c = converter(codePage);
    // Bytes below 0x80 in single-byte pages are taken as they are, without iconv. A byte that does
    // not give exactly one UTF-16 unit falls back to itself below 0x80 and to U+FFFD above, as a
    // lone lead byte like 0x81 of page 932 does.
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString s = b < 0x80 && !CodePage::isDoubleByte(codePage) ? QString(QChar(char16_t(b))) : c.convert(&byte, 1);
        (*t)[b] = s.size() == 1 ? s[0].unicode() : (b < 0x80 ? char16_t(b) : char16_t(0xFFFD));
    }
    return **tables.insert(codePage, t);
}

// The test for a positive number comes first, so the 0 from forCharset never reaches iconv.
bool known(int codePage) { return codePage > 0 && converter(codePage).ok(); }

}  // namespace

int CodePage::forCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;    // ANSI
    case 77: return 10000;  // Macintosh Roman
    case 128: return 932;   // Shift JIS
    case 129: return 949;   // Hangul
    case 130: return 1361;  // Johab
    case 134: return 936;   // GB 2312
    case 136: return 950;   // Big5
    case 161: return 1253;  // Greek
    case 162: return 1254;  // Turkish
    case 163: return 1258;  // Vietnamese
    case 177: return 1255;  // Hebrew
    case 178: return 1256;  // Arabic
    case 186: return 1257;  // Baltic
    case 204: return 1251;  // Cyrillic
    case 222: return 874;   // Thai
    case 238: return 1250;  // Central European
    case 254: return 437;   // PC 437
    case 255: return 850;   // OEM
    default: return 0;      // 1 (the default set), 2 (symbol) and unknown sets
    }
}

bool CodePage::isDoubleByte(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 || codePage == 1361;
}

// The ranges differ by page: 0xB1 is a whole character in 932, where 0xA0 to 0xDF are not lead
// bytes, but starts a pair in 936.
bool CodePage::isLeadByte(int codePage, uchar byte)
{
    switch (codePage) {
    case 932: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950: return byte >= 0x81 && byte <= 0xFE;
    case 1361: return (byte >= 0x84 && byte <= 0xD3) || (byte >= 0xD8 && byte <= 0xF9);
    default: return false;
    }
}

QChar CodePage::byteToChar(int codePage, uchar byte)
{
    // Must run before table(), which would otherwise cache a table for a page that has no
    // converter.
    if (!known(codePage)) codePage = 1252;
    return QChar(table(codePage)[byte]);
}

QString CodePage::pairToText(int codePage, uchar lead, uchar trail)
{
    const char bytes[2] = {char(lead), char(trail)};
    // Unlike byteToChar there is no fallback to 1252: an unknown page gives U+FFFD.
    const QString s = known(codePage) ? converter(codePage).convert(bytes, 2) : QString();
    return s.isEmpty() ? QString(QChar(0xFFFD)) : s;
}
