/*
 * Times an Ansible playbook on a fleet of emulated tills against one vez470 apply that sets the
 * same tills through a port each, and prints both wall times and their ratio. One emulator per
 * till records into a file in a temporary directory, and an inventory names each till's device as
 * display_port. Each tool runs twice with the same arguments: the first run must change every till
 * and the second must find every till already holding it. A run passes only when it exits with 0
 * and all tills end as expected, and the timings are printed only when all four runs pass.
 */
#include "PlaybookMeasure.h"

#include "EmulatorProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Tills sets the fork count, the number of emulators and ports, and the count every check expects.
constexpr int Tills = 20;
// Each run gets ten minutes; a run still going then is killed and reported as exit code -1 with no
// time and no output.
constexpr int RunLimitMs = 600000;
const QString Playbook = QStringLiteral(VEZ_BENCH_SOURCE_DIR "/fleet.yml");

void print(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

bool writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    // A short write counts as a failure, as does a file that cannot be opened.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

struct Ran {
    double ms = 0;
    // -1 stays for a run that timed out or did not exit normally.
    int exitCode = -1;
    QString out;
};

Ran timed(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // Merged channels put the recap and the JSON lines into one stream for the parsers below,
    // whichever channel a tool writes to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    Ran ran;
    if (!process.waitForFinished(RunLimitMs)) {
        process.kill();
        process.waitForFinished();
        return ran;
    }
    // The time includes the process start, so both tools pay their own launch.
    ran.ms = double(clock.nsecsElapsed()) / 1e6;
    ran.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    ran.out = QString::fromUtf8(process.readAll());
    return ran;
}

// How many hosts of the recap were changed (or not) with no failure.
int hostsInRecap(const QString& out, int changed) {
    // MultilineOption lets ^ match at each line, so with changed=1 a recap line "till07 : ok=3
    // changed=1 unreachable=0 failed=0" counts once.
    const QRegularExpression line(
        QStringLiteral("^till\\d+\\s+: ok=\\d+\\s+changed=%1\\s+unreachable=0\\s+failed=0")
            .arg(changed),
        QRegularExpression::MultilineOption);
    int hosts = 0;
    for (auto it = line.globalMatch(out); it.hasNext(); it.next())
        ++hosts;
    return hosts;
}

// Counts output lines whose JSON object has the given "outcome" string; a line that is not JSON
// yields an empty object and counts nothing.
int outcomes(const QString& out, const QString& outcome) {
    int count = 0;
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        if (QJsonDocument::fromJson(line.toUtf8()).object().value("outcome").toString() == outcome)
            ++count;
    }
    return count;
}

} // namespace

