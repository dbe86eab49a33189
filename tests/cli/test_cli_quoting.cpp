// A command inside a sentence: in double quotes, or, when it holds double
// quotes itself (a port name with a blank), in the quotation marks of the
// language, never quotes inside the same quotes.

#include "CommandLine.h"
#include "Language.h"

#include <QtTest>

using namespace vez;
using namespace vez::cli;

class TestCliQuoting : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { installTranslations(QStringLiteral("en")); }

    void commandInASentence_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("quoted");
        const QString plain = QStringLiteral("vez470 find --port /dev/ttyUSB0");
        const QString blank = QStringLiteral("vez470 find --port \"Com 1\"");
        QTest::newRow("plain") << "en" << plain << "\"" + plain + "\"";
        QTest::newRow("English") << "en" << blank << u'\u201C' + blank + u'\u201D';
        QTest::newRow("German") << "de" << blank << u'\u201E' + blank + u'\u201C';
        QTest::newRow("French") << "fr" << blank
                                << QStringLiteral("\u00AB\u00A0") + blank +
                                       QStringLiteral("\u00A0\u00BB");
        QTest::newRow("Spanish") << "es" << blank << u'\u00AB' + blank + u'\u00BB';
        QTest::newRow("German, plain") << "de" << plain << "\"" + plain + "\"";
    }
    void commandInASentence() {
        QFETCH(QString, language);
        QFETCH(QString, command);
        QCOMPARE(installTranslations(language), language);
        QTEST(quotedCommand(command), "quoted");
    }
};

QTEST_MAIN(TestCliQuoting)
#include "test_cli_quoting.moc"
