// Texts at the edge of the link: the line settings and port names that the user
// types, and the message that tells why a port could not be used.

#include "LineSettings.h"
#include "PortError.h"
#include "PortName.h"

#include <QtTest>

using namespace vez;

// Registers the enums with Qt's meta-type system so they can be used as QTest data columns.
Q_DECLARE_METATYPE(vez::PortFailure)
Q_DECLARE_METATYPE(vez::MessageAudience)

class TestLinkText : public QObject {
    Q_OBJECT

private slots:
    // Accepted form: rate, parity letter n/e/o/m/s in either case, data bits, and stop bits 1, 1.5
    // or 2, separated by commas.
    void parsesLineSettings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("baudRate");
        QTest::addColumn<QSerialPort::Parity>("parity");
        QTest::addColumn<QSerialPort::DataBits>("dataBits");
        QTest::addColumn<QSerialPort::StopBits>("stopBits");

        QTest::newRow("default") << "9600,n,8,1" << 9600 << QSerialPort::NoParity
                                 << QSerialPort::Data8 << QSerialPort::OneStop;
        QTest::newRow("second entry") << "19200,n,8,1" << 19200 << QSerialPort::NoParity
                                      << QSerialPort::Data8 << QSerialPort::OneStop;
        // Blanks and tabs around each field are ignored, and the parity letter may be upper case.
        QTest::newRow("blanks and upper case")
            << " 19200 , N ,\t8 , 1 " << 19200 << QSerialPort::NoParity << QSerialPort::Data8
            << QSerialPort::OneStop;
        QTest::newRow("even 7 2") << "4800,e,7,2" << 4800 << QSerialPort::EvenParity
                                  << QSerialPort::Data7 << QSerialPort::TwoStop;
        // The text "1.5" maps to OneAndHalfStop.
        QTest::newRow("odd 5 1.5") << "1200,O,5,1.5" << 1200 << QSerialPort::OddParity
                                   << QSerialPort::Data5 << QSerialPort::OneAndHalfStop;
        QTest::newRow("mark 6") << "2400,m,6,1" << 2400 << QSerialPort::MarkParity
                                << QSerialPort::Data6 << QSerialPort::OneStop;
        QTest::newRow("space") << "115200,S,8,2" << 115200 << QSerialPort::SpaceParity
                               << QSerialPort::Data8 << QSerialPort::TwoStop;
    }

    void parsesLineSettings() {
        QFETCH(QString, text);
        const auto settings = parseLineSettings(text);
        QVERIFY(settings.has_value());
        QTEST(settings->baudRate, "baudRate");
        QTEST(settings->parity, "parity");
        QTEST(settings->dataBits, "dataBits");
        QTEST(settings->stopBits, "stopBits");
    }

    // Refused cases include: the wrong number of fields, a trailing comma, an empty field, a
    // parity longer than one letter, data bits 4 or 9, stop bits 0, 3 or "1.0", a rate that is
    // zero, signed, split by a blank, not a number or too large, semicolons, and trailing text.
    void refusesMalformedLineSettings_data() {
        QTest::addColumn<QString>("text");
        // Each string is also the name of its row, the empty string included.
        for (const char* text : {"",
                                 "   ",
                                 "9600",
                                 "9600,n,8",
                                 "9600,n,8,1,",
                                 "9600,,8,1",
                                 "9600,x,8,1",
                                 "9600,no,8,1",
                                 "9600,n,4,1",
                                 "9600,n,9,1",
                                 "9600,n,8,0",
                                 "9600,n,8,3",
                                 "9600,n,8,1.0",
                                 "0,n,8,1",
                                 "-9600,n,8,1",
                                 "+9600,n,8,1",
                                 "96 00,n,8,1",
                                 "abc,n,8,1",
                                 "99999999999,n,8,1",
                                 "9600;n;8;1",
                                 "9600,n,8,1 (Default)"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    void refusesMalformedLineSettings() {
        QFETCH(QString, text);
        QVERIFY(!parseLineSettings(text).has_value());
    }

    // On Unix, "Com N" for N from 1 to 8 maps to /dev/ttyS(N-1), so "Com 3" gives /dev/ttyS2. The
    // word is case-sensitive and needs its blank.
    void resolvesPortNames_data() {
        QTest::addColumn<QString>("commText");
        QTest::addColumn<QString>("device"); // empty: no port

        QTest::newRow("Com 1") << "Com 1"
                               << "/dev/ttyS0";
        QTest::newRow("Com 3") << "Com 3"
                               << "/dev/ttyS2";
        QTest::newRow("Com 8") << "Com 8"
                               << "/dev/ttyS7";
        QTest::newRow("blanks around") << "  Com 2 "
                                       << "/dev/ttyS1";
        QTest::newRow("Com 9 is no entry") << "Com 9"
                                           << "";
        QTest::newRow("Com 0") << "Com 0"
                               << "";
        QTest::newRow("lower case") << "com 1"
                                    << "";
        QTest::newRow("no blank") << "Com1"
                                  << "";
        QTest::newRow("typed USB path") << "/dev/ttyUSB0"
                                        << "/dev/ttyUSB0";
        QTest::newRow("by-id path") << "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"
                                    << "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0";
        // A path is normalised: the doubled slash collapses, and the result must still lie
        // strictly below /dev.
        QTest::newRow("doubled slash") << "/dev//ttyUSB0"
                                       << "/dev/ttyUSB0";
        QTest::newRow("escapes /dev") << "/dev/../etc/passwd"
                                      << "";
        QTest::newRow("/dev itself") << "/dev/"
                                     << "";
        QTest::newRow("outside /dev") << "/tmp/ttyUSB0"
                                      << "";
        QTest::newRow("relative") << "dev/ttyUSB0"
                                  << "";
        // A NUL must refuse the whole name, not cut it short at /dev/ttyS0.
        QTest::newRow("NUL inside")
            << QStringLiteral("/dev/ttyS0") + QChar(0) + QStringLiteral("/../sda") << "";
        QTest::newRow("tab inside") << "/dev/tty\tUSB0"
                                    << "";
        // A bare name is accepted only if it appears in the listed ports.
        QTest::newRow("listed name") << "ttyUSB0"
                                     << "ttyUSB0";
        QTest::newRow("unlisted name") << "ttyUSB1"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank") << "   "
                               << "";
        QTest::newRow("junk") << "the display"
                              << "";
    }

    void resolvesPortNames() {
        QFETCH(QString, commText);
        QFETCH(QString, device);
        // Only ttyUSB0 and ttyACM1 are listed, so "ttyUSB0" resolves and "ttyUSB1" does not.
        const QStringList listed{QStringLiteral("ttyUSB0"), QStringLiteral("ttyACM1")};
        const auto resolved = resolvePortName(commText, listed, PortNaming::Unix);
        QCOMPARE(resolved.value_or(QString()), device);
    }

    // On Windows a user writes the COM name, whether or not the system lists it now.
    void resolvesWindowsPortNames_data() {
        QTest::addColumn<QString>("commText");
        QTest::addColumn<QString>("device"); // empty: no port

        QTest::newRow("Com 1") << "Com 1"
                               << "COM1";
        QTest::newRow("Com 8") << "Com 8"
                               << "COM8";
        QTest::newRow("COM7") << "COM7"
                              << "COM7";
        QTest::newRow("lower case") << "com12"
                                    << "COM12";
        QTest::newRow("mixed case, blanks") << " Com3 "
                                            << "COM3";
        QTest::newRow("large number") << "COM256"
                                      << "COM256";
        // In C++ the literal "\\\\.\\COM10" stands for the text \\.\COM10.
        QTest::newRow("device prefix") << "\\\\.\\COM10"
                                       << "COM10";
        QTest::newRow("device prefix, lower case") << "\\\\.\\com4"
                                                   << "COM4";
        // A listed name matches in any case and comes back in the list's own case.
        QTest::newRow("listed, other case") << "cnca0"
                                            << "CNCA0";
        QTest::newRow("COM0") << "COM0"
                              << "";
        QTest::newRow("leading zero") << "COM07"
                                      << "";
        QTest::newRow("no number") << "COM"
                                   << "";
        QTest::newRow("blank inside") << "COM 3"
                                      << "";
        QTest::newRow("sign") << "COM-3"
                              << "";
        QTest::newRow("letters after") << "COM3x"
                                       << "";
        // A digit that is not ASCII must be refused, even though it counts as a digit in Unicode.
        QTest::newRow("other digits") << QStringLiteral("COM\u0663") << "";
        QTest::newRow("half a prefix") << "\\\\COM3"
                                       << "";
        QTest::newRow("Unix device") << "/dev/ttyUSB0"
                                     << "";
        QTest::newRow("Com 9 is no entry") << "Com 9"
                                           << "";
        QTest::newRow("LPT1") << "LPT1"
                              << "";
    }

    void resolvesWindowsPortNames() {
        QFETCH(QString, commText);
        QFETCH(QString, device);
        // Only CNCA0 is listed, so LPT1 and other names outside the COMn form are refused.
        const QStringList listed{QStringLiteral("CNCA0")};
        const auto resolved = resolvePortName(commText, listed, PortNaming::Windows);
        QCOMPARE(resolved.value_or(QString()), device);
        // deviceIdentity must agree for the resolved name and for the expected one.
        if (resolved) // the same port however it was written
            QCOMPARE(deviceIdentity(*resolved), deviceIdentity(device));
    }

    // Each message names the device or the text at fault and what to do about it.
    void describesPortErrors_data() {
        QTest::addColumn<PortFailure>("failure");
        QTest::addColumn<QString>("commText");
        QTest::addColumn<QString>("systemReason");
        QTest::addColumn<QStringList>("mentions");

        // The device matches the one set on every error below, so each row can check that it is
        // named.
        const QString device = QStringLiteral("/dev/ttyUSB3");
        // A "Com N" that resolves to no port is quoted back along with the place to choose a port
        // and adapterPortExample().
        QTest::newRow("no port") << PortFailure::NoPort << "Com 9"
                                 << ""
                                 << QStringList{"\"Com 9\"", "Com Port Select",
                                                adapterPortExample()};
        // With no text at all, the message says that no port was chosen.
        QTest::newRow("nothing chosen") << PortFailure::NoPort << ""
                                        << "" << QStringList{"No serial port", "Com Port Select"};
        // The bad text comes from settingsText, quoted, followed by the default "9600,n,8,1" as an
        // example.
        QTest::newRow("bad settings")
            << PortFailure::BadSettings << "Com 1"
            << "" << QStringList{"\"9600,x,8,1\"", "\"9600,n,8,1\"", "separated by commas"};
        QTest::newRow("not found")
            << PortFailure::NotFound << "/dev/ttyUSB3"
            << "" << QStringList{device, "does not exist", "Com Port Select"};
        // A port picked through a "Com N" entry shows the device followed by the user's text in
        // parentheses.
        QTest::newRow("not found, chosen from the list")
            << PortFailure::NotFound << "Com 3"
            << "" << QStringList{device + " (\"Com 3\")", "does not exist"};
#ifdef Q_OS_LINUX
        // On Linux the messages name a specific program and the serial group; elsewhere they use
        // only general words.
        const QString modemManager = QStringLiteral("ModemManager");
        const QString serialGroup = QStringLiteral("dialout");
#else
        const QString modemManager = QStringLiteral("program");
        const QString serialGroup = QStringLiteral("administrator");
#endif
        QTest::newRow("busy") << PortFailure::Busy << "/dev/ttyUSB3"
                              << "" << QStringList{device, "another program", modemManager};
        QTest::newRow("permission") << PortFailure::PermissionDenied << "/dev/ttyUSB3"
                                    << "" << QStringList{device, "not allowed", serialGroup};
        QTest::newRow("unsupported settings")
            << PortFailure::UnsupportedSettings << "/dev/ttyUSB3"
            << "" << QStringList{device, "\"9600,x,8,1\"", "\"9600,n,8,1\""};
        // The system's own reason is passed through into the message.
        QTest::newRow("open failed")
            << PortFailure::OpenFailed << "/dev/ttyUSB3"
            << "Input/output error" << QStringList{device, "Input/output error"};
        QTest::newRow("drain timeout") << PortFailure::DrainTimeout << "/dev/ttyUSB3"
                                       << "" << QStringList{device, "cable", "switched on"};
        QTest::newRow("link lost") << PortFailure::LinkLost << "/dev/ttyUSB3"
                                   << "" << QStringList{device, "lost", "cable", "power"};
    }

    void describesPortErrors() {
        QFETCH(PortFailure, failure);
        QFETCH(QString, commText);
        QFETCH(QString, systemReason);
        QFETCH(QStringList, mentions);
        // Only the failure, the comm text and the system reason vary between rows; the device and
        // the settings text stay the same.
        PortError error;
        error.failure = failure;
        error.device = QStringLiteral("/dev/ttyUSB3");
        error.commText = commText;
        error.settingsText = QStringLiteral("9600,x,8,1");
        error.systemReason = systemReason;

        const QString text = describePortError(error);
        for (const QString& mention : mentions)
            QVERIFY2(text.contains(mention), qPrintable(text));
        QVERIFY2(!text.contains(u'%'), qPrintable(text)); // every placeholder filled
        // Every message ends as a full sentence.
        QVERIFY2(text.endsWith(u'.'), qPrintable(text));
    }

    // Each system's own port names in the hints: COM3 and Device Manager on
    // Windows, /dev/ttyUSB0 elsewhere; never the other system's.
    void portHintsSpeakOfThisSystem_data() {
        QTest::addColumn<MessageAudience>("audience");
        QTest::addColumn<QString>("commText");
        QTest::newRow("window, no port") << MessageAudience::Window << "Com 9";
        QTest::newRow("window, nothing chosen") << MessageAudience::Window << "";
        QTest::newRow("command line, no port") << MessageAudience::CommandLine << "Com 9";
    }

    void portHintsSpeakOfThisSystem() {
        QFETCH(MessageAudience, audience);
        QFETCH(QString, commText);
        PortError error;
        error.failure = PortFailure::NoPort;
        error.commText = commText;
        // This passes the audience explicitly, while describePortErrors relies on the one-argument
        // form.
        const QString text = describePortError(error, audience);
#ifdef Q_OS_WIN
        // Unix messages must not contain "COM" anywhere in upper case, since the substring check
        // is case-sensitive.
        const QStringList mentions{"COM port", "COM3", "Device Manager"};
        const QString otherSystem = QStringLiteral("/dev/");
#else
        const QStringList mentions{"device name", "/dev/ttyUSB0"};
        const QString otherSystem = QStringLiteral("COM");
#endif
        for (const QString& mention : mentions)
            QVERIFY2(text.contains(mention), qPrintable(text));
        QVERIFY2(!text.contains(otherSystem), qPrintable(text));
    }

    void noFailureHasNoMessage() {
        // A default-constructed PortError describes to an empty string.
        QVERIFY(describePortError(PortError{}).isEmpty());
    }
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestLinkText)
#include "test_link_text.moc"
