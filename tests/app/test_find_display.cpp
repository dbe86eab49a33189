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
#include <QTreeWidget>
#include <QtTest>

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
                                             QMap<QString, PortFindings> holders = {}) {
    Form1::Services services;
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
