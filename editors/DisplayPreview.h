#pragma once

// A picture of what the display shows for a welcome message: lines of 20
// character cells, each a 5x7 dot matrix in the look of a vacuum fluorescent
// display. Cells whose picture is not known are drawn dim and hatched.
// Resting the mouse on a cell tells its position, code and what it is.
//
// To a screen reader the preview is read-only text, its lines in its
// description; while one is running, Tab stops at the preview too.

#include "PreviewCells.h"

#include <QAccessible>
#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <span>
#include <vector>

namespace vez {

class DisplayPreview final : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    static constexpr int CellsPerLine = 20;

    // Cells are laid out cellWidth wide with cellGap between them, so that
    // they can stand under a row of boxes of that width and spacing.
    DisplayPreview(int lineCount, int cellWidth, int cellGap, QWidget* parent = nullptr);
    ~DisplayPreview() override;

    // Shows the message's bytes as the display draws them, as many as the
    // lines hold; cells after a shorter message stay blank.
    void showMessage(std::span<const std::uint8_t> message, const StoredCharacters& characters,
                     int characterType);

    const std::vector<PreviewCell>& cells() const { return m_cells; }
    // How often the cells were worked out: once for each action of the
    // window, however many boxes it changed.
    int updateCount() const { return m_updateCount; }
    // The cell under a point of the widget, or -1.
    int cellAt(QPoint point) const;
    QRect cellRect(int index) const;
    QString cellToolTip(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Tab reaches the preview while assistive technology is active.
    void accessibilityActiveChanged(bool active) override;
    // The picture of one cell, drawn once for each pattern in use.
    const QPixmap& cellPicture(const PreviewCell& cell);
    int cellWidth() const;
    int cellHeight() const;
    int dotPitch() const;

    int m_lineCount;
    int m_layoutCellWidth;
    int m_cellGap;
    int m_characterType = 0;
    std::vector<PreviewCell> m_cells;
    int m_updateCount = 0;
    QHash<quint64, QPixmap> m_cellPictures; // for the cell size and pixel ratio below
    QSize m_pictureSize;
    qreal m_pictureRatio = 0;
};

} // namespace vez
