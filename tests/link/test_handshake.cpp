// The date digits of a download request and the answer the display must give.

#include "Handshake.h"

#include <QtTest>

#include <algorithm>
#include <cstdlib>

using namespace vez;

namespace {

// The answer worked out again from the date's text, independently of the digits.
int answerFromDateText(QDate date) {
    const QString text = date.toString(QStringLiteral("yyyyMMdd"));
    const int firstTwo = QStringView(text).first(2).toInt();
    const int crossSum = text[2].digitValue() + text[3].digitValue();
    const int product = (firstTwo - crossSum) * date.month();
    return std::abs((product > 255 ? 255 : product) - date.day());
}

} // namespace

class TestHandshake : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<int>("answer");

        QTest::newRow("9 December 2026")
            << QDate(2026, 12, 9) << QList<int>{2, 0, 2, 6, 1, 2, 0, 9} << 135;
        QTest::newRow("5 March 2024")
            << QDate(2024, 3, 5) << QList<int>{2, 0, 2, 4, 0, 3, 0, 5} << 37;
        QTest::newRow("31 January 2099")
            << QDate(2099, 1, 31) << QList<int>{2, 0, 9, 9, 0, 1, 3, 1} << 29;
        QTest::newRow("1 December 2300, capped")
            << QDate(2300, 12, 1) << QList<int>{2, 3, 0, 0, 1, 2, 0, 1} << 254;
    }

    void workedExamples() {
        QFETCH(QDate, date);
        QFETCH(QList<int>, digits);
        const DateDigits sent = handshakeDigits(date);
        QCOMPARE(QList<int>(sent.begin(), sent.end()), digits);
        QTEST(expectedHandshakeAnswer(date), "answer");
    }

    // Digits and answer against the date's text: every day of 1990 to 2300 and
    // every tenth day of the rest of the years 1000 to 9999.
    void answersAgreeWithTheDateText() {
        int checked = 0;
        for (QDate date(1000, 1, 1); date.year() <= 9999;) {
            const int answer = expectedHandshakeAnswer(date);
            const DateDigits digits = handshakeDigits(date);
            const QString text = date.toString(QStringLiteral("yyyyMMdd"));
            const bool digitsAgree =
                std::equal(digits.begin(), digits.end(), text.begin(),
                           [](int digit, QChar c) { return digit == c.digitValue(); });
            if (!digitsAgree || answer != answerFromDateText(date) || answer < 0 || answer > 254)
                QFAIL(qPrintable(text + QStringLiteral(" gives %1").arg(answer)));
            const bool everyDay = date.year() >= 1990 && date.year() <= 2300;
            date = date.addDays(everyDay ? 1 : 10);
            ++checked;
        }
        QVERIFY(checked > 400'000);
    }
};

QTEST_GUILESS_MAIN(TestHandshake)
#include "test_handshake.moc"
