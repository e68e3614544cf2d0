/*
 * Serves encyclopedia articles, one at a time through a current row or gathered into one text for
 * a word. LoadFields points m_bound at the recordset in m_rs, and the three field getters read
 * through it at the moment they are called. Find positions that recordset, using the folded names
 * for plain text and a database criterion for other text. GetDefinitionString reopens it on the
 * matching articles and then on the whole table, so an article found earlier does not stay
 * current.
 */
#include "reference/objEaston.h"

#include "core/DataFiles.h"
#include "core/TextRoutines.h"
#include "platform/services/BusyPointer.h"
#include "reference/SearchPattern.h"
#include "reference/TableFind.h"

objEaston::objEaston()
{
    OpenStatus = true;
    const QString path = FindDataFile(QStringLiteral("easton.mdb"));
    if (!path.isEmpty()) {
        OpenStore(path);
    } else {
        offerAddOn(QStringLiteral("The Easton Bible Encyclopedia Free Plug-in is not installed. Would you like to "
                                  "automatically add it?"),
                   true);
    }
}

void objEaston::OpenStore(const QString& path) { openStep(path, QStringLiteral("easton"), dbOpenSnapshot); }

// Shares the recordset and copies no field, so later moves on it show through the getters. If m_rs
// is given another recordset, m_bound holds the earlier one until this runs again.
void objEaston::LoadFields() { m_bound = m_rs; }

QVariant objEaston::bound(const char* field) const
{
    try {
        // Before the first row, past the last one or on a closed recordset there is nothing to
        // read; the caller gets a null value, as it does when reading the field raises.
        if (!m_bound || !m_bound->IsOpen() || m_bound->Eof() || m_bound->Bof()) return {};
        return m_bound->Field(QLatin1String(field));
    } catch (const DbError&) {
        return {};
    }
}

QVariant objEaston::ID() const { return bound("ID"); }
QVariant objEaston::name() const { return bound("name"); }
QVariant objEaston::Description() const { return bound("Description"); }

bool objEaston::Find(const QString& name)
{
    Busy busy;
    Movefirst();
    const QString pattern = SearchPattern::beginsWith(name);
    bool found = false;
    // Checked before any search, so a pattern the engine would refuse ends as an ordinary miss.
    if (SearchPattern::isValid(pattern)) {
        if (FoldedColumn::isPlain(name.trimmed())) {
            // The folded names yield the ID of the article, a negative one meaning none. It counts
            // as found only if moveTo can also place the result set on that ID.
            const qint64 id = m_names.firstBeginning(*m_db, name.trimmed());
            found = id >= 0 && TableFind::moveTo(*m_rs, id);
        } else {
            found = TableFind::findFirst(*m_db, *m_rs, QStringLiteral("easton"),
                                         QStringLiteral("name like ") + SearchPattern::quoted(pattern));
        }
    }
    if (!found) {
        m_rs->MoveFirst();
        setMatch(false);
        return false;
    }
    LoadFields();
    setMatch(true);
    return true;
}

QString objEaston::GetDefinitionString(const QString& word)
{
    Busy busy;
    // "David's" is searched as "Davids*", and the heading of the result shows the word in that
    // stripped form too.
    const QString text = ReplaceText(word, QStringLiteral("'"), QString());
    QString listing;
    try {
        const QString pattern = text + QLatin1Char('*');
        if (SearchPattern::isValid(pattern)) {
            ReopenRecordset(QStringLiteral("select * from easton where name like ") + SearchPattern::quoted(pattern));
            const int nameField = 1, descriptionField = 2;  // ID, name, Description
            // Columns 1 and 2 are read by position only if they carry the expected names; with any
            // other layout the fields are fetched by name, so a different column order can't swap
            // them.
            const bool byPosition = m_rs->FieldCount() >= 3 && m_rs->FieldName(nameField).compare(QStringLiteral("name"), Qt::CaseInsensitive) == 0
                                    && m_rs->FieldName(descriptionField).compare(QStringLiteral("Description"), Qt::CaseInsensitive) == 0;
            while (!m_rs->Eof()) {
                // The inner guard limits a failure to one row. MoveNext stands outside it, so the
                // loop still advances past that row.
                try {
                    const QVariant n = byPosition ? m_rs->Field(nameField) : m_rs->Field(QStringLiteral("name"));
                    const QVariant d = byPosition ? m_rs->Field(descriptionField) : m_rs->Field(QStringLiteral("description"));
                    listing += n.toString() + QStringLiteral("   ") + d.toString() + QStringLiteral("\r\n");
                } catch (const DbError&) {
                    // a row that cannot be read is left out
                }
                m_rs->MoveNext();
            }
        }
    } catch (const DbError&) {
    }
    // A row with both fields empty trims to nothing, so it counts as none found.
    if (listing.trimmed().size() < 5) listing = QStringLiteral("None Found");
    const QString result = QStringLiteral("Definition for ") + text + QStringLiteral(":\r\n") + listing;
    // Guarded on its own: the text is already built and is returned even if the table can't be
    // reopened.
    try {
        ReopenRecordset(QStringLiteral("select * from easton"));
    } catch (const DbError&) {
    }
    return result;
}
