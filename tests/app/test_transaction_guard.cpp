// While a transaction runs, no kind of user input reaches the window's
// controls; once it has ended, the same input works again.

#include "FormFixture.h"
#include "TransactionGuard.h"

#include <QInputMethodEvent>
#include <QMimeData>
#include <QPointingDevice>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vez;
using namespace vez::test;

namespace {

// Counts the events of the kinds a test sends that get past the
// application's filters to a control.
class ArrivalCounter final : public QObject {
public:
    // Takes the event types that one set of test events carries. Events of other types that reach
    // the control are not counted.
    explicit ArrivalCounter(QList<QEvent::Type> types)
        : m_types(std::move(types)) {}
    // Installed on the control itself, it sees an event only after the application-wide event
    // filters, which Qt runs first, have let it pass. It returns false, so counted events still go
    // on to the control.
    bool eventFilter(QObject*, QEvent* event) override {
        arrived += m_types.contains(event->type());
        return false;
    }
    int arrived = 0;

private:
    QList<QEvent::Type> m_types;
};

using Events = std::vector<std::unique_ptr<QEvent>>;
using MakeEvents = std::function<Events(QWidget* target)>;

// The fold expression moves each made event into the vector in argument order. The events are
// later sent in the order written, press before release.
template <typename... Made> Events sequence(Made... made) {
    Events events;
    (events.push_back(std::move(made)), ...);
    return events;
}

// sendEvent delivers each event at once and synchronously. The vector keeps ownership, so the
// events outlive the call.
void send(QWidget* target, const Events& events) {
    for (const auto& event : events)
        QApplication::sendEvent(target, event.get());
}

// Parents the MIME data to the control, so it is deleted together with the control. The drag and
// drop events only point at it, and the three events of one drop share the same object.
QMimeData* textToDrop(QWidget* owner, const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setParent(owner);
    return data;
}

// Local, scene and global positions are all (3, 3). A release reports no buttons held; every other
// type reports the left button held.
std::unique_ptr<QEvent> mouse(QEvent::Type type) {
    const QPointF at(3, 3);
    return std::make_unique<QMouseEvent>(
        type, at, at, at, Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
}

// Any type other than DragEnter or DragMove yields a QDropEvent, which the rows use for Drop.
std::unique_ptr<QEvent> drop(QEvent::Type type, QMimeData* text) {
    const QPoint at(3, 3);
    if (type == QEvent::DragEnter)
        return std::make_unique<QDragEnterEvent>(at, Qt::CopyAction, text, Qt::LeftButton,
                                                 Qt::NoModifier);
    if (type == QEvent::DragMove)
        return std::make_unique<QDragMoveEvent>(at, Qt::CopyAction, text, Qt::LeftButton,
                                                Qt::NoModifier);
    return std::make_unique<QDropEvent>(at, Qt::CopyAction, text, Qt::LeftButton, Qt::NoModifier);
}

// Created once and kept for the whole run, because every touch event refers to its device.
const QPointingDevice* touchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// A stylus device built once as a static. Each tablet event points at it, so it must outlive them
// all.
const QPointingDevice* pen() {
    static const QPointingDevice device(QStringLiteral("pen"), 42, QInputDevice::DeviceType::Stylus,
                                        QPointingDevice::PointerType::Pen,
                                        QInputDevice::Capability::Position, 1, 3);
    return &device;
}

std::unique_ptr<QEvent> tablet(QEvent::Type type) {
    const QPointF at(3, 3);
    return std::make_unique<QTabletEvent>(type, pen(), at, at, 0.5, 0, 0, 0, 0, 0, Qt::NoModifier,
                                          Qt::LeftButton, Qt::LeftButton);
}

// Builds one touch point with id 1. It is released for TouchEnd and pressed for every other type.
std::unique_ptr<QEvent> touch(QEvent::Type type) {
    QEventPoint point(1, type == QEvent::TouchEnd ? QEventPoint::Released : QEventPoint::Pressed,
                      QPointF(3, 3), QPointF(3, 3));
    return std::make_unique<QTouchEvent>(type, touchScreen(), Qt::NoModifier,
                                         QList<QEventPoint>{point});
}

} // namespace

// Lets the std::function type serve as a QtTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(MakeEvents)

class TestTransactionGuard : public QObject {
    Q_OBJECT

private slots:
    // Each row holds a maker rather than events. The test needs two fresh sets for each control,
    // one sent during the transaction and one after. The drag and drop row also needs the control,
    // so that it can own the MIME data.
    void noInputReachesTheWindow_data() {
        QTest::addColumn<MakeEvents>("make");
        const auto row = [](const char* name, MakeEvents make) {
            QTest::newRow(name) << make;
        };
        row("mouse click", [](QWidget*) {
            return sequence(mouse(QEvent::MouseButtonPress), mouse(QEvent::MouseButtonRelease));
        });
        row("double click", [](QWidget*) { return sequence(mouse(QEvent::MouseButtonDblClick)); });
        row("mouse move", [](QWidget*) { return sequence(mouse(QEvent::MouseMove)); });
        row("wheel", [](QWidget*) {
            return sequence(std::make_unique<QWheelEvent>(
                QPointF(3, 3), QPointF(3, 3), QPoint(), QPoint(0, 120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false));
        });
        row("key", [](QWidget*) {
            return sequence(std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
                                                        QStringLiteral("a")),
                            std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_A,
                                                        Qt::NoModifier, QStringLiteral("a")));
        });
        row("shortcut", [](QWidget*) {
            return sequence(
                std::make_unique<QKeyEvent>(QEvent::ShortcutOverride, Qt::Key_Tab,
                                            Qt::ControlModifier),
                std::make_unique<QShortcutEvent>(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1));
        });
        row("context menu", [](QWidget*) {
            return sequence(
                std::make_unique<QContextMenuEvent>(QContextMenuEvent::Mouse, QPoint(3, 3)));
        });
        row("touch",
            [](QWidget*) { return sequence(touch(QEvent::TouchBegin), touch(QEvent::TouchEnd)); });
        row("pen", [](QWidget*) {
            return sequence(tablet(QEvent::TabletPress), tablet(QEvent::TabletMove),
                            tablet(QEvent::TabletRelease));
        });
        row("drag and drop", [](QWidget* target) {
            QMimeData* text = textToDrop(target, QStringLiteral("Z"));
            return sequence(drop(QEvent::DragEnter, text), drop(QEvent::DragMove, text),
                            drop(QEvent::Drop, text));
        });
        row("input method", [](QWidget*) {
            auto event = std::make_unique<QInputMethodEvent>();
            event->setCommitString(QStringLiteral("Z"));
            return sequence(std::move(event));
        });
    }

