#pragma once

// The "Com Port Select" box: the fixed entries first, then the serial ports the
// system lists, read again each time the list opens so that an adapter plugged
// in meanwhile shows up and an unplugged one goes. Each detected entry carries
// its description (maker, product, USB ids, serial number, device node) in its
// tooltip and on a second line of the open list. While the list is open, its
// last entry, "Find the display…", asks for a search of the ports instead of
// naming one; choosing it leaves the text in the box as it was.

#include "DetectedPorts.h"

#include <QComboBox>

#include <functional>

namespace vez {

class PortBox final : public QComboBox {
    Q_OBJECT

public:
    using Detector = std::function<QList<DetectedPort>()>;

    explicit PortBox(Detector detect, QWidget* parent = nullptr);

    // Entries from this position on are detected ports; the ones before are fixed.
    void setFixedEntryCount(int count) { m_fixedEntries = count; }

    // Replaces the detected entries by what the system lists now; the text in
    // the box, chosen or typed, stays as it is.
    void refreshDetectedPorts();

    // Shows the port: its entry when it has one, otherwise the text as typed.
    void showPort(const QString& text);

    void showPopup() override;
    void hidePopup() override;

    static QString findDisplayEntry();

signals:
    // "Find the display…" was chosen from the open list.
    void findDisplayRequested();

private:
    void describeCurrentEntry();
    void addFindEntry();
    void removeFindEntry();
    bool hasFindEntry() const;
    void entryChosen(int index);

    Detector m_detect;
    int m_fixedEntries = 0;
    QString m_textBeforePopup;
};

} // namespace vez
