#pragma once

// The few things the link reads from the operating system about serial
// devices (device nodes, links, groups, lock files, processes), behind one
// narrow interface, so that tests can hand it a fixture tree instead.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vez {

// Owner and access bits of a file or device node.
struct NodeInfo {
    unsigned ownerId = 0;
    unsigned groupId = 0;
    unsigned mode = 0; // permission bits, 0777 at most
};

class SystemView {
public:
    virtual ~SystemView() = default;

    // Paths are the system's own absolute paths, such as "/dev/ttyUSB0".
    virtual bool exists(const QString& path) const = 0;
    // Empty when the file is missing or unreadable.
    virtual QByteArray readFile(const QString& path) const = 0;
    // The names in a folder, sorted; empty when it is missing.
    virtual QStringList entries(const QString& folder) const = 0;
    // Where a symbolic link finally leads (an absolute system path), or empty
    // when the path is no link or leads nowhere.
    virtual QString linkTarget(const QString& path) const = 0;
    virtual std::optional<NodeInfo> nodeInfo(const QString& path) const = 0;
    // An environment variable of this process; empty when unset.
    virtual QString environment(const char* name) const = 0;
};

// The system as seen from a root folder: "/" for the real one, a fixture
// folder in tests. Environment variables are those of this process.
class RootedSystem : public SystemView {
public:
    explicit RootedSystem(QString root = QStringLiteral("/"));

    bool exists(const QString& path) const override;
    QByteArray readFile(const QString& path) const override;
    QStringList entries(const QString& folder) const override;
    QString linkTarget(const QString& path) const override;
    std::optional<NodeInfo> nodeInfo(const QString& path) const override;
    QString environment(const char* name) const override;

protected:
    QString hostPath(const QString& path) const;

private:
    QString m_root; // without a trailing slash; empty for "/"
};

} // namespace vez
