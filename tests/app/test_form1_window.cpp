// The window as built: its controls, captions, lists and layout.

#include "FormFixture.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace vez;
using namespace vez::test;

// Each test builds a fresh FormFixture and checks the window as constructed, or after the few
// actions the test itself makes.
class TestForm1Window : public QObject {
    Q_OBJECT

private slots:
    // Captions are compared character for character, so the leading space of " Character Type :",
    // the trailing one of "Welcome Msg 2 " and the double space in "User Defined Character  1"
    // must stay as listed.
    void captionsOfTheControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const std::pair<const char*, const char*> rows[] = {
            {"Frame3", "Interface Setting"},
            {"Label6", "Com Port Select :"},
            {"Label7", "Buad Rate :"},
            {"GetSetting", "Get Setting From VFD"},
            {"Load", "Load"},
            {"Save", "Save"},
            {"SetAllDefault", "Set All Default"},
            {"Download", "Download Setting To VFD"},
            {"Label1", " Character Type :"},
            {"Label2", "Command Mode :"},
            {"Label3", "BaudRate Select :"},
            {"Label4", " Passthru Mode :"},
            {"Frame1", "Welcome Msg 1"},
            {"Frame2", "Welcome Msg 2 "},
            {"Op_L1A", "ASCII"},
            {"Op_L1H", "Hex"},
            {"Op_L2A", "ASCII"},
            {"Op_L2H", "Hex"},
            {"CLR_MSG1", "Clear"},
            {"CLR_MSG2", "Clear"},
            {"UDC_label", "User Defined Character  1"},
            {"UDC_UP", "<<"},
            {"Label5", "0x"},
            {"Label8", "(Hex)"},
            {"UDC_NEXT", ">>"},
            {"MAP_Clear", "Clear"},
            {"Label9", "Range : 0x20~0x7E"},
            {"Label10", "Max Characters = 9"},
        };
        // The object name also serves as the data tag, so a failure names the control.
        for (const auto& [name, caption] : rows)
            QTest::newRow(name) << name << caption;
    }
    void captionsOfTheControls() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        FormFixture form;
        // A label yields its text, any button (push or option) its text, and a group box its
        // title; a widget of any other type leaves the text empty and fails the comparison.
        QWidget* widget = form.find(name);
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            text = frame->title();
        QCOMPARE(text, caption);
    }

    void windowAndTabs() {
        FormFixture form;
        // The window opens on tab 0; the ancestor checks place message 1's boxes inside "Frame1",
        // and the port list and the read button inside "Frame3".
        QCOMPARE(form.window->windowTitle(), QStringLiteral("VEZ-470_setup_V2.3"));
        auto* tabs = form.find<QTabWidget>(QStringLiteral("SSTab1"));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Command Setting"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Welcome Msg"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("User Defined Character"));
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(form.find(QStringLiteral("Frame1"))->isAncestorOf(form.box("L1H_1")));
        QVERIFY(form.find(QStringLiteral("Frame3"))->isAncestorOf(form.list("Comm")));
        QVERIFY(form.find(QStringLiteral("Frame3"))->isAncestorOf(form.button("GetSetting")));
    }

    // Arrays keep their indexing: message boxes from 1, markers and dot rows from 0.
    void controlArrays() {
        FormFixture form;
        // Each entry gives a name prefix, the first index, the last index and the expected
        // maxLength, where 0 means no line-edit check; for "L1H", L1H_0 and L1H_21 must not exist
        // and L1H_1 to L1H_20 each take two characters.
        const std::tuple<const char*, int, int, int> arrays[] = {
            {"L1A", 1, 20, 1},       {"L1H", 1, 20, 2},       {"L2A", 1, 40, 1},
            {"L2H", 1, 40, 2},       {"Label_L1A1", 0, 4, 0}, {"Label_L1H1", 0, 4, 0},
            {"Label_L2A1", 0, 9, 0}, {"Label_L2H1", 0, 9, 0}, {"map1", 0, 6, 0},
            {"map2", 0, 6, 0},       {"map3", 0, 6, 0},       {"map4", 0, 6, 0},
            {"map5", 0, 6, 0}};
        for (const auto& [prefix, first, last, maxLength] : arrays) {
            const QString name = QString::fromLatin1(prefix);
            // Checking one below the first index and one above the last pins both ends of each
            // array.
            QVERIFY2(!form.window->findChild<QWidget*>(name + "_" + QString::number(first - 1)),
                     prefix);
            QVERIFY2(!form.window->findChild<QWidget*>(name + "_" + QString::number(last + 1)),
                     prefix);
            for (int i = first; i <= last; ++i) {
                QWidget* element = form.find(name + "_" + QString::number(i));
                if (maxLength > 0)
                    QCOMPARE(qobject_cast<QLineEdit*>(element)->maxLength(), maxLength);
            }
        }
        // The slot code box holds at most two hex digits and starts empty.
        QCOMPARE(form.box("UDC_TEXT")->maxLength(), 2);
        QVERIFY(form.box("UDC_TEXT")->text().isEmpty());
        QVERIFY(form.button("map3_6")->text().isEmpty());
    }

    void markerCaptions() {
        FormFixture form;
        // Message 2 has ten markers, and message 1 uses the first five of the same captions, in
        // both the ASCII and the hex view.
        const QStringList captions = {"0", "5", "10", "15", "20", "21", "25", "30", "35", "40"};
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(form.caption(QStringLiteral("Label_L2A1_%1").arg(k)), captions[k]);
            QCOMPARE(form.caption(QStringLiteral("Label_L2H1_%1").arg(k)), captions[k]);
            if (k < 5) {
                QCOMPARE(form.caption(QStringLiteral("Label_L1A1_%1").arg(k)), captions[k]);
                QCOMPARE(form.caption(QStringLiteral("Label_L1H1_%1").arg(k)), captions[k]);
            }
        }
    }

    // Each row gives the entries in order, the index selected at start and whether typed text is
    // accepted; only "Baud" and "Comm" are editable.
    void optionLists_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("editable");
        QTest::newRow("Char") << "Char"
                              << QStringList{"USA/Europe  (Default)",
                                             "FRANCE",
                                             "GERMANY",
                                             "U.K",
                                             "DENMARK I",
                                             "SWEDEN",
                                             "ITALY",
                                             "SPAIN",
                                             "JAPAN",
                                             "NORWAY",
                                             "DENMARK II",
                                             "SLAVONIC/RUSSIA",
                                             "RUSSIA",
                                             "GREEK",
                                             "CZECH",
                                             "LATIVAIN"}
                              << 0 << false;
        // The command list starts on index 1, its entry marked Default, while every other list
        // starts on 0.
        QTest::newRow("Command") << "Command"
                                 << QStringList{"VEZ-470", "EPSON (Default)", "UTC/S",  "UTC/P",
                                                "AEDEX",   "ADM788",          "DSP800", "CD5220",
                                                "EMAX",    "LogicControl"}
                                 << 1 << false;
        QTest::newRow("BaudRate") << "BaudRate"
                                  << QStringList{"9600,n,8,1 (Default)", "19200,n,8,1"} << 0
                                  << false;
        QTest::newRow("Passthru") << "Passthru"
                                  << QStringList{"None     (Default)", "with ESC/POS command",
                                                 "without ESC/POS command"}
                                  << 0 << false;
        QTest::newRow("Baud") << "Baud" << QStringList{"9600,n,8,1", "19200,n,8,1"} << 0 << true;
        QTest::newRow("Comm") << "Comm" << QStringList{"Com 1", "Com 2", "Com 3", "Com 4",
                                                       "Com 5", "Com 6", "Com 7", "Com 8"}
                              << 0 << true;
    }
    void optionLists() {
        QFETCH(QString, name);
        QFETCH(QStringList, entries);
        QFETCH(int, selected);
        QFETCH(bool, editable);
        FormFixture form;
        QComboBox* list = form.list(name);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown.append(list->itemText(i));
        QCOMPARE(shown, entries);
        QCOMPARE(list->currentIndex(), selected);
        QCOMPARE(list->isEditable(), editable);

        // Typing goes into the text of an editable box and nowhere in a pick-only list.
        form.window->show();
        // The window must be exposed for the key clicks to reach the focused list.
        QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
        list->setFocus();
        // Keys typed as a device path: an editable box must take them as text, and a pick-only
        // list may only move to one of its own entries.
        QTest::keyClicks(list, QStringLiteral("/dev/ttyUSB0"));
        if (editable) {
            QVERIFY(list->currentText().endsWith(QStringLiteral("/dev/ttyUSB0")));
            QCOMPARE(list->count(), entries.size()); // typed text never becomes an entry
        } else {
            QVERIFY(entries.contains(list->currentText()));
        }
    }

    // Pressed three times, yet the counts stay at 16 and 8, so a reset selects entries without
    // adding any.
    void listsNeverGainEntries() {
        FormFixture form;
        for (int i = 0; i < 3; ++i)
            form.button("SetAllDefault")->click();
        QCOMPARE(form.list("Char")->count(), 16);
        QCOMPARE(form.list("Comm")->count(), 8);
    }

    void focusStartsOnSetAllDefault() {
        FormFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        QCOMPARE(QApplication::focusWidget(), form.button("SetAllDefault"));
    }

    void keyboardChangesTheTab() {
        FormFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
        auto* tabs = form.find<QTabWidget>(QStringLiteral("SSTab1"));
        form.list("Char")->setFocus();
        // The shortcuts work from controls inside a page, not just from the tab bar: Ctrl+Tab goes
        // from 0 to 1, Ctrl+PageDown from 1 to 2, Ctrl+Shift+Backtab from 2 to 1, and Ctrl+PageUp
        // from 1 to 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        form.box("L1H_3")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        form.button("Download")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 0);
    }

    void captionsUseTheNarrowBoldFace() {
        FormFixture form;
        const QFont font = form.find<QLabel>(QStringLiteral("Label6"))->font();
        QVERIFY(font.bold());
        // Bold and size are checked on the requested font; QFontInfo reports the family actually
        // matched, which must be one of the two narrow faces.
        QCOMPARE(font.pointSizeF(), 7.5);
        const QString family = QFontInfo(font).family();
        QVERIFY2(family == QStringLiteral("Arial Narrow") ||
                     family == QStringLiteral("Liberation Sans Narrow"),
                 qPrintable(family));
        // The list must use the same font as the captions, compared as a whole QFont.
        QCOMPARE(form.list("Char")->font(), font);
    }

    // The dots form a regular grid; "Clear" stands level with its bottom row,
    // the two range labels beside its two lowest rows.
    void dotGridAndItsNeighbours() {
        FormFixture form;
        form.window->show();
        form.find<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
        QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
        const auto place = [&form](const QString& name) {
            QWidget* widget = form.find(name);
            return QRect(widget->mapTo(form.window.get(), QPoint(0, 0)), widget->size());
        };
        const QRect first = place(QStringLiteral("map1_0"));
        // map2_1 is one column right and one row down from map1_0, so a single pair gives both
        // pitches; pitches larger than the dot size leave gaps between the dots.
        const QRect next = place(QStringLiteral("map2_1"));
        const int pitchX = next.left() - first.left();
        const int pitchY = next.top() - first.top();
        QVERIFY(pitchX > first.width() && pitchY > first.height());
        for (int column = 1; column <= 5; ++column) {
            for (int row = 0; row < 7; ++row) {
                const QRect dot = place(QStringLiteral("map%1_%2").arg(column).arg(row));
                // Each dot must sit exactly on the lattice; map3_2, for example, lies at
                // first.topLeft() + (2 * pitchX, 2 * pitchY) and has the size of map1_0.
                QCOMPARE(dot.topLeft(),
                         first.topLeft() + QPoint((column - 1) * pitchX, row * pitchY));
                QCOMPARE(dot.size(), first.size());
            }
        }
        // Two widgets count as level when their vertical centres differ by at most one pixel,
        // which allows for rounding in the layout.
        const auto level = [&place](const QString& a, const QString& b) {
            return qAbs(place(a).center().y() - place(b).center().y()) <= 1;
        };
        QVERIFY(level(QStringLiteral("MAP_Clear"), QStringLiteral("map1_6")));
        // Clear must lie wholly to the left of the grid, and Label9 further down wholly to the
        // right of column 5.
        QVERIFY(place(QStringLiteral("MAP_Clear")).right() < first.left());
        QVERIFY(level(QStringLiteral("Label10"), QStringLiteral("map5_6")));
        QVERIFY(level(QStringLiteral("Label9"), QStringLiteral("map5_5")));
        QVERIFY(place(QStringLiteral("Label9")).left() > place(QStringLiteral("map5_0")).right());
    }

    // Every control of every tab lies inside the window, shows its whole
    // caption and overlaps no other control. Run at 100 % and 200 %.
    void everyControlVisibleAndApart() {
        FormFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
        auto* tabs = form.find<QTabWidget>(QStringLiteral("SSTab1"));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // Each tab is made current and the events are processed, so its controls are visible
            // and laid out before they are measured.
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            checkLayout(*form.window, tabs->tabText(tab));
        }
        // The header of the third tab must end within the tab bar, so no tab caption is clipped.
        QVERIFY(tabs->tabBar()->tabRect(2).right() <= tabs->tabBar()->width());
    }

