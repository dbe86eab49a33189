#pragma once

// Beside the dot grid: fills it from a character, typed or picked from the
// glyph library, for those who would rather not draw it dot by dot.

#include "DisplayGlyphs.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace vez {

class GlyphPicker final : public QWidget {
    Q_OBJECT

public:
    explicit GlyphPicker(QWidget* parent = nullptr);

    QComboBox* characterBox() const { return m_characterBox; }
    QPushButton* fillButton() const { return m_fillButton; }
    QLabel* note() const { return m_note; }

    // Asks for the pattern of the character in the box, or says that there
    // is none.
    void fill();

signals:
    void fillRequested(const vez::GlyphColumns& dots);

private:
    QComboBox* m_characterBox = nullptr;
    QPushButton* m_fillButton = nullptr;
    QLabel* m_note = nullptr;
};

} // namespace vez
