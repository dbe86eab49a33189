#pragma once

// The few things the link reads from the operating system about serial
// devices (device nodes, links, groups, lock files, processes), behind one
// narrow interface, so that tests can hand it a fixture tree instead.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QList>
#include <QMap>

#include <optional>

namespace vez {

enum class NodeType { Other, File, Folder, Link, Pipe, CharacterDevice, BlockDevice, Socket };

// Owner, access bits and kind of a file or device node.
struct NodeInfo {
    unsigned ownerId = 0;
    unsigned groupId = 0;
    unsigned mode = 0; // permission bits, 0777 at most
    NodeType type = NodeType::Other;
    qint64 size = 0;
    // A device node's own number (which driver, which device).
    unsigned deviceMajor = 0;
    unsigned deviceMinor = 0;
    // The file system it lies on and its number there, as /proc/locks names a file.
    unsigned fileSystemMajor = 0;
    unsigned fileSystemMinor = 0;
    quint64 inode = 0;
};

class SystemView {
public:
    virtual ~SystemView() = default;

    // Paths are the system's own absolute paths, such as "/dev/ttyUSB0".
    virtual bool exists(const QString& path) const = 0;
    // The first ReadLimit bytes of a regular file. Empty when it is missing or
    // unreadable, and when it is anything but a regular file reached without
    // a link at its end: any user may plant a FIFO, a device or a link to one
    // in /tmp or /run/lock, and reading that must neither block nor go on
    // without end.
    virtual QByteArray readFile(const QString& path) const = 0;
    // The names in a folder, sorted; empty when it is missing.
    virtual QStringList entries(const QString& folder) const = 0;
    // Where a symbolic link finally leads (an absolute system path), or empty
    // when the path is no link or leads nowhere.
    virtual QString linkTarget(const QString& path) const = 0;
    // What each symbolic link in a folder says, by its name, made absolute
    // against the folder and not followed further: one look at each, as the
    // entries of /proc/<pid>/fd want, read before every open.
    virtual QMap<QString, QString> linkTexts(const QString& folder) const = 0;
    // The file or node that path leads to, links followed.
    virtual std::optional<NodeInfo> nodeInfo(const QString& path) const = 0;
    // What stands at path itself: a link is reported as a link, not followed.
    virtual std::optional<NodeInfo> linkInfo(const QString& path) const = 0;
    // Whether this process may read path (and, with write, also change it),
    // as the system's own access check says.
    virtual bool mayAccess(const QString& path, bool write) const = 0;
    // An environment variable of this process; empty when unset.
    virtual QString environment(const char* name) const = 0;

    // The account database, as the system resolves it (local files, or a
    // directory service such as LDAP): the name of a user or group id, empty
    // when unknown; whether a group of that name exists; the ids of the
    // groups a user belongs to, the primary group included.
    virtual QString userName(unsigned userId) const = 0;
    virtual QString groupName(unsigned groupId) const = 0;
    virtual bool groupExists(const QString& name) const = 0;
    virtual QList<unsigned> groupsOfUser(const QString& user) const = 0;

    // What the files read here hold is a line or a few (lock files, /proc
    // entries, a fixture's account files).
    static constexpr qsizetype ReadLimit = 16 * 1024;
};

// The system as seen from a root folder: "/" for the real one, a fixture
// folder in tests. Environment variables are those of this process. The real
// system's accounts come from the system's own lookups; a fixture's from its
// etc/passwd and etc/group.
class RootedSystem : public SystemView {
public:
    explicit RootedSystem(QString root = QStringLiteral("/"));

    bool exists(const QString& path) const override;
    QByteArray readFile(const QString& path) const override;
    QStringList entries(const QString& folder) const override;
    QString linkTarget(const QString& path) const override;
    QMap<QString, QString> linkTexts(const QString& folder) const override;
    std::optional<NodeInfo> nodeInfo(const QString& path) const override;
    std::optional<NodeInfo> linkInfo(const QString& path) const override;
    bool mayAccess(const QString& path, bool write) const override;
    QString environment(const char* name) const override;
    QString userName(unsigned userId) const override;
    QString groupName(unsigned groupId) const override;
    bool groupExists(const QString& name) const override;
    QList<unsigned> groupsOfUser(const QString& user) const override;

protected:
    QString hostPath(const QString& path) const;
    // A path of the host as the system under the root names it.
    QString systemPath(const QString& hostPath) const;

private:
    bool isRealSystem() const { return m_root.isEmpty(); }
    std::optional<NodeInfo> statusOf(const QString& path, bool followLink) const;
    // The lines of etc/passwd or etc/group under the root, split at the colons.
    QList<QStringList> accountFile(const QString& path) const;

    QString m_root; // without a trailing slash; empty for "/"
};

} // namespace vez
