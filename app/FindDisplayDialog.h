#pragma once

// "Find the display": lists the ports a search may try, each with a check box
// and its description (all ticked but those another program holds, which are
// never searched), probes the ticked ones at once with a progress line each, and names every
// display found with its line settings and welcome message 1. "Use" takes the chosen one into Com
// Port Select and Buad Rate; "Cancel" stops the search at once. The search runs in workers: the
// dialog keeps painting and answering meanwhile.

#include "DetectedPorts.h"
#include "DisplaySearch.h"
#include "TransactionGuard.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vez {

class FindDisplayDialog final : public QDialog {
    Q_OBJECT

public:
    struct Choice {
        QString port;         // as the Com Port Select box names it
        QString lineSettings; // as the Buad Rate box shows it
    };

    FindDisplayDialog(const QList<DetectedPort>& ports, DisplaySearch::Services services,
                      QWidget* parent = nullptr);
    ~FindDisplayDialog() override;

    // The display chosen with "Use", once the dialog was accepted.
    const std::optional<Choice>& choice() const { return m_choice; }
    bool isSearching() const { return m_search.isRunning(); }

    void reject() override;

    static QString title();

private:
    void startSearch();
    // A port another program uses: "Busy", and a note once it is ticked.
    void showBusyPort(int row);
    void showProgress(int index, const ProbeProgress& progress);
    void showPortResult(int index, const ProbeResult& result);
    void searchEnded();
    // The buttons and the details line follow the port chosen in the list.
    void updateChosen();
    void useChosen();
    std::optional<Choice> chosenDisplay() const;

    QList<DetectedPort> m_ports;
    DisplaySearch m_search;
    // While it searches, the window behind takes no input: no transaction starts.
    std::unique_ptr<TransactionGuard> m_windowClosed;
    std::vector<std::optional<PortFindings>> m_holders; // per row: the program that uses it
    std::vector<int> m_rowOfSearched;                // the row of each port of the search under way
    std::vector<std::optional<ProbeResult>> m_found; // per row: the display found there
    std::optional<Choice> m_choice;

    QTreeWidget* m_portList = nullptr;
    QLabel* m_details = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_useButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace vez
