#pragma once
// Reads a compressed SWORD commentary module (zCom: "ot.bzs", "ot.bzv",
// "ot.bzz" and the same for "nt") with index entries of 10 bytes (block,
// offset, 16-bit size), whatever the module's configuration claims.
#include <QString>
#include <vector>

class SwordCommentary {
public:
    // The texts of one testament's slots in index order. A slot that points
    // at the same text as the slot before it (a commentary that covers
    // several verses) reads empty, so each text appears once.
    // `folder` holds the module's files; `testament` is "ot" or "nt".
    // Raises BuildError naming the file that is missing or damaged.
    static std::vector<QString> read(const QString& folder, const QString& testament);
};
