/*
 * Maps the system's absolute paths onto a root folder by plain prefixing, then answers questions
 * about existence, file contents, folder listings, link targets, ownership and environment through
 * Qt and stat. Link targets are turned back into system paths by cutting off the root's canonical
 * form, so callers never see fixture paths.
 */
#include "SystemView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace vez {

// Cleaning drops a trailing slash, so a root of "/tmp/fx/" becomes "/tmp/fx" and "/dev/ttyUSB0"
// maps to "/tmp/fx/dev/ttyUSB0".
RootedSystem::RootedSystem(QString root)
    : m_root(QDir::cleanPath(root)) {
    // An empty root makes hostPath return the cleaned path unchanged on the real system.
    if (m_root == QStringLiteral("/"))
        m_root.clear();
}

QString RootedSystem::hostPath(const QString& path) const {
    return m_root + QDir::cleanPath(path);
}

bool RootedSystem::exists(const QString& path) const {
    return QFileInfo::exists(hostPath(path));
}

QByteArray RootedSystem::readFile(const QString& path) const {
    QFile file(hostPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc report no size: read until the end.
    return file.readAll();
}

QStringList RootedSystem::entries(const QString& folder) const {
    return QDir(hostPath(folder))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString RootedSystem::linkTarget(const QString& path) const {
    const QFileInfo info(hostPath(path));
    if (!info.isSymLink())
        return {};
    // canonicalFilePath follows every link in the chain and is empty when the final target does
    // not exist; that is the "leads nowhere" case.
    const QString target = info.canonicalFilePath();
    if (target.isEmpty())
        return {};
    if (m_root.isEmpty())
        return target;
    // The fixture's own folder may lie behind links too (/tmp on some systems).
    const QString root = QFileInfo(m_root).canonicalFilePath();
    // The added slash keeps a sibling folder such as "/tmp/fx2" from matching root "/tmp/fx";
    // cutting root.size() characters keeps the leading slash of the system path.
    if (target.startsWith(root + u'/'))
        return target.mid(root.size());
    return target;
}

std::optional<NodeInfo> RootedSystem::nodeInfo(const QString& path) const {
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(hostPath(path)).constData(), &status) != 0)
        return std::nullopt;
    // The mask keeps only the permission bits and drops the file type and the setuid, setgid and
    // sticky bits.
    return NodeInfo{status.st_uid, status.st_gid, unsigned(status.st_mode) & 0777u};
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

QString RootedSystem::environment(const char* name) const {
    return qEnvironmentVariable(name);
}

} // namespace vez
