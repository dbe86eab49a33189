#include "UserDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace vez {

void WidgetDialogs::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, m_parent);
    box.exec();
}

bool WidgetDialogs::confirm(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                    m_parent);
    return box.exec() == QMessageBox::Ok;
}

QString WidgetDialogs::openFileName(const QString& filter) {
    return QFileDialog::getOpenFileName(m_parent, QString(), QString(), filter);
}

QString WidgetDialogs::saveFileName(const QString& filter) {
    // Overwriting is the user's choice; the dialog asks before it.
    return QFileDialog::getSaveFileName(m_parent, QString(), QString(), filter);
}

} // namespace vez