bool measurePlaybookAgainstApply(const QString& emulator) {
    const QString heading =
        QStringLiteral("(i) the playbook bench/fleet.yml on %1 emulated tills (forks %1, "
                       "ansible_connection=local, a display each, answering at once), beside one "
                       "vez470 apply with %1 ports")
            .arg(Tills);
    const QString ansiblePlaybook = QStandardPaths::findExecutable("ansible-playbook");
    // A missing ansible-playbook is no failure: the heading and a skipped line are printed and the
    // measure passes.
    if (ansiblePlaybook.isEmpty()) {
        print(heading);
        print(QStringLiteral("    skipped: ansible-playbook (ansible-core) is not installed"));
        return true;
    }
    QTemporaryDir dir;
    std::vector<std::unique_ptr<EmulatorProcess>> displays;
    QStringList inventory{QStringLiteral("[tills]")};
    QStringList ports;
    for (int till = 1; till <= Tills; ++till) {
        // Answering at once: twenty displays that pace their bytes on two
        // processor cores would measure the machine more than Ansible.
        displays.push_back(std::make_unique<EmulatorProcess>(
            emulator,
            QStringList{"--record", dir.filePath(QStringLiteral("till%1.bin").arg(till))}));
        // An empty device means the emulator did not start; the emulators already started go with
        // the vector on return.
        if (displays.back()->device().isEmpty()) {
            print(QStringLiteral("(i) the emulator did not start"));
            return false;
        }
        // Hosts are padded to two digits, till01 to till20, which the recap pattern's till\d+
        // matches.
        inventory.append(QStringLiteral("till%1 display_port=%2")
                             .arg(till, 2, 10, QLatin1Char('0'))
                             .arg(displays.back()->device()));
        // Each device becomes a --port pair, so one apply reaches all tills.
        ports << QStringLiteral("--port") << displays.back()->device();
    }
    inventory << QStringLiteral("[tills:vars]") << QStringLiteral("ansible_connection=local")
              << QStringLiteral("ansible_python_interpreter=/usr/bin/python3");
    const QString inventoryFile = dir.filePath(QStringLiteral("inventory.ini"));
    const QString germany = dir.filePath(QStringLiteral("germany.json"));
    const QString france = dir.filePath(QStringLiteral("france.json"));
    if (!writeText(inventoryFile, inventory.join(u'\n').toUtf8() + '\n') ||
        !writeText(germany,
                   "{\"character-type\": \"GERMANY\", \"welcome-message-1\": \"FILIALE\"}") ||
        !writeText(france,
                   "{\"character-type\": \"FRANCE\", \"welcome-message-1\": \"MAGASIN\"}")) {
        print(QStringLiteral("(i) cannot write into %1").arg(dir.path()));
        return false;
    }

    // Ansible's home and temporary files stay inside the temporary directory, and without colour
    // the recap lines match the plain pattern.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ANSIBLE_COLLECTIONS_PATH", QStringLiteral(VEZ_COLLECTIONS_PATH));
    environment.insert("ANSIBLE_HOME", dir.filePath("ansible-home"));
    environment.insert("ANSIBLE_LOCAL_TEMP", dir.filePath("ansible-tmp"));
    environment.insert("ANSIBLE_REMOTE_TEMP", dir.filePath("ansible-tmp"));
    environment.insert("ANSIBLE_NOCOLOR", "1");
    environment.insert("ANSIBLE_RETRY_FILES_ENABLED", "0");
    const QStringList playbook{"-i",    inventoryFile,         "-f", QString::number(Tills),
                               "-e",    "vez470=" VEZ470_PATH, "-e", "description=" + germany,
                               Playbook};
    // The second identical run meets tills already holding the germany description, so its recap
    // must show changed=0 for each.
    const Ran playbookChange = timed(ansiblePlaybook, playbook, environment);
    const Ran playbookHold = timed(ansiblePlaybook, playbook, environment);
    // apply writes the france description, so its first run must change every till the playbook
    // set and its second must find each unchanged.
    const QStringList apply = QStringList{"apply", france, "--json"} + ports;
    const Ran applyChange = timed(QStringLiteral(VEZ470_PATH), apply);
    const Ran applyHold = timed(QStringLiteral(VEZ470_PATH), apply);

    print(heading);
    const struct {
        const char* run;
        // A reference to one of the four Ran values above, which outlive the array.
        const Ran& ran;
        int ended; // the tills that ended as they should
    } runs[] = {
        {"the playbook needing a change", playbookChange, hostsInRecap(playbookChange.out, 1)},
        {"the playbook already holding it", playbookHold, hostsInRecap(playbookHold.out, 0)},
        {"vez470 apply needing a change", applyChange, outcomes(applyChange.out, "changed")},
        {"vez470 apply already holding it", applyHold, outcomes(applyHold.out, "unchanged")},
    };
    bool passed = true;
    for (const auto& run : runs) {
        if (run.ran.exitCode == 0 && run.ended == Tills)
            continue;
        passed = false;
        print(QStringLiteral("    %1: status %2, %3 of %4 tills as they should be: FAIL\n%5")
                  .arg(QLatin1String(run.run))
                  .arg(run.ran.exitCode)
                  .arg(run.ended)
                  .arg(Tills)
                  .arg(run.ran.out.right(3000)));
    }
    if (!passed)
        return false;
    print(QStringLiteral("    needing a change: the playbook %1 ms, vez470 apply %2 ms (%3 times "
                         "as long)")
              .arg(playbookChange.ms, 0, 'f', 0)
              .arg(applyChange.ms, 0, 'f', 0)
              .arg(playbookChange.ms / applyChange.ms, 0, 'f', 1));
    print(QStringLiteral("    already holding it: the playbook %1 ms, vez470 apply %2 ms (%3 times "
                         "as long)")
              .arg(playbookHold.ms, 0, 'f', 0)
              .arg(applyHold.ms, 0, 'f', 0)
              .arg(playbookHold.ms / applyHold.ms, 0, 'f', 1));
    return true;
}
