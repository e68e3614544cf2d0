#include "core/Thesaurus.h"

#include "platform/services/MessageService.h"
#include "platform/thesaurus/Thesaurus.h"

#include <QRegularExpression>
#include <QSet>

namespace {
// A term's trailing relation tag, "emotion (generic term)" -> "generic term".
QString relationTag(const QString& term, QString* bare)
{
    static const QStringList relations = {QStringLiteral("generic term"), QStringLiteral("similar term"),
                                          QStringLiteral("related term"), QStringLiteral("antonym")};
    for (const QString& r : relations) {
        const QString suffix = QStringLiteral(" (") + r + QLatin1Char(')');
        if (term.endsWith(suffix)) {
            *bare = term.left(term.size() - suffix.size()).trimmed();
            return r;
        }
    }
    *bare = term.trimmed();
    return QString();
}

// Senses the data marks as vulgar, offensive or obscene: a bracketed usage
// note on the part of speech or on any term, e.g. "(vulgar)" or "(offensive slang)".
bool isMarkedUnfit(const Thesaurus::Sense& sense)
{
    static const QRegularExpression note(QStringLiteral("\\(([^()]*)\\)"));
    static const QRegularExpression unfit(QStringLiteral("\\b(vulgar|offensive|obscene)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (unfit.match(sense.partOfSpeech).hasMatch()) return true;
    for (const QString& term : sense.terms) {
        auto it = note.globalMatch(term);
        while (it.hasNext())
            if (unfit.match(it.next().captured(1)).hasMatch()) return true;
    }
    return false;
}

// The term that names a sense of word: its first plain synonym; a sense
// that has none is named by its broader term ("emotion" for love), else by a
// similar or related one; neither antonyms nor the word itself name a sense.
QString headTerm(const Thesaurus::Sense& sense, const QString& word)
{
    QString byRank[3];
    for (const QString& term : sense.terms) {
        QString bare;
        const QString tag = relationTag(term, &bare);
        if (bare.isEmpty() || tag == QLatin1String("antonym") || bare.compare(word, Qt::CaseInsensitive) == 0)
            continue;
        if (tag.isEmpty()) return bare;
        QString& slot = byRank[tag == QLatin1String("generic term") ? 1 : 2];
        if (slot.isEmpty()) slot = bare;
    }
    return byRank[1].isEmpty() ? byRank[2] : byRank[1];
}
}  // namespace

QString GetThesaurus(const QString& word)
{
    if (word.isEmpty()) {
        MsgBox(QStringLiteral("Please first select a word."), vbInformation);
        return QString();
    }
    // A selection made by double-click may carry the blank after the word.
    const QString key = word.trimmed().toLower();
    const auto senses = Thesaurus::lookup(key);
    if (!senses) {
        MsgBox(QStringLiteral("You need the English thesaurus (") + Thesaurus::packageName() +
                   QStringLiteral(") for this feature. It doesn't appear you have it on your system."),
               vbExclamation);
        return QString();
    }

    QString list;
    QSet<QString> shown;
    for (const Thesaurus::Sense& sense : *senses) {
        if (isMarkedUnfit(sense)) continue;
        // One meaning per sense: its head term and part of speech, "passion (noun)".
        const QString head = headTerm(sense, key);
        if (head.isEmpty()) continue;
        const QString meaning =
            sense.partOfSpeech.isEmpty() ? head : head + QStringLiteral(" (") + sense.partOfSpeech + QLatin1Char(')');
        if (shown.contains(meaning)) continue;
        shown.insert(meaning);
        list += QStringLiteral("\r\n") + meaning;
    }
    if (list.isEmpty()) list = QStringLiteral("[None Found]");
    return QStringLiteral("Thesaurus Result For: ") + word + QStringLiteral("\r\n") + list;
}
