#pragma once

// The 5x7 grid of dot buttons of the user-defined character editor.
//
// A dot's state is its button's background colour and nothing else: an off dot
// shows the desktop's button colour, an on dot the desktop's text colour. The
// colours are palette roles, so the dots follow a dark or light scheme. To a
// screen reader each dot is a check box, checked exactly when it shows the on
// colour; the arrow keys move between the dots by row and column, and the
// grid's description reads the whole character, row by row.

#include "CharacterSlot.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace vez {

inline constexpr QPalette::ColorRole DotOffColour = QPalette::Button;
inline constexpr QPalette::ColorRole DotOnColour = QPalette::WindowText;

// A square button that shows nothing but its background colour.
class DotButton final : public QPushButton {
    Q_OBJECT

public:
    explicit DotButton(QWidget* parent = nullptr);

    bool isLit() const { return backgroundRole() == DotOnColour; }
    void setLit(bool lit);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

signals:
    void litChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
};

class DotGrid final : public QWidget {
    Q_OBJECT

public:
    explicit DotGrid(QWidget* parent = nullptr);

    // Columns count from 1 (left) to 5, rows from 0 (top) to 6.
    DotButton* dot(int column, int row) const;
    DotColumn dotColumn(int column) const;
    // The gap between two dots.
    static constexpr int Spacing = 3;

signals:
    void dotClicked(int column, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void describePattern();

    std::array<std::array<DotButton*, layout::SlotRowCount>, layout::SlotColumnCount> m_dots{};
};

} // namespace vez
