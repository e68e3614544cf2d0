#pragma once
// The per-user settings store: text values by application, section and key,
// compared without regard to case, kept in one INI file per application
// ("<application>.ini") in the user's configuration folder.
#include <QString>

class SettingsStore {
public:
    // The application name: the executable's base name.
    static QString appName();
    static QString GetSetting(const QString& app, const QString& section, const QString& key,
                              const QString& defaultValue = QString());
    static void SaveSetting(const QString& app, const QString& section, const QString& key,
                            const QString& value);
    static void DeleteSetting(const QString& app, const QString& section, const QString& key = QString());

    // The folder that holds the INI files; tests point it at a temporary
    // folder. An empty folder restores the user's configuration folder.
    static void setFolder(const QString& folder);
    static QString folder();
    static QString fileFor(const QString& app);
    // Forgets what was read, so the next read sees the file as it is now.
    static void reload();
};

// Shorthands with the program's own application name.
QString GetSetting(const QString& section, const QString& key, const QString& defaultValue = QString());
void SaveSetting(const QString& section, const QString& key, const QString& value);
