// The settings described as JSON: every record comes back byte for byte from
// its description, list entries are found however they are written, and the
// changes between two records are named by field.

#include "FactoryRecord.h"
#include "SettingsDescription.h"

#include <QDir>
#include <QJsonArray>
#include <QtTest>

using namespace vez;

// Registers Record with Qt's meta-type system, so that it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(vez::Record)

namespace {

// Offsets into Record of the two welcome messages. Message 2 starts right after message 1's 20
// bytes, since 6 + 20 = 26.
constexpr int Message1Offset = 6;
constexpr int Message2Offset = 26;

// Turns a slot's layout index into an offset into Record, which starts at layout::RecordFirst.
// Every test that writes a slot's bytes goes through this.
int slotOffset(int slot) {
    return layout::slotBase(slot) - layout::RecordFirst;
}

// Writes the values one after another from offset, each cut to 8 bits. Callers must keep offset
// plus the count of values inside the record.
void put(Record& record, int offset, std::initializer_list<int> bytes) {
    for (const int byte : bytes)
        record[std::size_t(offset++)] = std::uint8_t(byte);
}

// Bytes that a description can only say with care: 00 before and between
// characters, control codes, quote and backslash, C1 codes, the soft hyphen;
// characters that only the hex form of a slot can hold; every reserved byte.
Record awkwardRecord() {
    // Starts from all zero bytes, so any field that is not set below stays 0. Slot 3 is one such
    // field.
    Record record{};
    put(record, 1, {1});  // display baud rate: the last entry
    put(record, 3, {15}); // character type: the last entry
    put(record, 5, {9});  // command mode: the last entry
    put(record, 67, {2}); // passthru mode: the last entry
    put(record, Message1Offset, {0x00, 0x01, 0x0A, 0x1F, 0x20, 0x22, 0x5C, 0x7E, 0x7F, 0x80,
                                 0x85, 0x9F, 0xA0, 0xAD, 0xE9, 0xFF, 0x00, 0x41, 0x09, 0x0D});
    // Fills message 2 with spread-out values: 3, 10, 17 and so on. Values past 255 wrap, as the
    // conversion to uint8_t does.
    for (int i = 0; i < layout::Message2Length; ++i)
        record[std::size_t(Message2Offset + i)] = std::uint8_t(7 * i + 3);
    put(record, slotOffset(1), {0x41, 0x7E, 0x09, 0x09, 0x09, 0x7E}); // dots
    put(record, slotOffset(2), {0x00, 0x01, 0x00, 0x00, 0x00, 0x00}); // dots without a code
    put(record, slotOffset(5), {0x7F, 0x01, 0x02, 0x03, 0x04, 0x05}); // a code out of range
    put(record, slotOffset(9), {0x20, 0x80, 0x00, 0x00, 0x00, 0xFF}); // the unused bit 7
    // Gives each reserved byte its own value, 0xA0 plus its layout index cut to 8 bits. A byte put
    // back in the wrong place then changes the record.
    for (const int index : layout::ReservedIndexes)
        record[std::size_t(index - layout::RecordFirst)] = std::uint8_t(0xA0 + index);
    return record;
}

// Parses the JSON and builds a record from it. If either step returns a DescriptionError, qFatal
// stops the whole run. Fields the JSON leaves out keep their value from base, which is the factory
// record unless another is given.
Record recordFromJson(const QByteArray& json, const Record& base = factoryRecord()) {
    const auto parsed = parseSettingsDescription(json);
    if (const auto* error = std::get_if<DescriptionError>(&parsed))
        qFatal("not a description: %s", qPrintable(error->text()));
    const auto made = settingsFromDescription(std::get<QJsonObject>(parsed), base);
    if (const auto* error = std::get_if<DescriptionError>(&made))
        qFatal("refused: %s", qPrintable(error->text()));
    return std::get<Record>(made);
}

} // namespace

