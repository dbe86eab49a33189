// What a screen reader learns from the window, read through Qt's
// accessibility interface, and the order in which Tab visits the controls.

#include "FormFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

using namespace vez;
using namespace vez::test;

namespace {

QString accessibleText(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    return interface ? interface->text(text) : QStringLiteral("<no interface>");
}

// The controls that Tab visits, pressed from the focus round to it, by
// object name (a box's own line edit by the box's name).
QStringList tabOrder() {
    QStringList names;
    QWidget* start = QApplication::focusWidget();
    QWidget* focus = start;
    do {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        QWidget* named = focus;
        while (named && named->objectName().isEmpty())
            named = named->parentWidget();
        names.append(named ? named->objectName() : QString());
    } while (focus != start && names.size() < 500);
    return names;
}

QStringList numbered(const QString& prefix, int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("%1_%2").arg(prefix).arg(i));
    return names;
}

} // namespace

class TestForm1Accessibility : public QObject {
    Q_OBJECT

private slots:
    // Each cell says which message, which view and which position it is.
    void messageCellsSayWhereTheyAre_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("message 1, hex 5") << "L1H_5"
                                          << "Welcome Msg 1, Hex, position 5 of 20";
        QTest::newRow("message 1, ASCII 20") << "L1A_20"
                                             << "Welcome Msg 1, ASCII, position 20 of 20";
        QTest::newRow("message 2, hex 21") << "L2H_21"
                                           << "Welcome Msg 2, Hex, position 21 of 40";
        QTest::newRow("message 2, ASCII 40") << "L2A_40"
                                             << "Welcome Msg 2, ASCII, position 40 of 40";
    }
    void messageCellsSayWhereTheyAre() {
        QFETCH(QString, box);
        FormFixture form;
        QTEST(accessibleText(form.box(box), QAccessible::Name), "name");
    }

    // And what they hold, in words, following every change and the views.
    void messageCellsSayWhatTheyHold() {
        FormFixture form;
        QLineEdit* hex = form.box("L1H_3");
        const auto description = [](QLineEdit* box) {
            return accessibleText(box, QAccessible::Description);
        };
        QCOMPARE(description(hex), QStringLiteral("the letter D, code 44")); // "VFD DISPLAY"
        hex->setText("7e");
        QCOMPARE(description(hex), QStringLiteral("the sign ~, code 7E"));
        hex->setText("4");
        QCOMPARE(description(hex), QStringLiteral("4, not two hex digits"));
        hex->setText("0A");
        QCOMPARE(description(hex), QStringLiteral("control code 0A"));
        form.option("Op_L1A")->click();
        QCOMPARE(description(form.box("L1A_3")), QStringLiteral("control code 0A"));
        QCOMPARE(description(form.box("L1A_4")), QStringLiteral("a space, code 20"));
        QCOMPARE(description(hex), QStringLiteral("empty"));
        form.button("CLR_MSG1")->click();
        QCOMPARE(description(form.box("L1A_3")), QStringLiteral("empty"));
    }

    // The position marks above the cells are decoration, not numbers to read.
    void positionMarksAreNotRead() {
        FormFixture form;
        for (const char* mark : {"Label_L1H1_0", "Label_L1H1_3", "Label_L2A1_9"}) {
            QAccessibleInterface* interface =
                QAccessible::queryAccessibleInterface(form.find<QLabel>(mark));
            QVERIFY(interface->state().invisible);
            QCOMPARE(interface->text(QAccessible::Name), QString());
            QCOMPARE(form.find<QLabel>(mark)->text().isEmpty(), false); // still drawn
        }
    }

    // The lists are named by the labels beside them, the rest by what they do.
    void controlsAreNamedForWhatTheyAre() {
        FormFixture form;
        for (const auto& [list, label] : {std::pair{"Char", "Label1"},
                                          {"Command", "Label2"},
                                          {"BaudRate", "Label3"},
                                          {"Passthru", "Label4"},
                                          {"Comm", "Label6"},
                                          {"Baud", "Label7"}}) {
            // Qt's relation "Label": the other object is this one's label.
            QAccessibleInterface* box =
                QAccessible::queryAccessibleInterface(form.find<QWidget>(list));
            const auto labels = box->relations(QAccessible::Label);
            QVERIFY2(!labels.isEmpty(), list);
            QCOMPARE(labels.first().first->object(), form.find<QLabel>(label));
        }
        QCOMPARE(accessibleText(form.button("UDC_NEXT"), QAccessible::Name),
                 QStringLiteral("Store this character, show the next one"));
        QCOMPARE(accessibleText(form.button("UDC_UP"), QAccessible::Name),
                 QStringLiteral("Store this character, show the previous one"));
        QCOMPARE(accessibleText(form.box("UDC_TEXT"), QAccessible::Name),
                 QStringLiteral("Character code in hex, 20 to 7E"));

        QCOMPARE(accessibleText(form.button("map2_3"), QAccessible::Name),
                 QStringLiteral("Dot, column 2, row 4"));
        QCOMPARE(accessibleText(form.button("map2_3"), QAccessible::Description),
                 QStringLiteral("off"));
        form.clickDot(2, 3);
        QCOMPARE(accessibleText(form.button("map2_3"), QAccessible::Description),
                 QStringLiteral("on"));
        form.button("MAP_Clear")->click();
        QCOMPARE(accessibleText(form.button("map2_3"), QAccessible::Description),
                 QStringLiteral("off"));
    }

    // Tab visits the controls in the order they are read: the top band left
    // to right, the tab bar, then the tab shown, top to bottom; within a
    // message its ASCII boxes, its two options, its hex boxes, its Clear.
    void tabFollowsTheReadingOrder_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("order");
        const QStringList band = {"Comm", "Baud",          "GetSetting", "Load",
                                  "Save", "SetAllDefault", "Download",   "qt_tabwidget_tabbar"};
        QTest::newRow("Command Setting")
            << 0 << band + QStringList{"Char", "Command", "BaudRate", "Passthru"};
        // A message's two options are one stop, at "ASCII"; the arrow keys
        // move between them.
        QTest::newRow("Welcome Msg") << 1
                                     << band + QStringList{"Op_L1A"} + numbered("L1H", 20) +
                                            QStringList{"CLR_MSG1", "Op_L2A"} +
                                            numbered("L2H", 40) + QStringList{"CLR_MSG2"};
        QStringList dots;
        for (int column = 1; column <= 5; ++column) {
            for (int row = 0; row < 7; ++row)
                dots.append(QStringLiteral("map%1_%2").arg(column).arg(row));
        }
        QTest::newRow("User Defined Character")
            << 2
            << band + QStringList{"UDC_UP", "UDC_TEXT", "UDC_NEXT"} + dots +
                   QStringList{"MAP_Clear"};
    }
    void tabFollowsTheReadingOrder() {
        QFETCH(int, tab);
        QFETCH(QStringList, order);
        FormFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        form.find<QTabWidget>("SSTab1")->setCurrentIndex(tab);
        form.find<QWidget>("Comm")->setFocus();
        QStringList visited = tabOrder();
        // Once round: from the control after the band's first back to it.
        QCOMPARE(visited.takeLast(), QStringLiteral("Comm"));
        QCOMPARE(QStringList{"Comm"} + visited, order);
    }

    // In the ASCII view the ASCII boxes come first.
    void tabRunsThroughTheAsciiBoxesFirst() {
        FormFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        form.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        form.option("Op_L1A")->click();
        form.find<QWidget>("Comm")->setFocus();
        const QStringList visited = tabOrder();
        const qsizetype start = visited.indexOf(QStringLiteral("L1A_1"));
        QVERIFY(start >= 0);
        const QStringList expected = numbered("L1A", 20) + QStringList{"Op_L1A", "CLR_MSG1"};
        QCOMPARE(visited.mid(start, 22), expected);
    }
};

QTEST_MAIN(TestForm1Accessibility)
#include "test_form1_accessibility.moc"
