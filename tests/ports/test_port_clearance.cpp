// What is looked at before a port is opened, over a fixture tree that stands
// in for the system: which devices are serial lines, what may stand where the
// lock file goes, and which programs use the port without a lock file.
// Nothing here reads the real system.

#include "PortClearance.h"
#include "PortError.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace vez;
using Device = PortFindings::Device;
using LockFile = PortFindings::LockFile;

// Registered so the failure, device kind and lock file kind enums can be columns of the data
// tables and be printed by QCOMPARE when a row fails.
Q_DECLARE_METATYPE(vez::PortFailure)
Q_DECLARE_METATYPE(vez::PortFindings::Device)
Q_DECLARE_METATYPE(vez::PortFindings::LockFile)

namespace {

// A system in a temporary folder. Device nodes are files there; what kind of
// node each stands for comes from a table, as a test cannot make devices.
class FixtureSystem final : public RootedSystem {
public:
    // Every fixture gets a driver list, a status file for this process and an empty /var/lock, so
    // each row adds only what sets it apart; a test that needs one of these gone removes it
    // afterwards.
    explicit FixtureSystem(const QTemporaryDir& dir)
        : RootedSystem(dir.path())
        , m_root(dir.path()) {
        // As this computer's kernel lists its terminal drivers.
        file(QStringLiteral("/proc/tty/drivers"),
             "/dev/tty             /dev/tty        5       0 system:/dev/tty\n"
             "/dev/console         /dev/console    5       1 system:console\n"
             "/dev/ptmx            /dev/ptmx       5       2 system\n"
             "/dev/vc/0            /dev/vc/0       4       0 system:vtmaster\n"
             "usbserial            /dev/ttyUSB   188 0-511 serial\n"
             "serial               /dev/ttyS       4 64-111 serial\n"
             "pty_slave            /dev/pts      136 0-1048575 pty:slave\n"
             "pty_master           /dev/ptm      128 0-1048575 pty:master\n"
             "unknown              /dev/tty        4 1-63 console\n");
        // Pid 100 is this process: rows with a descriptor or an advisory lock held by pid 100
        // expect it not to count as another user of the port.
        file(QStringLiteral("/proc/self/status"), "Name:\tvez470\nPid:\t100\n");
        // /var/lock is the first lock folder tried; while it exists qtLockFilePath answers there,
        // and once it is removed the path moves on.
        QDir().mkpath(m_root + QStringLiteral("/var/lock"));
    }

