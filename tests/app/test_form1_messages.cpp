// The two welcome message grids: start-up state, the switches between the
// character and hex views, "Clear", and typing into the boxes.

#include "FormFixture.h"
#include "MessageCharset.h"

#include <QtTest>

using namespace vez;
using namespace vez::test;

namespace {

// One cell per position: the code of each character as two upper-case hex digits, and an empty
// cell past the text's end. For VFD it gives 56, 46, 44.
QStringList codesOf(const QString& text, int cells) {
    QStringList codes;
    for (int i = 0; i < cells; ++i)
        codes.append(i < text.size()
                         ? QStringLiteral("%1").arg(text[i].unicode(), 2, 16, QChar('0')).toUpper()
                         : QString());
    return codes;
}

} // namespace

class TestForm1Messages : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsTheDefaultTextsInHex() {
        FormFixture form;
        // Message 1 has 20 characters, trailing space included, and fills every cell; message 2
        // has 33 characters, so its last 7 cells are empty.
        QCOMPARE(form.texts("L1H", 20), codesOf("VFD DISPLAY VEZ-470 ", 20));
        QCOMPARE(form.texts("L2H", 40), codesOf("**HAVE A NICE DAY AND THANK YOU**", 40));
        QCOMPARE(form.texts("L1H", 4), (QStringList{"56", "46", "44", "20"}));
        QVERIFY(form.option("Op_L1H")->isChecked());
        QVERIFY(form.option("Op_L2H")->isChecked());
        // Only the hex view is filled at start-up; the character boxes stay empty until a switch
        // converts into them.
        QCOMPARE(form.texts("L2A", 40), QStringList(40, QString()));

