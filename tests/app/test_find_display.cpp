// "Find the display…" in the window, against display emulators on real
// pseudo-terminals: reached from the Com Port Select list, searching without
// freezing the window, filling both boxes, leaving held ports alone, stopping
// at once, and never running beside a transaction.

#include "DisplayProbe.h"
#include "EmulatorProcess.h"
#include "FindDisplayDialog.h"
#include "FormFixture.h"
#include "PortBox.h"
#include "TransactionGuard.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>

using namespace vez;
using namespace vez::test;

namespace {

const QString EmulatorPath = QStringLiteral(VEZ_EMULATOR_PATH);

DetectedPort emulatedPort(const EmulatorProcess& emulator) {
    return {emulator.device(), emulator.device(),
            SystemSerialPort{emulator.device().section(u'/', -1),
                             emulator.device(),
                             QStringLiteral("Display emulator"),
                             {},
                             {},
                             {},
                             {}}};
}

// A window whose search offers these ports; the holder of a device is what
// holders says, nothing for the others.
std::unique_ptr<FormFixture> windowSearching(const QList<DetectedPort>& ports,
                                             QMap<QString, PortFindings> holders = {},
                                             PortWorkers::PortFactory makePort = {}) {
    Form1::Services services;
    services.search.makePort = std::move(makePort);
    services.searchablePorts = [ports] {
        return ports;
    };
    services.detectPorts = [] {
        return QList<DetectedPort>{};
    };
    services.search.findHolder = [holders](const QString& device) -> std::optional<PortFindings> {
        if (holders.contains(device))
            return holders.value(device);
        return std::nullopt;
    };
    return std::make_unique<FormFixture>(std::move(services));
}

FindDisplayDialog* openDialog(const FormFixture& form) {
    auto* comm = form.find<PortBox>(QStringLiteral("Comm"));
    comm->showPopup();
    const int last = comm->count() - 1;
    if (comm->itemText(last) != PortBox::findDisplayEntry())
        return nullptr;
    comm->view()->setCurrentIndex(comm->model()->index(last, 0));
    QTest::keyClick(comm->view(), Qt::Key_Return);
    // The dialog opens once the list has finished with the choice.
    QCoreApplication::processEvents();
    return form.window->findChild<FindDisplayDialog*>();
}

QTreeWidget* portList(FindDisplayDialog* dialog) {
    return dialog->findChild<QTreeWidget*>(QStringLiteral("PortList"));
}

QPushButton* dialogButton(FindDisplayDialog* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

PortFindings heldByMinicom() {
    PortFindings holder;
    holder.cause = PortFindings::Cause::HeldByProcess;
    holder.processId = 4242;
    holder.processName = QStringLiteral("minicom");
    return holder;
}

// A port whose open is held up in the driver for seconds, as a Bluetooth
// link being made or a hung USB driver holds it.
class PortThatOpensSlowly final : public Port {
public:
    static constexpr int OpenMs = 3000;
    static inline std::atomic<int> opening = 0;
    static inline std::atomic<int> gone = 0;
    static inline std::atomic<int> sent = 0;

    ~PortThatOpensSlowly() override { ++gone; }
    QStringList listedPortNames() const override { return {}; }
    PortError open(const QString&, const LineSettings&) override {
        ++opening;
        QThread::msleep(OpenMs);
        m_open = true;
        return {};
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    PortError sendByte(std::uint8_t) override {
        ++sent;
        return {};
    }
    int bytesWaiting() const override { return 0; }
    QByteArray readAll() override { return {}; }
    void waitForMoreInput(int) override {}

private:
    bool m_open = false;
};

} // namespace

class TestFindDisplay : public QObject {
    Q_OBJECT

private slots:
    // The search finds the display at 19200 beside a silent port, and Use puts
    // its port and line settings into the two boxes.
    void findsADisplayAt19200AndFillsBothBoxes() {
        EmulatorProcess display(EmulatorPath, {"--rate", "19200"});
        EmulatorProcess silent(EmulatorPath, {"--silent"});
        QVERIFY(!display.device().isEmpty() && !silent.device().isEmpty());
        auto form = windowSearching({emulatedPort(silent), emulatedPort(display)});
        form->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(form->window.get()));
        auto* comm = form->list(QStringLiteral("Comm"));
        // Should the window take a click meanwhile, its download fails on no real port.
        const QString typed = QStringLiteral("/dev/vez470-test-no-such-port");
        comm->setEditText(typed);

        FindDisplayDialog* dialog = openDialog(*form);
        QVERIFY(dialog);
        // Choosing the entry left the box as it was, and the entry is gone.
        QCOMPARE(comm->currentText(), typed);
        QCOMPARE(comm->count(), 8);
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        QTreeWidget* list = portList(dialog);
        QCOMPARE(list->topLevelItemCount(), 2);
        for (int row = 0; row < 2; ++row)
            QCOMPARE(list->topLevelItem(row)->checkState(0), Qt::Checked);

        dialogButton(dialog, "SearchButton")->click();
        QVERIFY(dialog->isSearching());
        // Meanwhile the window paints but starts nothing: the dialog keeps it closed to input.
        QTest::mouseClick(form->button(QStringLiteral("Download")), Qt::LeftButton);
        QVERIFY2(form->dialogs->messages.isEmpty(), qPrintable(form->dialogs->messages.join('|')));

        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isSearching(), 3000);
        QCOMPARE(list->topLevelItem(1)->text(2),
                 QStringLiteral("Found at 19200,n,8,1: \"VFD DISPLAY VEZ-470 \""));
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("No display"));
        QCOMPARE(list->topLevelItem(0)->toolTip(2),
                 QStringLiteral("No display: At 9600,n,8,1 no answer; at 19200,n,8,1 no answer."));
        // The display found is chosen, and its whole result is told below the list.
        QCOMPARE(list->currentItem(), list->topLevelItem(1));
        const QString details = dialog->findChild<QLabel*>(QStringLiteral("PortDetails"))->text();
        QVERIFY2(
            details.contains(QStringLiteral(
                "Found: a display at 19200,n,8,1, welcome message 1 \"VFD DISPLAY VEZ-470 \"")),
            qPrintable(details));

