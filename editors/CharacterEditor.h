#pragma once

// The widgets of the user-defined character editor: the slot row (caption,
// "<<", code box, ">>") above a 5x7 grid of dot buttons (DotGrid).

#include "DotGrid.h"
#include "PreviewCells.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vez {

class GlyphPicker;

class CharacterEditor final : public QWidget {
    Q_OBJECT

public:
    explicit CharacterEditor(QWidget* parent = nullptr);

    // Columns count from 1 (left) to 5, rows from 0 (top) to 6.
    QPushButton* dot(int column, int row) const;
    bool isDotOn(int column, int row) const;
    void setDot(int column, int row, bool on);
    DotColumn dotColumn(int column) const;

    // Shows the slot's caption; "<<" and ">>" tell a screen reader the slot too,
    // as the focus stays on them while they change it.
    void showSlot(int number, const QString& caption);

    // "<<" and ">>" by the names a screen reader speaks, quoted.
    SlotMoveKeys spokenSlotKeys() const;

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
    DotGrid* m_dotGrid = nullptr;
    QLabel* m_slotCaption = nullptr;
    QLineEdit* m_codeBox = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    GlyphPicker* m_glyphPicker = nullptr;
};

} // namespace vez
