#pragma once

// A system in a temporary folder for the tests of what reads the system
// (the detected ports, the port doctor, the support report): /dev with its
// by-id links, /etc/passwd and /etc/group, lock files, /proc and /sys.

#include "DetectedPorts.h"
#include "SystemView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace vez::test {

// A system in a temporary folder. Owners and access rights of device nodes
// come from a table, since a test cannot give its files to other groups.
class FixtureSystem final : public RootedSystem {
public:
    explicit FixtureSystem(const QTemporaryDir& dir)
        : RootedSystem(dir.path())
        , m_root(dir.path()) {}

    void file(const QString& path, const QByteArray& content = {}) const {
        QDir().mkpath(QFileInfo(m_root + path).path());
        QFile out(m_root + path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    void link(const QString& path, const QString& relativeTarget) const {
        QDir().mkpath(QFileInfo(m_root + path).path());
        QVERIFY(QFile::link(relativeTarget, m_root + path));
    }
    void device(const QString& path, unsigned owner, unsigned group, unsigned mode) {
        file(path);
        m_nodes.insert(path, {owner, group, mode});
    }
    void process(int pid, const QByteArray& name) const {
        file(QStringLiteral("/proc/%1/comm").arg(pid), name + '\n');
    }
    // alice (1000) whose login session has the groups given.
    void alice(const QByteArray& sessionGroups) const {
        file(QStringLiteral("/etc/passwd"),
             "root:x:0:0:root:/root:/bin/bash\nalice:x:1000:1000:Alice:/home/alice:/bin/bash\n");
        file(QStringLiteral("/proc/self/status"),
             "Name:\tvez470-setup\nUid:\t1000\t1000\t1000\t1000\n"
             "Gid:\t1000\t1000\t1000\t1000\nGroups:\t" +
                 sessionGroups + "\n");
    }

    std::optional<NodeInfo> nodeInfo(const QString& path) const override {
        const QString node = linkTarget(path).isEmpty() ? path : linkTarget(path);
        if (!m_nodes.contains(node))
            return std::nullopt;
        return m_nodes.value(node);
    }
    QString environment(const char* name) const override {
        return m_environment.value(QString::fromLatin1(name));
    }

    QString hostPathFor(const QString& path) const { return hostPath(path); }

    QMap<QString, QString> m_environment;

private:
    QString m_root;
    QMap<QString, NodeInfo> m_nodes;
};

inline SystemSerialPort usbPort(const QString& node, quint16 vendor, quint16 product,
                                const QString& serial = {}) {
    return {node.section(u'/', -1),
            node,
            QStringLiteral("USB Serial"),
            QStringLiteral("Maker"),
            serial,
            vendor,
            product};
}

} // namespace vez::test
