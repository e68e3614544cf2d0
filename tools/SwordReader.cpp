#include "SwordReader.h"

#include "BookNumbers.h"
#include "BuildError.h"
#include "OsisText.h"

#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <memory>

namespace {
sword::SWMgr& manager()
{
    static std::unique_ptr<sword::SWMgr> mgr = [] {
        sword::SWLog::getSystemLog()->setLogLevel(sword::SWLog::LOG_ERROR);
        return std::make_unique<sword::SWMgr>();
    }();
    return *mgr;
}
}  // namespace

SourceVerses SwordReader::read(const QStringList& moduleNames, QString* usedName)
{
    sword::SWModule* module = nullptr;
    QString name;
    for (const QString& candidate : moduleNames) {
        module = manager().getModule(candidate.toUtf8().constData());
        if (module) {
            name = candidate;
            break;
        }
    }
    if (!module) throw BuildError(QStringLiteral("SWORD module %1 is not installed").arg(moduleNames.join(QStringLiteral(" or "))));
    if (usedName) *usedName = name;

    auto* key = dynamic_cast<sword::VerseKey*>(module->getKey());
    if (!key) throw BuildError(QStringLiteral("SWORD module %1 is not a Bible text").arg(name));
    key->setIntros(false);  // no book or chapter introductions (verse 0)
    module->setSkipConsecutiveLinks(true);

    SourceVerses verses;
    verses.reserve(31200);
    module->setPosition(sword::TOP);
    while (!module->popError()) {
        int book = BookNumbers::fromOsis(QString::fromUtf8(key->getOSISBookName()));
        if (book > 0 && key->getVerse() > 0 && key->getChapter() > 0) {
            SourceVerse v;
            v.book = book;
            v.chapter = key->getChapter();
            v.verse = key->getVerse();
            v.body = OsisText::plainText(QString::fromUtf8(module->getRawEntry()));
            verses.push_back(std::move(v));
        }
        module->increment();
    }
    if (verses.empty()) throw BuildError(QStringLiteral("SWORD module %1 holds no verse of the 66 books").arg(name));
    return verses;
}

int SwordReader::kjvVerseCount(int book, int chapter)
{
    if (book < 1 || book > BookNumbers::count || chapter < 1) return 0;
    static sword::VerseKey key = [] {
        sword::VerseKey k;
        k.setVersificationSystem("KJV");
        return k;
    }();
    key.setTestament(book <= 39 ? 1 : 2);
    key.setBook(char(book <= 39 ? book : book - 39));
    if (chapter > key.getChapterMax()) return 0;
    key.setChapter(chapter);
    key.setVerse(1);
    return key.getVerseMax();
}