        form.window->show();
        // Message 2 is on the second tab; the checks show its hex boxes and their labels shown and
        // the character ones hidden.
        form.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        QVERIFY(form.box("L2H_40")->isVisible());
        QVERIFY(!form.box("L2A_1")->isVisible());
        QVERIFY(form.find("Label_L2H1_9")->isVisible());
        QVERIFY(!form.find("Label_L2A1_0")->isVisible());
    }

    // One cell through both switches: hex text -> character -> hex text.
    void switchesConvertEachCell_data() {
        QTest::addColumn<QString>("hexBefore");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("hexAfter");
        QTest::newRow("41") << "41"
                            << "A"
                            << "41";
        QTest::newRow("lowercase 4a") << "4a"
                                      << "J"
                                      << "4A";
        // A lone digit counts as the high half: 4 reads as 0x40, shown as @.
        QTest::newRow("single digit is the high half") << "4"
                                                       << "@"
                                                       << "40";
        // A character that is not a hex digit counts as 0: G1 reads as 0x01 and 1G as 0x10, and a
        // leading blank likewise, giving 0x04.
        QTest::newRow("G1") << "G1" << characterForCode(1) << "01";
        QTest::newRow("1G") << "1G" << characterForCode(0x10) << "10";
        // Code 0, whether written as 00 or coming from unreadable text such as ZZ, leaves both
        // views empty.
        QTest::newRow("00") << "00"
                            << ""
                            << "";
        QTest::newRow("ZZ") << "ZZ"
                            << ""
                            << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("blank then digit") << " 4" << characterForCode(4) << "04";
        QTest::newRow("20 is a blank") << "20"
                                       << " "
                                       << "20";
        QTest::newRow("code 10") << "0a" << characterForCode(10) << "0A";
        QTest::newRow("tilde") << "7E"
                               << "~"
                               << "7E";
        // E9 and FF come back as the Latin-1 characters with those codes; control codes go through
        // characterForCode.
        QTest::newRow("e acute") << "E9" << QString(QChar(0xE9)) << "E9";
        QTest::newRow("FF") << "ff" << QString(QChar(0xFF)) << "FF";
        QTest::newRow("C1 control") << "85" << characterForCode(0x85) << "85";
    }
    void switchesConvertEachCell() {
        QFETCH(QString, hexBefore);
        QFETCH(QString, character);
        QFETCH(QString, hexAfter);
        FormFixture form;
        // The first cell of message 1 and the last of message 2 are checked; arg fills in H or A
        // for the view.
        for (const QString& cell : {QStringLiteral("L1%1_1"), QStringLiteral("L2%1_40")}) {
            const bool first = cell.startsWith("L1");
            form.box(cell.arg('H'))->setText(hexBefore);
            form.option(first ? "Op_L1A" : "Op_L2A")->click();
            QCOMPARE(form.box(cell.arg('A'))->text(), character);
            // A character cell carries a tooltip exactly when it holds a character, and that
            // tooltip names its hex code.
            QCOMPARE(form.box(cell.arg('A'))->toolTip().isEmpty(), character.isEmpty());
            if (!character.isEmpty())
                QVERIFY(form.box(cell.arg('A'))->toolTip().contains(hexAfter));
            // Each switch empties the boxes of the view it leaves.
            QVERIFY(form.box(cell.arg('H'))->text().isEmpty());
            form.option(first ? "Op_L1H" : "Op_L2H")->click();
            QCOMPARE(form.box(cell.arg('H'))->text(), hexAfter);
            QVERIFY(form.box(cell.arg('A'))->text().isEmpty());
        }
    }

    void roundTripLeavesEveryBoxInTwoDigitForm() {
        FormFixture form;
        QStringList before;
        for (int i = 0; i < 40; ++i)
            before.append(QStringList{"a", "7f", "G", "", "0", "1b", "Zq", "FF"}[i % 8]);
        form.setTexts("L2H", before);
        form.option("Op_L2A")->click();
        form.option("Op_L2H")->click();
        const QStringList expected = {"A0", "7F", "", "", "", "1B", "", "FF"};
        for (int i = 0; i < 40; ++i)
            QCOMPARE(form.box(QStringLiteral("L2H_%1").arg(i + 1))->text(), expected[i % 8]);
    }

    void clearEmptiesOnlyTheShownView() {
        FormFixture form;
        // Message 1 starts in hex, so Clear empties the hex boxes and leaves that view selected.
        form.button("CLR_MSG1")->click();
        QCOMPARE(form.texts("L1H", 20), QStringList(20, QString()));
        QVERIFY(form.option("Op_L1H")->isChecked());
        QCOMPARE(form.texts("L2H", 3), (QStringList{"2A", "2A", "48"})); // the other message
        form.option("Op_L1A")->click();
        // Switching after the clear brings nothing into the character boxes.
        QCOMPARE(form.texts("L1A", 20), QStringList(20, QString()));

        // 41 and 42 make message 2 non-empty before its character view is cleared, so the empty
        // hex view afterwards shows the clear reached the converted text.
        form.setTexts("L2H", {"41", "42"});
        form.option("Op_L2A")->click();
        form.button("CLR_MSG2")->click();
        QCOMPARE(form.texts("L2A", 40), QStringList(40, QString()));
        QVERIFY(form.option("Op_L2A")->isChecked());
        form.option("Op_L2H")->click();
        QCOMPARE(form.texts("L2H", 40), QStringList(40, QString()));
    }

    void selectingTheShownViewChangesNothing() {
        FormFixture form;
        form.option("Op_L1A")->click();
        const QStringList shown = form.texts("L1A", 20);
        // The mouse click on the option already checked leaves the character boxes as they were,
        // still starting with V from the default text.
        QTest::mouseClick(form.option("Op_L1A"), Qt::LeftButton);
        QCOMPARE(form.texts("L1A", 20), shown);
        QCOMPARE(shown.first(), QStringLiteral("V"));

        const QStringList hex = form.texts("L2H", 40);
        // Setting the checked state directly, without a click, also leaves the hex boxes
        // unchanged.
        form.option("Op_L2H")->setChecked(true);
        QCOMPARE(form.texts("L2H", 40), hex);
    }

    void noControlMovesWhenTheViewChanges() {
        FormFixture form;
        form.window->show();
        form.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
        // Geometry of every widget inside Frame2, in findChildren order, read before and after the
        // switch.
        auto positions = [&form] {
            QList<QRect> rects;
            for (auto* w : form.find("Frame2")->findChildren<QWidget*>())
                rects.append(w->geometry());
            return rects;
        };
        const auto before = positions();
        form.option("Op_L2A")->click();
        // Pending events are processed so any layout change from the switch would show in the
        // second reading.
        QCoreApplication::processEvents();
        QCOMPARE(positions(), before);
        // Both views share the same places, and cell 27 lines up under cell 7, so the 40 cells are
        // laid out 20 to a row.
        QCOMPARE(form.box("L2A_7")->geometry().x(), form.box("L2H_7")->geometry().x());
        QCOMPARE(form.box("L2A_27")->geometry().x(), form.box("L2H_7")->geometry().x());
    }

    void typingIntoTheBoxes() {
        FormFixture form;
        form.window->show();
        form.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));

        // Hex boxes take anything up to two characters; it is read leniently later.
        QLineEdit* hex = form.box("L1H_3");
        hex->clear();
        // The hex box accepts letters that are not hex digits but stops at two characters, so the
        // 9 is dropped.
        QTest::keyClicks(hex, QStringLiteral("Zz9"));
        QCOMPARE(hex->text(), QStringLiteral("Zz"));

        form.option("Op_L1A")->click();
        QLineEdit* ascii = form.box("L1A_3");
        ascii->clear();
        // Not in the character set: refused. A Latin-1 letter is taken.
        QTest::sendKeyEvent(QTest::Click, ascii, Qt::Key_unknown, QChar(0x20AC), Qt::NoModifier);
        QVERIFY(ascii->text().isEmpty());
        QTest::sendKeyEvent(QTest::Click, ascii, Qt::Key_unknown, QChar(0xE9), Qt::NoModifier);
        QCOMPARE(ascii->text(), QString(QChar(0xE9)));
        ascii->clear();
        // A character box holds one character, so typing AB keeps A, which the hex view then shows
        // as 41.
        QTest::keyClicks(ascii, QStringLiteral("AB"));
        QCOMPARE(ascii->text(), QStringLiteral("A"));
        form.option("Op_L1H")->click();
        QCOMPARE(hex->text(), QStringLiteral("41"));
    }

    void focusRunsThroughCharactersOptionsThenHex() {
        FormFixture form;
        // The next control that the Tab key can reach.
        auto next = [](QWidget* w) {
            // Follows the focus chain and stops at the first widget whose policy includes Tab
            // focus.
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        // Within a message the character boxes come first, then its two options, then the hex
        // boxes; message 2 keeps the same order across its 40 cells.
        QCOMPARE(next(form.box("L1A_1")), form.box("L1A_2"));
        QCOMPARE(next(form.box("L1A_20")), form.option("Op_L1A"));
        QCOMPARE(next(form.option("Op_L1A")), form.option("Op_L1H"));
        QCOMPARE(next(form.option("Op_L1H")), form.box("L1H_1"));
        QCOMPARE(next(form.box("L1H_19")), form.box("L1H_20"));
        QCOMPARE(next(form.box("L2A_20")), form.box("L2A_21"));
        QCOMPARE(next(form.box("L2A_40")), form.option("Op_L2A"));
        QCOMPARE(next(form.option("Op_L2H")), form.box("L2H_1"));
    }
};

QTEST_MAIN(TestForm1Messages)
#include "test_form1_messages.moc"
