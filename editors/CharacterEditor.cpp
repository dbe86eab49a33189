#include "CharacterEditor.h"

#include "GlyphPicker.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

namespace vez {

DotButton::DotButton(QWidget* parent)
    : QPushButton(parent) {
    setBackgroundRole(DotOffColour);
    QFont dotFont; // only the size is set here; family and weight come from the window
    dotFont.setPointSizeF(10.5);
    setFont(dotFont);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DotButton::sizeHint() const {
    const int side = fontMetrics().height() + 10;
    return {side, side};
}

void DotButton::paintEvent(QPaintEvent*) {
    // Drawn by hand so that every style shows the colour, not a gradient.
    QPainter painter(this);
    const QRect square = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(square, palette().color(backgroundRole()));
    painter.setPen(palette().color(isDown() ? QPalette::Highlight : QPalette::Shadow));
    painter.drawRect(square);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(square.adjusted(2, 2, -1, -1));
    }
}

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
    m_codeBox->setMaxLength(2);
    m_codeBox->setAccessibleName(tr("Character code in hex, 20 to 7E"));
    m_codeBox->setFixedWidth(m_codeBox->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) +
                             12);
    auto* suffix = new QLabel(tr("(Hex)"), this);
    suffix->setObjectName(QStringLiteral("Label8"));
    m_nextButton = new QPushButton(QStringLiteral(">>"), this);
    m_nextButton->setObjectName(QStringLiteral("UDC_NEXT"));
    m_nextButton->setAccessibleName(tr("Store this character, show the next one"));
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

    // Grid columns: 0 "Clear", 1..5 the dots, 6 a gap, 7 the two range labels.
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    for (int column = 1; column <= layout::SlotColumnCount; ++column) {
        for (int row = 0; row < layout::SlotRowCount; ++row) {
            auto* dot = new DotButton(this);
            dot->setObjectName(QStringLiteral("map%1_%2").arg(column).arg(row));
            dot->setAccessibleName(tr("Dot, column %1, row %2").arg(column).arg(row + 1));
            dot->setAccessibleDescription(tr("off"));
            connect(dot, &QPushButton::clicked, this,
                    [this, column, row] { emit dotClicked(column, row); });
            grid->addWidget(dot, row, column);
            m_dots[column - 1][row] = dot;
        }
    }
    const int bottomRow = layout::SlotRowCount - 1;
    m_clearButton = new QPushButton(tr("Clear"), this);
    m_clearButton->setObjectName(QStringLiteral("MAP_Clear"));
    grid->addWidget(m_clearButton, bottomRow, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->setColumnMinimumWidth(0, m_clearButton->sizeHint().width() + 16);

    auto* range = new QLabel(tr("Range : 0x20~0x7E"), this);
    range->setObjectName(QStringLiteral("Label9"));
    auto* limit = new QLabel(tr("Max Characters = 9"), this);
    limit->setObjectName(QStringLiteral("Label10"));
    const int gapColumn = layout::SlotColumnCount + 1;
    grid->setColumnMinimumWidth(gapColumn, 10);
    grid->addWidget(range, bottomRow - 1, gapColumn + 1);
    grid->addWidget(limit, bottomRow, gapColumn + 1);
    m_glyphPicker = new GlyphPicker(this);
    grid->addWidget(m_glyphPicker, 0, gapColumn + 1, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->setColumnStretch(gapColumn + 2, 1);

    auto* gridRow = new QHBoxLayout;
    gridRow->addLayout(grid);
    outer->addSpacing(6);
    outer->addLayout(gridRow);
    outer->addStretch(1);

    // "Clear" stands left of the grid but is reached after it.
    setTabOrder(m_nextButton, m_dots[0][0]);
}

QPushButton* CharacterEditor::dot(int column, int row) const {
    return m_dots.at(std::size_t(column - 1)).at(std::size_t(row));
}

bool CharacterEditor::isDotOn(int column, int row) const {
    return dot(column, row)->backgroundRole() == DotOnColour;
}

void CharacterEditor::setDot(int column, int row, bool on) {
    QPushButton* button = dot(column, row);
    button->setBackgroundRole(on ? DotOnColour : DotOffColour);
    // The colour alone tells a screen reader nothing.
    button->setAccessibleDescription(on ? tr("on") : tr("off"));
    button->update();
}

DotColumn CharacterEditor::dotColumn(int column) const {
    DotColumn dots{};
    for (int row = 0; row < layout::SlotRowCount; ++row)
        dots[std::size_t(row)] = isDotOn(column, row);
    return dots;
}

} // namespace vez
