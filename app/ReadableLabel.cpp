/*
 * Makes labels that Tab reaches and that a screen reader can read as text. makeReadableLabel marks
 * each label with a dynamic property, and an accessibility factory, installed on the first call,
 * gives each marked label an interface offering both the widget and the text interface. The text
 * interface is read-only: it reports the label's text and its selection, and gives no positions on
 * screen.
 */
#include "ReadableLabel.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace vez {

namespace {

// The mark the factory checks, so unmarked labels keep the interface Qt gives them.
const char* const ReadableProperty = "vezReadableLabel";

// A label that also offers its text through the accessible text interface,
// read-only, with the selection the keyboard makes in it.
class ReadableLabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadableLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Without this, a request for the text interface would get nothing and the text could not
        // be read by offset.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        // The label text serves as the name only while no accessible name has been set.
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A label has one selection at most, at index 0; its end is start plus the selected
        // length, so "port" selected from offset 4 gives 4 and 8.
        if (selectionIndex == 0 && label()->hasSelectedText()) {
            *startOffset = label()->selectionStart();
            *endOffset = *startOffset + int(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    // A zero-length selection at the start clears it; the index is ignored.
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int, int startOffset, int endOffset) override {
        // Converts the end offset to the start-and-length form that QLabel takes.
        label()->setSelection(startOffset, endOffset - startOffset);
    }
    // The cursor stays at 0 and cannot be moved; the label has no caret of its own here.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->text().size()); }
    // No geometry is offered: character rectangles are empty and no point maps to an offset.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is reported as a single run with no attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* readableFactory(const QString&, QObject* object) {
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->property(ReadableProperty).toBool())
        return new ReadableLabelAccessible(label);
    // Any other object gets no interface from this factory.
    return nullptr;
}

} // namespace

QLabel* makeReadableLabel(const QString& objectName, const QString& whatItIs, QWidget* parent) {
    // A static local is initialised once, so the factory is installed on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(readableFactory);
        return true;
    }();
    Q_UNUSED(installed);
    auto* label = new QLabel(parent);
    label->setProperty(ReadableProperty, true);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    // Plain text, so any markup characters are shown and read out literally.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Focus by Tab only, which is what lets the reader reach and read the label.
    label->setFocusPolicy(Qt::TabFocus);
    label->setAccessibleDescription(whatItIs);
    return label;
}

} // namespace vez
