#pragma once
// "greek.mdb": the Greek New Testament (tblMain) and Strong's Greek
// dictionary (greek_lexicon), both built tables, replaced whole.
#include "DataFile.h"
#include "GreekLexiconEntry.h"
#include "SourceVerse.h"

#include <vector>

class GreekFile {
public:
    static DataFile dataFile(const SourceVerses& verses, const std::vector<GreekLexiconEntry>& entries);
};