class TestSettingsDescription : public QObject {
    Q_OBJECT

private slots:
    // Written out and read back on the factory record, every record is itself again.
    void descriptionGivesTheRecordBack_data() {
        QTest::addColumn<Record>("record");
        QTest::newRow("factory") << factoryRecord();
        QTest::newRow("awkward bytes") << awkwardRecord();
        // The settings files that the suite keeps (those a load takes).
        const QDir corpus(QStringLiteral(":/settings_file"));
        // An empty corpus would add no file rows, so the test would prove nothing about real
        // files.
        QVERIFY(!corpus.entryList(QDir::Files).isEmpty());
        for (const QString& name : corpus.entryList(QDir::Files)) {
            QFile file(corpus.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Only the first RecordLength bytes of each file are used. Shorter files, and the file
            // named character-type-16, become no row.
            const QByteArray bytes = file.read(layout::RecordLength);
            if (bytes.size() < layout::RecordLength || name == QLatin1String("character-type-16"))
                continue;
            Record record{};
            // The copy fills exactly RecordLength bytes of a zeroed Record.
            std::copy(bytes.begin(), bytes.end(), record.begin());
            QTest::newRow(qPrintable(QStringLiteral("file ") + name)) << record;
        }
    }

    void descriptionGivesTheRecordBack() {
        QFETCH(Record, record);
        // Describes the record, writes the description as JSON, then reads it back onto the
        // factory record. Equality shows that every byte, reserved ones included, comes back from
        // the description.
        const QByteArray json = settingsDescriptionJson(describeSettings(record));
        QCOMPARE(recordFromJson(json), record);

        // No code hides in the text: layout line breaks only, every control
        // code, C1 code and the soft hyphen as \u00XX.
        for (qsizetype i = 0; i < json.size(); ++i) {
            const auto byte = std::uint8_t(json[i]);
            // The failure message carries the byte's index in the JSON text.
            QVERIFY2(byte >= 0x20 || byte == '\n', qPrintable(QString::number(i)));
            QVERIFY(byte != 0x7F);
            // In UTF-8, 0xC2 leads the characters U+0080 to U+00BF. Its second byte must be 0xA0
            // or more and not 0xAD, so C1 codes and the soft hyphen never appear raw. For example,
            // U+0085 written raw would be C2 85 and fail here.
            if (byte == 0xC2)
                QVERIFY(std::uint8_t(json[i + 1]) >= 0xA0 && std::uint8_t(json[i + 1]) != 0xAD);
        }
        QByteArray escapes = json;
        escapes.replace("\\\\", ""); // escaped backslashes
        for (const char* shortEscape : {"\\n", "\\t", "\\r", "\\b", "\\f"})
            QVERIFY(!escapes.contains(shortEscape));
    }

    void awkwardBytesAreWrittenReadably() {
        const QJsonObject description = describeSettings(awkwardRecord());
        const QString json = QString::fromUtf8(settingsDescriptionJson(description));
        // Message 1's first bytes, in order: 00, 01, 0A and 1F as escapes with capital hex, 20 as
        // a blank, the quote and backslash escaped, 7E as ~, then 7F, 80, 85 and 9F escaped.
        QVERIFY2(json.contains(QStringLiteral(
                     "\"welcome-message-1\": \"\\u0000\\u0001\\u000A\\u001F \\\"\\\\~"
                     "\\u007F\\u0080\\u0085\\u009F")),
                 qPrintable(json));
        // The end of message 1: the soft hyphen escaped, é and ÿ written as themselves, then 00,
        // A, 09 and 0D. The closing quote shows that the message ends after its 20th byte.
        QVERIFY2(json.contains(QStringLiteral("\\u00AD\u00E9\u00FF\\u0000A\\u0009\\u000D\"")),
                 qPrintable(json));
        // Slot 1's column bytes 7E 09 09 09 7E give .###. as the top row, because bit 0 of each
        // column is that row.
        QCOMPARE(description["user-defined-character-1"].toObject()["rows"].toArray().first(),
                 QJsonValue(QStringLiteral(".###.")));
        // A slot whose code is 00, and a slot with bit 7 set in a column, are written in hex form.
        QCOMPARE(description["user-defined-character-2"].toObject()["hex"],
                 QJsonValue(QStringLiteral("00 01 00 00 00 00")));
        QCOMPARE(description["user-defined-character-9"].toObject()["hex"],
                 QJsonValue(QStringLiteral("20 80 00 00 00 FF")));
        // Slot 3, all zero in this record, is left out of the description.
        QVERIFY(!description.contains(QStringLiteral("user-defined-character-3")));
        // Keys of "reserved" are record offsets, the same keys that put record[125] in
        // setFieldOverridesTheDescription.
        QCOMPARE(description["reserved"].toObject()["125"], QJsonValue(QStringLiteral("1E")));
    }

    void listEntriesHoweverWritten_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("position");
        // Each row gives the JSON, the record offset of the field, and the list position the JSON
        // must select.
        QTest::newRow("entry") << QByteArray("{\"character-type\": \"GERMANY\"}") << 3 << 2;
        QTest::newRow("any case, blanks")
            << QByteArray("{\"character-type\": \" germany \"}") << 3 << 2;
        QTest::newRow("without (Default)")
            << QByteArray("{\"character-type\": \"usa/europe\"}") << 3 << 0;
        QTest::newRow("with (Default), one blank")
            << QByteArray("{\"passthru-mode\": \"None (default)\"}") << 67 << 0;
        QTest::newRow("as the list writes it")
            << QByteArray("{\"passthru-mode\": \"None     (Default)\"}") << 67 << 0;
        QTest::newRow("position as a number") << QByteArray("{\"command-mode\": 9}") << 5 << 9;
        QTest::newRow("position as text") << QByteArray("{\"command-mode\": \"0\"}") << 5 << 0;
        QTest::newRow("baud rate")
            << QByteArray("{\"display-baud-rate\": \"19200,N,8,1\"}") << 1 << 1;
    }

