// Writes pictures of the window as a user sees it, one per tab, and of its
// port list and "Find the display" dialog, for the README:
// vez470-window-shots <folder>. Run it under a real X server (Xvfb).

#include "CharacterEditor.h"
#include "FindDisplayDialog.h"
#include "Form1.h"
#include "PortBox.h"
#include "SerialPort.h"
#ifdef VEZ_EMULATOR_PATH
#include "EmulatorProcess.h"
#endif

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Clicks the dots of a pattern on the dot grid ('#' for a dot to turn on).
void drawDots(vez::Form1& window, const char* const (&rows)[7]) {
    for (int row = 0; row < 7; ++row) {
        for (int column = 1; column <= 5; ++column) {
            if (rows[row][column - 1] == '#')
                window.findChild<QPushButton*>(QStringLiteral("map%1_%2").arg(column).arg(row))
                    ->click();
        }
    }
}

// A capital A with an accent dot above it.
void drawSampleCharacter(vez::Form1& window) {
    const char* const rows[] = {"..#..", ".....", ".###.", "#...#", "#####", "#...#", "#...#"};
    drawDots(window, rows);
}

void setHexCells(vez::Form1& window, int message, const QStringList& cells) {
    for (int i = 0; i < cells.size(); ++i)
        window.findChild<QLineEdit*>(QStringLiteral("L%1H_%2").arg(message).arg(i + 1))
            ->setText(cells[i]);
}

QStringList hexOf(const QString& text) {
    QStringList cells;
    for (QChar c : text)
        cells.append(c == u'_' ? QString() : QString::number(c.unicode(), 16).toUpper());
    return cells;
}

// A German shop's welcome: a heart stored as user-defined character 1 on
// code 23, umlauts and sharp s from the German set (7C, 7D, 7E), and in
// message 2 one hex cell left empty ('_'), which moves the rest forward.
void prepareShopWelcome(vez::Form1& window, QTabWidget* tabs) {
    window.findChild<QPushButton*>(QStringLiteral("SetAllDefault"))->click();
    window.findChild<QComboBox*>(QStringLiteral("Char"))->setCurrentIndex(2); // GERMANY

    tabs->setCurrentIndex(2);
    window.findChild<QLineEdit*>(QStringLiteral("UDC_TEXT"))->setText(QStringLiteral("23"));
    const char* const heart[] = {".#.#.", "#####", "#####", "#####", ".###.", "..#..", "....."};
    drawDots(window, heart);
    window.findChild<QPushButton*>(QStringLiteral("UDC_NEXT"))->click();
    const char* const unfinished[] = {"..#..", ".###.", "#####", ".....",
                                      ".....", ".....", "....."};
    drawDots(window, unfinished); // drawn on slot 2, not stored

    window.findChild<QRadioButton*>(QStringLiteral("Op_L1H"))->click();
    window.findChild<QRadioButton*>(QStringLiteral("Op_L2H"))->click();
    setHexCells(window, 1, hexOf(QStringLiteral("  # Sch|ne Gr}~e #  ")));
    setHexCells(window, 2, hexOf(QStringLiteral("Herzlich willkommen!  Tel._0221 123456  ")));
    tabs->setCurrentIndex(1);
}

// A shop's text typed into message 1's characters as the shop writes it,
// with USA/Europe: the suggestions below the messages tell what would show
// the umlauts, the sharp s and the euro sign.
void prepareShopLetters(vez::Form1& window, QTabWidget* tabs) {
    window.findChild<QPushButton*>(QStringLiteral("SetAllDefault"))->click();
    window.findChild<QPushButton*>(QStringLiteral("CLR_MSG1"))->click();
    const QString text = QStringLiteral("Grüße aus Köln 3,50€");
    for (int i = 0; i < 20 && i < text.size(); ++i)
        QTest::sendKeyEvent(QTest::Click,
                            window.findChild<QLineEdit*>(QStringLiteral("L1A_%1").arg(i + 1)),
                            Qt::Key_unknown, text.mid(i, 1), Qt::NoModifier);
    tabs->setCurrentIndex(1);
}

