/*
 * Reads the file system and the account files as seen from a root folder, so the same questions
 * can be put to the running system or to a fixture tree. Each system path asked about is placed
 * under the root by hostPath, and paths read back from links are taken out of it again by
 * systemPath, so callers deal only in system paths like /dev/ttyUSB0. When isRealSystem holds,
 * user and group names come from the system's own lookups; otherwise they are parsed from the
 * root's /etc/passwd and /etc/group. Node details come from stat and lstat, and only on Unix.
 */
#include "SystemView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace vez {

namespace {

#ifdef Q_OS_UNIX
// Opens without following a final link and without waiting for a FIFO's
// writer, then reads only a regular file, and only so much of it.
QByteArray readRegularFile(const QString& path, qsizetype limit) {
    // O_NOCTTY keeps a terminal device that gets opened here from becoming the program's
    // controlling terminal, and O_CLOEXEC keeps the descriptor from leaking into started programs.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    QByteArray content;
    struct stat status {};
    // fstat on the open descriptor judges the very file that was opened, not whatever the path
    // names a moment later.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        // The buffer takes the limit up front and is cut back to what was read, so the content
        // never exceeds limit bytes.
        content.resize(limit);
        qsizetype filled = 0;
        // Files under /proc report no size: read until the end or the limit.
        while (filled < limit) {
            const ssize_t got = ::read(fd, content.data() + filled, std::size_t(limit - filled));
            // Zero marks the end of the file; an error also ends the loop, and what was read so
            // far is kept.
            if (got <= 0)
                break;
            filled += got;
        }
        content.truncate(filled);
    }
    ::close(fd);
    // Empty alike for a missing, non-regular or unreadable file and for an empty one.
    return content;
}

NodeType nodeType(mode_t mode) {
    if (S_ISREG(mode))
        return NodeType::File;
    if (S_ISDIR(mode))
        return NodeType::Folder;
    if (S_ISLNK(mode))
        return NodeType::Link;
    if (S_ISFIFO(mode))
        return NodeType::Pipe;
    if (S_ISCHR(mode))
        return NodeType::CharacterDevice;
    if (S_ISBLK(mode))
        return NodeType::BlockDevice;
    if (S_ISSOCK(mode))
        return NodeType::Socket;
    return NodeType::Other;
}

NodeInfo nodeInfoOf(const struct stat& status) {
    NodeInfo info;
    info.ownerId = status.st_uid;
    info.groupId = status.st_gid;
    // Only the permission bits are kept, e.g. 0660 for crw-rw----; the set-id and sticky bits are
    // dropped, and the kind of node goes into type.
    info.mode = unsigned(status.st_mode) & 0777u;
    info.type = nodeType(status.st_mode);
    info.size = qint64(status.st_size);
    // st_rdev is the device that a character or block node stands for; st_dev is the file system
    // that holds the node itself.
    info.deviceMajor = major(status.st_rdev);
    info.deviceMinor = minor(status.st_rdev);
    info.fileSystemMajor = major(status.st_dev);
    info.fileSystemMinor = minor(status.st_dev);
    info.inode = quint64(status.st_ino);
    return info;
}

// The system's lookups need a buffer whose size they suggest, and ask for a
// larger one with ERANGE.
template <typename Entry, typename Lookup>
bool lookUp(Entry& entry, std::vector<char>& buffer, Lookup lookup) {
    // Sizes tried are 1024, 4096, 16384, 65536, 262144 and 1048576 bytes; an ERANGE at the last
    // one counts as failure.
    buffer.resize(1024);
    for (;;) {
        Entry* found = nullptr;
        const int error = lookup(&entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 4);
            continue;
        }
        // The lookups return 0 with a null result when the id or name does not exist, so both
        // checks are needed.
        return error == 0 && found != nullptr;
    }
}
#else
// With no O_NOFOLLOW here, a link or a non-file is refused before opening, and at most limit bytes
// are read.
QByteArray readRegularFile(const QString& path, qsizetype limit) {
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(limit);
}
#endif

} // namespace

RootedSystem::RootedSystem(QString root)
    : m_root(QDir::cleanPath(root)) {
    // "/" is made empty so that hostPath leaves system paths as they are instead of producing
    // "//dev/x".
    if (m_root == QStringLiteral("/"))
        m_root.clear();
}

QString RootedSystem::hostPath(const QString& path) const {
    // The root is simply put in front: root "/tmp/fix" with "/dev/ttyS0" gives
    // "/tmp/fix/dev/ttyS0".
    return m_root + QDir::cleanPath(path);
}