    // Maps a path inside the fixture to the real path in the temporary folder; every helper below
    // writes through it.
    QString host(const QString& path) const { return m_root + path; }
    // Parent folders are made first, so any path can be written in one call; a failed open is
    // recorded by QVERIFY, which returns only from this helper, not from the calling test.
    void file(const QString& path, const QByteArray& content = {}) const {
        QDir().mkpath(QFileInfo(host(path)).path());
        QFile out(host(path));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    // The target is stored as given, so a relative target such as ../../ttyUSB0 is read from the
    // link's own folder inside the fixture.
    void link(const QString& path, const QString& target) const {
        QDir().mkpath(QFileInfo(host(path)).path());
        QVERIFY(QFile::link(target, host(path)));
    }
    // The node is only an empty file; its kind and numbers live in the table that nodeInfo reads.
    // The file system numbers 0:0x1b and the inode 4000 plus minor are what a /proc/locks line
    // must name to point at the node: /dev/pts/3 gets inode 4003, so a line reading 00:1b:4003
    // refers to it.
    void device(const QString& path, NodeType type, unsigned major, unsigned minor) {
        file(path);
        NodeInfo node;
        node.type = type;
        node.deviceMajor = major;
        node.deviceMinor = minor;
        node.mode = 0660;
        node.fileSystemMajor = 0;
        node.fileSystemMinor = 0x1b;
        node.inode = 4000 + minor;
        m_nodes.insert(path, node);
    }
    // The comm file holds the process name followed by a newline, as the kernel writes it.
    void process(int pid, const QByteArray& name) const {
        file(QStringLiteral("/proc/%1/comm").arg(pid), name + '\n');
    }
    // Process pid has the device open as descriptor fd.
    void opened(int pid, int fd, const QString& device) const {
        // The link climbs three levels from /proc/pid/fd back to the fixture root, so the
        // descriptor resolves to the device inside the temporary folder.
        link(QStringLiteral("/proc/%1/fd/%2").arg(pid).arg(fd),
             QStringLiteral("../../..") + device);
    }
    // Paths match only exactly as given, so the same file reached by another name stays
    // accessible.
    void unreadable(const QString& path) { m_unreadable.insert(path); }

    // A link is followed once through linkTarget before the table is consulted, so a by-id name
    // reports the node it points at; paths not in the table get whatever RootedSystem reports from
    // the fixture files, which covers plain files and missing paths.
    std::optional<NodeInfo> nodeInfo(const QString& path) const override {
        const QString node = linkTarget(path).isEmpty() ? path : linkTarget(path);
        if (m_nodes.contains(node))
            return m_nodes.value(node);
        return RootedSystem::nodeInfo(path);
    }
    // Listed paths are refused before the base check, which gives a test an unreadable file even
    // though the test owns it.
    bool mayAccess(const QString& path, bool write) const override {
        return !m_unreadable.contains(path) && RootedSystem::mayAccess(path, write);
    }

private:
    QString m_root;
    QMap<QString, NodeInfo> m_nodes;
    QSet<QString> m_unreadable;
};

using Setup = std::function<void(FixtureSystem&)>;

const QString Pts3 = QStringLiteral("/dev/pts/3");
// The lock name for /dev/pts/3: the slash below /dev/ becomes an underscore, as
// findsTheLockFileQtSerialPortUses checks.
const QString Pts3Lock = QStringLiteral("/var/lock/LCK..pts_3");
const QString Usb0 = QStringLiteral("/dev/ttyUSB0");

} // namespace

// Declared at global scope, outside the anonymous namespace, so a std::function setup can be a
// data column.
Q_DECLARE_METATYPE(Setup)

class TestPortClearance : public QObject {
    Q_OBJECT

private slots:
    // Serial adapters, built-in ports and pseudo-terminals are serial lines;
    // consoles, the terminal of the program itself, the multiplexer of
    // pseudo-terminals, other devices and plain files are not.
    void tellsSerialLinesFromOtherDevices_data() {
        // Each row carries a setup that builds the fixture, the path asked about, the kind
        // expected and a part of the refusal message; an empty message marks a row that must be
        // cleared.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Device>("kind");
        QTest::addColumn<QString>("message"); // what the window says of a refused one

        // Curried so a row reads character(major, minor)(path): the first call fixes the node's
        // kind and numbers, the second the path, and the result is a Setup that records that
        // device.
        const auto node = [](NodeType type, unsigned major, unsigned minor) {
            return [=](const QString& path) {
                return Setup(
                    [=](FixtureSystem& system) { system.device(path, type, major, minor); });
            };
        };
        const auto character = [&](unsigned major, unsigned minor) {
            return node(NodeType::CharacterDevice, major, minor);
        };
        // Major 188 falls in the usbserial line of the driver list, whose minors 0-511 are marked
        // serial.
        QTest::newRow("USB adapter")
            << character(188, 0)(Usb0) << Usb0 << Device::SerialLine << QString();
        // Major 4 minor 64 is the first of the serial driver's range 64-111; minors 1-63 of the
        // same major belong to the console line, as the virtual console row with minor 3 shows.
        QTest::newRow("built-in port") << character(4, 64)(QStringLiteral("/dev/ttyS0"))
                                       << "/dev/ttyS0" << Device::SerialLine << QString();
        QTest::newRow("pseudo-terminal")
            << character(136, 3)(Pts3) << Pts3 << Device::SerialLine << QString();
        // The by-id link resolves through nodeInfo to the recorded /dev/ttyUSB0, so the stable
        // name takes the adapter's kind.
        QTest::newRow("stable name of an adapter") << Setup([&](FixtureSystem& system) {
            system.device(Usb0, NodeType::CharacterDevice, 188, 0);
            system.link(QStringLiteral("/dev/serial/by-id/usb-Maker-if00"),
                        QStringLiteral("../../ttyUSB0"));
        }) << "/dev/serial/by-id/usb-Maker-if00" << Device::SerialLine
                                                   << QString();
        // Nothing is recorded and no file exists; the row still expects a serial line and no
        // refusal, leaving the error to the open itself.
        QTest::newRow("missing: opening it tells")
            << Setup([](FixtureSystem&) {}) << Usb0 << Device::SerialLine << QString();

        QTest::newRow("system console")
            << character(5, 1)(QStringLiteral("/dev/console")) << "/dev/console" << Device::Console
            << "/dev/console is the computer's console, not a serial port.";
        // Minor 0 of major 4 is the vtmaster line, counted as a console like the others.
        QTest::newRow("current virtual console")
            << character(4, 0)(QStringLiteral("/dev/tty0")) << "/dev/tty0" << Device::Console
            << "/dev/tty0 is the computer's console";
        QTest::newRow("virtual console")
            << character(4, 3)(QStringLiteral("/dev/tty3")) << "/dev/tty3" << Device::Console
            << "/dev/tty3 is the computer's console";
        // 5,0 is /dev/tty in the driver list, kept apart from the consoles as the program's own
        // terminal.
        QTest::newRow("own terminal")
            << character(5, 0)(QStringLiteral("/dev/tty")) << "/dev/tty" << Device::ProcessTerminal
            << "/dev/tty stands for the terminal of whichever program opens it";
        QTest::newRow("pseudo-terminal multiplexer")
            << character(5, 2)(QStringLiteral("/dev/ptmx")) << "/dev/ptmx"
            << Device::PseudoTerminalMaster
            << "/dev/ptmx makes and controls pseudo-terminals; it is not a serial port.";
        // Major 128 is the pty_master line, so old-style masters share one kind with /dev/ptmx.
        QTest::newRow("master of a pseudo-terminal")
            << character(128, 0)(QStringLiteral("/dev/ptyp0")) << "/dev/ptyp0"
            << Device::PseudoTerminalMaster << "/dev/ptyp0 makes and controls pseudo-terminals";
        // Major 1 appears in no line of the driver list, which the row expects to mean no terminal
        // at all.
        QTest::newRow("/dev/null")
            << character(1, 3)(QStringLiteral("/dev/null")) << "/dev/null" << Device::NotATerminal
            << "/dev/null is a device of another kind, not a serial port. Check the port chosen "
               "in the Com Port Select box";
        QTest::newRow("disk") << node(NodeType::BlockDevice, 8, 0)(QStringLiteral("/dev/sda"))
                              << "/dev/sda" << Device::NotATerminal
                              << "/dev/sda is a device of another kind";
        // A regular file under /dev is not in the node table, so its kind comes from the fixture
        // file itself.
        QTest::newRow("file under /dev")
            << Setup([](FixtureSystem& system) { system.file(QStringLiteral("/dev/shm/port")); })
            << "/dev/shm/port" << Device::NotADevice
            << "/dev/shm/port is no device but a file or a folder";
    }

