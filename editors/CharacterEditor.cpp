/*
 * Builds the editor for user-defined characters: a row for stepping between slots around a hex
 * code box, then a grid holding the DotGrid, a Clear button, two range labels and a GlyphPicker.
 * The dot accessors pass straight through to the DotGrid, and its dotClicked signal is re-emitted
 * as the editor's own. showSlot sets the caption and gives both arrows a screen-reader description
 * of the slot shown. spokenSlotKeys quotes the arrows' accessible names for use inside sentences.
 */
#include "CharacterEditor.h"

#include "GlyphPicker.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vez {

CharacterEditor::CharacterEditor(QWidget* parent)
    : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);

    auto* slotRow = new QHBoxLayout;
    m_slotCaption = new QLabel(tr("User Defined Character  1"), this);
    m_slotCaption->setObjectName(QStringLiteral("UDC_label"));
    // Wide enough for every caption, so the row never shifts when it changes.
    m_slotCaption->setMinimumWidth(
        m_slotCaption->fontMetrics().horizontalAdvance(m_slotCaption->text()) + 8);
    m_previousButton = new QPushButton(QStringLiteral("<<"), this);
    m_previousButton->setObjectName(QStringLiteral("UDC_UP"));
    m_previousButton->setAccessibleName(tr("Store this character, show the previous one"));
    auto* prefix = new QLabel(QStringLiteral("0x"), this);
    prefix->setObjectName(QStringLiteral("Label5"));
    m_codeBox = new QLineEdit(this);
    m_codeBox->setObjectName(QStringLiteral("UDC_TEXT"));
    // Two characters hold one hex code.
    m_codeBox->setMaxLength(2);
    m_codeBox->setAccessibleName(tr("Character code in hex, 20 to 7E"));
    // The box is sized from three W's plus 12 pixels: room for two digits and the frame in any
    // font.
    m_codeBox->setFixedWidth(m_codeBox->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) +
                             12);
    auto* suffix = new QLabel(tr("(Hex)"), this);
    suffix->setObjectName(QStringLiteral("Label8"));
    m_nextButton = new QPushButton(QStringLiteral(">>"), this);
    m_nextButton->setObjectName(QStringLiteral("UDC_NEXT"));
    m_nextButton->setAccessibleName(tr("Store this character, show the next one"));
    // Both arrows get one fixed width, from "<<<<" plus 16 pixels, so they match whatever font is
    // used.
    for (QPushButton* arrow : {m_previousButton, m_nextButton})
        arrow->setFixedWidth(arrow->fontMetrics().horizontalAdvance(QStringLiteral("<<<<")) + 16);
    prefix->setBuddy(m_codeBox);
    slotRow->addWidget(m_slotCaption);
    slotRow->addSpacing(8);
    slotRow->addWidget(m_previousButton);
    slotRow->addSpacing(8);
    slotRow->addWidget(prefix);
    slotRow->addWidget(m_codeBox);
    slotRow->addWidget(suffix);
    slotRow->addSpacing(8);
    slotRow->addWidget(m_nextButton);
    slotRow->addStretch(1);
    outer->addLayout(slotRow);

    // Grid columns: 0 "Clear", 1 the dots, 2 a gap, 3 the two range labels. The
    // dots span the seven rows, so "Clear" and the labels stand level with theirs.
    auto* grid = new QGridLayout;
    grid->setSpacing(DotGrid::Spacing);
    m_dotGrid = new DotGrid(this);
    // A click on a dot is passed on as the editor's dotClicked signal.
    connect(m_dotGrid, &DotGrid::dotClicked, this, &CharacterEditor::dotClicked);
    // The dots fill column 1 and span every slot row.
    grid->addWidget(m_dotGrid, 0, 1, layout::SlotRowCount, 1);
    const int bottomRow = layout::SlotRowCount - 1;
    m_clearButton = new QPushButton(tr("Clear"), this);
    m_clearButton->setObjectName(QStringLiteral("MAP_Clear"));
    // Clear sits on the bottom row, right-aligned against the dots; column 0 is kept at least its
    // size hint plus 16 pixels wide.
    grid->addWidget(m_clearButton, bottomRow, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->setColumnMinimumWidth(0, m_clearButton->sizeHint().width() + 16);

    auto* range = new QLabel(tr("Range : 0x20~0x7E"), this);
    range->setObjectName(QStringLiteral("Label9"));
    auto* limit = new QLabel(tr("Max Characters = 9"), this);
    limit->setObjectName(QStringLiteral("Label10"));
    const int gapColumn = 2;
    grid->setColumnMinimumWidth(gapColumn, 10);
    // The range label stands one row above the bottom and the limit label on the bottom row, both
    // in column 3.
    grid->addWidget(range, bottomRow - 1, gapColumn + 1);
    grid->addWidget(limit, bottomRow, gapColumn + 1);
    m_glyphPicker = new GlyphPicker(this);
    // The picker takes the top three rows of column 3, above the labels; column 4 takes the
    // stretch, so extra width goes to the right of every control.
    grid->addWidget(m_glyphPicker, 0, gapColumn + 1, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->setColumnStretch(gapColumn + 2, 1);

    auto* gridRow = new QHBoxLayout;
    gridRow->addLayout(grid);
    outer->addSpacing(6);
    outer->addLayout(gridRow);
    outer->addStretch(1);

    // "Clear" stands left of the grid but is reached after it.
    setTabOrder(m_nextButton, m_dotGrid->dot(1, 0));
    // The current caption is passed back in, so the arrows carry their slot description from the
    // start.
    showSlot(layout::FirstSlot, m_slotCaption->text());
}

QPushButton* CharacterEditor::dot(int column, int row) const {
    return m_dotGrid->dot(column, row);
}

bool CharacterEditor::isDotOn(int column, int row) const {
    return m_dotGrid->dot(column, row)->isLit();
}

void CharacterEditor::setDot(int column, int row, bool on) {
    m_dotGrid->dot(column, row)->setLit(on);
}

DotColumn CharacterEditor::dotColumn(int column) const {
    return m_dotGrid->dotColumn(column);
}

// The caption is shown as given and is not derived from number. Example: number 3 gives both
// arrows "Now on user-defined character 3 of 9" when LastSlot is 9.
void CharacterEditor::showSlot(int number, const QString& caption) {
    m_slotCaption->setText(caption);
    //: Said after "<<" or ">>" by a screen reader: %1 is the slot now shown (1 to 9), %2 is 9.
    const QString shown = tr("Now on user-defined character %1 of %2")
                              .arg(QString::number(number), QString::number(layout::LastSlot));
    m_previousButton->setAccessibleDescription(shown);
    m_nextButton->setAccessibleDescription(shown);
}

// Returns the previous arrow's name first and the next arrow's second, each wrapped in the
// translated quotation marks, e.g. “Store this character, show the previous one”.
SlotMoveKeys CharacterEditor::spokenSlotKeys() const {
    //: A button's name inside a sentence, in the language's quotation marks.
    const QString quote = tr("\u201C%1\u201D");
    return {quote.arg(m_previousButton->accessibleName()),
            quote.arg(m_nextButton->accessibleName())};
}

} // namespace vez
