#pragma once
// Makes a file or a folder read-only for this process while it lives, also
// for root, who writes anywhere whatever the permissions: it is then made
// immutable (chattr), where the system allows it; a folder so made takes no
// new files. writable() tells whether that worked.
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
    bool m_folder = false;
    bool m_immutable = false;
};
