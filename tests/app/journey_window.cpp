// The window as a screen reader user meets it, beside a display emulator on a
// pseudo-terminal that "Find the display…" offers as the one port to search:
//   journey_window --language LANG --work DIR
// It writes DIR/words.json, the texts the journey listens for in the language
// spoken (names of controls and messages, as the window has them), and keeps
// the emulated display's record in DIR/display.vfd. atspi_journey.py drives it.

#include "EmulatorProcess.h"
#include "Form1.h"
#include "Language.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>

#include <cstdio>

namespace {

// Returns the word after the option. Returns empty when the option is absent or comes last, so a
// bare "--work" makes main exit with 2.
QString argumentAfter(const QStringList& arguments, const QString& option) {
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

// With the default count of -1 no plural form is chosen. With 1, %n is filled in and the singular
// form is taken.
QString translated(const char* context, const char* text, int count = -1) {
    return QCoreApplication::translate(context, text, nullptr, count);
}

// A missing control yields an empty string, which words.json then carries for that key.
QString accessibleName(const vez::Form1& window, const char* objectName) {
    const auto* widget = window.findChild<QWidget*>(QString::fromLatin1(objectName));
    return widget ? widget->accessibleName() : QString();
}

QString buttonText(const vez::Form1& window, const char* objectName) {
    const auto* button = window.findChild<QPushButton*>(QString::fromLatin1(objectName));
    return button ? button->text() : QString();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vez470-setup"));
    const QStringList arguments = QCoreApplication::arguments();
    const QString language = vez::installTranslations(vez::requestedLanguage(arguments));
    const QString work = argumentAfter(arguments, QStringLiteral("--work"));
    if (work.isEmpty()) {
        std::fputs("journey_window: give --work DIR\n", stderr);
        return 2;
    }

    // A display holding the factory messages, listening at any rate.
    const QString recordPath = work + QStringLiteral("/display.vfd");
    QFile record(recordPath);
    // The file starts as 126 zero bytes, one full record. A failed open or short write exits with
    // 1.
    if (!record.open(QIODevice::WriteOnly) || record.write(QByteArray(126, '\0')) != 126)
        return 1;
    record.close();
    EmulatorProcess display(QStringLiteral(VEZ_EMULATOR_PATH), {"--record", recordPath});
    // An empty device means the emulator gave no pseudo-terminal, so the journey cannot run.
    if (display.device().isEmpty())
        return 1;

    vez::Form1::Services services;
    const QString device = display.device();
    // The search offers exactly this one device. Its short name is the last path part:
    // "/dev/pts/3" gives "3".
    services.searchablePorts = [device] {
        return QList<vez::DetectedPort>{
            {device, device, {device.section(u'/', -1), device, {}, {}, {}, {}, {}}}};
    };
    vez::Form1 window(std::move(services));

    // Each text comes from the same translations or controls the window uses, so the words match
    // what a screen reader speaks in the installed language.
    const QJsonObject words{
        {QStringLiteral("language"), language},
        {QStringLiteral("device"), device},
        {QStringLiteral("findEntry"), translated("vez::PortBox", "Find the display\u2026")},
        {QStringLiteral("findTitle"), translated("vez::FindDisplayDialog", "Find the display")},
        {QStringLiteral("portsToSearch"), translated("vez::FindDisplayDialog", "Ports to search")},
        {QStringLiteral("found"), translated("vez::FindDisplayDialog", "Found %n display(s)", 1)},
        {QStringLiteral("asciiCell1"), accessibleName(window, "L1A_1")},
        {QStringLiteral("clear"), translated("vez::MessageGrid", "Clear")},
        {QStringLiteral("empty"), translated("vez::MessageGrid", "empty")},
        {QStringLiteral("codeBox"), accessibleName(window, "UDC_TEXT")},
        {QStringLiteral("nextButton"), accessibleName(window, "UDC_NEXT")},
        {QStringLiteral("onSlot2"),
         translated("vez::CharacterEditor", "Now on user-defined character %1 of %2")
             .arg(QStringLiteral("2"), QStringLiteral("9"))},
        {QStringLiteral("dotOn"), translated("vez::CharacterEditor", "on")},
        {QStringLiteral("dotName"), translated("vez::CharacterEditor", "Dot, column %1, row %2")},
        {QStringLiteral("downloadButton"), buttonText(window, "Download")},
        {QStringLiteral("downloaded"),
         translated("OutcomeMessages", "Download O.K ! Please restart !")},
    };
    // QSaveFile replaces words.json only on commit, so no reader ever sees a half-written file.
    QSaveFile file(work + QStringLiteral("/words.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(words).toJson()) < 0 ||
        !file.commit())
        return 1;

    window.show();
    // Runs until the window closes. The event loop's result becomes the exit code.
    return QApplication::exec();
}
