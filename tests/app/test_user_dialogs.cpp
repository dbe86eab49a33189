// The real message box: an option, a path or a command stays on one line
// however narrow the box, and Ctrl+C copies the message as it was given.

#include "UserDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

using namespace vez;

namespace {

const QString ContainerMessage = QStringLiteral(
    "The serial port /dev/ttyUSB0 is not there. This program runs in a container, which sees "
    "only the devices passed in to it: plug the adapter in, and start the container with "
    "\"--device=/dev/ttyUSB0\".");

} // namespace

class TestUserDialogs : public QObject {
    Q_OBJECT

private slots:
    void optionsAndPathsStayWhole() {
        const QString html = unbrokenWordsHtml(ContainerMessage + QStringLiteral("\n<a> & b"));
        QVERIFY2(
            html.contains(QStringLiteral("<span style=\"white-space:nowrap\">&quot;--device=/dev/"
                                         "ttyUSB0&quot;.</span>")),
            qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("<span style=\"white-space:nowrap\">/dev/ttyUSB0"
                                             "</span> is not there")));
        QVERIFY(html.endsWith(QStringLiteral("<br>&lt;a&gt; &amp; b")));
    }

    // What the box shows, and what copying it gives.
    void messageBoxShowsAndCopiesTheMessage() {
        QString shown;
        QString copied;
        bool richText = false;
        // Looked at while the box is open; it is always closed, so nothing waits.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QTest::qWaitForWindowActive(box)) {
                if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                    richText = label->textFormat() == Qt::RichText;
                    QTextDocument plain;
                    plain.setHtml(label->text());
                    label->setSelection(0, int(plain.toPlainText().size()));
                    shown = label->selectedText();
                }
                QApplication::clipboard()->clear();
                QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
                copied = QApplication::clipboard()->text();
            }
            box->accept();
        });
        WidgetDialogs(nullptr).message(ContainerMessage);
        QVERIFY(richText);
        QVERIFY2(shown.contains(QStringLiteral("\"--device=/dev/ttyUSB0\"")), qPrintable(shown));
        QCOMPARE(copied, ContainerMessage);
    }
};

QTEST_MAIN(TestUserDialogs)
#include "test_user_dialogs.moc"