    void noInputReachesTheWindow() {
        QFETCH(MakeEvents, make);
        FormFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
        for (const QString& name : {QStringLiteral("L2H_1"), QStringLiteral("Download")}) {
            QWidget* target = form.find<QWidget>(name);
            target->setContextMenuPolicy(Qt::NoContextMenu); // a menu would wait for a click
            // Makes the control accept touch and drop events, so those rows test input that the
            // control would otherwise take.
            target->setAttribute(Qt::WA_AcceptTouchEvents);
            target->setAcceptDrops(true);
            const Events during = make(target);
            // The counter watches exactly the types of this row's events, so unrelated events such
            // as paint or focus do not count.
            QList<QEvent::Type> types;
            for (const auto& event : during)
                types.append(event->type());
            ArrivalCounter counter(types);
            target->installEventFilter(&counter);
            {
                // The guard lives only for this block. Its destructor runs before the checks, so
                // input sent afterwards must get through again.
                TransactionGuard guard(form.window.get());
                send(target, during);
            }
            QVERIFY2(counter.arrived == 0, qPrintable(name + " was reached"));
            // Takes a new set from the maker, because the first set was already delivered. At
            // least one of these events must now reach the control.
            send(target, make(target));
            QVERIFY2(counter.arrived > 0, qPrintable(name + " is still closed"));
            // Detaches the counter before it goes out of scope at the end of the iteration.
            target->removeEventFilter(&counter);
        }
    }

    // Text dropped or committed by an input method lands only after the transaction.
    void textArrivesOnlyAfterwards() {
        FormFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
        QLineEdit* cell = form.box(QStringLiteral("L2H_40"));
        QLineEdit* code = form.box(QStringLiteral("UDC_TEXT"));
        // Commits "4" through an input method event, with no key events involved.
        const auto commit = [](QLineEdit* box) {
            QInputMethodEvent event;
            event.setCommitString(QStringLiteral("4"));
            QApplication::sendEvent(box, &event);
        };
        // Drags "7" in and drops it, using the three events that a drag sends.
        const auto dropText = [](QLineEdit* box) {
            QMimeData* text = textToDrop(box, QStringLiteral("7"));
            send(box, sequence(drop(QEvent::DragEnter, text), drop(QEvent::DragMove, text),
                               drop(QEvent::Drop, text)));
        };
        {
            TransactionGuard guard(form.window.get());
            commit(code);
            dropText(cell);
        }
        // Both boxes must still be empty once the guard is gone, so nothing sent during the
        // transaction was held back and delivered on release.
        QCOMPARE(code->text(), QString());
        QCOMPARE(cell->text(), QString());
        commit(code);
        dropText(cell);
        // Exactly one "4" and one "7": the repeat alone filled the boxes, and nothing from the
        // guarded attempt was added to them.
        QCOMPARE(code->text(), QStringLiteral("4"));
        QCOMPARE(cell->text(), QStringLiteral("7"));
    }
};

QTEST_MAIN(TestTransactionGuard)
#include "test_transaction_guard.moc"
