#include "texts/GreekLookup.h"

#include "platform/services/MessageService.h"
#include "reader/QuickInfo.h"
#include "reader/WindowRegistry.h"
#include "texts/clsGreekLexicon.h"

#include <memory>

namespace {
// The lexicon's entry for the selected word as RTF in the quick-info window.
// Nothing selected: a message, and neither the window nor the lexicon stays.
void PopupGreekLexicon()
{
    auto lexicon = std::make_unique<clsGreekLexicon>();
    if (!lexicon->OpenStatus) return;
    const QString word = QuickInfo::selectedText();
    if (word.isEmpty()) {
        lexicon.reset();
        MsgBox(QStringLiteral("Please highlight a word in the Bible text first."), vbInformation);
        return;
    }
    QuickInfo::show(lexicon->PopupGreek(word), true);
    lexicon.reset();
    QuickInfo::setFocusBack();
}
}  // namespace

void registerGreekLookup() { WindowRegistry::addAction(QStringLiteral("ID_GreekLexicon"), PopupGreekLexicon); }
