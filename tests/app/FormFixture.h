/*
 * Lets window handlers run in tests with the user's part played by a script. ScriptedDialogs
 * records every message, confirmation and file filter the window shows. It answers each question
 * from the front of its queue, and falls back to no or an empty name once that queue is empty.
 * FormFixture builds a Form1 with a ScriptedDialogs swapped into its services and keeps a raw
 * pointer to it. Tests fill the answer queues and read the records through dialogs, while the
 * window owns the object. Every lookup goes through control, so a wrong object name ends the run
 * with qFatal instead of returning null.
 */
#pragma once

// A window wired to dialogs that record what they show and answer from a
// script, so that handlers can run in tests without anyone at the screen.

#include "Form1.h"
#include "UserDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <deque>
#include <memory>

namespace vez::test {

class ScriptedDialogs final : public UserDialogs {
public:
    // The callback runs after the text is appended, so it already finds that text in messages.
    void message(const QString& text) override {
        messages.append(text);
        if (onMessage)
            onMessage(text);
    }
    bool confirm(const QString& title, const QString& text) override {
        // Title and text are kept in one string joined by '|'. An empty queue answers no.
        confirmations.append(title + QLatin1Char('|') + text);
        return takeFront(confirmAnswers, false);
    }
    QString openFileName(const QString& filter) override {
        filters.append(filter);
        return takeFront(openAnswers, QString());
    }
    QString saveFileName(const QString& filter) override {
        filters.append(filter);
        return takeFront(saveAnswers, QString());
    }

    QStringList messages;
    QStringList confirmations;
    QStringList filters;
    std::deque<bool> confirmAnswers;
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::function<void(const QString&)> onMessage;

private:
    // Each answer is used once, in queue order: with openAnswers holding one name, the first open
    // returns it and the second returns the empty fallback.
    template <typename T> static T takeFront(std::deque<T>& answers, T fallback) {
        if (answers.empty())
            return fallback;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Finds a control of the window by its object name, failing loudly.
template <typename T> T* control(const QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

struct FormFixture {
    explicit FormFixture(Form1::Services services = {}) {
        auto scripted = std::make_unique<ScriptedDialogs>();
        // The pointer is taken before ownership moves into the services and then into the window,
        // so dialogs stays valid exactly as long as window lives.
        dialogs = scripted.get();
        services.dialogs = std::move(scripted);
        window = std::make_unique<Form1>(std::move(services));
    }

    template <typename T = QWidget> T* find(const QString& name) const {
        return control<T>(*window, name);
    }
    QLineEdit* box(const QString& name) const { return find<QLineEdit>(name); }
    QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
    QRadioButton* option(const QString& name) const { return find<QRadioButton>(name); }
    QComboBox* list(const QString& name) const { return find<QComboBox>(name); }
    QString caption(const QString& name) const { return find<QLabel>(name)->text(); }

    // Texts of boxes <prefix>_1 .. <prefix>_<count>.
    QStringList texts(const QString& prefix, int count) const {
        QStringList all;
        // Boxes are numbered from 1: a count of 3 reads prefix_1 to prefix_3.
        for (int i = 1; i <= count; ++i)
            all.append(box(QStringLiteral("%1_%2").arg(prefix).arg(i))->text());
        return all;
    }
    void setTexts(const QString& prefix, const QStringList& values) const {
        // values[0] goes to prefix_1. Boxes beyond the list's length keep their text.
        for (int i = 0; i < values.size(); ++i)
            box(QStringLiteral("%1_%2").arg(prefix).arg(i + 1))->setText(values[i]);
    }

    bool dotOn(int column, int row) const {
        // A dot counts as on when its button's background role is WindowText; its colour is not
        // checked.
        return button(QStringLiteral("map%1_%2").arg(column).arg(row))->backgroundRole() ==
               QPalette::WindowText;
    }
    void clickDot(int column, int row) const {
        button(QStringLiteral("map%1_%2").arg(column).arg(row))->click();
    }

    std::unique_ptr<Form1> window;
    ScriptedDialogs* dialogs = nullptr;
};

} // namespace vez::test
