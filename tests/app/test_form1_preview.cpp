// The display preview on the tab "Welcome Msg": it shows the bytes that a
// save or a download writes, follows every change of the window, draws a
// user-defined character only once it is stored, and names each cell.

#include "DisplayPreview.h"
#include "FormFixture.h"
#include "MessageCharset.h"
#include "ScriptedPort.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

using namespace vez;
using namespace vez::test;

namespace {

// Index of "GERMANY" in the "Char" list; a loaded record carries the same number in its
// character-type byte at offset 3.
constexpr int Germany = 2;

// Collects the code of every cell in display order, so a whole preview can be compared with a list
// of bytes in one QCOMPARE.
QList<int> codesOf(const DisplayPreview* preview) {
    QList<int> codes;
    for (const PreviewCell& cell : preview->cells())
        codes.append(cell.code);
    return codes;
}

// Pads with zero codes up to the message length, as a cleared message holds them; {0x41, 0x42}
// padded to 20 gives those two bytes and 18 zeros.
QList<int> padded(QList<int> codes, int length) {
    codes.resize(length, 0);
    return codes;
}

// A file that cannot be opened yields an empty array, so the comparisons that follow fail.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes through std::uint8_t so bytes from 0x80 up become 128 to 255; a signed char would make them
// negative and they would never match a preview code.
QList<int> codesOf(const QByteArray& bytes) {
    QList<int> codes;
    for (char byte : bytes)
        codes.append(std::uint8_t(byte));
    return codes;
}

// A smiley on the dot grid.
const char* const SmileyRows[] = {".....", ".#.#.", ".....", ".....", "#...#", ".###.", "....."};
// One byte per grid column, bit n being row n, read off the rows above: column 1 has only row 4
// lit, giving 0x10; column 2 has rows 1 and 5, giving 0x02 + 0x20 = 0x22; columns 4 and 5 mirror
// columns 2 and 1.
constexpr GlyphColumns SmileyColumns = {0x10, 0x22, 0x20, 0x22, 0x10};

// Clicks each '#' once and leaves every '.' alone, with columns counted from 1 and rows from 0, as
// clickDot takes them.
void drawSmiley(const FormFixture& form) {
    for (int row = 0; row < 7; ++row) {
        for (int column = 1; column <= 5; ++column) {
            if (SmileyRows[row][column - 1] == '#')
                form.clickDot(column, row);
        }
    }
}

} // namespace

