/*
 * Gives a book its number by looking its name up in a fixed table, where the place in the table is
 * the number less one. Reordering the table would renumber the books.
 */
#include "BookNumbers.h"

#include <array>

namespace {
constexpr std::array<const char16_t*, BookNumbers::count> osisNames = {
    u"Gen",   u"Exod",  u"Lev",   u"Num",    u"Deut",   u"Josh",   u"Judg",  u"Ruth",  u"1Sam",  u"2Sam",
    u"1Kgs",  u"2Kgs",  u"1Chr",  u"2Chr",   u"Ezra",   u"Neh",    u"Esth",  u"Job",   u"Ps",    u"Prov",
    u"Eccl",  u"Song",  u"Isa",   u"Jer",    u"Lam",    u"Ezek",   u"Dan",   u"Hos",   u"Joel",  u"Amos",
    u"Obad",  u"Jonah", u"Mic",   u"Nah",    u"Hab",    u"Zeph",   u"Hag",   u"Zech",  u"Mal",   u"Matt",
    u"Mark",  u"Luke",  u"John",  u"Acts",   u"Rom",    u"1Cor",   u"2Cor",  u"Gal",   u"Eph",   u"Phil",
    u"Col",   u"1Thess", u"2Thess", u"1Tim", u"2Tim",   u"Titus",  u"Phlm",  u"Heb",   u"Jas",   u"1Pet",
    u"2Pet",  u"1John", u"2John", u"3John",  u"Jude",   u"Rev",
};
}  // namespace

int BookNumbers::fromOsis(QStringView osisName)
{
    // The comparison is exact, case included: "Gen" at index 0 gives 1, "Matt" at index 39 gives
    // 40, "gen" gives 0.
    for (int i = 0; i < count; ++i)
        if (osisName == QStringView(osisNames[i])) return i + 1;
    return 0;
}
