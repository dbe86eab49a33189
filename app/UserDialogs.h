#pragma once

// Every message box and file dialog of the window goes through this interface,
// so that tests can read what was shown and answer it.

#include <QString>

class QWidget;

namespace vez {

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A modal box with only an OK button and no title of its own.
    virtual void message(const QString& text) = 0;
    // A modal box with OK and Cancel under the given title; true for OK.
    virtual bool confirm(const QString& title, const QString& text) = 0;
    // The chosen file's full path, or empty when the user cancelled.
    virtual QString openFileName(const QString& filter) = 0;
    virtual QString saveFileName(const QString& filter) = 0;
};

// A message as a box shows it: each word that holds a hyphen or a slash (an
// option such as --device=/dev/ttyUSB0, a path, a command) kept on one line,
// as the line breaker would split it there. Copied, the text is as given.
QString unbrokenWordsHtml(const QString& text);

// The real dialogs, shown over the window.
class WidgetDialogs final : public UserDialogs {
public:
    explicit WidgetDialogs(QWidget* parent)
        : m_parent(parent) {}

    void message(const QString& text) override;
    bool confirm(const QString& title, const QString& text) override;
    QString openFileName(const QString& filter) override;
    QString saveFileName(const QString& filter) override;

private:
    QWidget* m_parent;
};

} // namespace vez
