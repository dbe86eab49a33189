#include "PortBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vez {

namespace {

constexpr int SummaryRole = Qt::UserRole + 1;

// Draws a detected entry as its name over its description in a lighter face.
class PortEntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString summary = index.data(SummaryRole).toString();
        if (summary.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString name = item.text;
        item.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        const bool selected = item.state & QStyle::State_Selected;
        const QRect text = item.rect.adjusted(Margin, Margin, -Margin, -Margin);
        painter->save();
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(item.font);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, name);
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
        return {width + 2 * Margin + 8,
                nameMetrics.height() + summaryMetrics.height() + 2 * Margin + 2};
    }

private:
    static constexpr int Margin = 3;

    static QFont summaryFont(QFont font) {
        font.setBold(false);
        return font;
    }
};

} // namespace

PortBox::PortBox(Detector detect, QWidget* parent)
    : QComboBox(parent)
    , m_detect(std::move(detect)) {
    setItemDelegate(new PortEntryDelegate(this));
    connect(this, &QComboBox::currentTextChanged, this, &PortBox::describeCurrentEntry);
}

void PortBox::refreshDetectedPorts() {
    if (!m_detect)
        return;
    const QString text = currentText();
    const QList<DetectedPort> ports = m_detect();

    while (count() > m_fixedEntries)
        removeItem(count() - 1);
    for (const DetectedPort& port : ports) {
        addItem(port.name);
        setItemData(count() - 1, port.summary(), Qt::ToolTipRole);
        setItemData(count() - 1, port.summary(), SummaryRole);
        setItemData(count() - 1, port.summary(), Qt::AccessibleDescriptionRole);
    }

    if (const int entry = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive); entry >= 0)
        setCurrentIndex(entry);
    else
        setEditText(text);

    // The open list is as wide as its widest entry; the box keeps its own width.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 4);
    describeCurrentEntry();
}

void PortBox::showPopup() {
    refreshDetectedPorts();
    QComboBox::showPopup();
}

// A long stable name does not fit the box: its tooltip tells all.
void PortBox::describeCurrentEntry() {
    const int entry = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    const QString summary = entry >= 0 ? itemData(entry, SummaryRole).toString() : QString();
    setToolTip(summary.isEmpty() ? QString() : currentText() + u'\n' + summary);
}

} // namespace vez