bool save(vez::Form1& window, const QString& path) {
    QTest::qWait(300); // let the window manager and the painting settle
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    if (shot.isNull() || !shot.save(path)) {
        std::fprintf(stderr, "window-shots: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Two identical adapters and a board as the system might list them, since the
// machine that draws the pictures has none.
QList<vez::DetectedPort> sampleAdapters() {
    const auto adapter = [](const char* name, const char* node, const char* product,
                            const char* maker, quint16 vendor, quint16 productId,
                            const char* serial) {
        const QString device = QString::fromLatin1(node);
        return vez::DetectedPort{
            QString::fromLatin1(name), device,
            vez::SystemSerialPort{device.section(u'/', -1), device, QString::fromLatin1(product),
                                  QString::fromLatin1(maker), QString::fromLatin1(serial), vendor,
                                  productId}};
    };
    return {adapter("/dev/ttyACM0", "/dev/ttyACM0", "Board", "Maker", 0x2341, 0x0043, ""),
            adapter("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
                    "/dev/ttyUSB0", "FT232R USB UART", "FTDI", 0x0403, 0x6001, "A50285BI"),
            adapter("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10KPQ3M-if00-port0",
                    "/dev/ttyUSB1", "FT232R USB UART", "FTDI", 0x0403, 0x6001, "A10KPQ3M")};
}

// The window with the port list open; the list is a window of its own, so
// the picture is cut from the screen.
bool savePortList(const QString& path) {
    vez::Form1::Services services;
    services.detectPorts = sampleAdapters;
    vez::Form1 window(std::move(services));
    window.move(0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    auto* comm = window.findChild<QComboBox*>(QStringLiteral("Comm"));
    comm->showPopup();
    comm->view()->setCurrentIndex(comm->model()->index(9, 0));
    QTest::qWait(300);
    const QRect list = comm->view()->window()->frameGeometry();
    const QRect area = window.frameGeometry().united(list);
    const QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                     qMin(area.height(), list.bottom() + 12));
    comm->hidePopup();
    if (shot.isNull() || !shot.save(path)) {
        std::fprintf(stderr, "window-shots: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

#ifdef VEZ_EMULATOR_PATH

// A serial port that opens the emulator standing in for a sample port's device.
class StandInPort final : public vez::Port {
public:
    explicit StandInPort(QMap<QString, QString> standIns)
        : m_standIns(std::move(standIns)) {}

    QStringList listedPortNames() const override { return {}; }
    vez::PortError open(const QString& device, const vez::LineSettings& settings) override {
        return m_port.open(m_standIns.value(device, device), settings);
    }
    void close() override { m_port.close(); }
    bool isOpen() const override { return m_port.isOpen(); }
    vez::PortError sendByte(std::uint8_t byte) override { return m_port.sendByte(byte); }
    int bytesWaiting() const override { return m_port.bytesWaiting(); }
    QByteArray readAll() override { return m_port.readAll(); }
    void waitForMoreInput(int limitMs) override { m_port.waitForMoreInput(limitMs); }
    vez::PortError linkError() const override { return m_port.linkError(); }

protected:
    void wakeForStop() override { m_port.requestStop(); }

private:
    QMap<QString, QString> m_standIns;
    vez::SerialPort m_port;
};

// "Find the display" after a search: a display at 19200 on one adapter, no
// display on Com 1, and another adapter that a terminal program holds. The
// emulator stands in for the devices.
bool saveFindDisplay(const QString& path) {
    QTemporaryDir folder;
    const QString recordPath = folder.filePath(QStringLiteral("display.vfd"));
    QByteArray record(126, '\0');
    record[1] = 1; // the display talks at 19200
    record[5] = 1;
    record.replace(6, 20, "CAFE LUNA  TILL 2   ");
    QFile file(recordPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size())
        return false;
    file.close();
    const QString emulator = QStringLiteral(VEZ_EMULATOR_PATH);
    EmulatorProcess display(emulator, {"--rate", "19200", "--record", recordPath});
    EmulatorProcess silent(emulator, {"--silent"});
    if (display.device().isEmpty() || silent.device().isEmpty())
        return false;

    QList<vez::DetectedPort> ports = sampleAdapters().mid(1);
    ports.prepend({QStringLiteral("Com 1"), QStringLiteral("/dev/ttyS0"),
                   vez::SystemSerialPort{QStringLiteral("ttyS0"),
                                         QStringLiteral("/dev/ttyS0"),
                                         QStringLiteral("16550A UART"),
                                         {},
                                         {},
                                         {},
                                         {}}});
    const QMap<QString, QString> standIns{{QStringLiteral("/dev/ttyS0"), silent.device()},
                                          {ports.at(1).device, display.device()}};
    vez::Form1::Services services;
    services.searchablePorts = [ports] {
        return ports;
    };
    services.search.makePort = [standIns] {
        return std::make_unique<StandInPort>(standIns);
    };
    const QString heldDevice = ports.at(2).device;
    services.search.findHolder = [heldDevice](const QString& device) {
        std::optional<vez::PortFindings> holder;
        if (device == heldDevice) {
            holder.emplace();
            holder->cause = vez::PortFindings::Cause::HeldByProcess;
            holder->processId = 2231;
            holder->processName = QStringLiteral("minicom");
        }
        return holder;
    };
    vez::Form1 window(std::move(services));
    window.move(0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    emit window.findChild<vez::PortBox*>(QStringLiteral("Comm"))->findDisplayRequested();
    auto* dialog = window.findChild<vez::FindDisplayDialog*>();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return false;
    dialog->move(40, 60);
    dialog->findChild<QPushButton*>(QStringLiteral("SearchButton"))->click();
    for (int waited = 0; dialog->isSearching() && waited < 5000; waited += 50)
        QTest::qWait(50);
    QTest::qWait(300);
    const QPixmap shot = dialog->screen()->grabWindow(dialog->winId());
    if (shot.isNull() || !shot.save(path)) {
        std::fprintf(stderr, "window-shots: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

#endif

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    vez::Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    bool ok = save(window, folder.filePath(QStringLiteral("screenshot.png")));
    tabs->setCurrentIndex(1);
    ok = save(window, folder.filePath(QStringLiteral("screenshot-welcome-msg.png"))) && ok;
    // Message 1 in characters, with a line feed, a C1 code and an accented letter.
    const char* cells[] = {"48", "E9", "6C", "6C", "6F", "0A", "85", "7E"};
    for (int i = 0; i < 8; ++i)
        window.findChild<QLineEdit*>(QStringLiteral("L1H_%1").arg(i + 1))
            ->setText(QString::fromLatin1(cells[i]));
    window.findChild<QRadioButton*>(QStringLiteral("Op_L1A"))->click();
    ok = save(window, folder.filePath(QStringLiteral("screenshot-welcome-msg-ascii.png"))) && ok;
    window.findChild<QRadioButton*>(QStringLiteral("Op_L1H"))->click();

    tabs->setCurrentIndex(2);
    window.findChild<QLineEdit*>(QStringLiteral("UDC_TEXT"))->setText(QStringLiteral("41"));
    drawSampleCharacter(window);
    ok = save(window, folder.filePath(QStringLiteral("screenshot-user-defined-character.png"))) &&
         ok;

    prepareShopLetters(window, tabs);
    ok = save(window, folder.filePath(QStringLiteral("screenshot-shop-letters.png"))) && ok;

    prepareShopWelcome(window, tabs);
    ok = save(window, folder.filePath(QStringLiteral("screenshot-welcome-msg-preview.png"))) && ok;
    window.hide();
    ok = savePortList(folder.filePath(QStringLiteral("screenshot-port-list.png"))) && ok;
#ifdef VEZ_EMULATOR_PATH
    ok = saveFindDisplay(folder.filePath(QStringLiteral("screenshot-find-display.png"))) && ok;
#endif
    return ok ? 0 : 1;
}
