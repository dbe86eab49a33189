#include "Form1.h"
#include "WindowFont.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

namespace {

const char* const HelpText =
    "Usage: vez470-setup [options]\n"
    "Opens the window of the setup tool for the VEZ-470 customer display: choose\n"
    "its character set, command mode, baud rate and passthru mode, edit its two\n"
    "welcome messages and up to nine user-defined characters, download them into\n"
    "the display over a serial port, read them back, or keep them in .vfd\n"
    "settings files.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Print this help and exit.\n"
    "  -v, --version  Print the version and exit.\n"
    "\n"
    "The window needs a desktop session (DISPLAY or WAYLAND_DISPLAY set); Qt's own\n"
    "options, such as -platform and -style, are taken too. To set up many displays\n"
    "from a script, without the window, use vez470.\n";

bool isAnyOf(const char* argument, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (std::strcmp(argument, name) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // Answered before anything needs a display, so that they work anywhere.
    for (int i = 1; i < argc; ++i) {
        if (isAnyOf(argv[i], {"-h", "--help"})) {
            std::fputs(HelpText, stdout);
            return 0;
        }
        if (isAnyOf(argv[i], {"-v", "--version"})) {
            std::printf("vez470-setup %s\n", PROJECT_VERSION);
            return 0;
        }
    }
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // Without a display Qt would abort with a long platform-plugin report.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("vez470-setup: there is no display to open the window on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set); start it from a desktop session.\n",
                   stderr);
        return 1;
    }
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vez470-setup"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vez470-setup-64.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("vez470-setup"));

    if (const QString warning = vez::missingCaptionFontWarning(); !warning.isEmpty())
        std::fprintf(stderr, "vez470-setup: %s\n", qPrintable(warning));

    vez::Form1 window;
    window.show();
    return QApplication::exec();
}