class TestForm1Preview : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and fails it early if the shared directory could not be
    // created.
    void init() { QVERIFY(m_dir.isValid()); }

    // Whatever the view, the preview holds the bytes that a save then writes,
    // shifted as the packing shifts them.
    void previewShowsWhatASaveWrites_data() {
        QTest::addColumn<bool>("ascii");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<int>>("bytes");
        QTest::newRow("hex, two digits each")
            << false << QStringList{"56", "46", "44"} << QList<int>{0x56, 0x46, 0x44};
        // An empty cell is skipped and the following bytes close up, so three cells give two
        // bytes.
        QTest::newRow("hex, empty cell in the middle")
            << false << QStringList{"41", "", "42"} << QList<int>{0x41, 0x42};
        // Digits are not read cell by cell: the cells "4", "14" and "2" together give 0x41 and
        // 0x42.
        QTest::newRow("hex, one-digit cells")
            << false << QStringList{"4", "14", "2"} << QList<int>{0x41, 0x42};
        // Lower-case hex is accepted, and "G1" is expected to give 0x01.
        QTest::newRow("hex, lower case and a non-digit")
            << false << QStringList{"ab", "G1"} << QList<int>{0xAB, 0x01};
        QTest::newRow("ascii, empty cell in the middle")
            << true << QStringList{"H", "", "I"} << QList<int>{0x48, 0x49};
        // The character that characterForCode returns for 0x0A, typed into an ASCII box, must come
        // out as the byte 0x0A.
        QTest::newRow("ascii, control code stand-in")
            << true << QStringList{"A", characterForCode(0x0A), "~"}
            << QList<int>{0x41, 0x0A, 0x7E};
    }
    // The view is chosen before Clear, so the clear and the typing both act on that view's boxes;
    // message 2 only has to agree between the preview and the file.
    void previewShowsWhatASaveWrites() {
        QFETCH(bool, ascii);
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, bytes);
        FormFixture form;
        if (ascii)
            form.option("Op_L1A")->click();
        // Clear leaves all of message 1 at zero, so only the typed cells differ from the padding.
        form.button("CLR_MSG1")->click();
        form.setTexts(ascii ? "L1A" : "L1H", cells);

        const auto* preview1 = form.find<DisplayPreview>("Preview1");
        const auto* preview2 = form.find<DisplayPreview>("Preview2");
        QCOMPARE(codesOf(preview1), padded(bytes, 20));
        const QList<int> shownInMessage2 = codesOf(preview2);

        const QString path = m_dir.filePath("preview.vfd");
        form.dialogs->saveAnswers = {path};
        form.button("Save")->click();
        const QByteArray saved = fileBytes(path);
        // In the saved record, message 1 takes the 20 bytes from offset 6 and message 2 the 40
        // bytes from offset 26.
        QCOMPARE(codesOf(saved.mid(6, 20)), padded(bytes, 20));
        QCOMPARE(codesOf(saved.mid(26, 40)), shownInMessage2);
    }

    // An action that changes many boxes works the preview out once, when it
    // has ended, not once for each box.
    void oneActionUpdatesThePreviewOnce_data() {
        QTest::addColumn<std::function<void(FormFixture&)>>("action");
        using Action = std::function<void(FormFixture&)>;
        QTest::newRow("Set All Default")
            << Action([](FormFixture& form) { form.button("SetAllDefault")->click(); });
        QTest::newRow("message 1 to ASCII")
            << Action([](FormFixture& form) { form.option("Op_L1A")->click(); });
        QTest::newRow("message 2 to ASCII and back to Hex") << Action([](FormFixture& form) {
            form.option("Op_L2A")->click();
            form.option("Op_L2H")->click();
        });
        QTest::newRow("Clear message 2")
            << Action([](FormFixture& form) { form.button("CLR_MSG2")->click(); });
        QTest::newRow("Clear the dots")
            << Action([](FormFixture& form) { form.button("MAP_Clear")->click(); });
        QTest::newRow("typing a byte")
            << Action([](FormFixture& form) { form.box("L1H_3")->setText("41"); });
        // Captures this to reach m_dir; the record is 126 bytes of 'A' with the list bytes at 1,
        // 3, 5 and 67 zeroed, and no message box may follow the load.
        QTest::newRow("Load") << Action([this](FormFixture& form) {
            const QString path = m_dir.filePath("once.vfd");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray record(126, 0x41); // list positions 0, the rest "A"
            for (const int listByte : {1, 3, 5, 67})
                record[listByte] = 0;
            file.write(record);
            file.close();
            form.dialogs->openAnswers = {path};
            form.dialogs->confirmAnswers = {true};
            form.button("Load")->click();
            QCOMPARE(form.dialogs->messages, QStringList());
        });
    }
    void oneActionUpdatesThePreviewOnce() {
        QFETCH(std::function<void(FormFixture&)>, action);
        FormFixture form;
        const auto* preview1 = form.find<DisplayPreview>("Preview1");
        const auto* preview2 = form.find<DisplayPreview>("Preview2");
        // The counters are read after the fixture is built, so only the work caused by the action
        // is counted.
        const int before1 = preview1->updateCount();
        const int before2 = preview2->updateCount();
        // Only the tag "message 2 to ASCII and back to Hex" contains "and back"; it makes two
        // clicks and so expects two updates, while every other row expects one.
        const int steps = QString::fromLatin1(QTest::currentDataTag()).contains("and back") ? 2 : 1;
        action(form);
        QCOMPARE(preview1->updateCount() - before1, steps);
        QCOMPARE(preview2->updateCount() - before2, steps);
    }

    void previewFollowsTheWindow() {
        FormFixture form;
        const auto* preview1 = form.find<DisplayPreview>("Preview1");
        const auto* preview2 = form.find<DisplayPreview>("Preview2");
        QCOMPARE(preview1->accessibleDescription(), QStringLiteral("VFD DISPLAY VEZ-470 "));
        // The 40 cells of message 2 show 20 + 13 = 33 characters; the last 7 hold zero and are
        // listed as not shown.
        QCOMPARE(preview2->accessibleDescription(),
                 QStringLiteral("Line 1: **HAVE A NICE DAY AN\n"
                                "Line 2: D THANK YOU**[not shown: 00 00 00 00 00 00 00]"));

        // Byte 0x5B shows '[' under the default type and 'Ä' under GERMANY, while the '*' that
        // starts message 2 stays the same under both types.
        form.box("L1H_1")->setText("5B"); // typing
        QCOMPARE(preview1->cells()[0].character, u'[');
        form.list("Char")->setCurrentIndex(Germany);
        QCOMPARE(preview1->cells()[0].character, u'Ä');
        QCOMPARE(preview2->cells()[0].character, u'*');
        // The switch keeps the byte 0x5B, so cell 0 still shows 'Ä' and is marked as a national
        // character.
        form.option("Op_L1A")->click(); // the switch keeps the bytes
        QCOMPARE(preview1->cells()[0].character, u'Ä');
        QCOMPARE(preview1->cells()[0].content, CellContent::NationalCharacter);
        form.box("L1A_2")->setText("x");
        QCOMPARE(preview1->cells()[1].character, u'x');
        form.button("CLR_MSG1")->click();
        QCOMPARE(codesOf(preview1), QList<int>(20, 0));
        QCOMPARE(preview1->cells()[0].content, CellContent::NotShown);

        form.button("SetAllDefault")->click();
        QCOMPARE(preview1->accessibleDescription(), QStringLiteral("VFD DISPLAY VEZ-470 "));
        // Cell 9 is the 'A' of "VFD DISPLAY" (V at 0, the second D at 4), an ordinary character
        // again after the reset.
        QCOMPARE(preview1->cells()[9].content, CellContent::Character);

        // A loaded file: its messages, its character type and its slots.
        QByteArray record(126, '\0');
        // Message 1 starts at offset 6 with 0x5B, 0x5C and 'A', which under GERMANY show as Ä, Ö
        // and, through slot 1's code, user-defined character 1; the 17 zero bytes fill the 20
        // cells.
        record[3] = Germany;
        record.replace(6, 3, "[\\A");
        // Slot 1 gets code 0x41 and the first dot column 0x7F, which cell 2 must then draw.
        record[68] = 0x41; // slot 1
        record[69] = 0x7F;
        const QString path = m_dir.filePath("load.vfd");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(record);
        file.close();
        form.dialogs->openAnswers = {path};
        form.dialogs->confirmAnswers = {true};
        form.button("Load")->click();
        QCOMPARE(preview1->accessibleDescription(),
                 QStringLiteral("ÄÖ[User Defined Character 1][not shown: 00 00 00 00 00 00 00 "
                                "00 00 00 00 00 00 00 00 00 00]"));
        QCOMPARE(preview1->cells()[2].dots, (GlyphColumns{0x7F, 0, 0, 0, 0}));
    }

    void readBackShowsTheDisplaysMessages() {
        // The fixture takes ownership of the port, so a raw pointer is kept to script the reply
        // after the unique_ptr has moved.
        auto owned = std::make_unique<ScriptedPort>();
        ScriptedPort* port = owned.get();
        Form1::Services services;
        services.port = std::move(owned);
        FormFixture form(std::move(services));
        QByteArray reply(127, '\0');
        reply[0] = char(170);
        // Index 8 of the character-type list is JAPAN, under which 0x5C shows as '¥'.
        reply[layout::CharacterType] = 8; // JAPAN
        reply[layout::Message1First] = 0x5C;
        // Offset 20 within message 2 lands on cell 20 of the second preview.
        reply[layout::Message2First + 20] = 0x21;
        port->replyAfterSent(2, reply);
        form.button("GetSetting")->click();

        QCOMPARE(form.dialogs->messages, QStringList{"Upload O.K!"});
        const auto* preview1 = form.find<DisplayPreview>("Preview1");
        QCOMPARE(preview1->cells()[0].character, u'¥');
        QCOMPARE(form.find<DisplayPreview>("Preview2")->cells()[20].character, u'!');
    }

    // Dots drawn on the grid reach the preview only when the slot is left
    // with << or >>; until then a note says so.
    void userDefinedCharacterOnlyOnceStored() {
        FormFixture form;
        const auto* preview1 = form.find<DisplayPreview>("Preview1");
        const auto* note = form.find<QLabel>("UnstoredSlotNote");
        QVERIFY(note->isHidden());
        // Copied before drawing, so the letter's own dots can still be compared once the grid has
        // changed.
        const PreviewCell letterA = preview1->cells()[9]; // "VFD DISPLAY": the A
        QCOMPARE(letterA.character, u'A');

        drawSmiley(form);
        QCOMPARE(note->text(), QStringLiteral("User Defined Character 1 is not stored yet: "
                                              "type its code, then press >>"));
        // Typing code 41 aims the slot at the 'A' in cell 9 and shortens the note to the one step
        // left.
        form.box("UDC_TEXT")->setText("41");
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(),
                 QStringLiteral("User Defined Character 1 is not stored yet: press >>"));
        QCOMPARE(preview1->cells()[9].dots, letterA.dots);

        // >> stores slot 1 with code 0x41, so cell 9 becomes user-defined character 1 drawn with
        // the smiley columns.
        form.button("UDC_NEXT")->click();
        QVERIFY(note->isHidden());
        QCOMPARE(preview1->cells()[9].content, CellContent::UserDefined);
        QCOMPARE(preview1->cells()[9].slot, 1);
        QCOMPARE(preview1->cells()[9].dots, SmileyColumns);

        form.button("UDC_UP")->click(); // back on slot 1, shown as stored
        QVERIFY(note->isHidden());
        // Clearing makes the grid differ from the stored slot, so the note comes back while the
        // preview keeps the stored dots.
        form.button("MAP_Clear")->click();
        QVERIFY(!note->isHidden());
        QCOMPARE(preview1->cells()[9].dots, SmileyColumns); // the stored copy still counts

        form.button("SetAllDefault")->click();
        QVERIFY(note->isHidden());
        QCOMPARE(preview1->cells()[9].content, CellContent::Character);
    }

    // The window must be shown and active for a tool tip to appear; tab 1 brings Preview2 on
    // screen.
    void restingOnACellShowsWhatItIs() {
        FormFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        form.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        auto* preview = form.find<DisplayPreview>("Preview2");
        const QRect cell = preview->cellRect(24);
        QHelpEvent help(QEvent::ToolTip, cell.center(), preview->mapToGlobal(cell.center()));
        QApplication::sendEvent(preview, &help);
        // QTRY_COMPARE keeps polling, because the tip text is set through the event loop.
        QTRY_COMPARE(QToolTip::text(),
                     QStringLiteral("Position 25 (line 2, column 5), code 41: the letter A"));
        QToolTip::hideText();
    }

    // Unknown codes are hatched, so they never look like a blank space, and
    // all look alike; a letter lights dots.
    void unknownCodesAreDrawnHatched() {
        // A preview built without a form, so only the drawing of five codes is checked.
        DisplayPreview preview(1, 30, 2);
        preview.resize(preview.sizeHint());
        const std::array<std::uint8_t, 5> message = {0x41, 0x20, 0x00, 0x85, 0x20};
        preview.showMessage(message, {}, 0);
        const QImage picture = preview.grab().toImage();
        auto cellPicture = [&](int index) {
            return picture.copy(preview.cellRect(index));
        };

        // Cells 1 and 4 are both spaces and must look identical; the lit dots of 'A' set it apart.
        QCOMPARE(cellPicture(1), cellPicture(4));
        QVERIFY(cellPicture(0) != cellPicture(1));
        // 0x00 must not look blank, and it shares one hatch with 0x85.
        QVERIFY(cellPicture(2) != cellPicture(1));
        QCOMPARE(cellPicture(2), cellPicture(3));
    }

private:
    // One directory for the test object, removed with it, so the written files do not outlive the
    // run.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestForm1Preview)
#include "test_form1_preview.moc"