    void tellsSerialLinesFromOtherDevices() {
        QFETCH(Setup, setup);
        QFETCH(QString, path);
        QFETCH(Device, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        FixtureSystem system(dir);
        // Each row runs its setup on a fresh temporary folder, so rows share nothing.
        setup(system);

        // The two calls must agree: a row classed as a serial line must also be cleared, and any
        // other kind must be refused as NotASerialLine naming the path asked for.
        QCOMPARE(serialLineKind(system, path), kind);
        const PortError refusal = clearForOpening(system, path);
        if (kind == Device::SerialLine) {
            QVERIFY(!refusal.failed());
            return;
        }
        QCOMPARE(refusal.failure, PortFailure::NotASerialLine);
        QCOMPARE(refusal.device, path);
        const QString text = describePortError(refusal);
        // Only a part of the message is compared, so wording outside it may change without
        // breaking rows.
        QVERIFY2(text.contains(message), qPrintable(text));
    }

    // Without the kernel's list of terminal drivers nothing is refused on a
    // guess; the open tells.
    void withoutTheDriverListNothingIsRefused() {
        QTemporaryDir dir;
        FixtureSystem system(dir);
        // Removing the driver list is the only change: /dev/null, refused as another kind of
        // device while the list exists, must now pass as a serial line.
        QVERIFY(QFile::remove(system.host(QStringLiteral("/proc/tty/drivers"))));
        system.device(QStringLiteral("/dev/null"), NodeType::CharacterDevice, 1, 3);
        QCOMPARE(serialLineKind(system, QStringLiteral("/dev/null")), Device::SerialLine);
    }

    // Qt Serial Port names the lock after the node it opens, below /dev/, in
    // the first lock folder it can use.
    void findsTheLockFileQtSerialPortUses() {
        QTemporaryDir dir;
        FixtureSystem system(dir);
        // Only the part below /dev/ names the lock, with slashes turned into underscores: pts/3
        // gives LCK..pts_3, while ttyUSB0 stays as it is.
        QCOMPARE(qtLockFileName(Pts3), QStringLiteral("LCK..pts_3"));
        QCOMPARE(qtLockFileName(Usb0), QStringLiteral("LCK..ttyUSB0"));
        // The constructor made /var/lock, so it is the folder chosen.
        QCOMPARE(qtLockFilePath(system, Pts3), Pts3Lock);

        // With /var/lock removed and /tmp made, /tmp is the folder left for the lock.
        QVERIFY(QDir(system.host(QStringLiteral("/var/lock"))).removeRecursively());
        QDir().mkpath(system.host(QStringLiteral("/tmp")));
        QCOMPARE(qtLockFilePath(system, Usb0), QStringLiteral("/tmp/LCK..ttyUSB0"));
    }

    // Anything but a small regular file where the lock file goes keeps the
    // port closed, and the message names the file and how to remove it.
    void plantedLockFilesKeepThePortClosed_data() {
        // Each row plants something at /var/lock/LCK..pts_3 before the port is cleared, with the
        // kind expected and a part of the command-line message.
        QTest::addColumn<Setup>("plant");
        QTest::addColumn<LockFile>("kind");
        QTest::addColumn<QString>("message");

        // The hint is filled with the lock path, so each expected text holds the exact command.
        const QString remove = QStringLiteral("remove it with \"sudo rm %1\", then try again.");
        QTest::newRow("none yet") << Setup([](FixtureSystem&) {}) << LockFile::Usable << QString();
        // A small regular file with a padded process number is usable, even though no process 4242
        // exists in the fixture.
        QTest::newRow("a lock file")
            << Setup([](FixtureSystem& system) { system.file(Pts3Lock, "      4242\n"); })
            << LockFile::Usable << QString();
        QTest::newRow("FIFO")
            << Setup([](FixtureSystem& system) {
                   // mkfifo makes a real named pipe in the temporary folder; comparing its result
                   // with 0 fails the row if the pipe cannot be made.
                   QCOMPARE(::mkfifo(QFile::encodeName(system.host(Pts3Lock)).constData(), 0666),
                            0);
               })
            << LockFile::Pipe
            << "The serial port /dev/pts/3 was not opened: where its lock file belongs, "
               "/var/lock/LCK..pts_3, there is a named pipe (FIFO), which would have made this "
               "program wait for ever. It may have been put there to block serial programs: " +
                   remove.arg(Pts3Lock);
        QTest::newRow("link to /dev/zero")
            << Setup([](FixtureSystem& system) {
                   system.link(Pts3Lock, QStringLiteral("/dev/zero"));
               })
            << LockFile::Link
            << "there is a symbolic link, which may lead to something that never "
               "ends. It may have been put there to block serial programs: " +
                   remove.arg(Pts3Lock);
        // A link to a regular lock file is refused too: the kind depends on the link itself, not
        // on where it leads, as the dangling link below also shows.
        QTest::newRow("link to a lock file") << Setup([](FixtureSystem& system) {
            system.file(QStringLiteral("/var/lock/real"), "4242\n");
            system.link(Pts3Lock, QStringLiteral("real"));
        }) << LockFile::Link << "there is a symbolic link";
        QTest::newRow("link that leads nowhere") << Setup([](FixtureSystem& system) {
            system.link(Pts3Lock, QStringLiteral("/nowhere/at/all"));
        }) << LockFile::Link << "there is a symbolic link";
        // Writing a file inside the lock path turns that path into a folder, and the message then
        // proposes rm -r.
        QTest::newRow("folder")
            << Setup([](FixtureSystem& system) { system.file(Pts3Lock + QStringLiteral("/x")); })
            << LockFile::Folder
            << "there is a folder. It may have been put there to block serial programs: remove "
               "it with \"sudo rm -r /var/lock/LCK..pts_3\"";
        QTest::newRow("a gigabyte file") << Setup([](FixtureSystem& system) {
            QFile file(system.host(Pts3Lock));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64(1) << 30)); // sparse: costs no disk
        }) << LockFile::TooLarge << "there is a file far larger than any lock file.";
        QTest::newRow("a file that may not be read") << Setup([](FixtureSystem& system) {
            system.file(Pts3Lock, "4242\n");
            // The file is ordinary; only the fixture's mayAccess refuses it.
            system.unreadable(Pts3Lock);
        }) << LockFile::Unreadable << "there is a file that you may not read.";
    }

