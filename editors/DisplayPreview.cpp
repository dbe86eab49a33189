/*
 * Draws message bytes as dot-matrix cells and tells the same content to screen readers as text.
 * showMessage turns the bytes into PreviewCell values through previewCells, keeps them, writes one
 * text line per display line into the accessible description and schedules a repaint. paintEvent
 * draws each cell from a cache of pixmaps keyed by the cell's column bytes; the cache is emptied
 * whenever the cell size or the device pixel ratio changes. Cell widths follow the widget's width,
 * while the dot pitch, and so the height, follows the cell width given at construction.
 */
#include "DisplayPreview.h"

#include "AccessibleRole.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace vez {

namespace {

// A vacuum fluorescent display: blue-green dots on a dark face, the unlit
// dots of the grid faintly visible.
const QColor FaceColour(0x0B, 0x11, 0x10);
const QColor LitDotColour(0x52, 0xF5, 0xD0);
const QColor UnlitDotColour(0x17, 0x2C, 0x28);
const QColor UnknownHatchColour(0x2E, 0x4C, 0x46);

constexpr int FacePadding = 4; // above and below the lines
constexpr int DotsAcross = layout::SlotColumnCount;
constexpr int DotsDown = layout::SlotRowCount;
constexpr int CellMarginInDots = 1; // one pitch of dark face around a character

// Every cell that is not shown uses this one key, so all such cells share one hatched picture.
constexpr quint64 NotShownKey = quint64(1) << 40; // above every pattern of five column bytes
// Caps the cache; once it is full, it is emptied whole before the next picture is added.
constexpr qsizetype MaxCellPictures = 256;

} // namespace

DisplayPreview::DisplayPreview(int lineCount, int cellWidth, int cellGap, QWidget* parent)
    : QWidget(parent)
    , m_lineCount(lineCount)
    , m_layoutCellWidth(cellWidth)
    , m_cellGap(cellGap)
    , m_cells(std::size_t(lineCount * CellsPerLine)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleRole(this, QAccessible::StaticText);
    // Sets the focus policy for the current state first, because the observer only hears of later
    // switches.
    accessibilityActiveChanged(QAccessible::isActive());
    QAccessible::installActivationObserver(this);
}

DisplayPreview::~DisplayPreview() {
    QAccessible::removeActivationObserver(this);
}

void DisplayPreview::accessibilityActiveChanged(bool active) {
    setFocusPolicy(active ? Qt::StrongFocus : Qt::NoFocus);
}

void DisplayPreview::showMessage(std::span<const std::uint8_t> message,
                                 const StoredCharacters& characters, int characterType) {
    ++m_updateCount;
    m_characterType = characterType;
    const std::size_t cellCount = std::size_t(m_lineCount * CellsPerLine);
    // Bytes beyond what the lines hold are dropped: two lines hold 40 cells, so a 50-byte message
    // shows only its first 40 bytes.
    m_cells =
        previewCells(message.first(std::min(message.size(), cellCount)), characters, characterType);

    QStringList lines;
    for (int line = 0; line < m_lineCount; ++line) {
        // Clamping both the start and the length keeps subspan inside m_cells whatever its size,
        // so a shorter list gives short or empty lines.
        const std::size_t first = std::min(m_cells.size(), std::size_t(line * CellsPerLine));
        const auto cells = std::span(m_cells).subspan(
            first, std::min(m_cells.size() - first, std::size_t(CellsPerLine)));
        // With a single line, the text has no "Line n:" prefix.
        lines.append(m_lineCount > 1
                         ? tr("Line %1: %2").arg(QString::number(line + 1), lineText(cells))
                         : lineText(cells));
    }
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    update();
}

int DisplayPreview::cellWidth() const {
    // The cells share the widget's width left after the 19 gaps: at width 500 with gap 2, (500 -
    // 38) / 20 = 23. The floor of 1 keeps every cell rect non-empty on a very narrow widget.
    return std::max(1, (width() - (CellsPerLine - 1) * m_cellGap) / CellsPerLine);
}

// The dots are sized from the width the cells are laid out for, so the
// height of the preview does not follow its width.
int DisplayPreview::dotPitch() const {
    // Five dots plus one margin pitch fill the cell width: a layout width of 30 gives 30 / 6 = 5.
    // The floor of 2 leaves room for both a dot and a gap.
    return std::max(2, m_layoutCellWidth / (DotsAcross + CellMarginInDots));
}

int DisplayPreview::cellHeight() const {
    // Seven dots plus one margin pitch: a pitch of 5 gives a cell height of 40.
    return (DotsDown + CellMarginInDots) * dotPitch();
}

