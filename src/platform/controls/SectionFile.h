#pragma once
// The text format of the controls' layout and configuration files: lines of
// "key=value" in sections that start with a "[name]" line; keys before the
// first section form the header. Blank lines and lines starting with "#"
// are skipped. Values keep leading and trailing blanks; a backslash starts
// an escape (\\, \n, \r, \t), so any text fits on one line.
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class SectionFile {
public:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> values;

        bool has(const QString& key) const;
        QString value(const QString& key, const QString& fallback = QString()) const;
        void set(const QString& key, const QString& value);  // appends, or replaces the first of that key
    };

    Section header;             // the keys before the first section
    QList<Section> sections;

    Section& addSection(const QString& name);

    QString toText() const;
    // Nothing when a line is neither blank, comment, section nor key=value,
    // or holds a broken escape.
    static std::optional<SectionFile> fromText(const QString& text);

    bool write(const QString& path) const;
    // Nothing when the file can't be read or isn't in this format.
    static std::optional<SectionFile> read(const QString& path);

    static QString escape(const QString& value);
    static std::optional<QString> unescape(const QString& value);
};
