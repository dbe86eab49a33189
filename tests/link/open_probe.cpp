// Opens one device as the test asks and prints the failure's number, so that
// a test can try an open under another user. With --hold DEVICE it keeps the
// device open, as another program would, from the line "held" it prints until
// its standard input closes; with --hold-plain DEVICE it does the same as a
// program that takes no lock file, only an advisory lock (flock).

#include "SerialPort.h"

#include <QCoreApplication>

#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

void holdUntilInputCloses() {
    std::printf("held\n");
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QByteArray mode = argc == 3 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--hold-plain") {
        const int fd = ::open(argv[2], O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
            return 1;
        holdUntilInputCloses();
        ::close(fd);
        return 0;
    }
    const bool hold = mode == "--hold";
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
    holdUntilInputCloses();
    return 0;
}
