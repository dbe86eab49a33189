#include "Form1.h"
#include "Language.h"
#include "QtWarnings.h"
#include "WindowFont.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

const char* const HelpText = QT_TRANSLATE_NOOP(
    "WindowProgram",
    "Usage: vez470-setup [options]\n"
    "Opens the window of the setup tool for the VEZ-470 customer display: choose\n"
    "its character set, command mode, baud rate and passthru mode, edit its two\n"
    "welcome messages and up to nine user-defined characters, download them into\n"
    "the display over a serial port, read them back, or keep them in .vfd\n"
    "settings files.\n"
    "\n"
    "Options:\n"
    "  -h, --help         Print this help and exit.\n"
    "  -v, --version      Print the version and exit.\n"
    "  --language LANG    Speak LANG (de, en, es or fr) instead of the language\n"
    "                     of the desktop.\n"
    "\n"
    "The window needs a desktop session (DISPLAY or WAYLAND_DISPLAY set); Qt's own\n"
    "options, such as -platform and -style, are taken too. To set up many displays\n"
    "from a script, without the window, use vez470.\n");

QString translated(const char* text) {
    return QCoreApplication::translate("WindowProgram", text);
}

bool isAnyOf(const char* argument, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (std::strcmp(argument, name) == 0)
            return true;
    }
    return false;
}

// What the program answers without opening the window, and with which status.
struct Answer {
    QString text;
    bool toStandardError = false;
    int status = 0;
};

std::optional<Answer> answerWithoutWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (isAnyOf(argv[i], {"-h", "--help"}))
            return Answer{translated(HelpText)};
        if (isAnyOf(argv[i], {"-v", "--version"}))
            return Answer{QStringLiteral("vez470-setup %1\n").arg(QStringLiteral(PROJECT_VERSION))};
    }
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // Without a display Qt would abort with a long platform-plugin report.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return Answer{
            translated(QT_TRANSLATE_NOOP(
                "WindowProgram",
                "vez470-setup: there is no display to open the window on (neither "
                "DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.\n")),
            true, 1};
#endif
    return std::nullopt;
}

void print(const QString& text, bool toStandardError) {
    std::fputs(text.toLocal8Bit().constData(), toStandardError ? stderr : stdout);
}

// An unknown --language is told, and the window speaks English.
void speakTheChosenLanguage() {
    const QString requested = vez::requestedLanguage(QCoreApplication::arguments());
    if (vez::installTranslations(requested).isEmpty())
        print(translated(QT_TRANSLATE_NOOP("WindowProgram",
                                           "vez470-setup: there is no translation into \"%1\"; "
                                           "the languages are %2.\n"))
                  .arg(requested, (vez::shippedLanguages() << QStringLiteral("en")).join(u' ')),
              true);
}

} // namespace

int main(int argc, char* argv[]) {
    vez::keepQtWarningsForDevelopers();
    // Answered before anything needs a display, so that they work anywhere.
    {
        QCoreApplication probe(argc, argv);
        speakTheChosenLanguage();
        if (const std::optional<Answer> answer = answerWithoutWindow(argc, argv)) {
            print(answer->text, answer->toStandardError);
            return answer->status;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vez470-setup"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vez470-setup-64.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("vez470-setup"));
    vez::installTranslations(vez::requestedLanguage(QCoreApplication::arguments()));

    if (const QString warning = vez::missingCaptionFontWarning(); !warning.isEmpty())
        std::fprintf(stderr, "vez470-setup: %s\n", qPrintable(warning));

    vez::Form1 window;
    window.show();
    return QApplication::exec();
}
