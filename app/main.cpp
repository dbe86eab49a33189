/*
 * Is the entry point of the window program. A console-only QCoreApplication first picks the
 * language, answers help and version, refuses to start without a display, and opens the trace file
 * when one is asked for; any of these ends the program with its own text and status. Only then is
 * the full QApplication built, named, given its icon and translations, and the font warning
 * printed. The main window is then created, with its ports wrapped so that they write the trace
 * when one was opened.
 */
#include "Form1.h"
#include "Language.h"
#include "SerialPort.h"
#include "TracingPort.h"
#include "QtWarnings.h"
#include "WindowFont.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools; translated() translates it
// where it is used.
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
    "  --trace FILE       Write every byte sent to and received from the display,\n"
    "                     with its time, into FILE (JSON lines), to send with a\n"
    "                     request for help.\n"
    "\n"
    "The window needs a desktop session (DISPLAY or WAYLAND_DISPLAY set); Qt's own\n"
    "options, such as -platform and -style, are taken too. To set up many displays\n"
    "from a script, without the window, use vez470.\n");

// The context must match the one given to QT_TRANSLATE_NOOP, or no translation is found.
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

// The first help or version option wins: "--version --help" prints the version. Both go to
// standard output with status 0.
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
            // Goes to standard error with status 1. When QT_QPA_PLATFORM is set, a platform was
            // chosen explicitly, so this check is skipped.
            translated(QT_TRANSLATE_NOOP(
                "WindowProgram",
                "vez470-setup: there is no display to open the window on (neither "
                "DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.\n")),
            true, 1};
#endif
    return std::nullopt;
}

const QString TraceOption = QStringLiteral("--trace");

// The file of "--trace FILE" or "--trace=FILE"; nothing when it is not given,
// empty when it is given without a file.
std::optional<QString> traceFile(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A trailing "--trace" with nothing after it yields an empty name, which startTrace
        // reports.
        if (argument == TraceOption)
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        // mid skips the option and its '=': "--trace=log.jsonl" gives mid(8), "log.jsonl";
        // "--trace=" gives an empty name.
        if (argument.startsWith(TraceOption + u'='))
            return argument.mid(TraceOption.size() + 1);
    }
    return std::nullopt;
}

// The trace of every port the window talks through, when one is asked for.
std::optional<Answer> startTrace(std::shared_ptr<vez::TraceLog>& trace) {
    const std::optional<QString> path = traceFile(QCoreApplication::arguments());
    if (!path)
        return std::nullopt;
    // A missing file name ends the program with status 2, and an unwritable file with status 3.
    if (path->isEmpty())
        return Answer{translated(QT_TRANSLATE_NOOP("WindowProgram",
                                                   "vez470-setup: --trace needs a file name.\n")),
                      true, 2};
    QString error;
    trace = vez::TraceLog::create(*path, QStringLiteral("vez470-setup"),
                                  QStringLiteral(PROJECT_VERSION), &error);
    if (!trace)
        return Answer{
            translated(QT_TRANSLATE_NOOP("WindowProgram",
                                         "vez470-setup: cannot write the trace to \"%1\": %2.\n"))
                .arg(QDir::toNativeSeparators(*path), error),
            true, 3};
    vez::rememberLastTrace(*path);
    return std::nullopt;
}

void print(const QString& text, bool toStandardError) {
    // toLocal8Bit converts the text to the console's encoding.
    std::fputs(text.toLocal8Bit().constData(), toStandardError ? stderr : stdout);
}

// An unknown --language is told, and the window speaks English.
void speakTheChosenLanguage() {
    const QString requested = vez::requestedLanguage(QCoreApplication::arguments());
    // An empty result means nothing was installed. The message then lists the shipped languages
    // with "en" added.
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
    std::shared_ptr<vez::TraceLog> trace;
    {
        // The probe is destroyed at the end of this block, before QApplication is built, since Qt
        // allows only one application object at a time.
        QCoreApplication probe(argc, argv);
        // The language is set before any answer is made, so that help and errors come out
        // translated.
        speakTheChosenLanguage();
        std::optional<Answer> answer = answerWithoutWindow(argc, argv);
        // The trace is opened only when no earlier answer ends the program.
        if (!answer)
            answer = startTrace(trace);
        if (answer) {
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

    vez::Form1::Services services;
    // Without a trace, the services keep their defaults.
    if (trace) {
        services.port =
            std::make_unique<vez::TracingPort>(std::make_unique<vez::SerialPort>(), trace);
        // Ports made by the display search write to the same log as the main port.
        services.search.makePort = vez::tracingSerialPorts(trace);
    }
    vez::Form1 window(std::move(services));
    window.show();
    return QApplication::exec();
}