        dialogButton(dialog, "UseButton")->click();
        QCOMPARE(comm->currentText(), display.device());
        QCOMPARE(form->list(QStringLiteral("Baud"))->currentText(), QStringLiteral("19200,n,8,1"));
        QCOMPARE(form->list(QStringLiteral("Baud"))->currentIndex(), 1);
        QVERIFY(form->dialogs->messages.isEmpty());
        // The silent port heard only read requests.
        for (const QString& line : silent.log())
            QCOMPARE(line, QStringLiteral("read-back: stayed silent"));
    }

    // A held port is listed but not ticked, and is never touched; Cancel ends
    // a search at once, well before a silent port's waits are over; keyboard
    // and screen readers reach every part.
    void heldPortsAreLeftAloneAndCancelStopsAtOnce() {
        EmulatorProcess silent(EmulatorPath, {"--silent"});
        EmulatorProcess held(EmulatorPath);
        QVERIFY(!silent.device().isEmpty() && !held.device().isEmpty());
        PortFindings holder;
        holder.cause = PortFindings::Cause::HeldByProcess;
        holder.processId = 4242;
        holder.processName = QStringLiteral("minicom");
        auto form =
            windowSearching({emulatedPort(silent), emulatedPort(held)}, {{held.device(), holder}});
        form->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(form->window.get()));
        QPointer<FindDisplayDialog> dialog = openDialog(*form);
        QVERIFY(dialog);

        QTreeWidget* list = portList(dialog);
        QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Checked);
        QCOMPARE(list->topLevelItem(1)->checkState(0), Qt::Unchecked);
        QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("Busy"));
        QVERIFY2(list->topLevelItem(1)->toolTip(2).contains(
                     QStringLiteral("minicom (process 4242) holds it")),
                 qPrintable(list->topLevelItem(1)->toolTip(2)));

        QCOMPARE(list->accessibleName(), QStringLiteral("Ports to search"));
        for (const char* name : {"SearchButton", "UseButton", "CancelButton"}) {
            QPushButton* button = dialogButton(dialog, name);
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
            QVERIFY(
                !QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty());
        }
        QVERIFY(list->focusPolicy() & Qt::TabFocus);
        for (const char* label : {"FindSummary", "PortDetails"})
            QVERIFY(dialog->findChild<QLabel*>(QString::fromLatin1(label))->focusPolicy() &
                    Qt::TabFocus);
        // A tick is the keyboard's too.
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Checked);

        dialogButton(dialog, "SearchButton")->click();
        QVERIFY(silent.waitForLog(QString(), 2000)); // the first rate's request has arrived
        QElapsedTimer clock;
        clock.start();
        dialogButton(dialog, "CancelButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 2000);
        // Left to run, the wait at 9600 would go on for most of its answer wait.
        QVERIFY2(clock.elapsed() < 150, qPrintable(QString::number(clock.elapsed())));
        QTest::qWait(2 * probe::AnswerWaitMs);
        QCOMPARE(silent.log().size(), 1); // the other rate was never tried
        QVERIFY(!held.waitForLog(QString(), 200));
        QCOMPARE(form->list(QStringLiteral("Comm"))->currentText(), QStringLiteral("Com 1"));
    }

    // A port that another program uses is never searched: ticked, it says so
    // beside it instead of doing nothing silently.
    void aTickedBusyPortIsNotSearchedAndSaysSo() {
        EmulatorProcess silent(EmulatorPath, {"--silent"});
        EmulatorProcess held(EmulatorPath);
        QVERIFY(!silent.device().isEmpty() && !held.device().isEmpty());
        auto form = windowSearching({emulatedPort(silent), emulatedPort(held)},
                                    {{held.device(), heldByMinicom()}});
        QPointer<FindDisplayDialog> dialog = openDialog(*form);
        QVERIFY(dialog);
        QTreeWidget* list = portList(dialog);
        QTreeWidgetItem* busy = list->topLevelItem(1);

        busy->setCheckState(0, Qt::Checked);
        QCOMPARE(busy->text(2), QStringLiteral("Busy: not searched"));
        QVERIFY2(busy->toolTip(2).contains(
                     QStringLiteral("minicom (process 4242) holds it. Close that program and try "
                                    "again. The search leaves a port that another program uses "
                                    "alone, even when it is ticked.")),
                 qPrintable(busy->toolTip(2)));
        list->setCurrentItem(busy);
        QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("PortDetails"))
                    ->text()
                    .contains(QStringLiteral("even when it is ticked")));

        dialogButton(dialog, "SearchButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isSearching(), 3000);
        QCOMPARE(busy->text(2), QStringLiteral("Busy: not searched"));
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("No display"));
        QVERIFY(!held.waitForLog(QString(), 200));

        // Only the busy port ticked: nothing is searched, and the dialog says why.
        list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        dialogButton(dialog, "SearchButton")->click();
        QVERIFY(!dialog->isSearching());
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("FindSummary"))->text(),
                 QStringLiteral("Other programs use the ticked ports: none was searched."));
        busy->setCheckState(0, Qt::Unchecked);
        QCOMPARE(busy->text(2), QStringLiteral("Busy"));
        QVERIFY(!held.waitForLog(QString(), 200));
    }

    // Cancel returns at once while a port's open is held up in the driver:
    // the worker ends in the background, its result is dropped, and it sends
    // nothing once it gets the port.
    void cancelDoesNotWaitForAnOpenHeldUp() {
        const DetectedPort slow{QStringLiteral("/dev/rfcomm0"), QStringLiteral("/dev/rfcomm0"),
                                SystemSerialPort{QStringLiteral("rfcomm0"),
                                                 QStringLiteral("/dev/rfcomm0"),
                                                 QStringLiteral("Bluetooth serial link"),
                                                 {},
                                                 {},
                                                 {},
                                                 {}}};
        PortThatOpensSlowly::opening = 0;
        PortThatOpensSlowly::gone = 0;
        PortThatOpensSlowly::sent = 0;
        auto form =
            windowSearching({slow}, {}, [] { return std::make_unique<PortThatOpensSlowly>(); });
        form->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(form->window.get()));
        QPointer<FindDisplayDialog> dialog = openDialog(*form);
        QVERIFY(dialog);
        dialogButton(dialog, "SearchButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(PortThatOpensSlowly::opening.load(), 1, 2000);

        QElapsedTimer clock;
        clock.start();
        dialogButton(dialog, "CancelButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 2000);
        // Waiting for the worker would take the rest of its open's three seconds.
        QVERIFY2(clock.elapsed() < PortThatOpensSlowly::OpenMs / 2,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!TransactionGuard::isActive());

        // The worker ends once the open returns, sends nothing, and is gone.
        QTRY_COMPARE_WITH_TIMEOUT(PortThatOpensSlowly::gone.load(), 1,
                                  2 * PortThatOpensSlowly::OpenMs);
        QTest::qWait(100);
        QCOMPARE(PortThatOpensSlowly::sent.load(), 0);
        QVERIFY(form->dialogs->messages.isEmpty());
    }

    // While a transaction runs, the dialog does not open.
    void neverOpensDuringATransaction() {
        auto form = windowSearching({});
        {
            TransactionGuard guard(form->window.get());
            emit form->find<PortBox>(QStringLiteral("Comm"))->findDisplayRequested();
            QCoreApplication::processEvents();
            QVERIFY(!form->window->findChild<FindDisplayDialog*>());
        }
        emit form->find<PortBox>(QStringLiteral("Comm"))->findDisplayRequested();
        QVERIFY(form->window->findChild<FindDisplayDialog*>());
    }
};

QTEST_MAIN(TestFindDisplay)
#include "test_find_display.moc"
