/*
 * Builds one welcome message's editing frame: rows of one-character ASCII boxes and rows of
 * two-digit hex boxes for the same cells, radio buttons for the two views, position markers above
 * each row, a Clear button and a DisplayPreview under the boxes. Both views share one grid layout,
 * with the ASCII rows first. The hidden widgets keep their space, so nothing moves when the view
 * changes. switchToHex and switchToAscii carry each cell's code across to the other view, then
 * empty and hide the view they leave. hexTextAsDownloaded gives the message as one hex string from
 * whichever view is shown, and every box edit emits cellTextChanged.
 */
#include "MessageGrid.h"

#include "Decorative.h"
#include "DisplayPreview.h"
#include "HexText.h"
#include "MessageCharset.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace vez {

namespace {

constexpr int OptionColumn = 0;
constexpr int FirstMarkerColumn = 1;
constexpr int FirstBoxColumn = 2;
// Clear stands in the column just after the last box.
constexpr int ClearColumn = FirstBoxColumn + MessageGrid::CellsPerRow;

// Fixed pitch, so that a row reads like the display's line; FreeMono after
// it has the control pictures that stand in for control codes.
QFont cellFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({font.family(), QStringLiteral("FreeMono")});
    font.setPointSizeF(10);
    return font;
}

// Hidden boxes and markers keep their place: no control ever moves.
void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// "0" or "21" for the first marker of a row, then the cell numbers 5, 10, ...
QString markerCaption(int row, int markerInRow) {
    const int firstCell = row * MessageGrid::CellsPerRow;
    // The first marker names the row's first cell, except on row 0, where it reads 0.
    if (markerInRow == 0)
        return QString::number(row == 0 ? 0 : firstCell + 1);
    // With 20 cells per row and 5 markers, marker 2 on row 1 reads 20 + 2*20/4 = 30.
    return QString::number(firstCell + markerInRow * MessageGrid::CellsPerRow /
                                           (MessageGrid::MarkersPerRow - 1));
}

// What a screen reader says of a cell besides its name: its content in words.
QString asciiCellInWords(const QString& text) {
    if (text.isEmpty())
        return MessageGrid::tr("empty");
    // Only the first character counts; a character with no code is read out as itself.
    const auto code = codeForCharacter(text.front());
    return code ? codeInWords(*code) : text;
}

QString hexCellInWords(const QString& text) {
    if (text.isEmpty())
        return MessageGrid::tr("empty");
    const auto isHexDigit = [](QChar c) {
        const char16_t u = c.toUpper().unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F');
    };
    // Any text other than exactly two hex digits, in either case, is read out as it stands rather
    // than as a value.
    const bool twoHexDigits = text.size() == 2 && std::all_of(text.begin(), text.end(), isHexDigit);
    if (!twoHexDigits)
        return MessageGrid::tr("%1, not two hex digits").arg(text);
    return codeInWords(hexCellValue(text));
}

} // namespace

