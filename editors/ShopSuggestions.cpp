/*
 * Turns each suggestion line into a row widget: a word-wrapped label, then one button per action.
 * A click reports the line and action indexes through actionChosen. m_lines keeps the lines last
 * shown and m_rows their row widgets, in the same order, and lineLabel and actionButton index both
 * directly. Every button is chained into the tab order after m_focusAfter, so setFocusAfter has to
 * come before showLines for that first link to be made.
 */
#include "ShopSuggestions.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vez {

ShopSuggestions::ShopSuggestions(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ShopSuggestions"));
    m_rowsLayout = new QVBoxLayout(this);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(2);
    setAccessibleName(tr("Characters the display will not show as typed"));
    // Starts hidden; showLines shows it only once it gets at least one line.
    hide();
}

QLabel* ShopSuggestions::lineLabel(int line) const {
    // line must be below the number of lines shown, since m_rows is indexed directly; each row
    // holds one label.
    return m_rows.at(line)->findChild<QLabel*>();
}

QPushButton* ShopSuggestions::actionButton(int line, int action) const {
    // action indexes the row's buttons in the order findChildren returns them.
    return m_rows.at(line)->findChildren<QPushButton*>().at(action);
}

void ShopSuggestions::showLines(const QList<Line>& lines) {
    if (lines == m_lines)
        return; // the same lines: keep the buttons, and the focus where it is

    // Finds the row holding the focus before the rows go away; if none holds it, focusedLine stays
    // -1 and the focus is left alone.
    int focusedLine = -1;
    for (int line = 0; line < int(m_rows.size()); ++line) {
        if (m_rows[line]->isAncestorOf(QApplication::focusWidget()))
            focusedLine = line;
    }
    for (QWidget* row : std::as_const(m_rows)) {
        row->hide();
        // deleteLater keeps the row alive until control returns to the event loop, so this may run
        // from a click on one of its own buttons.
        row->deleteLater();
    }
    m_rows.clear();
    m_lines = lines;

    // The first new button follows m_focusAfter and each later one follows the button before it,
    // so Tab walks the buttons line by line in action order.
    QWidget* previous = m_focusAfter;
    for (int line = 0; line < int(lines.size()); ++line) {
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("ShopSuggestion%1").arg(line + 1));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(lines[line].text, row);
        label->setWordWrap(true);
        layout->addWidget(label, 1);
        for (int action = 0; action < int(lines[line].actions.size()); ++action) {
            const Action& what = lines[line].actions[action];
            auto* button = new QPushButton(what.caption, row);
            button->setObjectName(
                QStringLiteral("ShopSuggestion%1Action%2").arg(line + 1).arg(action + 1));
            button->setEnabled(what.enabled);
            button->setToolTip(what.description);
            // The caption alone does not say which character it is for.
            button->setAccessibleDescription(lines[line].text + QStringLiteral(". ") +
                                             what.description);
            connect(button, &QPushButton::clicked, this,
                    [this, line, action] { emit actionChosen(line, action); });
            layout->addWidget(button);
            if (previous)
                setTabOrder(previous, button);
            previous = button;
        }
        m_rowsLayout->addWidget(row);
        row->show(); // at once, so that the keyboard reaches it before the next event
        m_rows.append(row);
    }
    setVisible(!lines.isEmpty());

    if (focusedLine >= 0 && !m_rows.isEmpty()) {
        const auto buttons =
            m_rows[std::min(focusedLine, int(m_rows.size()) - 1)]->findChildren<QPushButton*>();
        for (QPushButton* button : buttons) {
            if (button->isEnabled()) {
                button->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
}

} // namespace vez
