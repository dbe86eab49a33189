#include "Form1.h"
#include "WindowFont.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[]) {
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
