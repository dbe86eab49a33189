/*
 * Checks the fixed layout of the settings image. Index 0 is a read-back marker kept out of the
 * record, and indexes 1 to 126 form the record. Named fields, reserved bytes and nine
 * user-character slots of six bytes together cover every index once. The tests pin field positions
 * and slot bases to numbers and check that record() and setRecord() copy only bytes 1 to 126. They
 * also check that the message accessors write into the image itself, that indexing is
 * bounds-checked, and that the value tables have the expected sizes and defaults.
 */
#include "SettingsImage.h"
#include "ValueTables.h"

#include <QtTest>

#include <set>

using namespace vez;

class TestSettingsImage : public QObject {
    Q_OBJECT

private slots:
    void freshImageIsAllZero() {
        const SettingsImage image;
        for (int i = 0; i < layout::ImageSize; ++i)
            QCOMPARE(image[i], 0);
    }

    // Every index 0..126 belongs to exactly one field of the layout table.
    void fieldsTileTheImageExactly() {
        // A multiset rather than a set, so an index claimed by two fields counts 2 and makes the
        // per-index check fail.
        std::multiset<int> owned;
        auto claim = [&](int first, int count) {
            for (int i = first; i < first + count; ++i)
                owned.insert(i);
        };
        claim(layout::ReadBackMarker, 1);
        for (int index : layout::ReservedIndexes)
            claim(index, 1);
        claim(layout::DisplayBaudRate, 1);
        claim(layout::CharacterType, 1);
        claim(layout::CommandMode, 1);
        claim(layout::Message1First, layout::Message1Length);
        claim(layout::Message2First, layout::Message2Length);
        claim(layout::PassthruMode, 1);
        claim(layout::SlotAreaFirst, layout::SlotCount * layout::SlotSize);

        // The total matching ImageSize together with a count of one at every index means no gap,
        // no overlap and no claim outside 0 to ImageSize-1.
        QCOMPARE(int(owned.size()), layout::ImageSize);
        for (int i = 0; i < layout::ImageSize; ++i)
            QCOMPARE(int(owned.count(i)), 1);
    }

    void fieldPositionsMatchTheRecordLayout() {
        QCOMPARE(layout::DisplayBaudRate, 2);
        QCOMPARE(layout::CharacterType, 4);
        QCOMPARE(layout::CommandMode, 6);
        QCOMPARE(layout::Message1First, 7);
        QCOMPARE(layout::Message2First, 27);
        // Message 2 ends at 66 and passthru sits at 68. Index 67 between them has no named field,
        // so the tiling test passes only if ReservedIndexes holds it.
        QCOMPARE(layout::Message2First + layout::Message2Length - 1, 66);
        QCOMPARE(layout::PassthruMode, 68);
        QCOMPARE(layout::RecordFirst, 1);
        QCOMPARE(layout::RecordLast, 126);
        QCOMPARE(layout::SlotAreaLast, 122);
    }

    void slotBases_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("base");
        // The bases step by the six-byte slot size: slot n starts at 69 + 6(n-1). Slot 9 starts at
        // 117 and ends at 122, which is SlotAreaLast.
        const int bases[] = {69, 75, 81, 87, 93, 99, 105, 111, 117};
        for (int n = 1; n <= 9; ++n)
            QTest::addRow("slot %d", n) << n << bases[n - 1];
    }
    void slotBases() {
        QFETCH(int, slot);
        QFETCH(int, base);
        QCOMPARE(layout::slotBase(slot), base);
    }

    void recordIsBytesOneTo126() {
        SettingsImage image;
        for (int i = 0; i < layout::ImageSize; ++i)
            image[i] = std::uint8_t(i);
        const Record record = image.record();
        QCOMPARE(record.front(), 1);
        QCOMPARE(record.back(), 126);

        SettingsImage other;
        // A marker value that the record never contains, so it shows setRecord leaving index 0
        // untouched.
        other[0] = 0xAA;
        other.setRecord(record);
        QCOMPARE(other[0], 0xAA); // the marker is never part of the record
        for (int i = 1; i < layout::ImageSize; ++i)
            QCOMPARE(other[i], image[i]);
    }

    void messageFieldsAreViewsIntoTheImage() {
        SettingsImage image;
        // Writes through message1() appear at indexes 7 and 26, so it is a 20-byte view starting
        // at Message1First, not a copy.
        image.message1().front() = 0x56;
        image.message1().back() = 0x20;
        image.message2().back() = 0x2A;
        QCOMPARE(image[7], 0x56);
        QCOMPARE(image[26], 0x20);
        QCOMPARE(image[66], 0x2A);
        QCOMPARE(int(image.message2().size()), 40);
    }

    // Both one past the end and -1 throw std::out_of_range rather than reaching outside the image.
    void outOfRangeIndexIsRefused() {
        SettingsImage image;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, image[layout::ImageSize]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, image[-1]);
    }

    void valueTables() {
        QCOMPARE(values::CharacterTypes.size(), 16u);
        QCOMPARE(values::CommandModes.size(), 10u);
        QCOMPARE(values::DisplayBaudRates.size(), 2u);
        QCOMPARE(values::PassthruModes.size(), 3u);
        QCOMPARE(values::CharacterTypes[values::DefaultCharacterType], "USA/Europe  (Default)");
        QCOMPARE(values::CommandModes[values::DefaultCommandMode], "EPSON (Default)");
        QCOMPARE(values::PassthruModes[values::DefaultPassthruMode], "None     (Default)");
        // isPosition accepts only 0 to size-1. With 16 character types, 15 is the last valid
        // position.
        QVERIFY(values::CharacterTypeList.isPosition(15));
        QVERIFY(!values::CharacterTypeList.isPosition(16));
        QVERIFY(!values::PassthruModeList.isPosition(-1));
        // The default second message has 33 bytes, fewer than the 40 its field holds.
        QCOMPARE(values::DefaultMessage1.size(), 20u);
        QCOMPARE(values::DefaultMessage2.size(), 33u);
    }
};

QTEST_APPLESS_MAIN(TestSettingsImage)
#include "test_settings_image.moc"
