#pragma once
// Where the SWORD modules of Debian's sword-* packages live: the module's
// data path from its ".conf" file in a "mods.d" folder of $SWORD_PATH,
// ~/.sword or /usr/share/sword.
#include <QString>
#include <QStringList>

class SwordModules {
public:
    // The folders searched, in order.
    static QStringList roots();
    // The full data path of the module `name` (its DataPath joined to the
    // root it was found under, without a trailing "/"), or an empty text
    // when no root holds its configuration.
    static QString dataPath(const QString& name);
};
