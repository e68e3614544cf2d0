/*
 * Walks a SWORD module from its first key to its last and turns each numbered entry into a
 * GreekLexiconEntry. Unused numbers are counted instead of stored, and the entries are sorted at
 * the end.
 */
#include "GreekLexiconReader.h"

#include "BuildError.h"

#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>

#include <algorithm>
#include <memory>

GreekLexiconReader::Result GreekLexiconReader::read()
{
    sword::SWLog::getSystemLog()->setLogLevel(sword::SWLog::LOG_ERROR);
    // The manager owns the module, so it has to live until the loop is done.
    auto manager = std::make_unique<sword::SWMgr>();
    sword::SWModule* module = manager->getModule("StrongsGreek");
    if (!module) throw BuildError(QStringLiteral("the SWORD module StrongsGreek is not installed"));

    Result result;
    for ((*module) = sword::TOP; !module->popError(); (*module)++) {
        bool ok = false;
        const int strong = QString::fromUtf8(module->getKeyText()).trimmed().toInt(&ok);
        // Keys that are not positive numbers are passed over and not counted as unused.
        if (!ok || strong <= 0) continue;
        const QString xml = QString::fromUtf8(module->getRawEntry());
        if (GreekLexiconEntry::isUnused(xml)) {
            ++result.unused;
            continue;
        }
        result.entries.push_back(GreekLexiconEntry::parse(strong, xml));
    }
    if (result.entries.empty()) throw BuildError(QStringLiteral("the SWORD module StrongsGreek holds no entry"));
    // Sorts by number, not by key text, where "10" would come before "9".
    std::stable_sort(result.entries.begin(), result.entries.end(),
                     [](const GreekLexiconEntry& a, const GreekLexiconEntry& b) { return a.strong < b.strong; });
    return result;
}