    void listEntriesHoweverWritten() {
        QFETCH(QByteArray, json);
        QFETCH(int, offset);
        QFETCH(int, position);
        Record base = factoryRecord();
        // The base holds a value other than the expected one: 1 when the expected position is 0,
        // otherwise 0. The check below then fails unless the description wrote the byte.
        base[std::size_t(offset)] = position == 0 ? 1 : 0; // so that a match shows
        const Record record = recordFromJson(json, base);
        QCOMPARE(int(record[std::size_t(offset)]), position);
        // Putting the base's value back in that one byte and then comparing whole records shows
        // that no other byte changed.
        Record rest = record;
        rest[std::size_t(offset)] = base[std::size_t(offset)];
        QCOMPARE(rest, base); // nothing else changed
    }

    // Text pads with 00 as the window's cells do; hex, stand-ins and escapes
    // give the same bytes.
    void messagesAsTextOrHex() {
        // Message 1 is given three ways: an escaped line feed, lowercase hex, and U+240A (the
        // Unicode symbol for line feed) as the UTF-8 bytes E2 90 8A.
        const Record text = recordFromJson("{\"welcome-message-1\": \"AB\\u000A\"}");
        const Record hex = recordFromJson("{\"welcome-message-1-hex\": \"41 42 0a\"}");
        const Record standIn = recordFromJson("{\"welcome-message-1\": \"AB\xE2\x90\x8A\"}");
        QCOMPARE(hex, text);
        QCOMPARE(standIn, text);
        QCOMPARE(text[Message1Offset + 2], std::uint8_t(0x0A));
        // Every byte after the third, up to the end of message 1, is 00 rather than left over from
        // the factory text.
        for (int i = 3; i < layout::Message1Length; ++i)
            QCOMPARE(text[std::size_t(Message1Offset + i)], std::uint8_t(0));
        // Message 2 kept the factory text.
        QCOMPARE(text[Message2Offset], std::uint8_t('*'));
    }

