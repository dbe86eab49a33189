// The user-defined character editor (dot grid, slots, code entry) and the
// factory defaults that the window starts from.

#include "FormFixture.h"

#include <QStyleFactory>
#include <QTabWidget>
#include <QtTest>

using namespace vez;
using namespace vez::test;

using Bytes = QList<int>;

namespace {

// Expected texts of the message box that ">>" raises, compared against every text the fixture's
// dialog service has recorded.
const QString HexValueError = QStringLiteral("Hex Value Error !!");
const QString RangeError = QStringLiteral("Error !! Range is 0x20~0x7E !!");

// Copies the six bytes of a slot out of the settings image: its code byte, then one byte per
// column with row 0 as bit 0. Slot 1 starts at 69 and each slot is six bytes on, so slot 3 starts
// at 81 and slot 9 at 117.
Bytes slotBytes(const FormFixture& form, int slot) {
    Bytes bytes;
    const int base = layout::slotBase(slot);
    for (int i = base; i < base + layout::SlotSize; ++i)
        bytes.append(form.window->settingsImage()[i]);
    return bytes;
}

// Counts the lit dots of the 5 by 7 grid, from 0 to 35; each true from dotOn adds one.
int dotsOn(const FormFixture& form) {
    int on = 0;
    for (int column = 1; column <= 5; ++column)
        for (int row = 0; row < 7; ++row)
            on += form.dotOn(column, row);
    return on;
}

// Clears the code box before each ">>" so the press only moves and stores nothing. The slot asked
// for must lie between the current one and 9, because ">>" on slot 9 leaves the number unchanged.
void goToSlot(const FormFixture& form, int slot) {
    while (form.window->UdcSlotNumber() < slot) {
        form.box("UDC_TEXT")->clear();
        form.button("UDC_NEXT")->click();
    }
}

} // namespace

class TestForm1Characters : public QObject {
    Q_OBJECT

private slots:
    // At start-up the caption has two spaces before the number; a caption set by moving between
    // slots has one, so the exact string shows that no move has run.
    void startUpState() {
        FormFixture form;
        QCOMPARE(form.caption("UDC_label"), QStringLiteral("User Defined Character  1"));
        QVERIFY(form.box("UDC_TEXT")->text().isEmpty());
        QCOMPARE(dotsOn(form), 0);
        QCOMPARE(form.window->UdcSlotNumber(), 1);
        QCOMPARE(form.window->UdcSlotBase(), 69);
        QCOMPARE(form.window->settingsImage(), SettingsImage{});
        QVERIFY(form.dialogs->messages.isEmpty());
    }

