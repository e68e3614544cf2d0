#include "reference/LookupActions.h"

#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/objDatabase.h"
#include "reader/QuickInfo.h"
#include "reader/WindowRegistry.h"
#include "reference/DataFileProblem.h"
#include "reference/objCommentary.h"
#include "reference/objDictionary.h"
#include "reference/objEaston.h"
#include "reference/objWordsDictionary.h"

namespace {
// Opens the store (a missing file has made its own warning or offer, a
// damaged one gets a message naming it), asks it, shows the answer and
// releases the store; a store that can't be opened or read shows nothing.
template <typename Store, typename Ask>
void lookUp(const QString& fileName, Ask ask)
{
    auto store = DataFileProblem::open<Store>(fileName);
    if (!store) return;
    QString answer;
    try {
        answer = ask(*store);
    } catch (const DbError& e) {
        DataFileProblem::report(fileName, e.message());
        return;
    }
    QuickInfo::show(answer);
    store.reset();
    QuickInfo::setFocusBack();
}
}  // namespace

void registerLookupActions()
{
    QuickInfo::registerThesaurus();
    WindowRegistry::addAction(QStringLiteral("ID_mnuEastons"), [] {
        lookUp<objEaston>(QStringLiteral("easton.mdb"),
                          [](objEaston& store) { return store.GetDefinitionString(QuickInfo::selectedText()); });
    });
    // The chapter whose first verse is shown, whatever is selected.
    WindowRegistry::addAction(QStringLiteral("ID_mnuCommentary"), [] {
        lookUp<objCommentary>(QStringLiteral("comment.mdb"), [](objCommentary& store) {
            const int book = gDatabase ? wholeValue(gDatabase->book()) : 0;
            const int chapter = gDatabase ? wholeValue(gDatabase->chapter()) : 0;
            return store.GetComment(qint16(book), qint16(chapter));
        });
    });
    WindowRegistry::addAction(QStringLiteral("ID_mnuNames"), [] {
        lookUp<objDictionary>(QStringLiteral("utils.mdb"), [](objDictionary& store) {
            QString word = QuickInfo::selectedText();
            return store.GetDefinitionString(word);
        });
    });
    WindowRegistry::addAction(QStringLiteral("ID_mnuBibleWordsDictionary"), [] {
        lookUp<objWordsDictionary>(QStringLiteral("utils.mdb"), [](objWordsDictionary& store) {
            QString word = QuickInfo::selectedText();
            return store.GetDefinitionString(word);
        });
    });
}
