// What a screen reader learns from the window, read through Qt's
// accessibility interface, and the order in which Tab visits the controls.

#include "FindDisplayDialog.h"
#include "FormFixture.h"
#include "PortBox.h"
#include "Protocol.h"
#include "ScriptedPort.h"

#include <QAbstractItemView>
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

QAccessibleInterface* accessibleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// A screen reader running, as far as the widgets can tell: they hear of it as
// the accessibility bridge starts and stops.
struct ScreenReaderRunning {
    ScreenReaderRunning() { QAccessible::setActive(true); }
    ~ScreenReaderRunning() { QAccessible::setActive(false); }
};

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

    // A dot is a check box to a screen reader, checked exactly when it shows
    // the on colour, however the colour came about; a click or the
    // screen reader's action toggles it as a mouse click does.
    void dotIsCheckedExactlyWhenLit() {
        FormFixture form;
        QPushButton* dot = form.button("map2_3");
        QAccessibleInterface* dotAccess = accessibleOf(dot);
        QCOMPARE(dotAccess->role(), QAccessible::CheckBox);
        QVERIFY(dotAccess->state().checkable);
        QVERIFY(!dotAccess->state().checked);

        form.clickDot(2, 3);
        QVERIFY(form.dotOn(2, 3));
        QVERIFY(dotAccess->state().checked);
        QCOMPARE(dotAccess->text(QAccessible::Description), QStringLiteral("on"));

        dotAccess->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!form.dotOn(2, 3));
        QVERIFY(!dotAccess->state().checked);

        // The colour is the state: set by itself, the checked state follows it.
        dot->setBackgroundRole(QPalette::WindowText);
        QVERIFY(dotAccess->state().checked);
        QCOMPARE(dotAccess->text(QAccessible::Description), QStringLiteral("on"));
        form.button("MAP_Clear")->click();
        QVERIFY(!dotAccess->state().checked);
        QVERIFY(!dot->isCheckable()); // Qt's own checked flag is no second copy
    }

    // The arrow keys move across the grid as it is drawn and stop at its edges.
    void arrowKeysMoveAcrossTheGrid_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("right along the row") << "map1_0" << int(Qt::Key_Right) << "map2_0";
        QTest::newRow("down the column") << "map1_0" << int(Qt::Key_Down) << "map1_1";
        QTest::newRow("left along the row") << "map3_4" << int(Qt::Key_Left) << "map2_4";
        QTest::newRow("up the column") << "map3_4" << int(Qt::Key_Up) << "map3_3";
        QTest::newRow("left edge") << "map1_2" << int(Qt::Key_Left) << "map1_2";
        QTest::newRow("top edge") << "map4_0" << int(Qt::Key_Up) << "map4_0";
        QTest::newRow("right edge") << "map5_6" << int(Qt::Key_Right) << "map5_6";
        QTest::newRow("bottom edge") << "map5_6" << int(Qt::Key_Down) << "map5_6";
    }
    void arrowKeysMoveAcrossTheGrid() {
        QFETCH(QString, from);
        QFETCH(int, key);
        FormFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        form.find<QTabWidget>("SSTab1")->setCurrentIndex(2);
        form.button(from)->setFocus();
        QTest::keyClick(form.button(from), Qt::Key(key));
        QTEST(QApplication::focusWidget()->objectName(), "to");
        QVERIFY(!form.dotOn(1, 0)); // moving draws nothing
    }

    // The grid's description reads the character as a whole, row by row.
    void gridReadsTheWholeCharacter() {
        FormFixture form;
        QWidget* grid = form.find<QWidget>("DotGrid");
        const auto description = [grid] {
            return accessibleOf(grid)->text(QAccessible::Description);
        };
        QCOMPARE(description(), QStringLiteral("No dot is on."));
        for (int column = 1; column <= 5; ++column)
            form.clickDot(column, 0);
        for (int row = 1; row < 7; ++row)
            form.clickDot(1, row);
        form.clickDot(5, 6);
        QCOMPARE(description(), QStringLiteral("Row 1: all dots on.\n"
                                               "Row 2: dot 1 on.\n"
                                               "Row 3: dot 1 on.\n"
                                               "Row 4: dot 1 on.\n"
                                               "Row 5: dot 1 on.\n"
                                               "Row 6: dot 1 on.\n"
                                               "Row 7: dots 1, 5 on."));
        QCOMPARE(accessibleOf(grid)->text(QAccessible::Name),
                 QStringLiteral("Dots of the character"));
        form.button("MAP_Clear")->click();
        QCOMPARE(description(), QStringLiteral("No dot is on."));
    }

    // The focus stays on ">>" and "<<" as they change the slot: they say it.
    void slotButtonsSayTheSlot() {
        FormFixture form;
        const auto description = [&form](const char* button) {
            return accessibleText(form.button(button), QAccessible::Description);
        };
        QCOMPARE(description("UDC_NEXT"), QStringLiteral("Now on user-defined character 1 of 9"));
        form.button("UDC_NEXT")->click();
        form.button("UDC_NEXT")->click();
        QCOMPARE(description("UDC_NEXT"), QStringLiteral("Now on user-defined character 3 of 9"));
        QCOMPARE(description("UDC_UP"), QStringLiteral("Now on user-defined character 3 of 9"));
        form.button("UDC_UP")->click();
        QCOMPARE(description("UDC_UP"), QStringLiteral("Now on user-defined character 2 of 9"));
        form.button("SetAllDefault")->click();
        QCOMPARE(description("UDC_UP"), QStringLiteral("Now on user-defined character 1 of 9"));
        QCOMPARE(form.caption("UDC_label"), QStringLiteral("User Defined Character  1"));
    }

    // The note about an unstored slot names the buttons as a screen reader
    // speaks them; on screen it shows "<<" and ">>".
    void unstoredNoteSaysTheSpokenNames() {
        FormFixture form;
        form.clickDot(3, 3);
        auto* note = form.find<QLabel>("UnstoredSlotNote");
        QCOMPARE(note->text(), QStringLiteral("User Defined Character 1 is not stored yet: type "
                                              "its code, then press >>"));
        QCOMPARE(accessibleText(note, QAccessible::Name),
                 QStringLiteral("User Defined Character 1 is not stored yet: type its code, then "
                                "press \u201CStore this character, show the next one\u201D"));
        form.box("UDC_TEXT")->setText("41");
        form.button("UDC_NEXT")->click();
        form.clickDot(3, 3);
        QCOMPARE(accessibleText(note, QAccessible::Name),
                 QStringLiteral("User Defined Character 2 is not stored yet: type its code, then "
                                "press \u201CStore this character, show the previous one\u201D or "
                                "\u201CStore this character, show the next one\u201D"));
    }

    // The window is a frame; the preview is read-only text that Tab reaches
    // while a screen reader runs, and only then.
    void windowAndPreviewRoles() {
        FormFixture form;
        QCOMPARE(accessibleOf(form.window.get())->role(), QAccessible::Window);
        QAccessibleInterface* preview = accessibleOf(form.find<QWidget>("Preview1"));
        QCOMPARE(preview->role(), QAccessible::StaticText);
        QVERIFY(preview->state().readOnly);
        QCOMPARE(preview->text(QAccessible::Name),
                 QStringLiteral("Welcome Msg 1 as the display shows it"));
        QCOMPARE(preview->text(QAccessible::Description), QStringLiteral("VFD DISPLAY VEZ-470 "));
    }
    void tabReachesThePreviewWithAScreenReader() {
        FormFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        form.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
        {
            const ScreenReaderRunning screenReader;
            form.box("L1H_20")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Preview1"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CLR_MSG1"));
        }
        form.box("L1H_20")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CLR_MSG1"));
    }

    // The grey line under "Find the display…" in the open list is read out too.
    void findEntryIsDescribed() {
        Form1::Services services;
        services.detectPorts = [] {
            return QList<DetectedPort>{};
        };
        FormFixture form(std::move(services));
        auto* comm = form.find<PortBox>("Comm");
        comm->showPopup();
        const int last = comm->count() - 1;
        QCOMPARE(comm->itemText(last), PortBox::findDisplayEntry());
        QAccessibleInterface* list = accessibleOf(comm->view());
        QAccessibleInterface* entry =
            list->tableInterface() ? list->tableInterface()->cellAt(last, 0) : list->child(last);
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Description),
                 QStringLiteral("Tries the ports for a display at 9600,n,8,1 and 19200,n,8,1 and "
                                "fills in both boxes"));
        comm->hidePopup();
    }

    // When the search ends the focus goes to its result, which a screen reader
    // reads as it is, also through the text interface; the line says what it is.
    void searchResultIsHeard_data() {
        QTest::addColumn<bool>("displayThere");
        QTest::addColumn<QString>("heard");
        QTest::newRow("found") << true
                               << "Found 1 display: /dev/vez-a at 9600,n,8,1. Choose one and "
                                  "press Use to take its port and line settings.";
        QTest::newRow("silent") << false
                                << "No display answered. Check that it is connected and switched "
                                   "on, and tick the port it is on.";
    }
    void searchResultIsHeard() {
        QFETCH(bool, displayThere);
        DisplaySearch::Services services;
        services.findHolder = [](const QString&) {
            return std::optional<PortFindings>{};
        };
        services.makePort = [displayThere]() -> std::unique_ptr<Port> {
            auto port = std::make_unique<ScriptedPort>();
            if (displayThere) {
                QByteArray reply(protocol::ReplySize, '\0');
                reply[0] = char(protocol::RecordMarker);
                port->replyAfterSent(2, reply);
                port->replyAfterSent(4, reply); // a display answers the second request alike
            }
            return port;
        };
        const QList<DetectedPort> ports = {
            {QStringLiteral("/dev/vez-a"), QStringLiteral("/dev/vez-a"), {}}};
        FindDisplayDialog dialog(ports, services);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* summary = dialog.findChild<QLabel*>(QStringLiteral("FindSummary"));
        dialog.findChild<QPushButton*>(QStringLiteral("SearchButton"))->click();
        QVERIFY(dialog.isSearching());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isSearching(), 5000);
        QFETCH(QString, heard);
        QCOMPARE(QApplication::focusWidget(), summary);
        QAccessibleInterface* said = accessibleOf(summary);
        QCOMPARE(said->text(QAccessible::Name), heard);
        QCOMPARE(said->text(QAccessible::Description), QStringLiteral("Search result"));
        QVERIFY(said->textInterface());
        QCOMPARE(said->textInterface()->text(0, said->textInterface()->characterCount()), heard);
        QCOMPARE(accessibleOf(dialog.findChild<QLabel*>(QStringLiteral("PortDetails")))
                     ->text(QAccessible::Description),
                 QStringLiteral("Chosen port"));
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