    // ">>" on slot 1 with the top-left dot on and a code typed in the box.
    void codeEntry_data() {
        // Every row has the top-left dot on, which makes the first column byte 1 whenever the slot
        // is written.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("stored"); // -1: the slot is not written
        QTest::addColumn<int>("slotAfter");
        QTest::newRow("41") << "41"
                            << "" << 0x41 << 2;
        QTest::newRow("7e") << "7e"
                            << "" << 0x7E << 2;
        QTest::newRow("7E") << "7E"
                            << "" << 0x7E << 2;
        QTest::newRow("20") << "20"
                            << "" << 0x20 << 2;
        // A code is taken only as two hex digits, in either case, within 0x20 to 0x7E. "5" parses
        // as hex but falls below 0x20, so it gets the range error, while blanks or non-hex letters
        // get the hex error.
        QTest::newRow("1F") << "1F" << RangeError << -1 << 1;
        QTest::newRow("7F") << "7F" << RangeError << -1 << 1;
        QTest::newRow("single digit") << "5" << RangeError << -1 << 1;
        QTest::newRow("G1") << "G1" << HexValueError << -1 << 1;
        QTest::newRow("blank before") << " 4" << HexValueError << -1 << 1;
        QTest::newRow("blank after") << "4 " << HexValueError << -1 << 1;
        // An empty box is no error: ">>" moves on and leaves slot 1 all zero.
        QTest::newRow("empty: move without storing") << ""
                                                     << "" << -1 << 2;
    }
    void codeEntry() {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(int, stored);
        QFETCH(int, slotAfter);
        FormFixture form;
        form.clickDot(1, 0);
        form.box("UDC_TEXT")->setText(code);
        form.button("UDC_NEXT")->click();

        // Exactly one message on a rejected code and none otherwise.
        QCOMPARE(form.dialogs->messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(slotBytes(form, 1), stored < 0 ? Bytes(6, 0) : (Bytes{stored, 1, 0, 0, 0, 0}));
        QCOMPARE(form.window->UdcSlotNumber(), slotAfter);
        QCOMPARE(form.window->UdcSlotBase(), layout::slotBase(slotAfter));
        // Only a move clears the grid, since slot 2 is empty; a rejected code keeps slot 1 and its
        // dots so the user can retype.
        if (slotAfter == 2) {
            QCOMPARE(form.caption("UDC_label"), QStringLiteral("User Defined Character 2"));
            QCOMPARE(dotsOn(form), 0); // slot 2 holds nothing
        } else {
            QCOMPARE(form.caption("UDC_label"), QStringLiteral("User Defined Character  1"));
            QVERIFY(form.dotOn(1, 0)); // the user's dots stay
        }
        // The box is emptied in every row, whether the code was stored, rejected or absent.
        QVERIFY(form.box("UDC_TEXT")->text().isEmpty());
    }

    // "<<" on slot 1 checks nothing: "G1" raises no message and stays in the box. ">>" on slot 9
    // likewise neither checks nor stores the code.
    void limitsDoNothingAtAll() {
        FormFixture form;
        form.box("UDC_TEXT")->setText(QStringLiteral("G1"));
        form.button("UDC_UP")->click();
        QVERIFY(form.dialogs->messages.isEmpty());
        QCOMPARE(form.box("UDC_TEXT")->text(), QStringLiteral("G1"));
        QCOMPARE(form.window->UdcSlotNumber(), 1);

        goToSlot(form, 9);
        QCOMPARE(form.caption("UDC_label"), QStringLiteral("User Defined Character 9"));
        form.clickDot(2, 2);
        form.box("UDC_TEXT")->setText(QStringLiteral("41"));
        form.button("UDC_NEXT")->click();
        QVERIFY(form.dialogs->messages.isEmpty());
        QCOMPARE(slotBytes(form, 9), Bytes(6, 0));
        QCOMPARE(form.window->UdcSlotBase(), 117);
        QVERIFY(form.dotOn(2, 2));

        // Slot 9 is stored by leaving it backwards; nothing reaches 123..126.
        form.button("UDC_UP")->click();
        // Dot (2, 2) is column 2 with bit 2 set, giving 0x04. Slot 9 ends at 122, so bytes from
        // 123 onward stay zero.
        QCOMPARE(slotBytes(form, 9), (Bytes{0x41, 0, 0x04, 0, 0, 0}));
        for (int index = 123; index <= 126; ++index)
            QCOMPARE(form.window->settingsImage()[index], 0);
    }

    // All 35 dots on make each column byte 0x7F, seven row bits. The lower-case "7e" is stored as
    // 0x7E.
    void storingAndPaintingPatterns() {
        FormFixture form;
        for (int column = 1; column <= 5; ++column)
            for (int row = 0; row < 7; ++row)
                form.clickDot(column, row);
        form.box("UDC_TEXT")->setText(QStringLiteral("7e"));
        form.button("UDC_NEXT")->click();
        QCOMPARE(slotBytes(form, 1), (Bytes{0x7E, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}));

        form.clickDot(5, 6); // bottom right
        form.box("UDC_TEXT")->setText(QStringLiteral("42"));
        // "<<" stores slot 2 first, with only bit 6 of column 5 set, then loads slot 1 from the
        // image. Its code comes back in upper case and the caption has one space.
        form.button("UDC_UP")->click();
        QCOMPARE(slotBytes(form, 2), (Bytes{0x42, 0, 0, 0, 0, 0x40}));
        QCOMPARE(form.caption("UDC_label"), QStringLiteral("User Defined Character 1"));
        QCOMPARE(form.box("UDC_TEXT")->text(), QStringLiteral("7E"));
        QCOMPARE(dotsOn(form), 35);

        // Leaving with an empty box keeps what the slot held.
        form.button("MAP_Clear")->click();
        form.box("UDC_TEXT")->clear();
        form.button("UDC_NEXT")->click();
        QCOMPARE(slotBytes(form, 1), (Bytes{0x7E, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}));
        QVERIFY(form.dotOn(5, 6));
        QCOMPARE(form.box("UDC_TEXT")->text(), QStringLiteral("42"));
    }

    // Writes bytes straight into the image while on slot 2, so "<<" has to load slot 1 from the
    // image rather than from what the grid last held.
    void slotsFromOutsideAreShownAsStored() {
        FormFixture form;
        goToSlot(form, 2);
        SettingsImage& image = form.window->settingsImage();
        // Slot 1: no code but dots, and a column byte with bit 7 set.
        image[69] = 0;
        image[70] = 0xC1;
        // Slot 3: a stray code below 0x10.
        image[81] = 0x05;
        // Code 0 shows as an empty box, and column byte 0xC1 lights only rows 0 and 6 because bit
        // 7 has no row.
        form.button("UDC_UP")->click();
        QVERIFY(form.box("UDC_TEXT")->text().isEmpty());
        QCOMPARE(dotsOn(form), 2);
        QVERIFY(form.dotOn(1, 0) && form.dotOn(1, 6));

        form.box("UDC_TEXT")->setText(QStringLiteral("41"));
        form.button("UDC_NEXT")->click();
        QCOMPARE(slotBytes(form, 1), (Bytes{0x41, 0x41, 0, 0, 0, 0})); // bit 7 cleared

        // Slot 3's code 0x05 shows unpadded as "5", and 0x80 in slot 4 shows as "80". Loading
        // shows any code as it is, even outside the range that storing accepts.
        form.button("UDC_NEXT")->click();
        QCOMPARE(form.box("UDC_TEXT")->text(), QStringLiteral("5"));
        image[87] = 0x80;
        form.box("UDC_TEXT")->clear();
        form.button("UDC_NEXT")->click();
        QCOMPARE(form.box("UDC_TEXT")->text(), QStringLiteral("80"));
    }

    // "Clear" empties the grid only: the typed code stays and the image stays all zero.
    void dotsToggleAndClearTouchesOnlyTheGrid() {
        FormFixture form;
        form.clickDot(3, 4);
        QVERIFY(form.dotOn(3, 4));
        form.clickDot(3, 4);
        QVERIFY(!form.dotOn(3, 4));
        form.clickDot(2, 1);
        form.box("UDC_TEXT")->setText(QStringLiteral("33"));
        form.button("MAP_Clear")->click();
        QCOMPARE(dotsOn(form), 0);
        QCOMPARE(form.box("UDC_TEXT")->text(), QStringLiteral("33"));
        QCOMPARE(form.window->settingsImage(), SettingsImage{});
    }

    // Dots must read as on or off whatever the style and colour scheme.
    void dotsStayVisibleInEveryStyleAndScheme() {
        // Declared before the fixture so the styles are destroyed after the window; setStyle does
        // not take ownership, and a window must not keep pointing at a freed style.
        std::vector<std::unique_ptr<QStyle>> styles; // outlive the window that uses them
        FormFixture form;
        form.find<QTabWidget>("SSTab1")->setCurrentIndex(2);
        form.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
        form.clickDot(1, 0);
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        const QPalette light = QApplication::palette();
        for (const QString& styleName : QStyleFactory::keys()) {
            for (const QPalette& palette : {light, dark}) {
                // A new style for each palette and each style the platform offers, so every pair
                // is checked from a fresh style.
                styles.emplace_back(QStyleFactory::create(styleName));
                form.window->setStyle(styles.back().get());
                form.window->setPalette(palette);
                // Samples the pixel at the middle of a dot's grabbed image, away from frame and
                // border drawing.
                const auto centre = [&form](int column, int row) {
                    const QImage image =
                        form.button(QStringLiteral("map%1_%2").arg(column).arg(row))
                            ->grab()
                            .toImage();
                    return image.pixelColor(image.rect().center());
                };
                // A lit dot must show the palette's WindowText colour and an unlit one its Button
                // colour, in the light and dark schemes alike.
                QCOMPARE(centre(1, 0).rgb(), palette.color(QPalette::WindowText).rgb());
                QCOMPARE(centre(1, 1).rgb(), palette.color(QPalette::Button).rgb());
            }
        }
    }

    // Starts from the hex view with text in it, to show that the reset switches both messages to
    // ASCII and empties the hex boxes.
    void setAllDefaultFromTheHexView() {
        FormFixture form;
        form.setTexts("L1H", {"41", "42"});
        form.list("Char")->setCurrentIndex(5);
        form.list("Command")->setCurrentIndex(0);
        form.list("BaudRate")->setCurrentIndex(1);
        form.list("Passthru")->setCurrentIndex(2);
        form.button("SetAllDefault")->click();

        QVERIFY(form.option("Op_L1A")->isChecked());
        QVERIFY(form.option("Op_L2A")->isChecked());
        QCOMPARE(form.texts("L1A", 20).join(QString()), QStringLiteral("VFD DISPLAY VEZ-470 "));
        QCOMPARE(form.texts("L2A", 40).join(QString()),
                 QStringLiteral("**HAVE A NICE DAY AND THANK YOU**"));
        QCOMPARE(form.texts("L1H", 20), QStringList(20, QString()));
        // The four lists return to their defaults, whatever index they held.
        QCOMPARE(form.list("Char")->currentIndex(), 0);
        QCOMPARE(form.list("Command")->currentIndex(), 1);
        QCOMPARE(form.list("BaudRate")->currentIndex(), 0);
        QCOMPARE(form.list("Passthru")->currentIndex(), 0);

        form.option("Op_L1H")->click();
        form.option("Op_L2H")->click();
        // Switching to hex converts the default text, one box per character; message 2's default
        // fills 33 boxes and leaves the last seven empty.
        QCOMPARE(form.texts("L1H", 4), (QStringList{"56", "46", "44", "20"}));
        QCOMPARE(form.texts("L2H", 40).mid(33), QStringList(7, QString()));
        QVERIFY(form.dialogs->messages.isEmpty());
    }

    // Typed ASCII text is overwritten, and boxes past the default's length become empty rather
    // than keeping the "x".
    void setAllDefaultFromTheAsciiViewOverwritesTheBoxes() {
        FormFixture form;
        form.option("Op_L2A")->click();
        form.setTexts("L2A", QStringList(40, QStringLiteral("x")));
        form.button("SetAllDefault")->click();
        QCOMPARE(form.texts("L2A", 40).mid(0, 3), (QStringList{"*", "*", "H"}));
        QCOMPARE(form.texts("L2A", 40).mid(33), QStringList(7, QString()));
    }

    // Edits slot 1 and then leaves slot 5 unstored, with a code typed, before the reset.
    void setAllDefaultOnAnEditedSlot() {
        FormFixture form;
        form.list("Comm")->setCurrentIndex(2);
        form.list("Baud")->setCurrentIndex(1);
        form.clickDot(1, 1);
        form.box("UDC_TEXT")->setText(QStringLiteral("41"));
        form.button("UDC_NEXT")->click(); // slot 1 stored
        goToSlot(form, 5);
        form.clickDot(4, 4);
        form.box("UDC_TEXT")->setText(QStringLiteral("55"));
        form.find<QTabWidget>("SSTab1")->setCurrentIndex(2);

        form.button("SetAllDefault")->click();
        QCOMPARE(form.caption("UDC_label"), QStringLiteral("User Defined Character  1"));
        QVERIFY(form.box("UDC_TEXT")->text().isEmpty());
        QCOMPARE(dotsOn(form), 0);
        QCOMPARE(form.window->UdcSlotNumber(), 1);
        QCOMPARE(form.window->UdcSlotBase(), 69);
        // The factory state holds no user-defined characters.
        for (int slot = 1; slot <= 9; ++slot)
            QCOMPARE(slotBytes(form, slot), Bytes(6, 0));
        // What belongs to the computer and the view is kept.
        QCOMPARE(form.list("Comm")->currentText(), QStringLiteral("Com 3"));
        QCOMPARE(form.list("Baud")->currentText(), QStringLiteral("19200,n,8,1"));
        QCOMPARE(form.find<QTabWidget>("SSTab1")->currentIndex(), 2);

        // A second press changes nothing more.
        const SettingsImage once = form.window->settingsImage();
        const QStringList texts = form.texts("L2A", 40);
        form.button("SetAllDefault")->click();
        QCOMPARE(form.window->settingsImage(), once);
        QCOMPARE(form.texts("L2A", 40), texts);
    }

    // Holds a reference, so reads after the click see what the reset left in the image. The reset
    // rewrites boxes, lists and slots but leaves these bytes alone.
    void setAllDefaultKeepsReservedBytes() {
        FormFixture form;
        SettingsImage& image = form.window->settingsImage();
        for (int index : layout::ReservedIndexes)
            image[index] = 0xA5;
        image[layout::Message1First] = 0x33;
        form.button("SetAllDefault")->click();
        for (int index : layout::ReservedIndexes)
            QCOMPARE(image[index], 0xA5);
        QCOMPARE(image[layout::Message1First], 0x33); // reaches the record on a download or save
    }
};

// Builds the application and runs each private slot in turn; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestForm1Characters)
#include "test_form1_characters.moc"
