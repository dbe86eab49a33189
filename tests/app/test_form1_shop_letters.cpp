// The shop's letters in the window: the lines below the welcome messages name
// each character that the display will not show as typed, their buttons do
// what would show it (by keyboard too), and the character editor fills its
// dots from a character. What they do reaches the display.

#include "DisplayPreview.h"
#include "EmulatorProcess.h"
#include "FormFixture.h"
#include "GlyphLibrary.h"
#include "GlyphPicker.h"
#include "ShopSuggestions.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace vez;
using namespace vez::test;

namespace {

constexpr int Usa = 0;
constexpr int Germany = 2;
const QDate Today(2026, 12, 9);

void typeIntoCharacters(const FormFixture& form, int message, const QString& text) {
    form.option(QStringLiteral("Op_L%1A").arg(message))->click();
    form.button(QStringLiteral("CLR_MSG%1").arg(message))->click();
    for (int i = 0; i < text.size(); ++i) {
        QLineEdit* box = form.box(QStringLiteral("L%1A_%2").arg(message).arg(i + 1));
        box->setFocus();
        // A key that types the character, as a keyboard layout with it would.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, 1), Qt::NoModifier);
    }
}

// The lines follow a change once the window has handled it.
ShopSuggestions* suggestions(const FormFixture& form) {
    QCoreApplication::processEvents();
    return form.find<ShopSuggestions>("ShopSuggestions");
}

QStringList lineTexts(const FormFixture& form) {
    QStringList texts;
    for (const auto& line : suggestions(form)->lines())
        texts.append(line.text);
    return texts;
}

QString previewText(const FormFixture& form, int message) {
    return form.find<DisplayPreview>(QStringLiteral("Preview%1").arg(message))
        ->accessibleDescription();
}

QByteArray slotBytes(const FormFixture& form, int slot) {
    QByteArray bytes;
    for (int i = 0; i < layout::SlotSize; ++i)
        bytes.append(char(form.window->settingsImage()[layout::slotBase(slot) + i]));
    return bytes;
}

QByteArray euroSlot(char code) {
    const GlyphColumns& dots = *glyphs::patternFor(U'€');
    return QByteArray(1, code) + QByteArray(reinterpret_cast<const char*>(dots.data()), 5);
}

// Presses the space bar on the widget that has the keyboard focus.
void pressSpaceOnFocus() {
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_Space);
    QCoreApplication::processEvents();
}

} // namespace