QSize DisplayPreview::sizeHint() const {
    // Lines are one dot pitch apart, the same vertical step that cellRect uses.
    const int lineGap = dotPitch();
    return {CellsPerLine * m_layoutCellWidth + (CellsPerLine - 1) * m_cellGap,
            2 * FacePadding + m_lineCount * cellHeight() + (m_lineCount - 1) * lineGap};
}

QRect DisplayPreview::cellRect(int index) const {
    const int line = index / CellsPerLine;
    const int column = index % CellsPerLine;
    return {column * (cellWidth() + m_cellGap), FacePadding + line * (cellHeight() + dotPitch()),
            cellWidth(), cellHeight()};
}

int DisplayPreview::cellAt(QPoint point) const {
    // Points in the gaps between cells or lines, or on the padding, fall in no rect and give -1.
    for (int index = 0; index < int(m_cells.size()); ++index) {
        if (cellRect(index).contains(point))
            return index;
    }
    return -1;
}

QString DisplayPreview::cellToolTip(int index) const {
    return describeCell(m_cells.at(std::size_t(index)), index, m_lineCount, CellsPerLine,
                        m_characterType);
}

bool DisplayPreview::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = cellAt(help->pos());
    if (index < 0) {
        // Outside every cell, any tip already showing is hidden.
        QToolTip::hideText();
        event->ignore();
    } else {
        // Because the cell's rect is passed, the tip hides once the mouse leaves that cell.
        QToolTip::showText(help->globalPos(), cellToolTip(index), this, cellRect(index));
    }
    return true;
}

const QPixmap& DisplayPreview::cellPicture(const PreviewCell& cell) {
    // Column byte n goes into bits 8n to 8n+7, so cells with equal dot patterns share one pixmap.
    quint64 key = NotShownKey;
    if (cell.content != CellContent::NotShown) {
        key = 0;
        for (std::size_t column = 0; column < cell.dots.size(); ++column)
            key |= quint64(cell.dots[column]) << (8 * column);
    }
    if (const auto found = m_cellPictures.constFind(key); found != m_cellPictures.constEnd())
        return *found;
    if (m_cellPictures.size() >= MaxCellPictures)
        m_cellPictures.clear(); // many patterns drawn and dropped in the editor

    const int pitch = dotPitch();
    // The gap between dots is a quarter pitch, at least one pixel: a pitch of 5 gives a 4-pixel
    // dot and a 1-pixel gap, and a pitch of 8 gives 6 and 2.
    const int dot = pitch - std::max(1, pitch / 4);
    // The matrix spans every pitch but leaves off the trailing gap: pitch 5 with dot 4 gives 5*5-1
    // = 24 by 7*5-1 = 34.
    const QSize matrixSize(DotsAcross * pitch - (pitch - dot), DotsDown * pitch - (pitch - dot));
    // The pixmap is made in device pixels and given its ratio, so it draws at the logical cell
    // size without blurring on high-density screens.
    QPixmap picture(m_pictureSize * m_pictureRatio);
    picture.setDevicePixelRatio(m_pictureRatio);
    picture.fill(FaceColour);
    QPainter painter(&picture);
    // Centring the matrix in the cell leaves the margin pitch as dark face around it.
    const QPoint origin((m_pictureSize.width() - matrixSize.width()) / 2,
                        (m_pictureSize.height() - matrixSize.height()) / 2);
    if (cell.content == CellContent::NotShown) {
        painter.fillRect(QRect(origin, matrixSize), QBrush(UnknownHatchColour, Qt::BDiagPattern));
    } else {
        for (int column = 0; column < DotsAcross; ++column) {
            const std::uint8_t bits = cell.dots[std::size_t(column)];
            for (int row = 0; row < DotsDown; ++row) {
                // Bit n of a column byte is row n, counted from the top.
                const bool lit = (bits >> row) & 1u;
                painter.fillRect(origin.x() + column * pitch, origin.y() + row * pitch, dot, dot,
                                 lit ? LitDotColour : UnlitDotColour);
            }
        }
    }
    painter.end();
    return *m_cellPictures.insert(key, picture);
}

void DisplayPreview::paintEvent(QPaintEvent*) {
    const QSize cellSize = cellRect(0).size();
    // Pictures are cached for one cell size and pixel ratio; a resize, or a move to a screen with
    // another ratio, discards all of them.
    if (cellSize != m_pictureSize || devicePixelRatio() != m_pictureRatio) {
        m_cellPictures.clear();
        m_pictureSize = cellSize;
        m_pictureRatio = devicePixelRatio();
    }
    QPainter painter(this);
    painter.fillRect(rect(), FaceColour);
    for (int index = 0; index < int(m_cells.size()); ++index)
        painter.drawPixmap(cellRect(index).topLeft(), cellPicture(m_cells[std::size_t(index)]));
    // The preview can hold focus only while its focus policy allows it, that is, while assistive
    // technology is active.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

} // namespace vez