MessageGrid::MessageGrid(int message, int cellCount, const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {
    setObjectName(QStringLiteral("Frame%1").arg(message));
    const QString prefix = QStringLiteral("L%1").arg(message);
    // Rows per view: with 40 cells and 20 cells per row, there are two.
    const int rowsPerView = cellCount / CellsPerRow;

    const QFont boxFont = cellFont();
    const QFontMetrics metrics(boxFont);
    // Each box is as wide as "WW" plus 10 pixels. The preview is given the same width, so that its
    // cells line up under the boxes.
    const int boxWidth = metrics.horizontalAdvance(QStringLiteral("WW")) + 10;

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);

    auto makeBox = [&](const QString& name, int maxLength) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setFont(boxFont);
        box->setMaxLength(maxLength);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(boxWidth);
        keepPlaceWhenHidden(box);
        return box;
    };

    // view 0 is the ASCII view, view 1 the hex view; each has its own rows.
    for (int view = 0; view < 2; ++view) {
        const bool ascii = view == 0;
        auto& boxes = ascii ? m_asciiBoxes : m_hexBoxes;
        auto& markers = ascii ? m_asciiMarkers : m_hexMarkers;
        const QString markerPrefix =
            QStringLiteral("Label_%1%2%3_").arg(prefix, ascii ? "A" : "H").arg(1);

        for (int row = 0; row < rowsPerView; ++row) {
            const int markerLine = 2 * (view * rowsPerView + row);
            const int boxLine = markerLine + 1;

            for (int m = 0; m < MarkersPerRow; ++m) {
                auto* marker = new QLabel(markerCaption(row, m), this);
                marker->setObjectName(markerPrefix + QString::number(row * MarkersPerRow + m));
                keepPlaceWhenHidden(marker);
                markDecorative(marker);
                if (m == 0) {
                    marker->setAlignment(Qt::AlignRight | Qt::AlignBottom);
                    grid->addWidget(marker, markerLine, FirstMarkerColumn);
                } else {
                    marker->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
                    // Each later marker stands over the cell it names: with 20 cells and 5
                    // markers, marker 2 is over cell 10, in grid column FirstBoxColumn + 9.
                    const int cellInRow = m * CellsPerRow / (MarkersPerRow - 1);
                    grid->addWidget(marker, markerLine, FirstBoxColumn + cellInRow - 1);
                }
                markers.append(marker);
            }
            for (int c = 1; c <= CellsPerRow; ++c) {
                const int cell = row * CellsPerRow + c;
                auto* box =
                    makeBox(QStringLiteral("%1%2_%3").arg(prefix, ascii ? "A" : "H").arg(cell),
                            ascii ? 1 : 2);
                if (ascii) {
                    box->setValidator(new MessageCharacterValidator(box));
                    // The code of a character, for stand-ins that are hard to read.
                    connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
                        const auto code =
                            text.isEmpty() ? std::nullopt : codeForCharacter(text.front());
                        box->setToolTip(code ? tr("Code %1 (hex)").arg(hexByteText(*code))
                                             : QString());
                    });
                }
                // "Welcome Msg 1, Hex, position 5 of 20", and what it holds.
                box->setAccessibleName(tr("%1, %2, position %3 of %4")
                                           .arg(title.trimmed(), ascii ? tr("ASCII") : tr("Hex"),
                                                QString::number(cell), QString::number(cellCount)));
                const auto describe = [box, ascii](const QString& text) {
                    box->setAccessibleDescription(ascii ? asciiCellInWords(text)
                                                        : hexCellInWords(text));
                };
                // The description is set once now and again on every change, so it is already
                // right before the first edit.
                describe(box->text());
                connect(box, &QLineEdit::textChanged, box, describe);
                // Each box reports its edits through cellTextChanged as well.
                connect(box, &QLineEdit::textChanged, this, &MessageGrid::cellTextChanged);
                grid->addWidget(box, boxLine, FirstBoxColumn + c - 1);
                boxes.append(box);
            }
        }
        auto* option = new QRadioButton(ascii ? tr("ASCII") : tr("Hex"), this);
        option->setObjectName(QStringLiteral("Op_%1%2").arg(prefix, ascii ? "A" : "H"));
        grid->addWidget(option, 2 * view * rowsPerView + 1, OptionColumn);
        (ascii ? m_asciiOption : m_hexOption) = option;
    }

    // Below both views, a gap, then the preview with its cells under the boxes.
    const int previewLine = 4 * rowsPerView + 1;
    grid->setRowMinimumHeight(previewLine - 1, 6);
    auto* previewCaption = new QLabel(tr("Display"), this);
    previewCaption->setObjectName(QStringLiteral("PreviewCaption%1").arg(message));
    grid->addWidget(previewCaption, previewLine, OptionColumn, Qt::AlignLeft | Qt::AlignTop);
    // Passing the box width and the horizontal spacing lets the preview place its cells under the
    // boxes of one row.
    m_preview = new DisplayPreview(rowsPerView, boxWidth, grid->horizontalSpacing(), this);
    m_preview->setObjectName(QStringLiteral("Preview%1").arg(message));
    m_preview->setAccessibleName(tr("%1 as the display shows it").arg(title.trimmed()));
    previewCaption->setBuddy(m_preview);
    // The preview spans the box columns of one row.
    grid->addWidget(m_preview, previewLine, FirstBoxColumn, 1, CellsPerRow);

    m_clearButton = new QPushButton(tr("Clear"), this);
    m_clearButton->setObjectName(QStringLiteral("CLR_MSG%1").arg(message));
    // Clear spans the first two grid lines at the far right. The stretch on its column takes up
    // any spare width, so the fixed-width boxes stay packed on the left.
    grid->addWidget(m_clearButton, 0, ClearColumn, 2, 1, Qt::AlignTop | Qt::AlignRight);
    grid->setColumnMinimumWidth(FirstMarkerColumn, metrics.horizontalAdvance(QStringLiteral("21")));
    grid->setColumnStretch(ClearColumn, 1);

    // Focus: the ASCII boxes, the two options, the hex boxes, the preview (when
    // it takes focus) and Clear.
    QWidget* previous = nullptr;
    auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (QLineEdit* box : m_asciiBoxes)
        chain(box);
    chain(m_asciiOption);
    chain(m_hexOption);
    for (QLineEdit* box : m_hexBoxes)
        chain(box);
    // The preview is in the chain, but Tab stops on it only while assistive technology is active.
    chain(m_preview);
    chain(m_clearButton);
}

