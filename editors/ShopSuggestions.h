#pragma once

// Below the welcome messages: a line for each character that the display will
// not show as typed, each with buttons that do what would show it. The lines
// and what their buttons do come from whoever fills them.

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vez {

class ShopSuggestions final : public QWidget {
    Q_OBJECT

public:
    struct Action {
        QString caption;     // the button's text and accessible name
        QString description; // its tooltip, after the line for screen readers
        bool enabled = true;
        friend bool operator==(const Action&, const Action&) = default;
    };
    struct Line {
        QString text;
        QList<Action> actions;
        friend bool operator==(const Line&, const Line&) = default;
    };

    explicit ShopSuggestions(QWidget* parent = nullptr);

    // The keyboard reaches the buttons right after this widget.
    void setFocusAfter(QWidget* widget) { m_focusAfter = widget; }
    // Replaces the lines; hidden while there are none. A button that had the
    // focus hands it to the first button of the line that takes its place.
    void showLines(const QList<Line>& lines);
    const QList<Line>& lines() const { return m_lines; }
    QLabel* lineLabel(int line) const;
    QPushButton* actionButton(int line, int action) const;

signals:
    void actionChosen(int line, int action);

private:
    QList<Line> m_lines;
    QList<QWidget*> m_rows;
    QVBoxLayout* m_rowsLayout = nullptr;
    QWidget* m_focusAfter = nullptr;
};

} // namespace vez
