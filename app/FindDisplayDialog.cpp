/*
 * Builds the search dialog's port list from the detected ports, one row per port in their order,
 * so a row number indexes m_ports, m_holders and m_found alike. Pressing Search collects the
 * ticked rows that no other program holds into targets, and m_rowOfSearched records the row of
 * each. DisplaySearch reports progress and results by the target's index, and m_rowOfSearched
 * turns that index back into a row, whose result column is then rewritten. Found results are kept
 * per row, and when the search ends the summary names them and the first becomes current.
 * updateChosen follows every change that can alter the buttons or the details line.
 */
#include "FindDisplayDialog.h"

#include "ReadableLabel.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vez {

namespace {

// The enum's order matches the header labels set in the constructor; the values index item text,
// tooltips and data alike.
enum Column { PortColumn, DescriptionColumn, ResultColumn };
// The whole of a port's result; the list shows it in short.
constexpr int FullResultRole = Qt::UserRole;

// Upper-cases only the first character; an empty string is returned unchanged, so index 0 is never
// written on it.
QString capitalized(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// "Found at 19200,n,8,1: "SHOP 7"", "No display", "Busy", ….
QString shortResult(const ProbeResult& result) {
    // A found result shows its line settings and welcome message 1; any other outcome shows only
    // its verdict with a capital first letter.
    if (result.found())
        //: In the result column: the line settings and welcome message 1 of the display found
        return FindDisplayDialog::tr("Found at %1: \"%2\"")
            .arg(result.lineSettings, welcomeMessage1Text(result.record));
    return capitalized(probeVerdict(result.outcome));
}

// The long form used for the tooltip and the details line: the capitalised verdict, a colon, then
// the whole description of the result.
QString fullResult(const ProbeResult& result) {
    return QStringLiteral("%1: %2").arg(capitalized(probeVerdict(result.outcome)),
                                        describeProbeResult(result));
}

// Writes one result in three places: the visible cell, its tooltip, and FullResultRole, which
// updateChosen reads back for the details line even when the cell shows the short form.
void showResult(QTreeWidgetItem* item, const QString& shortText, const QString& fullText) {
    item->setText(ResultColumn, shortText);
    item->setToolTip(ResultColumn, fullText);
    item->setData(ResultColumn, FullResultRole, fullText);
}

// For texts with no longer form, such as "Not searched", the cell, the tooltip and the details all
// get the same words.
void showResult(QTreeWidgetItem* item, const QString& text) {
    showResult(item, text, text);
}

} // namespace

QString FindDisplayDialog::title() {
    return tr("Find the display");
}

// m_holders and m_found are sized to the port count before any row exists, so every row can be
// indexed with at() from the start.
FindDisplayDialog::FindDisplayDialog(const QList<DetectedPort>& ports,
                                     DisplaySearch::Services services, QWidget* parent)
    : QDialog(parent)
    , m_ports(ports)
    , m_search(std::move(services))
    , m_holders(std::size_t(ports.size()))
    , m_found(std::size_t(ports.size())) {
    setObjectName(QStringLiteral("FindDisplayDialog"));
    setWindowTitle(title());

    //: Between two line settings: "9600,n,8,1 and then at 19200,n,8,1"
    const QString rates = probedLineSettings().join(tr(" and then at "));
    auto* intro = new QLabel(
        tr("The search sends the read request, which changes nothing in a display, to each "
           "ticked port at %1, and shows what answers. A device that is no display (a receipt "
           "printer, a scanner, a modem) gets these two bytes too: tick only the ports where the "
           "display may be.")
            .arg(rates),
        this);
    intro->setObjectName(QStringLiteral("FindIntro"));
    intro->setWordWrap(true);
    // The intro's text also becomes the dialog's accessible description.
    setAccessibleDescription(intro->text());

    m_portList = new QTreeWidget(this);
    m_portList->setObjectName(QStringLiteral("PortList"));
    m_portList->setAccessibleName(tr("Ports to search"));
    m_portList->setHeaderLabels({tr("Port"), tr("What it is"), tr("Result")});
    m_portList->setRootIsDecorated(false);
    m_portList->setAllColumnsShowFocus(true);
    // A stable name ends in what tells two adapters apart.
    m_portList->setTextElideMode(Qt::ElideMiddle);
    // holderOf is asked once per port, here only, and the answer is kept for the dialog's life: a
    // port freed later still counts as busy until a new dialog is built.
    for (const DetectedPort& port : m_ports) {
        auto* item = new QTreeWidgetItem(m_portList, {port.name, port.summary(), QString()});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setToolTip(PortColumn, port.name);
        item->setToolTip(DescriptionColumn, port.summary());
        // A port that another program uses is left alone, even when ticked.
        const std::size_t row = std::size_t(m_portList->indexOfTopLevelItem(item));
        m_holders[row] = m_search.holderOf(port.device);
        // The itemChanged connection is made only after this loop, so these check-state changes
        // reach no handler; showBusyPort is called directly instead.
        item->setCheckState(PortColumn, m_holders[row] ? Qt::Unchecked : Qt::Checked);
        if (m_holders[row])
            showBusyPort(int(row));
    }
    m_portList->header()->setStretchLastSection(true);
    // Each of the first two columns gets its content width plus 12 pixels, capped at 260 and 420;
    // a description 300 pixels wide gets 312, one 500 wide gets 420. The result column takes what
    // remains, because the last section stretches.
    for (const auto& [column, widest] : {std::pair{PortColumn, 260}, {DescriptionColumn, 420}}) {
        m_portList->resizeColumnToContents(column);
        m_portList->setColumnWidth(column, qMin(m_portList->columnWidth(column) + 12, widest));
    }

    // The whole of the chosen port's description and result, and what the search found.
    m_details = makeReadableLabel(QStringLiteral("PortDetails"), tr("Chosen port"), this);
    m_summary = makeReadableLabel(QStringLiteral("FindSummary"), tr("Search result"), this);
    m_summary->setText(m_ports.isEmpty()
                           ? tr("The system lists no serial port. Plug the USB serial adapter "
                                "in, or type the device into Com Port Select.")
                           : tr("Tick the ports to search and press Search."));

    auto* buttons = new QDialogButtonBox(this);
    m_searchButton = buttons->addButton(tr("&Search"), QDialogButtonBox::ActionRole);
    m_searchButton->setObjectName(QStringLiteral("SearchButton"));
    m_useButton = buttons->addButton(tr("&Use"), QDialogButtonBox::AcceptRole);
    m_useButton->setObjectName(QStringLiteral("UseButton"));
    m_cancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Search is the default button until a search finds something; searchEnded then makes Use the
    // default.
    m_searchButton->setDefault(true);

    auto* column = new QVBoxLayout(this);
    column->addWidget(intro);
    column->addWidget(m_portList, 1);
    column->addWidget(m_details);
    column->addWidget(m_summary);
    column->addWidget(buttons);
    resize(1000, 380);

    connect(m_searchButton, &QPushButton::clicked, this, &FindDisplayDialog::startSearch);
    connect(m_useButton, &QPushButton::clicked, this, &FindDisplayDialog::useChosen);
    connect(m_cancelButton, &QPushButton::clicked, this, &FindDisplayDialog::reject);
    connect(m_portList, &QTreeWidget::currentItemChanged, this, &FindDisplayDialog::updateChosen);
    // A tick changed on a held row rewrites its result to match: ticked shows the not-searched
    // note, unticked the plain busy result. showBusyPort blocks the list's signals while it
    // writes, so its own edit does not bring this handler back.
    connect(m_portList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        const int row = m_portList->indexOfTopLevelItem(item);
        if (row >= 0 && m_holders.at(std::size_t(row)))
            showBusyPort(row);
        updateChosen();
    });
    // A double-click accepts only when the current row has a found display; on any other row it
    // does nothing.
    connect(m_portList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (chosenDisplay())
            useChosen();
    });
    connect(&m_search, &DisplaySearch::progress, this, &FindDisplayDialog::showProgress);
    connect(&m_search, &DisplaySearch::portFinished, this, &FindDisplayDialog::showPortResult);
    connect(&m_search, &DisplaySearch::finished, this, &FindDisplayDialog::searchEnded);
    // Making the first row current fills the details line. With no ports there is no current item,
    // and updateChosen clears the line.
    if (m_portList->topLevelItemCount() > 0)
        m_portList->setCurrentItem(m_portList->topLevelItem(0));
    updateChosen();
}

