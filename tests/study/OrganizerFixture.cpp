/*
 * Sets up a Bible in a private folder, starts the reader there and drives the organizer through
 * the main window's tool command. The constructor prepares the Bible, makeUtils() builds the
 * bookmark file, and start() registers the organizer's windows before the reader starts; open()
 * gives null while there is no main window. The query helpers open utils.mdb by its path on each
 * call, so they report the file and not the organizer's state.
 */
#include "OrganizerFixture.h"

#include "DbQuery.h"
#include "UtilsFile.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "study/StudyWindows.h"
#include "study/frmOrganize.h"

#include <QtTest>

OrganizerFixture::OrganizerFixture(Bible bible)
{
    if (bible == Bible::RealWhenBuilt) m_realKjv = m_fixture.installRealKjv();
    // Also taken when the real KJV was asked for but couldn't be installed, so realKjv() tells
    // which Bible the test got.
    if (!m_realKjv) m_fixture.installFixtureBible();
    m_fixture.markNoticesSeen();
}

OrganizerFixture::~OrganizerFixture()
{
    // Closed in the destructor's body because m_fixture is destroyed only after the body ends.
    if (frmOrganize* w = window()) w->close();
}

QString OrganizerFixture::utilsPath() const { return m_fixture.biblesFolder() + QStringLiteral("/utils.mdb"); }
QString OrganizerFixture::biblePath() const { return m_fixture.biblesFolder() + QStringLiteral("/kjv.mdb"); }

bool OrganizerFixture::makeUtils()
{
    try {
        UtilsFile::dataFile().build(m_fixture.biblesFolder());
    } catch (...) {
        return false;
    }
    return QFileInfo::exists(utilsPath());
}

frmMain* OrganizerFixture::start()
{
    registerOrganizerWindows();
    return m_fixture.start();
}

frmOrganize* OrganizerFixture::open()
{
    if (!m_fixture.main()) return nullptr;
    m_fixture.main()->RunToolCommand(QStringLiteral("ID_Bookmark/TopicOrganizer"));
    return window();
}

frmOrganize* OrganizerFixture::window() const
{
    return qobject_cast<frmOrganize*>(WindowRegistry::openWindow(QStringLiteral("ID_Bookmark/TopicOrganizer")));
}

qint64 OrganizerFixture::number(const QString& sql) const { return DbQuery(utilsPath()).number(sql); }

QString OrganizerFixture::text(const QString& sql) const { return DbQuery(utilsPath()).text(sql); }

bool OrganizerFixture::exec(const QString& sql) const
{
    DbQuery db(utilsPath());
    const bool ok = db.exec(sql);
    if (!ok) qWarning("%s: %s", qPrintable(sql), qPrintable(db.error()));
    return ok;
}

qint64 OrganizerFixture::addGroupRow(const QString& description) const
{
    QString quoted = description;
    // The text goes into an SQL literal, so each apostrophe is doubled: Peter's becomes Peter''s.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    exec(QStringLiteral("insert into tblGroups (Description) values ('%1')").arg(quoted));
    // The new row is taken to be the one with the highest ID, which relies on IDs being given in
    // ascending order.
    return number(QStringLiteral("select max(GroupID) from tblGroups"));
}

void OrganizerFixture::addBookmarkRow(qint64 group, const QString& description, int book, int chapter,
                                      int verse) const
{
    QString quoted = description;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    exec(QStringLiteral("insert into tblBookmarks (GroupIDLink, description, book, chapter, verse) "
                        "values (%1, '%2', %3, %4, %5)")
             .arg(group)
             .arg(quoted)
             .arg(book)
             .arg(chapter)
             .arg(verse));
}

QString OrganizerFixture::verseText(int book, int chapter, int verse) const
{
    return DbQuery(biblePath())
        .text(QStringLiteral("select body from tblMain where book=%1 and chapter=%2 and verse=%3")
                  .arg(book)
                  .arg(chapter)
                  .arg(verse));
}
