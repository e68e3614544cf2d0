#pragma once
// Data files for the tests of the dictionaries, the time line and the
// readings, in "c:\bibles\" of a TestEnv: copies of the real "utils.mdb" and
// "morneven.mdb" the data builders installed (the tests skip without them),
// small files of a few rows written by the test, and damaged ones.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class ListView;
class TestEnv;

// Copies a real data file into the test's "c:\bibles\", or skips the test.
#define INSTALL_REAL_OR_SKIP(env, fileName)                                             \
    do {                                                                                \
        if (!DictionaryFixture::installReal((env), QStringLiteral(fileName)))           \
            QSKIP(fileName " has not been built (scripts/build-data.sh)");              \
    } while (false)

class DictionaryFixture {
public:
    // "c:\bibles\" of the environment (made when missing).
    static QString biblesFolder(const TestEnv& env);
    // The real file in the user's data folder, or empty text.
    static QString realFile(const QString& fileName);
    // Copies the real file into "c:\bibles\"; false when there is none.
    static bool installReal(const TestEnv& env, const QString& fileName);
    // Writes `fileName` in "c:\bibles\" with one table and its rows.
    static bool writeTable(const TestEnv& env, const QString& fileName, const QString& create, const QString& insert,
                           const QList<QVariantList>& rows);
    // Writes a file of that name that is no database at all.
    static bool writeDamaged(const TestEnv& env, const QString& fileName);
    // The texts (column 0) of a list view's items, in order.
    static QStringList itemTexts(const ListView* list);
    // A utils.mdb with only the user's tables (no reference tables).
    static bool writeUtilsWithoutTables(const TestEnv& env);
};
