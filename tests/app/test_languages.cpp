// The window and vez470 in each language the tool ships: a caption, a
// message and a line of the command line in each, English exactly as
// always, and what programs read (JSON keys, outcome names) in English in
// every language.

#include "FormFixture.h"
#include "Language.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vez;
using namespace vez::test;

namespace {

// Path of the command-line program, supplied at build time through the VEZ_CLI_PATH macro; every
// run in this test starts that binary.
const QString CliPath = QStringLiteral(VEZ_CLI_PATH);

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the command-line program with the test's own environment. A non-empty language is put into
// LANGUAGE; an empty one leaves LANGUAGE as the test inherited it. It waits up to ten seconds,
// then takes the exit code and both streams, decoded as UTF-8 so accented expectations compare as
// characters.
CliRun vez470(const QStringList& arguments, const QString& language = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    process.setProcessEnvironment(environment);
    process.start(CliPath, arguments);
    process.waitForFinished(10000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, so a row that fails cannot leave another
    // language installed for the next one.
    void cleanup() { installTranslations(QStringLiteral("en")); }

    void eachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("baudCaption");     // Label7
        QTest::addColumn<QString>("reservedMessage"); // Save as VFD.vfd
        QTest::addColumn<QString>("noCommand");       // vez470 with no command
        QTest::newRow("English") << "en"
                                 << "Buad Rate :"
                                 << "VFD.vfd can't be saved"
                                 << "vez470: no command given. Run \"vez470 --help\" for the "
                                    "commands and options.\n";
        QTest::newRow("German") << "de"
                                << "Baudrate:"
                                << "VFD.vfd kann nicht gespeichert werden"
                                << "vez470: Kein Befehl angegeben. \"vez470 --help\" zeigt die "
                                   "Befehle und Optionen.\n";
        QTest::newRow("French") << "fr"
                                << "D\u00E9bit (bauds)\u00A0:"
                                << "Impossible d'enregistrer VFD.vfd"
                                << "vez470: aucune commande donn\u00E9e. Lancez \"vez470 --help\" "
                                   "pour voir les commandes et les options.\n";
        QTest::newRow("Spanish") << "es"
                                 << "Velocidad (baudios):"
                                 << "No se puede guardar VFD.vfd"
                                 << "vez470: no se indic\u00F3 ning\u00FAn comando. Ejecute "
                                    "\"vez470 --help\" para ver los comandos y las opciones.\n";
    }

    void eachLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, reservedMessage);
        // The row goes on only if installTranslations answers with the very code asked for; any
        // other answer fails here, before any caption is compared.
        QCOMPARE(installTranslations(language), language);

        FormFixture form;
        QTEST(form.caption("Label7"), "baudCaption");
        QTemporaryDir dir;
        // The fixture's dialogs answer the save prompt with a VFD.vfd path inside a fresh
        // temporary folder. The comparison needs exactly one message, the refusal, in the row's
        // language.
        form.dialogs->saveAnswers = {dir.filePath(QStringLiteral("VFD.vfd"))};
        form.button("Save")->click();
        QCOMPARE(form.dialogs->messages, QStringList{reservedMessage});

        // Chosen by the system's language as by --language.
        const CliRun bySystem = vez470({}, language);
        QCOMPARE(bySystem.exitCode, 2);
        QTEST(bySystem.err, "noCommand");
        // Here LANGUAGE stays as the test inherited it, so only --language can select the row's
        // language.
        QTEST(vez470({QStringLiteral("--language"), language}).err, "noCommand");
    }

    // Keys and outcome names are for programs: the same in every language.
    void jsonStaysAsItIs() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("factory.vfd"));
        FormFixture form;
        form.dialogs->saveAnswers = {file};
        form.button("Save")->click();
        const QJsonObject english =
            QJsonDocument::fromJson(vez470({"show", file, "--json"}, "en").out.toUtf8()).object();
        // A known key must be present, so two empty objects from output that failed to parse
        // cannot pass the comparisons below as equal.
        QVERIFY(english.contains(QStringLiteral("welcome-message-1")));
        for (const QString& language : shippedLanguages()) {
            const QJsonObject translated =
                QJsonDocument::fromJson(
                    vez470({"--language", language, "show", file, "--json"}).out.toUtf8())
                    .object();
            // Whole objects are compared, so keys and values alike must match the English run.
            QCOMPARE(translated, english);
        }
    }

    void unknownLanguageIsAUsageError() {
        // There is no translation into "xx"; the ports command after it must not run at all.
        const CliRun run = vez470({QStringLiteral("--language"), QStringLiteral("xx"), "ports"});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith(QStringLiteral("vez470: there is no translation into \"xx\"")),
                 qPrintable(run.err));
        // Nothing may appear on standard output: the refusal comes before any output of the
        // command.
        QCOMPARE(run.out, QString());
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