    void setFieldOverridesTheDescription() {
        // The description starts with message 1 in hex form and reserved offset 0 set to 01.
        QJsonObject description{{"welcome-message-1-hex", "41"},
                                {"reserved", QJsonObject{{"0", "01"}}}};
        // An empty result means the field was taken. Writing the text form drops the -hex key,
        // because giving both keys is refused.
        QVERIFY(!setDescriptionField(description, "welcome-message-1", "SHOP 12=A"));
        QVERIFY(!description.contains("welcome-message-1-hex"));
        // The value is JSON text, and it is parsed before it is stored in the description.
        QVERIFY(!setDescriptionField(description, "reserved", "{\"125\": \"FF\"}"));
        // Here "null" empties slot 4: the base gives it code 0x41, and the built record has 0
        // there.
        QVERIFY(!setDescriptionField(description, "user-defined-character-4", "null"));
        // A list field takes its position as text; 2 is read into record[3] below.
        QVERIFY(!setDescriptionField(description, "character-type", "2"));

        Record base = factoryRecord();
        base[std::size_t(slotOffset(4))] = 0x41;
        const auto made = settingsFromDescription(description, base);
        QVERIFY(std::holds_alternative<Record>(made));
        const Record record = std::get<Record>(made);
        // In "SHOP 12=A", the character at index 7, counting from 0, is '='.
        QCOMPARE(record[Message1Offset + 7], std::uint8_t('='));
        QCOMPARE(record[0], std::uint8_t(1));
        QCOMPARE(record[125], std::uint8_t(0xFF));
        QCOMPARE(record[std::size_t(slotOffset(4))], std::uint8_t(0));
        QCOMPARE(record[3], std::uint8_t(2));

        // An unknown field name gives an error naming that field, and so does a value that is not
        // valid JSON.
        const auto unknown = setDescriptionField(description, "welcome-message-3", "X");
        QVERIFY(unknown);
        QCOMPARE(unknown->field, QStringLiteral("welcome-message-3"));
        const auto notJson = setDescriptionField(description, "user-defined-character-1", "{");
        QVERIFY(notJson);
        QCOMPARE(notJson->field, QStringLiteral("user-defined-character-1"));
    }

    void changesAreNamedByField() {
        Record after = factoryRecord();
        put(after, Message1Offset, {'S', 'H', 'O', 'P'});
        put(after, slotOffset(3), {0x41, 0x7E, 0x09, 0x09, 0x09, 0x7E});
        // Changes come one per field in description form: the whole message text, not the changed
        // bytes, with message 1 listed before slot 3.
        const QList<DescriptionChange> changes = describeChanges(factoryRecord(), after);
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes[0].field, QStringLiteral("welcome-message-1"));
        QCOMPARE(changes[0].before, QJsonValue(QStringLiteral("VFD DISPLAY VEZ-470 ")));
        // Only the first four bytes were overwritten, so the rest of the factory text stays in the
        // after value.
        QCOMPARE(changes[0].after, QJsonValue(QStringLiteral("SHOPDISPLAY VEZ-470 ")));
        QCOMPARE(changes[1].field, QStringLiteral("user-defined-character-3"));
        // The factory record's slot 3 is described as null, so the before value is null.
        QVERIFY(changes[1].before.isNull());
        // descriptionValueText writes compact JSON with no blanks, the code before the rows.
        QCOMPARE(descriptionValueText(changes[1].after),
                 QStringLiteral(
                     "{\"code\":\"41\",\"rows\":[\".###.\",\"#...#\",\"#...#\",\"#####\",\"#...#\","
                     "\"#...#\",\"#...#\"]}"));
        // Two identical records give an empty list.
        QVERIFY(describeChanges(after, after).isEmpty());
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestSettingsDescription)
#include "test_settings_description.moc"
