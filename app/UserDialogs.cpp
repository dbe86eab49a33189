/*
 * Shows message and confirm boxes through one shared builder. The builder renders the text as rich
 * text, with hyphenated or slashed words held on one line. The file pickers go straight to
 * QFileDialog, with no caption and no start folder.
 */
#include "UserDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QShortcut>

namespace vez {

namespace {

int showBox(QMessageBox::StandardButtons buttons, const QString& title, const QString& text,
            QWidget* parent) {
    // The text is left empty here and set only after the format, so that the markup is read as
    // rich text.
    QMessageBox box(QMessageBox::NoIcon, title, QString(), buttons, parent);
    box.setTextFormat(Qt::RichText);
    box.setText(unbrokenWordsHtml(text));
    // Ctrl+C copies the message as plain text, as on every platform.
    QObject::connect(new QShortcut(QKeySequence::Copy, &box), &QShortcut::activated, &box,
                     [text] { QApplication::clipboard()->setText(text); });
    // exec returns the StandardButton that was clicked; message ignores it, and confirm compares
    // it with Ok.
    return box.exec();
}

} // namespace

// Each word is escaped before it is wrapped, so only the span's own markup stays live. For
// example, "open /dev/ttyUSB0 now" becomes "open <span style=...>/dev/ttyUSB0</span> now".
QString unbrokenWordsHtml(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        QStringList words;
        for (const QString& word : line.split(u' ')) {
            const QString html = word.toHtmlEscaped();
            const bool breakable =
                word.contains(u'-') || word.contains(u'/') || word.contains(u'\\');
            words.append(
                breakable ? QStringLiteral("<span style=\"white-space:nowrap\">%1</span>").arg(html)
                          : html);
        }
        lines.append(words.join(u' '));
    }
    // Line feeds become <br> because rich text would collapse them into spaces.
    return lines.join(QStringLiteral("<br>"));
}

void WidgetDialogs::message(const QString& text) {
    showBox(QMessageBox::Ok, QApplication::applicationDisplayName(), text, m_parent);
}

bool WidgetDialogs::confirm(const QString& title, const QString& text) {
    return showBox(QMessageBox::Ok | QMessageBox::Cancel, title, text, m_parent) == QMessageBox::Ok;
}

QString WidgetDialogs::openFileName(const QString& filter) {
    return QFileDialog::getOpenFileName(m_parent, QString(), QString(), filter);
}

QString WidgetDialogs::saveFileName(const QString& filter) {
    // Overwriting is the user's choice; the dialog asks before it.
    return QFileDialog::getSaveFileName(m_parent, QString(), QString(), filter);
}

} // namespace vez