FindDisplayDialog::~FindDisplayDialog() = default;

// Cancel, Escape and closing the window all come here: the search is stopped and the guard
// released before the dialog closes.
void FindDisplayDialog::reject() {
    m_search.stop();
    m_windowClosed.reset();
    QDialog::reject();
}

// Clears what the last search left, then walks every row. Held rows are skipped and keep their
// busy text, unticked rows get "Not searched", and the rest become targets in row order.
void FindDisplayDialog::startSearch() {
    QList<PortTarget> targets;
    bool busyTicked = false;
    m_rowOfSearched.clear();
    // Without this reset a display found by an earlier search would keep Use enabled on its row.
    std::fill(m_found.begin(), m_found.end(), std::nullopt);
    for (int row = 0; row < m_portList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_portList->topLevelItem(row);
        if (m_holders.at(std::size_t(row))) {
            // busyTicked notes whether any skipped row was ticked, so an empty search can say why
            // nothing ran.
            busyTicked = busyTicked || item->checkState(PortColumn) == Qt::Checked;
            continue; // it keeps what it says
        }
        if (item->checkState(PortColumn) != Qt::Checked) {
            showResult(item, tr("Not searched"));
            continue;
        }
        showResult(item, tr("Waiting to start"));
        targets.append({m_ports.at(row).name, m_ports.at(row).device});
        // targets and m_rowOfSearched grow together, so index i of the search is row
        // m_rowOfSearched[i].
        m_rowOfSearched.push_back(row);
    }
    if (targets.isEmpty()) {
        m_summary->setText(busyTicked
                               ? tr("Other programs use the ticked ports: none was searched.")
                               : tr("No port is ticked: tick the ports to search."));
        return;
    }
    // %n chooses the singular or plural wording from the count of targets.
    m_summary->setText(tr("Searching %n port(s)…", nullptr, int(targets.size())));
    // The guard is made on the parent's top-level window, and only when a parent exists.
    if (parentWidget())
        m_windowClosed = std::make_unique<TransactionGuard>(parentWidget()->window(), this);
    m_search.start(targets);
    updateChosen();
}

