/*
 * The "Com Port Select" box: each time its list opens, it removes every entry after the fixed
 * ones, adds the ports the detector returns with their descriptions held in item data, shows the
 * earlier text again, and appends an italic "Find the display…" entry. A delegate draws each entry
 * that has a description on two lines. Closing the list removes the find entry, and when it is the
 * highlighted row the removal waits for the event queue so that the activated signal still finds
 * it. Choosing it restores the earlier text and emits findDisplayRequested, also through the
 * queue.
 */
#include "PortBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vez {

namespace {

// SummaryRole holds the description that the delegate draws and the tooltip repeats; FindEntryRole
// marks the find entry, so it is recognised by its data rather than by its text.
constexpr int SummaryRole = Qt::UserRole + 1;
constexpr int FindEntryRole = Qt::UserRole + 2;

// Draws a detected entry as its name over its description in a lighter face.
class PortEntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString summary = index.data(SummaryRole).toString();
        // Entries without a summary, such as the fixed ones, are drawn by the base delegate as
        // usual.
        if (summary.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The style draws the background, selection and focus with the text cleared, so the name
        // is not drawn twice when it is painted by hand below.
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString name = item.text;
        item.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        const bool selected = item.state & QStyle::State_Selected;
        // Both lines share one rectangle inset by Margin, the name at its top and the summary at
        // its bottom; sizeHint makes the row tall enough that they do not overlap.
        const QRect text = item.rect.adjusted(Margin, Margin, -Margin, -Margin);
        painter->save();
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(item.font);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, name);
        // The summary takes the name's colour at 70% opacity, so it stays readable on a selected
        // row as well.
        QColor dim = painter->pen().color();
        dim.setAlphaF(0.7f);
        painter->setPen(dim);
        painter->setFont(summaryFont(item.font));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignBottom, summary);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString summary = index.data(SummaryRole).toString();
        if (summary.isEmpty())
            return QStyledItemDelegate::sizeHint(option, index);
        const QFontMetrics nameMetrics(option.font);
        const QFontMetrics summaryMetrics(summaryFont(option.font));
        const int width = qMax(nameMetrics.horizontalAdvance(index.data().toString()),
                               summaryMetrics.horizontalAdvance(summary));
        // Width is the wider of the two lines plus margins and 8 spare pixels; height stacks both
        // lines, so two 16-pixel lines give 16 + 16 + 6 + 2 = 40.
        return {width + 2 * Margin + 8,
                nameMetrics.height() + summaryMetrics.height() + 2 * Margin + 2};
    }

private:
    static constexpr int Margin = 3;

    // Works on a copy of the font, so the entry's own font stays as it is.
    static QFont summaryFont(QFont font) {
        font.setBold(false);
        return font;
    }
};

} // namespace

QString PortBox::findDisplayEntry() {
    return tr("Find the display\u2026");
}

PortBox::PortBox(Detector detect, QWidget* parent)
    : QComboBox(parent)
    , m_detect(std::move(detect)) {
    setItemDelegate(new PortEntryDelegate(this));
    // Runs on every change of text, typed or chosen, so the tooltip follows what the box shows.
    connect(this, &QComboBox::currentTextChanged, this, &PortBox::describeCurrentEntry);
    connect(this, &QComboBox::activated, this, &PortBox::entryChosen);
}

void PortBox::refreshDetectedPorts() {
    // Without a detector the list stays exactly as it is.
    if (!m_detect)
        return;
    // Read before any entry is removed, because removing the current entry changes the current
    // text.
    const QString text = currentText();
    const QList<DetectedPort> ports = m_detect();

    // Removing from the end keeps the fixed entries, which come first.
    while (count() > m_fixedEntries)
        removeItem(count() - 1);
    for (const DetectedPort& port : ports) {
        addItem(port.name);
        // The description goes into three roles: the hover tooltip, the delegate's second line,
        // and the description a screen reader reads.
        setItemData(count() - 1, port.summary(), Qt::ToolTipRole);
        setItemData(count() - 1, port.summary(), SummaryRole);
        setItemData(count() - 1, port.summary(), Qt::AccessibleDescriptionRole);
    }

    // A name that is detected again gets its entry back as current; otherwise the text is put back
    // as it was.
    showPort(text);

    // The open list is as wide as its widest entry; the box keeps its own width.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 4);
    // Called directly because showPort may leave the text unchanged, emitting nothing, while the
    // description of that name may have changed.
    describeCurrentEntry();
}

void PortBox::showPort(const QString& text) {
    if (const int entry = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive); entry >= 0)
        setCurrentIndex(entry);
    else
        setEditText(text);
}

void PortBox::showPopup() {
    // Kept so that choosing the find entry can put this text back.
    m_textBeforePopup = currentText();
    refreshDetectedPorts();
    addFindEntry();
    QComboBox::showPopup();
}

// Each close of the list removes the find entry; only the moment of removal differs.
void PortBox::hidePopup() {
    QComboBox::hidePopup();
    // The list reports the entry it was closed on only after this: an entry
    // that is about to be chosen must still be there.
    if (hasFindEntry() && view()->currentIndex().row() == count() - 1)
        QMetaObject::invokeMethod(this, &PortBox::removeFindEntry, Qt::QueuedConnection);
    else
        removeFindEntry();
}

void PortBox::addFindEntry() {
    addItem(findDisplayEntry());
    const int entry = count() - 1;
    const QString what =
        tr("Tries the ports for a display at 9600,n,8,1 and 19200,n,8,1 and fills in both boxes");
    setItemData(entry, true, FindEntryRole);
    setItemData(entry, what, SummaryRole);
    setItemData(entry, what, Qt::ToolTipRole);
    setItemData(entry, what, Qt::AccessibleDescriptionRole); // the grey line, read out
    QFont font = this->font();
    font.setItalic(true);
    setItemData(entry, font, Qt::FontRole);
    // Widens the open list when the find entry is wider than the ports, and never narrows it below
    // the width set by refreshDetectedPorts.
    view()->setMinimumWidth(
        qMax(view()->minimumWidth(), view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 4));
}

bool PortBox::hasFindEntry() const {
    // Only the last entry is checked, since addFindEntry appends it at the end; an empty box has
    // no find entry.
    return count() > 0 && itemData(count() - 1, FindEntryRole).toBool();
}

void PortBox::removeFindEntry() {
    if (!hasFindEntry())
        return;
    // Removing the current entry makes the box show some other one, so a chosen find entry is
    // replaced by the text shown before the list opened.
    const bool chosen = currentIndex() == count() - 1;
    removeItem(count() - 1);
    if (chosen)
        showPort(m_textBeforePopup);
}

void PortBox::entryChosen(int index) {
    // Choosing a port needs nothing from here; only the find entry acts.
    if (!itemData(index, FindEntryRole).toBool())
        return;
    removeFindEntry();
    // Asked once the list has finished with the choice.
    QMetaObject::invokeMethod(this, &PortBox::findDisplayRequested, Qt::QueuedConnection);
}

// A long stable name does not fit the box: its tooltip tells all.
void PortBox::describeCurrentEntry() {
    // An exact, case-sensitive match, so a typed name that differs in case from an entry gets no
    // tooltip.
    const int entry = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    const QString summary = entry >= 0 ? itemData(entry, SummaryRole).toString() : QString();
    // The tooltip is the shown text, a line break, then the description; with no description it is
    // cleared.
    setToolTip(summary.isEmpty() ? QString() : currentText() + u'\n' + summary);
}

} // namespace vez
