#pragma once
// Reads Strong's Greek dictionary from the SWORD module of Debian's
// sword-dict-strongs-greek ("StrongsGreek") into lexicon entries, in
// ascending Strong's number, without the numbers Strong left out.
#include "GreekLexiconEntry.h"

#include <vector>

class GreekLexiconReader {
public:
    struct Result {
        std::vector<GreekLexiconEntry> entries;
        int unused = 0;   // "Not Used" numbers left out
    };
    // Raises BuildError when the module is not installed or holds no entry.
    static Result read();
};
