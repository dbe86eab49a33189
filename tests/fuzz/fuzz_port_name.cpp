// The "Comm" box text: it names one of the numbered ports, a device under
// /dev/ that cannot climb out of it, a port the system lists, or no port.

#include "FuzzCheck.h"
#include "PortName.h"
#include "ValueTables.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList listed = {QStringLiteral("ttyUSB0"), QStringLiteral("ttyACM1")};
    const auto device = vez::resolvePortName(text, listed);
    if (!device)
        return 0;

    QStringList numbered;
    for (int n = 1; n <= int(vez::values::ComputerPorts.size()); ++n)
        numbered.append(vez::platformPortName(n));
    const bool underDev = device->startsWith(QStringLiteral("/dev/")) &&
                          QDir::cleanPath(*device) == *device &&
                          !device->contains(QStringLiteral("/../"));
    FUZZ_CHECK(numbered.contains(*device) || listed.contains(*device) || underDev);
    FUZZ_CHECK(!device->contains(QChar(0)));
    return 0;
}
