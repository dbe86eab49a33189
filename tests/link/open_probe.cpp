// Opens one device as the test asks and prints the failure's number, so that
// a test can try an open under another user. With --hold DEVICE it keeps the
// device open, as another program would, from the line "held" it prints until
// its standard input closes.

#include "SerialPort.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const bool hold = argc == 3 && QByteArray(argv[1]) == "--hold";
    if (argc != 2 && !hold)
        return 2;
    vez::SerialPort port;
    const vez::PortError error = port.open(QString::fromLocal8Bit(argv[argc - 1]), {});
    if (!hold) {
        std::printf("%d\n", static_cast<int>(error.failure));
        return 0;
    }
    if (error.failed())
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}
