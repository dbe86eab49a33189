/*
 * Builds the editor's 5x7 grid of DotButtons and what a screen reader knows of them. A DotButton
 * keeps its on or off state in its background role. setLit changes that role, repaints, raises
 * accessibility state and description changes, and emits litChanged, which makes the grid describe
 * the whole pattern again. A factory, installed when the first DotButton is made, gives each
 * button a DotAccessible interface. The grid passes each button's click on as dotClicked with its
 * column and row; in this code a click does not change the dot's state. An event filter on each
 * button moves focus with the arrow keys.
 */
#include "DotGrid.h"

#include "AccessibleRole.h"
#include "CharacterEditor.h"

#include <QAccessibleWidget>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>

namespace vez {

namespace {

// A dot as a screen reader knows it: a check box, checked exactly when the
// button shows the on colour; a click toggles it as a mouse click does.
class DotAccessible final : public QAccessibleWidget {
public:
    explicit DotAccessible(DotButton* dot)
        : QAccessibleWidget(dot, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        // Checked is read from isLit, that is from the background role, so it cannot disagree with
        // what is drawn.
        state.checked = dot()->isLit();
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description)
            return dot()->isLit() ? CharacterEditor::tr("on") : CharacterEditor::tr("off");
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override {
        return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        // Both actions go through click(), which emits clicked and so dotClicked, just as a mouse
        // click does.
        if (name == toggleAction() || name == pressAction())
            dot()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    DotButton* dot() const { return static_cast<DotButton*>(widget()); }
};

QAccessibleInterface* dotFactory(const QString&, QObject* object) {
    if (auto* dot = qobject_cast<DotButton*>(object))
        return new DotAccessible(dot);
    return nullptr;
}

} // namespace

DotButton::DotButton(QWidget* parent)
    : QPushButton(parent) {
    // Installed once, when the first DotButton is made, so the factory is in place for every dot.
    static const bool installed = [] {
        QAccessible::installFactory(dotFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setBackgroundRole(DotOffColour);
    QFont dotFont; // only the size is set here; family and weight come from the window
    dotFont.setPointSizeF(10.5);
    setFont(dotFont);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DotButton::setLit(bool lit) {
    // Returns early when nothing changes, so no accessibility events or litChanged are raised and
    // the grid's description is not rebuilt.
    if (lit == isLit())
        return;
    setBackgroundRole(lit ? DotOnColour : DotOffColour);
    update();
    // The event marks only the checked flag as changed; a screen reader reads the new value back
    // through DotAccessible::state.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent changed(this, checked);
    QAccessible::updateAccessibility(&changed);
    notifyAccessibility(this, QAccessible::DescriptionChanged);
    emit litChanged();
}

QSize DotButton::sizeHint() const {
    // The square's side comes from the 10.5 pt font set in the constructor: the font's line height
    // plus 10 pixels.
    const int side = fontMetrics().height() + 10;
    return {side, side};
}

void DotButton::paintEvent(QPaintEvent*) {
    // Drawn by hand so that every style shows the colour, not a gradient.
    QPainter painter(this);
    // Shrinking by one pixel keeps the outline that drawRect draws inside the widget.
    const QRect square = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(square, palette().color(backgroundRole()));
    // The fill shows no pressed state, so the border turns to the highlight colour while the
    // button is held down.
    painter.setPen(palette().color(isDown() ? QPalette::Highlight : QPalette::Shadow));
    painter.drawRect(square);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(square.adjusted(2, 2, -1, -1));
    }
}

DotGrid::DotGrid(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("DotGrid"));
    setAccessibleRole(this, QAccessible::Grouping);
    setAccessibleName(CharacterEditor::tr("Dots of the character"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(Spacing);
    // Columns count from 1 to match dot() and the names. Rows count from 0 but are spoken from 1:
    // the object name map1_0 is spoken as "column 1, row 1".
    for (int column = 1; column <= layout::SlotColumnCount; ++column) {
        for (int row = 0; row < layout::SlotRowCount; ++row) {
            auto* dot = new DotButton(this);
            dot->setObjectName(QStringLiteral("map%1_%2").arg(column).arg(row));
            dot->setAccessibleName(
                CharacterEditor::tr("Dot, column %1, row %2").arg(column).arg(row + 1));
            // The grid filters every dot's key events so that it can handle the arrow keys itself.
            dot->installEventFilter(this);
            connect(dot, &QPushButton::clicked, this,
                    [this, column, row] { emit dotClicked(column, row); });
            // Any change to one dot makes the grid describe the whole pattern again.
            connect(dot, &DotButton::litChanged, this, &DotGrid::describePattern);
            grid->addWidget(dot, row, column - 1);
            // Both the layout column and the array index are column - 1.
            m_dots[std::size_t(column - 1)][std::size_t(row)] = dot;
        }
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Gives the grid its description before any dot has changed.
    describePattern();
}

DotButton* DotGrid::dot(int column, int row) const {
    // at() throws std::out_of_range for a column outside 1 to 5 or a row outside 0 to 6.
    return m_dots.at(std::size_t(column - 1)).at(std::size_t(row));
}

DotColumn DotGrid::dotColumn(int column) const {
    DotColumn dots{};
    for (int row = 0; row < layout::SlotRowCount; ++row)
        dots[std::size_t(row)] = dot(column, row)->isLit();
    return dots;
}

void DotGrid::describePattern() {
    DotPattern pattern{};
    for (int column = 1; column <= layout::SlotColumnCount; ++column)
        pattern[std::size_t(column - 1)] = dotColumn(column);
    setAccessibleDescription(patternInWords(pattern));
}

// The arrow keys move across the grid as it is drawn; at its edge they stop.
bool DotGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    int across = 0;
    int down = 0;
    switch (key->key()) {
    case Qt::Key_Left:
        across = -1;
        break;
    case Qt::Key_Right:
        across = +1;
        break;
    case Qt::Key_Up:
        down = -1;
        break;
    case Qt::Key_Down:
        down = +1;
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    // An arrow with any modifier other than the keypad flag is passed on to normal handling.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QWidget::eventFilter(watched, event);
    // Finds the dot the key came from by comparing it with each button in turn.
    for (int column = 1; column <= layout::SlotColumnCount; ++column) {
        for (int row = 0; row < layout::SlotRowCount; ++row) {
            if (dot(column, row) != watched)
                continue;
            const int toColumn = column + across;
            const int toRow = row + down;
            // At an edge the move is dropped but the key is still consumed, so focus stays where
            // it is instead of leaving the grid.
            if (toColumn >= 1 && toColumn <= layout::SlotColumnCount && toRow >= 0 &&
                toRow < layout::SlotRowCount)
                dot(toColumn, toRow)->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    // Reached only when the watched object is not one of the dots.
    return QWidget::eventFilter(watched, event);
}

} // namespace vez
