#pragma once

// The widgets of the user-defined character editor: the slot row (caption,
// "<<", code box, ">>") above a 5x7 grid of dot buttons.
//
// A dot's state is its button's background colour and nothing else: an off dot
// shows the desktop's button colour, an on dot the desktop's text colour. The
// colours are palette roles, so the dots follow a dark or light scheme.

#include "CharacterSlot.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace vez {

class GlyphPicker;

inline constexpr QPalette::ColorRole DotOffColour = QPalette::Button;
inline constexpr QPalette::ColorRole DotOnColour = QPalette::WindowText;

// A square button that shows nothing but its background colour.
class DotButton final : public QPushButton {
    Q_OBJECT

public:
    explicit DotButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CharacterEditor final : public QWidget {
    Q_OBJECT

public:
    explicit CharacterEditor(QWidget* parent = nullptr);

    // Columns count from 1 (left) to 5, rows from 0 (top) to 6.
    QPushButton* dot(int column, int row) const;
    bool isDotOn(int column, int row) const;
    void setDot(int column, int row, bool on);
    DotColumn dotColumn(int column) const;

    QLabel* slotCaption() const { return m_slotCaption; }
    QLineEdit* codeBox() const { return m_codeBox; }
    QPushButton* previousButton() const { return m_previousButton; }
    QPushButton* nextButton() const { return m_nextButton; }
    QPushButton* clearButton() const { return m_clearButton; }
    // Fills the grid from a character, beside drawing it dot by dot.
    GlyphPicker* glyphPicker() const { return m_glyphPicker; }

signals:
    void dotClicked(int column, int row);

private:
    std::array<std::array<DotButton*, layout::SlotRowCount>, layout::SlotColumnCount> m_dots{};
    QLabel* m_slotCaption = nullptr;
    QLineEdit* m_codeBox = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    GlyphPicker* m_glyphPicker = nullptr;
};

} // namespace vez
