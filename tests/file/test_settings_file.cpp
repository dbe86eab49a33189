/*
 * Tests the settings file functions on a temporary folder. Saving writes exactly the 126 record
 * bytes, replacing any longer file. Loading takes the first 126 bytes of a file that long or
 * longer. An empty, short, missing or folder path is refused, with a FileError giving the path and
 * a reason. A failed save leaves an existing file as it was, and recordHasValidOptionPositions
 * refuses values beyond each option's list.
 */
#include "SettingsFile.h"

#include <QtTest>

using namespace vez;

namespace {

// Byte i holds (i * 7 + 3) mod 256, so adjacent bytes differ and any shift would show. For
// example, byte 125 is 878 mod 256 = 110.
Record countingRecord() {
    Record record{};
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = std::uint8_t(i * 7 + 3);
    return record;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeRaw(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // QCOMPARE inside a helper only returns from the helper; the test goes on after a failure
    // here.
    QCOMPARE(file.write(content), content.size());
}

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void writesExactlyTheRecordAndReadsItBack() {
        const QString path = m_dir.filePath(QStringLiteral("a.vfd"));
        const Record record = countingRecord();
        QVERIFY(writeSettingsFile(path, record));

        const QByteArray content = readAll(path);
        QCOMPARE(content.size(), 126);
        // Image bytes are numbered from 1, so image byte 1 is content[0].
        QCOMPARE(std::uint8_t(content[0]), record[0]);     // image byte 1
        QCOMPARE(std::uint8_t(content[125]), record[125]); // image byte 126
        QCOMPARE(readSettingsFile(path), std::optional<Record>(record));
    }

    void savingOverALongerFileLeavesExactly126Bytes() {
        const QString path = m_dir.filePath(QStringLiteral("long.vfd"));
        // A 500-byte file is already there, so the save must truncate it.
        writeRaw(path, QByteArray(500, 'x'));
        QVERIFY(writeSettingsFile(path, countingRecord()));
        QCOMPARE(readAll(path).size(), 126);
    }

    void longerFileLoadsFromItsFirst126Bytes() {
        const QString path = m_dir.filePath(QStringLiteral("longer.vfd"));
        // Ten extra bytes after a valid record must be ignored on load.
        writeRaw(path, fileContentOfRecord(countingRecord()) + QByteArray(10, '\xFF'));
        QCOMPARE(readSettingsFile(path), std::optional<Record>(countingRecord()));
    }

    void refusedFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size"); // -1: no file; -2: a folder
        QTest::newRow("empty") << "empty.vfd" << 0;
        QTest::newRow("125 bytes") << "short.vfd" << 125;
        QTest::newRow("missing") << "missing.vfd" << -1;
        QTest::newRow("a folder") << "folder.vfd" << -2;
    }
    void refusedFiles() {
        QFETCH(QString, name);
        QFETCH(int, size);
        const QString path = m_dir.filePath(name);
        if (size >= 0)
            writeRaw(path, QByteArray(size, '\x01'));
        if (size == -2)
            QVERIFY(QDir(m_dir.path()).mkdir(name));

        FileError error;
        QVERIFY(!readSettingsFile(path, &error));
        QCOMPARE(error.path, path);
        QVERIFY(!error.reason.isEmpty());
    }

    // The temporary file beside a 250-character name cannot be created, so the
    // save fails even for root; the file already there must survive it.
    void failedSaveLeavesTheExistingFileAsItWas() {
        // The name alone is 250 characters; the existing file is created first, with 126 bytes of
        // 0x42.
        const QString path = m_dir.filePath(QString(250, 'n'));
        const QByteArray before = QByteArray(126, '\x42');
        writeRaw(path, before);

        FileError error;
        QVERIFY(!writeSettingsFile(path, countingRecord(), &error));
        QCOMPARE(error.path, path);
        QVERIFY(!error.reason.isEmpty());
        QCOMPARE(readAll(path), before);
    }

    void saveIntoAMissingFolderFails() {
        FileError error;
        QVERIFY(!writeSettingsFile(m_dir.filePath(QStringLiteral("no/such/a.vfd")),
                                   countingRecord(), &error));
        QVERIFY(!error.reason.isEmpty());
    }

    void optionPositions_data() {
        QTest::addColumn<int>("imageIndex");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("valid");
        // The image index is 1-based, and optionPositions subtracts 1 to reach the record byte.
        QTest::newRow("baud rate 1") << 2 << 1 << true;
        QTest::newRow("baud rate 2") << 2 << 2 << false;
        QTest::newRow("character type 15") << 4 << 15 << true;
        QTest::newRow("character type 16") << 4 << 16 << false;
        QTest::newRow("command mode 9") << 6 << 9 << true;
        QTest::newRow("command mode 10") << 6 << 10 << false;
        QTest::newRow("passthru 2") << 68 << 2 << true;
        QTest::newRow("passthru 255") << 68 << 255 << false;
        QTest::newRow("reserved byte is free") << 1 << 255 << true;
    }
    void optionPositions() {
        QFETCH(int, imageIndex);
        QFETCH(int, value);
        QFETCH(bool, valid);
        Record record{};
        // All other bytes stay zero, so only the byte set here decides the result.
        record[std::size_t(imageIndex - 1)] = std::uint8_t(value);
        QCOMPARE(recordHasValidOptionPositions(record), valid);
    }

private:
    // One folder serves every test function; init only checks that it exists.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
