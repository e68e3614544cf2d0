/*
 * Looks up entries of a Greek dictionary table and renders one as an RTF document. PopupGreek
 * calls Find, which asks the database for the number of a matching entry and then walks the
 * snapshot m_rs to it. LoadFields copies that row into the public members and has BreakDefinition
 * split the definition into lines. Those members are shared state that the next search overwrites,
 * so they must be read before it.
 */
#include "texts/clsGreekLexicon.h"

#include "core/BibleVerses.h"
#include "core/DataFiles.h"
#include "core/Globals.h"
#include "core/RtfText.h"
#include "platform/services/BusyPointer.h"
#include "platform/services/MessageService.h"
#include "platform/services/SkipFailure.h"
#include "reader/frmMain.h"
#include "texts/GreekFontInstaller.h"

namespace {
// The order matters twice: Find uses SearchType - 1 as the index, so type 6 gives "wordusage", and
// LoadFields pairs each name with the member at the same place in its own array.
const char* const kFields[] = {"strong", "word", "sound", "greek", "wordorigin", "wordusage", "definition"};

struct Marker {
    const char* text;
    const char* replacement;
};
// Each marker is handled over the text left by the one before. "1)" has no entry, so a first main
// sense stays on its line.
const Marker kMarkers[] = {
    {"2)", "\\par 2)"},       {"3)", "\\par 3)"},       {"4)", "\\par 4)"},       {"5)", "\\par 5)"},
    {"1a)", "\\par\\tab 1a)"}, {"1b)", "\\par\\tab 1b)"}, {"1c)", "\\par\\tab 1c)"}, {"2a)", "\\par\\tab 2a)"},
    {"2b)", "\\par\\tab 2b)"}, {"2c)", "\\par\\tab 2c)"}, {"3a)", "\\par\\tab 3a)"}, {"3b)", "\\par\\tab 3b)"},
    {"3c)", "\\par\\tab 3c)"},
};

// A marker at `at` starts a sense: at the start of the text, after a blank
// or after "++".
bool startsSense(const QString& text, qsizetype at)
{
    if (at == 0) return true;
    if (text[at - 1] == u' ') return true;
    return at >= 2 && text[at - 1] == u'+' && text[at - 2] == u'+';
}
}  // namespace

clsGreekLexicon::clsGreekLexicon()
{
    InstallLexiconFont();
    OpenStatus = true;
    const QString path = FindDataFile(QStringLiteral("greek.mdb"));
    if (!path.isEmpty()) {
        OpenDatabase(path);
    } else {
        offerAddOn(QStringLiteral("The Greek Tool (Free Plug-in) is not installed. Would you like to automatically add it?"),
                   false);
    }
}

void clsGreekLexicon::InstallLexiconFont() { GreekFontInstaller::InstallGreekFont(gMainForm); }

bool clsGreekLexicon::OpenDatabase(const QString& FileName)
{
    try {
        openStep(FileName, QStringLiteral("greek_lexicon"), dbOpenSnapshot);
    } catch (const std::exception&) {
        BusyPointer::restore();
        // With m_rs empty, a later Find ends in its "No result set is open." error and returns
        // false instead of searching.
        m_rs.reset();
        MsgBox(QStringLiteral("You have an old version of the Greek tool for this software. Please choose the FILE "
                              "menu then ADD BIBLE and add the Greek tool."),
               vbOKOnly + vbInformation);
    }
    return false;
}

QString clsGreekLexicon::BreakDefinition(const QString& definition, bool* broken)
{
    // Escaping comes first, so that the \par and \tab put in below remain RTF control words and
    // don't appear as text.
    QString text = escapedRtfText(definition);
    bool any = false;
    for (const Marker& m : kMarkers) {
        const QString marker = QLatin1String(m.text);
        if (!text.contains(marker)) continue;
        QString out;
        qsizetype from = 0;
        // `from` marks the end of what has been copied. In "1) love 2) a feast" the marker "2)" is
        // found at 8, after a blank: out takes "1) love " and "\par 2)", from becomes 10, and " a
        // feast" is added after the loop. A rejected marker needs no step of its own, as the next
        // copy carries it along.
        for (qsizetype at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + marker.size())) {
            if (!startsSense(text, at)) continue;
            out += QStringView(text).mid(from, at - from);
            out += QLatin1String(m.replacement);
            from = at + marker.size();
            any = true;
        }
        out += QStringView(text).mid(from);
        text = out;
    }
    // The "++" are still in the text while the markers are handled, so "++2) go" first becomes
    // "++\par 2) go" and here "\par \par 2) go", with two line breaks.
    if (text.contains(u'+') && text.contains(QLatin1String("++"))) {
        text.replace(QLatin1String("++"), QLatin1String("\\par "));
        any = true;
    }
    if (broken) *broken = any;
    return text;
}

