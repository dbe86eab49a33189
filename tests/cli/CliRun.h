/*
 * Runs a program the way a user would and returns its exit code and decoded output, with helpers
 * that read and write whole files and split output into one JSON object per line.
 */
#pragma once

// Runs vez470 (or another program) as a user does, and the files and JSON
// lines that the end-to-end tests of the command line read and write.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>

namespace vez::test {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits up to 20 seconds. A program still running is killed and reported with exit code -1 and the
// error text "did not finish in time". A crash also gives -1, so a crash cannot pass for an exit
// status.
inline Run
runProgram(const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("did not finish in time");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    // An unreadable file reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QList<QJsonObject> jsonLines(const QString& text) {
    QList<QJsonObject> objects;
    // Empty lines are skipped. A line that is not a JSON object still adds an empty object, so the
    // count matches the number of lines.
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        objects.append(QJsonDocument::fromJson(line.toUtf8()).object());
    return objects;
}

} // namespace vez::test
