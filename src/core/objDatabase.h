#pragma once
// One Bible file: its verses (tblMain), the user's notes (tblNotes) and
// highlights (tblHighlight). The current row of rstRecordset is the reader's
// position; ID(), book(), chapter(), Verse() and Body() read that row live.
#include "platform/database/DbEngine.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

class objDatabase {
public:
    objDatabase();
    ~objDatabase();
    objDatabase(const objDatabase&) = delete;
    objDatabase& operator=(const objDatabase&) = delete;

    // Full path given to the last OpenDatabase (empty when not found).
    QString mvarPath;
    // The verse result set; its current row is the reader's position.
    std::shared_ptr<Recordset> rstRecordset;
    // All of tblHighlight in ID order, and tblNotes in table order.
    std::shared_ptr<Recordset> rsColor;
    std::shared_ptr<Recordset> rsNote;

    // The current row of the result set bound by Update ("ID", "book",
    // "chapter", "Verse", "Body"). Each read sees the row current at that
    // moment; with no current row (or a closed set) the read raises DbError.
    QVariant ID() const;
    QVariant book() const;
    QVariant chapter() const;
    QVariant Verse() const;
    QVariant Body() const;

    // Replaces the verse's highlight (one per verse). Never raises: false,
    // with the reason in `why`, when the highlight could not be saved (the
    // old one is then kept).
    bool HighlightColorExecuteSQL(qint64 cID, int cStart, int cEnd, const QString& cColor, QString* why = nullptr);
    // Binds the current-row members to rstRecordset. Never raises.
    void Update();
    // One chapter, or the verses strictly between ID and ID + HowMany.
    // False (after the end-of-Bible message) when nothing was found.
    bool QueryBCV(const QVariant& book, const QVariant& chapter, const QVariant& ID, qint16 HowMany = 0);

    // Moves of rstRecordset followed by Update; a refused move raises.
    void Movelast();
    void Movefirst();
    void Moveprevious();
    void Movenext();

    // Reopens rstRecordset on SQL and refreshes the note and highlight sets.
    // Never raises: after a refused statement Eof() is true.
    void ExecuteSQL(const QString& SQL);
    // Opens a Bible file ("kjv.mdb" when empty), located with FindDataFile
    // when it can't be opened as given. A name found nowhere leaves the
    // instance as it was. A file that can't be opened as a Bible raises
    // DbError; an earlier connection of the instance then stays usable.
    void OpenDatabase(const QString& FileName, const QString& SQL = QString());

    // Lets go of the open Bible file: afterwards Path() is empty and nothing
    // is open, as before the first OpenDatabase. Never raises.
    void close();

    // Reopen the side sets so notes and highlights written elsewhere are seen.
    // Never raise.
    void RefreshColorRS();
    void RefreshNoteRS();

    // "[note]" of a verse, or empty text. Never raises.
    QString FindNote(qint64 ID);
    // The verse's highlight: vStart 0 when it has none (vEnd and vColor then
    // keep their values); all three 0 when the highlight table is empty or
    // unreadable. Never raises.
    void FindColor(qint64 ID, QVariant& vStart, QVariant& vEnd, qint16& vColor);
    // The note and title of a verse's note row, for the formatter; false when
    // the verse has none.
    bool noteFor(qint64 ID, QString& note, QString& title) const;

    QString Path() const { return mvarPath; }
    // End flag of rstRecordset, true when there is no open result set.
    bool Eof() const;
    // Start flag of rstRecordset; raises DbError without an open result set.
    bool Bof() const;

private:
    enum Member { MemberID, MemberBook, MemberChapter, MemberVerse, MemberBody, MemberCount };
    struct Binding {
        std::shared_ptr<Recordset> rs;
        int field = -1;
    };
    struct NoteRow {
        QString note;
        QString title;
        quint32 build = 0;  // the index build that last found the row
    };
    struct ColorRow {
        QVariant start;
        QVariant end;
        qint16 colour = 0;
        bool readable = true;   // false: reading the row failed, all outputs 0
    };
    // What the side indexes were built from: the database's change markers.
    struct Signature {
        qint64 dataVersion = -1;
        qint64 ownChanges = -1;
        bool operator==(const Signature& o) const = default;
    };

    QVariant read(Member m) const;
    void ReopenRecordset(std::shared_ptr<Recordset>& rs, const QString& SQL);
    void releaseAll();
    Signature currentSignature() const;
    void buildNoteIndex();
    void buildColorIndex();
    // Reopens a side set on source and rebuilds its index, unless nothing
    // was written since it was opened (then it only goes back to its first row).
    void refreshSideSet(std::shared_ptr<Recordset>& rs, Signature& openedAt, const QString& source,
                        void (objDatabase::*clearIndex)(), void (objDatabase::*buildIndex)());
    void clearNoteIndex();
    void clearColorIndex();

    std::unique_ptr<Workspace> m_workspace;
    std::shared_ptr<Database> m_db;
    Binding m_bind[MemberCount];

    QHash<qint64, NoteRow> m_notes;
    QHash<qint64, NoteRow> m_previousNotes;  // the last index, while the next is built
    quint32 m_noteBuild = 0;                 // index builds so far
    QHash<qint64, ColorRow> m_colors;
    bool m_colorsUsable = false;   // tblHighlight open and not empty
    Signature m_noteSig;
    Signature m_colorSig;
};
