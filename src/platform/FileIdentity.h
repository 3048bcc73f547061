#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Which file on disk a name stands for: its device and its inode. A file
// deleted and made again under the same name is another file, and an open
// handle keeps its inode from being given to a new one.
class FileIdentity {
public:
    // Nothing when the file cannot be found.
    static std::optional<FileIdentity> of(const QString& file);

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

private:
    FileIdentity(quint64 device, quint64 inode) : m_device(device), m_inode(inode) {}

    quint64 m_device = 0;
    quint64 m_inode = 0;
};
