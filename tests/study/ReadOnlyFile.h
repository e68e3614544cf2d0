#pragma once
// Makes a file read-only for this process while it lives, also for root,
// who writes any file whatever its permissions: the file is then made
// immutable (chattr), where the system allows it. writable() tells
// whether that worked.
#include <QString>

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool writable() const;

private:
    QString m_path;
    bool m_immutable = false;
};
