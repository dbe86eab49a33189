// Opens one device as the test asks and prints the failure's number, so that
// a test can try an open under another user.

#include "SerialPort.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    vez::SerialPort port;
    const vez::PortError error = port.open(QString::fromLocal8Bit(argv[1]), {});
    std::printf("%d\n", static_cast<int>(error.failure));
    return 0;
}
