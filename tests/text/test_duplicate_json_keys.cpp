// A key given twice in one object of a description is found, with the keys of
// the objects around it, however it is written; the same key in two objects
// is no duplicate.

#include "DuplicateJsonKeys.h"
#include "SettingsDescription.h"

#include <QtTest>

using namespace vez;

class TestDuplicateJsonKeys : public QObject {
    Q_OBJECT

private slots:
    void firstDuplicateKey_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("duplicate"); // empty for none
        QTest::newRow("none") << QByteArray("{\"a\": 1, \"b\": {\"a\": 2}, \"c\": [{\"a\": 3}]}")
                              << QString();
        QTest::newRow("top level") << QByteArray("{\"a\": 1, \"b\": 2, \"a\": 3}") << "a";
        QTest::newRow("nested") << QByteArray("{\"u\": {\"code\": \"41\", \"code\": \"42\"}}")
                                << "u.code";
        QTest::newRow("two levels")
            << QByteArray("{\"x\": {\"y\": {\"z\": 1, \"z\": 2}}}") << "x.y.z";
        QTest::newRow("in an object in an array")
            << QByteArray("{\"rows\": [{\"k\": 1}, {\"k\": 1, \"k\": 2}]}") << "rows.k";
        QTest::newRow("written with an escape")
            << QByteArray("{\"ab\": 1, \"\\u0061b\": 2}") << "ab";
        QTest::newRow("braces, quotes and commas in values")
            << QByteArray("{\"a\": \"{\\\"a\\\": 1, \\\"a\\\": 2}\", \"b\": \"x,\\\"a\\\":\", "
                          "\"c\": [1, \"a\"]}")
            << QString();
        QTest::newRow("a value equal to a key")
            << QByteArray("{\"a\": \"a\", \"b\": \"a\"}") << QString();
        QTest::newRow("the same key after a closed object")
            << QByteArray("{\"o\": {\"k\": 1}, \"k\": 2, \"p\": {\"k\": 3}}") << QString();
    }

    void firstDuplicateKey() {
        QFETCH(QByteArray, json);
        QFETCH(QString, duplicate);
        QVERIFY(!QJsonDocument::fromJson(json).isNull());
        const std::optional<QString> found = firstDuplicateJsonKey(json);
        QCOMPARE(found.value_or(QString()), duplicate);
    }

    // A description and a --set value are refused with the field named; a
    // reader alone would keep the last and lose the first without a word.
    void descriptionsRefuseThem() {
        const auto parsed = parseSettingsDescription(
            "{\"welcome-message-1\": \"A\", \"welcome-message-1\": \"B\"}");
        QVERIFY(std::holds_alternative<DescriptionError>(parsed));
        QCOMPARE(std::get<DescriptionError>(parsed).text(),
                 QStringLiteral("welcome-message-1: given twice; give each field once"));

        QJsonObject description;
        const auto refused =
            setDescriptionField(description, QStringLiteral("reserved"),
                                QStringLiteral("{\"122\": \"FF\", \"122\": \"00\"}"));
        QVERIFY(refused);
        QCOMPARE(refused->field, QStringLiteral("reserved.122"));
        QVERIFY(description.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDuplicateJsonKeys)
#include "test_duplicate_json_keys.moc"
