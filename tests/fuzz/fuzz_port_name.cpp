// The "Comm" box text: it names one of the numbered ports, a device under
// /dev/ that cannot climb out of it (Unix), a COM port (Windows), a port the
// system lists, or no port.

#include "FuzzCheck.h"
#include "PortName.h"
#include "ValueTables.h"

#include <QDir>
#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList listed = {QStringLiteral("ttyUSB0"), QStringLiteral("ttyACM1")};
    for (const vez::PortNaming naming : {vez::PortNaming::Unix, vez::PortNaming::Windows}) {
        const auto device = vez::resolvePortName(text, listed, naming);
        if (!device)
            continue;

        QStringList numbered;
        for (int n = 1; n <= int(vez::values::ComputerPorts.size()); ++n)
            numbered.append(vez::platformPortName(n, naming));
        bool named = false;
        if (naming == vez::PortNaming::Unix) {
            named = device->startsWith(QStringLiteral("/dev/")) &&
                    QDir::cleanPath(*device) == *device &&
                    !device->contains(QStringLiteral("/../"));
        } else {
            static const QRegularExpression comPort(QStringLiteral("^COM[1-9][0-9]*$"));
            named = comPort.match(*device).hasMatch();
        }
        FUZZ_CHECK(numbered.contains(*device) ||
                   listed.contains(*device, naming == vez::PortNaming::Windows
                                                ? Qt::CaseInsensitive
                                                : Qt::CaseSensitive) ||
                   named);
        FUZZ_CHECK(!device->contains(QChar(0)));
    }
    return 0;
}