void clsGreekLexicon::LoadFields()
{
    QVariant* members[] = {&strong, &word, &sound, &greek, &wordorigin, &wordusage, &definition};
    for (int i = 0; i < 7; ++i) {
        skipFailure([&] {
            // Without a current row the members keep their previous values; they aren't cleared.
            if (!m_rs || m_rs->Eof() || m_rs->Bof()) return;
            *members[i] = m_rs->Field(QLatin1String(kFields[i]));
        });
    }
    skipFailure([&] {
        bool broken = false;
        m_definitionRtf = BreakDefinition(definition.toString(), &broken);
        // Without a break, definition stays the plain field text, while m_definitionRtf is RTF in
        // both cases.
        if (broken) definition = m_definitionRtf;
    });
}

bool clsGreekLexicon::Find(const QString& Text, int SearchType, bool StartFromBeginning)
{
    try {
        if (SearchType < 1 || SearchType > 7) throw DbError(QStringLiteral("No such search type."));
        if (!m_rs) throw DbError(QStringLiteral("No result set is open."));
        QString text = Text;
        // Doubling the quote keeps it inside the SQL literal: "o'er" becomes "o''er". A * in the
        // text is left alone and so works as a wildcard, like the two added below.
        text.replace(u'\'', QLatin1String("''"));
        const QString criterion = QLatin1String(kFields[SearchType - 1]) + QStringLiteral(" like '*") + text + QStringLiteral("*'");
        // The database finds the entry (one query over the table), the
        // result set then moves there: entries stand in ascending number.
        QString sql = QStringLiteral("select strong from greek_lexicon where ");
        if (StartFromBeginning) {
            m_rs->MoveFirst();  // the first entry is examined too
        } else {
            if (m_rs->Eof()) throw DbError(QStringLiteral("Not found."));
            sql += QStringLiteral("strong > ") + QString::number(m_rs->Field(QStringLiteral("strong")).toLongLong())
                + QStringLiteral(" and ");
        }
        auto hit = m_db->OpenRecordset(sql + u'(' + criterion + u')', dbOpenForwardOnly);
        if (hit->Eof()) throw DbError(QStringLiteral("Not found."));
        const qint64 wanted = hit->Field(0).toLongLong();
        hit->Close();
        // The query looked only beyond the current entry, so the walk starts one entry further on.
        if (!StartFromBeginning) m_rs->MoveNext();
        while (!m_rs->Eof() && m_rs->Field(QStringLiteral("strong")).toLongLong() != wanted) m_rs->MoveNext();
        if (m_rs->Eof()) throw DbError(QStringLiteral("Not found."));
        LoadFields();
        return true;
    } catch (const std::exception&) {
        // A wrong search type and a database error end here too. Movefirst also reloads the
        // members, so they no longer show the entry that was current before.
        skipFailure([&] { Movefirst(); });
        return false;
    }
}

QString clsGreekLexicon::PopupGreek(const QString& Text)
{
    if (!Find(Text, 6, true)) return QStringLiteral("None Found");
    const QString heading = QStringLiteral("\\plain\\f0\\fs25\\b ");
    QString r = GetRtfHeader();
    r += heading + QStringLiteral("Strong's Number:") + QStringLiteral("\\plain\\par ") + QStringLiteral("\\tab ")
        + escapedRtfText(strong.toString()) + QStringLiteral("\\par ") + QStringLiteral("\\par ");
    r += heading + QStringLiteral("Greek:") + QStringLiteral("\\par ") + QStringLiteral("\\plain\\tab ")
        + escapedRtfText(word.toString()) + QStringLiteral("  [") + escapedRtfText(sound.toString())
        + QStringLiteral("]  ") + QStringLiteral("\\plain\\f4\\fs30 ") + escapedRtfText(greek.toString())
        + QStringLiteral("\\par\\par ");
    r += heading + QStringLiteral("Word Origin:") + QStringLiteral("\\plain\\par ") + QStringLiteral("\\tab ")
        + escapedRtfText(wordorigin.toString()) + QStringLiteral("\\par ") + QStringLiteral("\\par ");
    r += heading + QStringLiteral("Word Usage:") + QStringLiteral("\\plain\\par ") + QStringLiteral("\\tab ")
        + escapedRtfText(wordusage.toString()) + QStringLiteral("\\par ") + QStringLiteral("\\par ");
    // The other fields are escaped as they are added, but m_definitionRtf already is RTF, and a
    // second escape would show its control words as text.
    r += heading + QStringLiteral("Definition(s):") + QStringLiteral("\\plain\\par ") + m_definitionRtf;
    r += QString(27, u'}');
    return r;
}