void FindDisplayDialog::showBusyPort(int row) {
    QTreeWidgetItem* item = m_portList->topLevelItem(row);
    const DetectedPort& port = m_ports.at(row);
    // Dereferences the row's holder, so callers pass only rows another program holds.
    const ProbeResult busy =
        busyPortResult(port.name, port.device, *m_holders.at(std::size_t(row)));
    // Its own changes are no news to the list's handler.
    const QSignalBlocker quiet(m_portList);
    if (item->checkState(PortColumn) == Qt::Checked)
        showResult(item,
                   //: In the result column, for a port that another program uses and that
                   //: the user ticked
                   tr("Busy: not searched"),
                   fullResult(busy) + u' ' +
                       tr("The search leaves a port that another program uses alone, even "
                          "when it is ticked."));
    else
        showResult(item, shortResult(busy), fullResult(busy));
}

void FindDisplayDialog::showProgress(int index, const ProbeProgress& progress) {
    // Only the current row's progress is copied into the details line; other rows change in the
    // list alone.
    QTreeWidgetItem* item = m_portList->topLevelItem(m_rowOfSearched.at(std::size_t(index)));
    showResult(item, describeProbeProgress(progress));
    if (item == m_portList->currentItem())
        updateChosen();
}

void FindDisplayDialog::showPortResult(int index, const ProbeResult& result) {
    const int row = m_rowOfSearched.at(std::size_t(index));
    showResult(m_portList->topLevelItem(row), shortResult(result), fullResult(result));
    // Only found results are stored, so m_found stays empty for rows that answered otherwise, and
    // chosenDisplay returns nothing for them.
    if (result.found())
        m_found.at(std::size_t(row)) = result;
    if (row == m_portList->indexOfTopLevelItem(m_portList->currentItem()))
        updateChosen();
}

// The found displays are listed in row order, not in the order they finished. The first of them
// becomes current, so Use can take it at once.
void FindDisplayDialog::searchEnded() {
    m_windowClosed.reset();
    QStringList found;
    int firstFound = -1;
    for (int row = 0; row < int(m_found.size()); ++row) {
        if (!m_found.at(std::size_t(row)))
            continue;
        if (firstFound < 0)
            firstFound = row;
        //: A port where a display was found, and its line settings
        found.append(
            tr("%1 at %2").arg(m_ports.at(row).name, m_found.at(std::size_t(row))->lineSettings));
    }
    if (found.isEmpty()) {
        m_summary->setText(tr("No display answered. Check that it is connected and switched "
                              "on, and tick the port it is on."));
    } else {
        const QString count = tr("Found %n display(s)", nullptr, int(found.size()));
        //: %1 "Found 2 displays", %2 the ports with their line settings
        m_summary->setText(
            tr("%1: %2. Choose one and press Use to take its port and line settings.")
                .arg(count, found.join(QStringLiteral("; "))));
        m_portList->setCurrentItem(m_portList->topLevelItem(firstFound));
        m_useButton->setDefault(true);
    }
    updateChosen();
    // The end of the search is heard: the focus goes to what it found.
    m_summary->setFocus(Qt::OtherFocusReason);
}

std::optional<FindDisplayDialog::Choice> FindDisplayDialog::chosenDisplay() const {
    // No current item gives row -1, which this check turns into no choice.
    const int row = m_portList->indexOfTopLevelItem(m_portList->currentItem());
    if (row < 0 || !m_found.at(std::size_t(row)))
        return std::nullopt;
    return Choice{m_ports.at(row).name, m_found.at(std::size_t(row))->lineSettings};
}

// Search needs at least one port and no running search; Use also needs a display found in the
// current row. The details line reads as the port name, its description in brackets, then a colon
// and the full result, or a full stop when the row has no result yet.
void FindDisplayDialog::updateChosen() {
    const bool searching = m_search.isRunning();
    m_searchButton->setEnabled(!searching && !m_ports.isEmpty());
    m_useButton->setEnabled(!searching && chosenDisplay().has_value());

    const QTreeWidgetItem* item = m_portList->currentItem();
    if (!item) {
        m_details->clear();
        return;
    }
    const QString result = item->data(ResultColumn, FullResultRole).toString();
    m_details->setText(
        QStringLiteral("%1 (%2)%3")
            .arg(item->text(PortColumn), item->text(DescriptionColumn),
                 result.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + result));
}

// With no display on the current row, m_choice stays empty and the dialog stays open.
void FindDisplayDialog::useChosen() {
    m_choice = chosenDisplay();
    if (m_choice)
        accept();
}

} // namespace vez
