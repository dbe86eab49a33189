// Draws every pattern of the glyph library as the display would show it, with
// its character and code point below, into one picture for the README:
// vez470-glyph-sheet <file.png>.

#include "GlyphLibrary.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// The look of the window's preview: blue-green dots on a dark face.
const QColor FaceColour(0x0B, 0x11, 0x10);
const QColor LitDotColour(0x52, 0xF5, 0xD0);
const QColor UnlitDotColour(0x17, 0x2C, 0x28);

// Each cell is 100 wide, so the 6 × 10 = 60 wide face leaves 20 on each side. It is 120 high: the
// 80-high face, a 4-pixel gap and the 20-high label need 104.
constexpr int Columns = 12;
constexpr int DotPitch = 10;
constexpr int DotSize = 9;
constexpr int CellWidth = 100;
constexpr int CellHeight = 120;
constexpr int Margin = 12;
constexpr int TitleHeight = 30;

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // A wrong number of arguments exits with status 2, and a failed save with status 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: vez470-glyph-sheet <file.png>\n");
        return 2;
    }
    const QList<char16_t> characters = vez::glyphs::libraryCharacters();
    // Rounds up, so 25 characters give (25 + 11) / 12 = 3 rows.
    const int rows = int((characters.size() + Columns - 1) / Columns);
    // The sheet is 2 × 12 + 12 × 100 = 1224 pixels wide.
    QImage sheet(2 * Margin + Columns * CellWidth, 2 * Margin + TitleHeight + rows * CellHeight,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    painter.setFont(font);
    painter.drawText(QRect(Margin, Margin, sheet.width() - 2 * Margin, TitleHeight),
                     Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("The glyph library: %1 patterns for user-defined characters "
                                    "(text/glyph-library.txt)")
                         .arg(characters.size()));
    font.setPixelSize(12);
    painter.setFont(font);

    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char16_t character = characters[i];
        const QPoint cell(Margin + int(i % Columns) * CellWidth,
                          Margin + TitleHeight + int(i / Columns) * CellHeight);
        // The face is centred in the cell at an offset of (100 − 60) / 2 = 20. It holds the 5 × 7
        // dots with half a pitch of border.
        const QRect face(cell.x() + (CellWidth - 6 * DotPitch) / 2, cell.y(), 6 * DotPitch,
                         8 * DotPitch);
        painter.fillRect(face, FaceColour);
        // find is dereferenced unchecked, which relies on every listed character having a pattern.
        const vez::GlyphColumns& dots = *vez::glyphs::library().find(character);
        for (int column = 0; column < 5; ++column) {
            for (int row = 0; row < 7; ++row) {
                // Each byte is one column, with the rows as bits; bit 0 is the top row.
                const bool lit = (dots[std::size_t(column)] >> row) & 1u;
                // Each dot starts half a pitch plus one pixel in and is 8 pixels square, which
                // leaves gaps between dots. Column 0 of row 0 begins at face.x() + 6.
                painter.fillRect(face.x() + DotPitch / 2 + column * DotPitch + 1,
                                 face.y() + DotPitch / 2 + row * DotPitch + 1, DotSize - 1,
                                 DotSize - 1, lit ? LitDotColour : UnlitDotColour);
            }
        }
        // For 'A' the label reads "A  U+0041", with the code padded to four upper-case hex digits.
        const QString label =
            QString(QChar(character)) + QStringLiteral("  U+") +
            QStringLiteral("%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
        painter.setPen(Qt::black);
        painter.drawText(QRect(cell.x(), face.bottom() + 4, CellWidth, 20), Qt::AlignHCenter,
                         label);
    }
    painter.end();
    // fromLocal8Bit decodes the command-line bytes. The path is printed only after the picture has
    // been written.
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "vez470-glyph-sheet: could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