    void plantedLockFilesKeepThePortClosed() {
        QFETCH(Setup, plant);
        QFETCH(LockFile, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        FixtureSystem system(dir);
        // The port is recorded as a pseudo-terminal, so the device check passes and only the
        // planted lock decides.
        system.device(Pts3, NodeType::CharacterDevice, 136, 3);
        plant(system);

        // lockFileKind is asked about the lock path directly; for any unusable kind
        // clearForOpening must refuse with UnusableLockFile and report that same path.
        QCOMPARE(lockFileKind(system, Pts3Lock), kind);
        const PortError refusal = clearForOpening(system, Pts3);
        if (kind == LockFile::Usable) {
            QVERIFY(!refusal.failed());
            return;
        }
        QCOMPARE(refusal.failure, PortFailure::UnusableLockFile);
        QCOMPARE(refusal.findings.lockFilePath, Pts3Lock);
        // The command-line wording is checked, as the expected texts carry sudo commands.
        const QString text = describePortError(refusal, MessageAudience::CommandLine);
        QVERIFY2(text.contains(message), qPrintable(text));
    }

    // A program that has the port open without a lock file, or holds an
    // advisory lock on it, uses it; this process and the program at the far
    // end of a pseudo-terminal do not.
    void findsProgramsThatUseThePort_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("user"); // "name (process n)", empty when none

        // A running process that has nothing open holds nothing.
        QTest::newRow("nobody") << Setup([](FixtureSystem& system) {
            system.process(1, "systemd");
        }) << QString();
        QTest::newRow("open without a lock file") << Setup([](FixtureSystem& system) {
            system.process(4242, "till");
            system.opened(4242, 7, Pts3);
        }) << "till (process 4242)";
        QTest::newRow("open in this process") << Setup([](FixtureSystem& system) {
            system.process(100, "vez470");
            // Pid 100 is this process according to the status file the constructor writes, so its
            // own descriptor does not count.
            system.opened(100, 9, Pts3);
        }) << QString();
        // Process 300 has /dev/ptmx open as descriptor 3, and its fdinfo gives tty-index 3, the
        // number of /dev/pts/3, so it is the far end of this very terminal and its descriptor 4 on
        // the port is not counted.
        QTest::newRow("far end: the master of this pseudo-terminal")
            << Setup([](FixtureSystem& system) {
                   system.process(300, "vez470-emulator");
                   system.file(QStringLiteral("/dev/ptmx"));
                   system.opened(300, 3, QStringLiteral("/dev/ptmx"));
                   system.file(QStringLiteral("/proc/300/fdinfo/3"), "pos:\t0\ntty-index:\t3\n");
                   system.opened(300, 4, Pts3);
               })
            << QString();
        // Same layout, but the master serves pts 13, so bash's descriptor on /dev/pts/3 makes it a
        // user of the port.
        QTest::newRow("the master of another pseudo-terminal") << Setup([](FixtureSystem& system) {
            system.process(301, "bash");
            system.file(QStringLiteral("/dev/ptmx"));
            system.opened(301, 3, QStringLiteral("/dev/ptmx"));
            system.file(QStringLiteral("/proc/301/fdinfo/3"), "pos:\t0\ntty-index:\t13\n");
            system.opened(301, 4, Pts3);
        }) << "bash (process 301)";
        // The second line names 00:1b and inode 4003, the numbers device() gives /dev/pts/3, with
        // pid 5150; the first line's 00:1c is another file system, so pid 77 is not reported.
        QTest::newRow("advisory lock of another user's program")
            << Setup([](FixtureSystem& system) {
                   system.process(5150, "till");
                   system.file(QStringLiteral("/proc/locks"),
                               "1: POSIX  ADVISORY  WRITE 77 00:1c:4003 0 EOF\n"
                               "2: FLOCK  ADVISORY  WRITE 5150 00:1b:4003 0 EOF\n");
               })
            << "till (process 5150)";
        // The held lock belongs to pid 100, this process, and the line with -> is pid 5151 waiting
        // for that lock; the row expects neither to count.
        QTest::newRow("waiting for an advisory lock, or one of this process")
            << Setup([](FixtureSystem& system) {
                   system.file(QStringLiteral("/proc/locks"),
                               "1: FLOCK  ADVISORY  WRITE 100 00:1b:4003 0 EOF\n"
                               "1: -> FLOCK  ADVISORY  WRITE 5151 00:1b:4003 0 EOF\n");
               })
            << QString();
        QTest::newRow("lock file of a running program") << Setup([](FixtureSystem& system) {
            system.process(4244, "minicom");
            // A lock named LCK..3 holding a running process's number is expected to make that
            // process the holder of /dev/pts/3.
            system.file(QStringLiteral("/var/lock/LCK..3"), "      4244\n");
        }) << "minicom (process 4244)";
    }

    void findsProgramsThatUseThePort() {
        QFETCH(Setup, setup);
        QFETCH(QString, user);
        QTemporaryDir dir;
        FixtureSystem system(dir);
        system.device(Pts3, NodeType::CharacterDevice, 136, 3);
        setup(system);

        // Any refusal must be Busy with cause HeldByProcess and a message naming the user in
        // exactly the form given in the row.
        const PortError refusal = clearForOpening(system, Pts3);
        if (user.isEmpty()) {
            QVERIFY2(!refusal.failed(), qPrintable(describePortError(refusal)));
            return;
        }
        QCOMPARE(refusal.failure, PortFailure::Busy);
        QCOMPARE(refusal.findings.cause, PortFindings::Cause::HeldByProcess);
        QVERIFY2(
            describePortError(refusal).contains(
                QStringLiteral("/dev/pts/3 is in use by another program: %1 holds it.").arg(user)),
            qPrintable(describePortError(refusal)));
    }
};

QTEST_GUILESS_MAIN(TestPortClearance)
#include "test_port_clearance.moc"
