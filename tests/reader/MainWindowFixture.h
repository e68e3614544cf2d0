#pragma once
// Starts the reader as the program does (Main with the reader's windows) in
// a test's private world: TestEnv's folders and settings, Bible files in
// "c:\bibles\", message boxes answered from a script and modal windows
// handed to a recorder instead of a modal loop.
#include "support/TestEnv.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class ReaderStartup;
class frmMain;

class MainWindowFixture {
public:
    MainWindowFixture();
    ~MainWindowFixture();

    TestEnv& env() { return *m_env; }
    QString biblesFolder() const;
    // A small Bible of every book and chapter (see BibleFixture).
    bool installFixtureBible(const QString& fileName = QStringLiteral("kjv.mdb"),
                             const QString& translation = QStringLiteral("KJV - Fixture"));
    // The real KJV, copied in; false when the data builder hasn't made it.
    bool installRealKjv();
    // The new-feature notice and the update notice count as seen.
    void markNoticesSeen();

    // Runs the start-up; the main window, or null when the program ended.
    frmMain* start();
    frmMain* main() const;
    ReaderStartup& startup() { return *m_startup; }

    // Windows shown modally, by class name, in order; each is closed after
    // `onModal` (if set) has done what the user would.
    QStringList modalWindows;
    std::function<void(QWidget*)> onModal;

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<ReaderStartup> m_startup;
};