bool RootedSystem::exists(const QString& path) const {
    return QFileInfo::exists(hostPath(path));
}

QByteArray RootedSystem::readFile(const QString& path) const {
    return readRegularFile(hostPath(path), ReadLimit);
}
QStringList RootedSystem::entries(const QString& folder) const {
#ifdef Q_OS_UNIX
    // Only the names: a search reads every process's descriptors before each
    // open, and a look at each entry as well would cost milliseconds.
    QStringList names;
    DIR* listing = ::opendir(QFile::encodeName(hostPath(folder)).constData());
    if (!listing)
        return names;
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QStringLiteral(".") && name != QStringLiteral(".."))
            names.append(name);
    }
    ::closedir(listing);
    // readdir returns entries in the file system's own order; sorting gives callers one order
    // everywhere.
    names.sort();
    return names;
#else
    return QDir(hostPath(folder))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
#endif
}

QString RootedSystem::linkTarget(const QString& path) const {
    const QFileInfo info(hostPath(path));
    if (!info.isSymLink())
        return {};
    // canonicalFilePath resolves every link in the chain and is empty when the end of it does not
    // exist, and systemPath passes that empty result through.
    return systemPath(info.canonicalFilePath());
}

// Unlike linkTarget, this reads each link's own text without following it, so a link to a missing
// node still appears; a relative text is made absolute against the folder.
QMap<QString, QString> RootedSystem::linkTexts(const QString& folder) const {
    QMap<QString, QString> texts;
    const QString host = hostPath(folder);
    const auto add = [&](const QString& name, QString text) {
        if (text.isEmpty())
            return;
        if (!text.startsWith(u'/'))
            text = QDir::cleanPath(host + u'/' + text);
        texts.insert(name, systemPath(text));
    };
#ifdef Q_OS_UNIX
    DIR* listing = ::opendir(QFile::encodeName(host).constData());
    if (!listing)
        return texts;
    while (const dirent* entry = ::readdir(listing)) {
        char text[4096];
        // Entries that are no links make readlinkat fail and are skipped. A length equal to the
        // buffer may mean the text was cut off, so only shorter texts are kept.
        const ssize_t length = ::readlinkat(::dirfd(listing), entry->d_name, text, sizeof text);
        if (length > 0 && length < ssize_t(sizeof text))
            add(QFile::decodeName(entry->d_name), QFile::decodeName(QByteArray(text, length)));
    }
    ::closedir(listing);
#else
    for (const QString& name : entries(folder))
        add(name, QFileInfo(host + u'/' + name).symLinkTarget());
#endif
    return texts;
}

QString RootedSystem::systemPath(const QString& hostPath) const {
    if (m_root.isEmpty() || hostPath.isEmpty())
        return hostPath;
    // The fixture's own folder may lie behind links too (/tmp on some systems).
    for (const QString& root : {m_root, QFileInfo(m_root).canonicalFilePath()}) {
        // Only a whole leading folder is stripped: root "/tmp/fix" turns "/tmp/fix/dev/ttyS0" into
        // "/dev/ttyS0" but leaves "/tmp/fixture/x" as it is.
        if (hostPath.startsWith(root + u'/'))
            return hostPath.mid(root.size());
    }
    return hostPath;
}

std::optional<NodeInfo> RootedSystem::nodeInfo(const QString& path) const {
    return statusOf(path, true);
}

std::optional<NodeInfo> RootedSystem::linkInfo(const QString& path) const {
    return statusOf(path, false);
}

// stat describes what a link leads to and lstat the link itself; a path that cannot be reached
// gives nullopt.
std::optional<NodeInfo> RootedSystem::statusOf(const QString& path, bool followLink) const {
#ifdef Q_OS_UNIX
    struct stat status {};
    const QByteArray host = QFile::encodeName(hostPath(path));
    if ((followLink ? ::stat(host.constData(), &status) : ::lstat(host.constData(), &status)) != 0)
        return std::nullopt;
    return nodeInfoOf(status);
#else
    // Outside Unix no node details exist, so callers get nullopt for every path.
    Q_UNUSED(path);
    Q_UNUSED(followLink);
    return std::nullopt;
#endif
}

bool RootedSystem::mayAccess(const QString& path, bool write) const {
#ifdef Q_OS_UNIX
    // access checks the program's real user and group ids; asking to write requires both read and
    // write rights.
    return ::access(QFile::encodeName(hostPath(path)).constData(), write ? R_OK | W_OK : R_OK) == 0;
#else
    const QFileInfo info(hostPath(path));
    return info.isReadable() && (!write || info.isWritable());
#endif
}