private:
    // Counts labels, line edits, lists and buttons, but not the line edit inside an editable list,
    // which the list's own rectangle already covers, nor anything inside a tab bar.
    static bool isControl(const QWidget* w) {
        if (qobject_cast<const QComboBox*>(w->parentWidget()))
            return false; // the text field inside an editable box
        // Any tab bar among the ancestors excludes the widget.
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (qobject_cast<const QTabBar*>(p))
                return false;
        }
        return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
               qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w);
    }

    static int textWidth(const QWidget* w, const QString& text) {
        // Measured in the widget's own font, so bold captions come out wider.
        return w->fontMetrics().horizontalAdvance(text);
    }

    // Each visible control is mapped into window coordinates and tested against every control
    // placed before it, so each pair is compared once; controls hidden on other tabs are skipped.
    static void checkLayout(const QWidget& window, const QString& tab) {
        QList<std::pair<QString, QRect>> placed;
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisible() || !isControl(w))
                continue;
            const QRect rect(w->mapTo(&window, QPoint(0, 0)), w->size());
            const QString where = tab + ": " + w->objectName();
            QVERIFY2(window.rect().contains(rect), qPrintable(where + " is cut off"));
            if (auto* label = qobject_cast<QLabel*>(w))
                QVERIFY2(label->contentsRect().width() >= textWidth(label, label->text()),
                         qPrintable(where + " caption is cut"));
            // Pick-only lists must fit their widest entry plus 24 pixels; editable lists are left
            // out of this check.
            if (auto* list = qobject_cast<QComboBox*>(w); list && !list->isEditable()) {
                for (int i = 0; i < list->count(); ++i)
                    QVERIFY2(list->width() >= textWidth(list, list->itemText(i)) + 24,
                             qPrintable(where + " entry is cut: " + list->itemText(i)));
            }
            // Push, option and dot buttons alike need room for their caption plus 8 pixels.
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                QVERIFY2(button->width() >= textWidth(button, button->text()) + 8,
                         qPrintable(where + " caption is cut"));
            for (const auto& [other, otherRect] : placed)
                QVERIFY2(!rect.intersects(otherRect), qPrintable(where + " overlaps " + other));
            placed.append({w->objectName(), rect});
        }
        // Each tab must yield more than ten checked controls, so the check cannot pass on a page
        // whose controls were all skipped.
        QVERIFY(placed.size() > 10);
    }
};

QTEST_MAIN(TestForm1Window)
#include "test_form1_window.moc"