class TestForm1ShopLetters : public QObject {
    Q_OBJECT

private slots:
    // "Grüße €" with USA/Europe: three lines; the keyboard switches to GERMANY
    // and makes € a user-defined character; the preview then shows the text.
    void suggestionsByKeyboard() {
        FormFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        form.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        QCOMPARE(form.list("Char")->currentIndex(), Usa);
        typeIntoCharacters(form, 1, QStringLiteral("Grüße €"));

        QCOMPARE(lineTexts(form),
                 (QStringList{"ü at Welcome Msg 1, position 3 is not in USA/Europe: GERMANY, "
                              "SWEDEN, NORWAY, DENMARK II have it, or use a user-defined "
                              "character",
                              "ß at Welcome Msg 1, position 4 is not in USA/Europe: GERMANY has "
                              "it, or use a user-defined character",
                              "€ at Welcome Msg 1, position 7 is not in USA/Europe: no character "
                              "type has it; use a user-defined character"}));
        QPushButton* germany = suggestions(form)->actionButton(0, 0);
        QCOMPARE(germany->text(), QStringLiteral("Switch to GERMANY"));
        QVERIFY(germany->accessibleDescription().startsWith(lineTexts(form)[0]));

        // Tab from the last cell of message 2 reaches the first line's button.
        form.box("L2H_40")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Clear
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), germany);
        pressSpaceOnFocus();
        QCOMPARE(form.list("Char")->currentIndex(), Germany);
        // The box refuses €, as it always has: the € waits, shown greyed.
        QCOMPARE(form.texts("L1A", 7), (QStringList{"G", "r", "}", "~", "e", " ", ""}));
        QCOMPARE(form.box("L1A_7")->placeholderText(), QStringLiteral("€"));

        QCOMPARE(suggestions(form)->lines().size(), 1);
        QPushButton* userDefined = suggestions(form)->actionButton(0, 0);
        QCOMPARE(userDefined->text(), QStringLiteral("Use a user-defined character"));
        QCOMPARE(QApplication::focusWidget(), userDefined); // the focus stays among the lines
        pressSpaceOnFocus();
        QCOMPARE(slotBytes(form, 1), euroSlot(0x60)); // ~ is GERMANY's ß: ` it is
        QCOMPARE(form.box("L1A_7")->text(), QStringLiteral("`"));
        QCOMPARE(form.box("L1A_7")->placeholderText(), QString());
        QVERIFY(suggestions(form)->isHidden());
        // Slot 1 is on screen: the grid and the code box show what was stored.
        QCOMPARE(form.box("UDC_TEXT")->text(), QStringLiteral("60"));
        QVERIFY(form.dotOn(1, 2));
        QVERIFY(previewText(form, 1).startsWith(QStringLiteral("Grüße €")));
    }

    // A character outside the set waits in its box until the box changes,
    // the view changes or the message is cleared.
    void waitingCharacterGoesWithItsBox() {
        FormFixture form;
        typeIntoCharacters(form, 2, QStringLiteral("a€b"));
        QCOMPARE(lineTexts(form).size(), 1);
        QVERIFY(lineTexts(form)[0].startsWith("€ at Welcome Msg 2, position 2"));
        form.box("L2A_2")->setText("c");
        QVERIFY(lineTexts(form).isEmpty());
        typeIntoCharacters(form, 2, QStringLiteral("€"));
        form.option("Op_L2H")->click();
        QVERIFY(lineTexts(form).isEmpty());
        QCOMPARE(form.box("L2H_1")->text(), QString()); // left as the switch leaves an empty box
        typeIntoCharacters(form, 2, QStringLiteral("€"));
        form.button("CLR_MSG2")->click();
        QVERIFY(lineTexts(form).isEmpty());
        QCOMPARE(form.box("L2A_1")->placeholderText(), QString());
    }

    // A Latin-1 letter typed as its code: the type shows it at its national code.
    void hexCellRewrittenToTheNationalCode() {
        FormFixture form;
        form.list("Char")->setCurrentIndex(Germany);
        form.button("CLR_MSG1")->click();
        form.setTexts("L1H", {"47", "FC", "4"});
        QCOMPARE(lineTexts(form), (QStringList{"ü at Welcome Msg 1, position 2 is not shown as "
                                               "typed: GERMANY shows it at code 7D"}));
        suggestions(form)->actionButton(0, 0)->click();
        QCOMPARE(form.texts("L1H", 3), (QStringList{"47", "7D", "4"}));
    }

    // The slot on screen with dots drawn is not taken; with all nine stored,
    // the button says why it does nothing.
    void userDefinedCharacterTakesAFreeSlot() {
        FormFixture form;
        form.clickDot(3, 3); // slot 1 on screen, drawn but not stored
        typeIntoCharacters(form, 2, QStringLiteral("½"));
        suggestions(form)->actionButton(0, 0)->click();
        QCOMPARE(form.window->settingsImage()[layout::slotBase(1)], 0);
        QCOMPARE(form.window->settingsImage()[layout::slotBase(2)], 0x7E);
        QCOMPARE(form.box("L2A_1")->text(), QStringLiteral("~"));
        QVERIFY(form.dotOn(3, 3));

        for (int slot = 3; slot <= 9; ++slot)
            form.window->settingsImage()[layout::slotBase(slot)] = std::uint8_t(0x40 + slot);
        form.box("UDC_TEXT")->setText("41");
        typeIntoCharacters(form, 1, QStringLiteral("€"));
        QVERIFY(!suggestions(form)->actionButton(0, 0)->isEnabled());
        QVERIFY(lineTexts(form)[0].endsWith("(but all nine user-defined characters are taken)"));
    }

    // The dots from a character, typed or picked; a free code when the box is empty.
    void dotsFilledFromACharacter() {
        FormFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        form.find<QTabWidget>("SSTab1")->setCurrentIndex(2);
        auto* picker = form.find<GlyphPicker>("GlyphPicker");
        // Alt+C reaches the box; Enter fills the dots.
        QTest::keyClick(form.window.get(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), picker->characterBox());
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                            QStringLiteral("€"), Qt::NoModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const GlyphColumns& euro = *glyphs::patternFor(U'€');
        for (int column = 1; column <= 5; ++column) {
            for (int row = 0; row < 7; ++row)
                QCOMPARE(form.dotOn(column, row), bool((euro[column - 1] >> row) & 1));
        }
        QCOMPARE(form.box("UDC_TEXT")->text(), QStringLiteral("7E"));
        QCOMPARE(form.window->settingsImage()[layout::slotBase(1)], 0); // stored only by >>

        picker->characterBox()->setCurrentIndex(picker->characterBox()->findText("ß"));
        picker->fillButton()->click();
        QVERIFY(form.dotOn(1, 6));
        QCOMPARE(form.box("UDC_TEXT")->text(), QStringLiteral("7E")); // kept

        picker->characterBox()->setEditText(QStringLiteral("\u6F22"));
        picker->fillButton()->click();
        QVERIFY(!picker->note()->isHidden());
        QVERIFY(form.dotOn(1, 6)); // the dots stay
    }

    // What the lines did is what the display holds and shows after a read-back.
    void suggestionsReachTheDisplay() {
        QTemporaryDir dir;
        EmulatorProcess display(QStringLiteral(VEZ_EMULATOR_PATH),
                                {"--date", Today.toString(Qt::ISODate)});
        QVERIFY(!display.device().isEmpty());
        Form1::Services services;
        services.today = [] {
            return Today;
        };
        FormFixture form(std::move(services));
        typeIntoCharacters(form, 1, QStringLiteral("Grüße €"));
        suggestions(form)->actionButton(0, 0)->click(); // GERMANY
        suggestions(form)->actionButton(0, 0)->click(); // €
        form.list("Comm")->setEditText(display.device());
        form.button("Download")->click();
        form.button("SetAllDefault")->click();
        QVERIFY(!previewText(form, 1).startsWith(QStringLiteral("Grüße")));
        form.button("GetSetting")->click();
        QCOMPARE(form.dialogs->messages.size(), 2);
        QVERIFY(previewText(form, 1).startsWith(QStringLiteral("Grüße €")));
        QCOMPARE(form.list("Char")->currentIndex(), Germany);
    }
};

QTEST_MAIN(TestForm1ShopLetters)
#include "test_form1_shop_letters.moc"
