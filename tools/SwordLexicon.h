#pragma once
// Reads a compressed SWORD dictionary module (zLD: "dict.idx", "dict.dat",
// "dict.zdx", "dict.zdt") into its entries in key order.
#include <QString>
#include <vector>

class SwordLexicon {
public:
    struct Entry {
        QString key;
        QString text;
    };
    // `base` is the module's data path with the file stem, e.g.
    // ".../zld/strongshebrew/dict". Raises BuildError naming the file that
    // is missing or damaged.
    static std::vector<Entry> read(const QString& base);
};
