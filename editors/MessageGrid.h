#pragma once

// The editor of one welcome message: a grid of cells shown either as
// characters (the ASCII view) or as two-digit hex bytes (the hex view).

#include <QGroupBox>
#include <QList>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vez {

class DisplayPreview;

class MessageGrid final : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int CellsPerRow = 20; // one display line
    static constexpr int MarkersPerRow = 5;

    // Builds message 1 (20 cells) or message 2 (40 cells) with the object
    // names L<n>A_<i>, L<n>H_<i>, Op_L<n>A, Op_L<n>H, Label_L<n>A1_<k>,
    // Label_L<n>H1_<k> and CLR_MSG<n>.
    MessageGrid(int message, int cellCount, const QString& title, QWidget* parent = nullptr);

    int cellCount() const { return int(m_asciiBoxes.size()); }

    // Cells count from 1, markers from 0.
    QLineEdit* asciiBox(int cell) const { return m_asciiBoxes.at(cell - 1); }
    QLineEdit* hexBox(int cell) const { return m_hexBoxes.at(cell - 1); }
    QLabel* asciiMarker(int marker) const { return m_asciiMarkers.at(marker); }
    QLabel* hexMarker(int marker) const { return m_hexMarkers.at(marker); }
    QRadioButton* asciiOption() const { return m_asciiOption; }
    QRadioButton* hexOption() const { return m_hexOption; }
    QPushButton* clearButton() const { return m_clearButton; }
    // What the display will show, under the hex rows, cell below box.
    DisplayPreview* preview() const { return m_preview; }

    bool showsAscii() const;

    // The two switches: convert every cell into the other view, empty and hide
    // the boxes of the view left behind.
    void switchToHex();
    void switchToAscii();
    // Empties the boxes of the view that is shown, and nothing else.
    void clearShownView();

    // Selecting an option that is not selected yet runs its switch (through
    // whoever listens to the option); selecting the shown view does nothing.
    void selectHexView();
    void selectAsciiView();

    // The texts of the hex boxes joined in cell order.
    QString joinedHexText() const;
    // The joined hex text that a download or a save reads now: in the ASCII
    // view, the hex boxes as the switch to hex would leave them.
    QString hexTextAsDownloaded() const;
    void setHexByte(int cell, std::uint8_t value);
    // Character i of text into ASCII box i, empty beyond the text.
    void setAsciiText(const QString& text);

signals:
    // The text of a box changed, by typing or from code.
    void cellTextChanged();

private:
    // The code of ASCII box `cell`'s character, if it holds one.
    std::optional<std::uint8_t> asciiCellCode(int cell) const;
    void setMarkersVisible(const QList<QLabel*>& markers, bool visible);

    QList<QLineEdit*> m_asciiBoxes;
    QList<QLineEdit*> m_hexBoxes;
    QList<QLabel*> m_asciiMarkers;
    QList<QLabel*> m_hexMarkers;
    QRadioButton* m_asciiOption = nullptr;
    QRadioButton* m_hexOption = nullptr;
    QPushButton* m_clearButton = nullptr;
    DisplayPreview* m_preview = nullptr;
};

} // namespace vez