bool MessageGrid::showsAscii() const {
    return m_asciiOption->isChecked();
}

void MessageGrid::setMarkersVisible(const QList<QLabel*>& markers, bool visible) {
    for (QLabel* marker : markers)
        marker->setVisible(visible);
}

void MessageGrid::switchToHex() {
    setMarkersVisible(m_asciiMarkers, false);
    // Each cell's ASCII code is moved into its hex box; for an empty cell or a character without a
    // code, the hex box keeps the text it had.
    for (int cell = 1; cell <= cellCount(); ++cell) {
        QLineEdit* ascii = asciiBox(cell);
        QLineEdit* hex = hexBox(cell);
        hex->show();
        if (const auto code = asciiCellCode(cell))
            hex->setText(hexByteText(*code));
        // The ASCII box is cleared once its code has been taken, so only the view on show holds
        // text.
        ascii->clear();
        ascii->hide();
    }
    setMarkersVisible(m_hexMarkers, true);
}

void MessageGrid::switchToAscii() {
    setMarkersVisible(m_hexMarkers, false);
    for (int cell = 1; cell <= cellCount(); ++cell) {
        QLineEdit* ascii = asciiBox(cell);
        QLineEdit* hex = hexBox(cell);
        ascii->show();
        // Each cell's hex value is turned back into a character before the hex box is emptied and
        // hidden.
        ascii->setText(characterForCode(hexCellValue(hex->text())));
        hex->clear();
        hex->hide();
    }
    setMarkersVisible(m_asciiMarkers, true);
}

void MessageGrid::clearShownView() {
    // Only the view on show is emptied; after either switch, the hidden view has already been
    // cleared.
    for (QLineEdit* box : showsAscii() ? m_asciiBoxes : m_hexBoxes)
        box->clear();
}

void MessageGrid::selectHexView() {
    m_hexOption->setChecked(true);
}

void MessageGrid::selectAsciiView() {
    m_asciiOption->setChecked(true);
}

QString MessageGrid::joinedHexText() const {
    QString joined;
    for (const QLineEdit* box : m_hexBoxes)
        joined += box->text();
    return joined;
}

QString MessageGrid::hexTextAsDownloaded() const {
    // In the hex view the boxes are joined as they stand. In the ASCII view each cell gives its
    // code as two hex digits, or, when it has no code, the text of its hex box.
    if (!showsAscii())
        return joinedHexText();
    QString joined;
    for (int cell = 1; cell <= cellCount(); ++cell) {
        const auto code = asciiCellCode(cell);
        joined += code ? hexByteText(*code) : hexBox(cell)->text();
    }
    return joined;
}

std::optional<std::uint8_t> MessageGrid::asciiCellCode(int cell) const {
    const QString text = asciiBox(cell)->text();
    if (text.isEmpty())
        return std::nullopt;
    // Only the box's first character is looked up.
    return codeForCharacter(text.front());
}

void MessageGrid::setHexByte(int cell, std::uint8_t value) {
    hexBox(cell)->setText(hexByteText(value));
}

void MessageGrid::setAsciiText(const QString& text) {
    for (int cell = 1; cell <= cellCount(); ++cell)
        asciiBox(cell)->setText(cell <= text.size() ? text.mid(cell - 1, 1) : QString());
}

} // namespace vez