QString RootedSystem::environment(const char* name) const {
    // Read from the running program's environment even when a root is set.
    return qEnvironmentVariable(name);
}

QList<QStringList> RootedSystem::accountFile(const QString& path) const {
    QList<QStringList> entries;
    // Each remaining line is split on ':' as in /etc/passwd and /etc/group, and its empty fields
    // are kept.
    for (const QString& line : QString::fromLocal8Bit(readFile(path)).split(u'\n')) {
        if (!line.isEmpty() && !line.startsWith(u'#'))
            entries.append(line.split(u':'));
    }
    return entries;
}

QString RootedSystem::userName(unsigned userId) const {
#ifdef Q_OS_UNIX
    // The name service also finds accounts held outside /etc/passwd; under a root only the
    // fixture's file is read.
    if (isRealSystem()) {
        passwd entry{};
        std::vector<char> buffer;
        if (!lookUp(entry, buffer, [&](passwd* e, char* b, std::size_t n, passwd** r) {
                return ::getpwuid_r(uid_t(userId), e, b, n, r);
            }))
            return {};
        return QString::fromLocal8Bit(entry.pw_name);
    }
#endif
    for (const QStringList& fields : accountFile(QStringLiteral("/etc/passwd"))) {
        // The third field is the numeric id: in "alice:x:1000:1000:..." fields[2] is "1000".
        if (fields.size() >= 3 && fields[2] == QString::number(userId))
            return fields[0];
    }
    return {};
}

QString RootedSystem::groupName(unsigned groupId) const {
#ifdef Q_OS_UNIX
    if (isRealSystem()) {
        group entry{};
        std::vector<char> buffer;
        if (!lookUp(entry, buffer, [&](group* e, char* b, std::size_t n, group** r) {
                return ::getgrgid_r(gid_t(groupId), e, b, n, r);
            }))
            return {};
        return QString::fromLocal8Bit(entry.gr_name);
    }
#endif
    for (const QStringList& fields : accountFile(QStringLiteral("/etc/group"))) {
        if (fields.size() >= 3 && fields[2] == QString::number(groupId))
            return fields[0];
    }
    return {};
}

bool RootedSystem::groupExists(const QString& name) const {
#ifdef Q_OS_UNIX
    if (isRealSystem()) {
        group entry{};
        std::vector<char> buffer;
        const QByteArray encoded = QFile::encodeName(name);
        return lookUp(entry, buffer, [&](group* e, char* b, std::size_t n, group** r) {
            return ::getgrnam_r(encoded.constData(), e, b, n, r);
        });
    }
#endif
    const auto groups = accountFile(QStringLiteral("/etc/group"));
    return std::any_of(groups.begin(), groups.end(),
                       [&](const QStringList& fields) { return fields.value(0) == name; });
}

QList<unsigned> RootedSystem::groupsOfUser(const QString& user) const {
    QList<unsigned> ids;
#ifdef Q_OS_UNIX
    if (isRealSystem()) {
        passwd entry{};
        std::vector<char> buffer;
        const QByteArray encoded = QFile::encodeName(user);
        if (!lookUp(entry, buffer, [&](passwd* e, char* b, std::size_t n, passwd** r) {
                return ::getpwnam_r(encoded.constData(), e, b, n, r);
            }))
            return {};
        std::vector<gid_t> found(64);
        int count = int(found.size());
        // getgrouplist returns -1 and sets count to the number it needs when the slots are too
        // few, so the list grows to that size and the call is repeated; the user's primary group
        // pw_gid is included.
        while (::getgrouplist(encoded.constData(), entry.pw_gid, found.data(), &count) < 0 &&
               count > int(found.size()))
            found.resize(std::size_t(count));
        // count is capped by the buffer in case the call failed without asking for more room.
        for (int i = 0; i < count && i < int(found.size()); ++i)
            ids.append(unsigned(found[std::size_t(i)]));
        return ids;
    }
#endif
    // Under a root, the primary group is the fourth field of the user's passwd line, and
    // supplementary groups are those whose fourth field, a comma list, names the user:
    // "dialout:x:20:alice,bob" adds 20 for alice.
    for (const QStringList& fields : accountFile(QStringLiteral("/etc/passwd"))) {
        if (fields.value(0) == user && fields.size() >= 4)
            ids.append(fields[3].toUInt());
    }
    for (const QStringList& fields : accountFile(QStringLiteral("/etc/group"))) {
        if (fields.size() >= 4 && fields[3].split(u',').contains(user) &&
            !ids.contains(fields[2].toUInt()))
            ids.append(fields[2].toUInt());
    }
    return ids;
}

} // namespace vez
