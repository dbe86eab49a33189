#pragma once

// The tool's one window: the interface settings and buttons in the top band,
// and the tabs "Command Setting", "Welcome Msg" and "User Defined Character".
//
// The window copies between its controls and the settings record and shows
// the outcome of every action; the rules themselves live in the libraries
// below it. Handlers are named after their control and event.

#include "CharacterSlot.h"
#include "CoalescedCall.h"
#include "SettingsImage.h"
#include "ValueTables.h"

#include "DetectedPorts.h"
#include "DisplaySearch.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vez {

class CharacterEditor;
class MessageGrid;
class Port;
class PortBox;
class ShopLetters;
class ShopSuggestions;
class UserDialogs;

class Form1 final : public QWidget {
    Q_OBJECT

public:
    // What the window talks to; anything left empty gets the real thing.
    struct Services {
        Services();
        Services(Services&&) noexcept;
        ~Services();
        std::unique_ptr<UserDialogs> dialogs;
        std::unique_ptr<Port> port;
        std::function<QDate()> today;
        // The serial ports the system lists now.
        std::function<QList<DetectedPort>()> detectPorts;
        // The ports "Find the display…" offers to search, and how it searches.
        std::function<QList<DetectedPort>()> searchablePorts;
        DisplaySearch::Services search;
    };

    Form1();
    explicit Form1(Services services, QWidget* parent = nullptr);
    ~Form1() override;

    vez::SettingsImage& settingsImage() { return SettingsImage; }
    const vez::SettingsImage& settingsImage() const { return SettingsImage; }
    int UdcSlotNumber() const { return m_slot.number(); }
    int UdcSlotBase() const { return m_slot.base(); }
    const QString& settingsFileName() const { return SettingsFileName; }

    static const QString Caption;
    static const QString SaveFilter;
    static const QString OpenFilter;

public slots:
    void Form_Load();
    void Form_Unload();
    void SetAllDefault_Click();
    void Download_Click();
    void GetSetting_Click();
    void Op_L1H_Click();
    void Op_L1A_Click();
    void Op_L2H_Click();
    void Op_L2A_Click();
    void CLR_MSG1_Click();
    void CLR_MSG2_Click();
    void map1_Click(int Index);
    void map2_Click(int Index);
    void map3_Click(int Index);
    void map4_Click(int Index);
    void map5_Click(int Index);
    void MAP_Clear_Click();
    void UDC_NEXT_Click();
    void UDC_UP_Click();
    void Save_Click();
    void Load_Click();

    // Opens "Find the display", unless a transaction runs; its "Use" fills
    // Com Port Select and Buad Rate.
    void findDisplay();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    QWidget* buildTopBand();
    QWidget* buildCommandSettingTab();
    QWidget* buildWelcomeMessageTab();
    void connectHandlers();
    void equalizeDisplayListWidths();

    void FillOptionLists();
    void map_save();
    void map_reset();
    bool ReadSettingsFile();

    void toggleDot(int column, int row);
    void moveSlot(int step);
    void showSlotCaption(const QString& caption);
    // The copy from the controls that a download and a save share.
    void copyControlsToImage();
    // The copy into the controls that a read-back and a load share.
    void showImageInControls();
    // Shows in both previews the bytes that a download would send now, and
    // whether the character slot on screen differs from its stored copy: at
    // once, or once at the end of a handler that holds m_previewRefresh.
    void refreshPreview();
    void updatePreview();

    // Window state.
    vez::SettingsImage SettingsImage;
    SlotCursor m_slot;
    std::uint8_t UdcCode = 0;
    QString SettingsFileName;

    std::unique_ptr<UserDialogs> m_dialogs;
    std::unique_ptr<Port> m_port;
    std::function<QDate()> m_today;
    std::function<QList<DetectedPort>()> m_detectPorts;
    std::function<QList<DetectedPort>()> m_searchablePorts;
    DisplaySearch::Services m_searchServices;
    // Every cell a handler changes asks for a refresh: one is enough.
    CoalescedCall m_previewRefresh{[this] {
        updatePreview();
    }};

    // Top band.
    QGroupBox* Frame3 = nullptr;
    PortBox* Comm = nullptr;
    QComboBox* Baud = nullptr;
    QPushButton* GetSetting = nullptr;
    QPushButton* Load = nullptr;
    QPushButton* Save = nullptr;
    QPushButton* SetAllDefault = nullptr;
    QPushButton* Download = nullptr;
    QTabWidget* SSTab1 = nullptr;

    // "Command Setting".
    QComboBox* Char = nullptr;
    QComboBox* Command = nullptr;
    QComboBox* BaudRate = nullptr;
    QComboBox* Passthru = nullptr;
    // Each display list beside the record byte it fills.
    std::array<std::pair<values::OptionList, QComboBox*>, 4> m_displayLists{};

    // "Welcome Msg" and "User Defined Character".
    MessageGrid* Frame1 = nullptr;
    MessageGrid* Frame2 = nullptr;
    CharacterEditor* m_characterEditor = nullptr;
    QLabel* UDC_label = nullptr;
    QLineEdit* UDC_TEXT = nullptr;
    QLabel* m_unstoredSlotNote = nullptr;
    // Below the messages: what would show the characters the display will not.
    ShopSuggestions* m_shopSuggestions = nullptr;
    std::unique_ptr<ShopLetters> m_shopLetters;
};

} // namespace vez
