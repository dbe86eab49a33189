#pragma once

// The entries of the option lists, in position order. For the display's four
// lists the zero-based position of an entry is the byte stored in the record.

#include "SettingsImage.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace vez::values {

inline constexpr std::array<std::string_view, 16> CharacterTypes = {"USA/Europe  (Default)",
                                                                    "FRANCE",
                                                                    "GERMANY",
                                                                    "U.K",
                                                                    "DENMARK I",
                                                                    "SWEDEN",
                                                                    "ITALY",
                                                                    "SPAIN",
                                                                    "JAPAN",
                                                                    "NORWAY",
                                                                    "DENMARK II",
                                                                    "SLAVONIC/RUSSIA",
                                                                    "RUSSIA",
                                                                    "GREEK",
                                                                    "CZECH",
                                                                    "LATIVAIN"};

inline constexpr std::array<std::string_view, 10> CommandModes = {
    "VEZ-470", "EPSON (Default)", "UTC/S",  "UTC/P", "AEDEX",
    "ADM788",  "DSP800",          "CD5220", "EMAX",  "LogicControl"};

inline constexpr std::array<std::string_view, 2> DisplayBaudRates = {"9600,n,8,1 (Default)",
                                                                     "19200,n,8,1"};

inline constexpr std::array<std::string_view, 3> PassthruModes = {
    "None     (Default)", "with ESC/POS command", "without ESC/POS command"};

// Factory positions: the entries marked "(Default)".
inline constexpr int DefaultCharacterType = 0;
inline constexpr int DefaultCommandMode = 1;
inline constexpr int DefaultDisplayBaudRate = 0;
inline constexpr int DefaultPassthruMode = 0;

// One of the display's option lists and the record byte that holds its position.
struct OptionList {
    int imageIndex;
    std::span<const std::string_view> entries;
    int defaultPosition;

    bool isPosition(int value) const {
        return value >= 0 && value < static_cast<int>(entries.size());
    }
};

inline constexpr OptionList DisplayBaudRateList{layout::DisplayBaudRate, DisplayBaudRates,
                                                DefaultDisplayBaudRate};
inline constexpr OptionList CharacterTypeList{layout::CharacterType, CharacterTypes,
                                              DefaultCharacterType};
inline constexpr OptionList CommandModeList{layout::CommandMode, CommandModes, DefaultCommandMode};
inline constexpr OptionList PassthruModeList{layout::PassthruMode, PassthruModes,
                                             DefaultPassthruMode};

// In the order in which a load selects them.
inline constexpr std::array<OptionList, 4> DisplayOptionLists = {
    DisplayBaudRateList, CharacterTypeList, CommandModeList, PassthruModeList};

// The computer's side of the link: which port, and its line settings.
inline constexpr std::array<std::string_view, 8> ComputerPorts = {
    "Com 1", "Com 2", "Com 3", "Com 4", "Com 5", "Com 6", "Com 7", "Com 8"};
inline constexpr std::array<std::string_view, 2> LineSettings = {"9600,n,8,1", "19200,n,8,1"};

// The welcome texts that the factory defaults put into the character views.
inline constexpr std::string_view DefaultMessage1 = "VFD DISPLAY VEZ-470 ";
inline constexpr std::string_view DefaultMessage2 = "**HAVE A NICE DAY AND THANK YOU**";

} // namespace vez::values

namespace vez {

// True when every option byte of the record is a position of its list: what a
// load asks of a file and a search asks of a display's reply.
inline bool recordHasValidOptionPositions(const Record& record) {
    return std::all_of(values::DisplayOptionLists.begin(), values::DisplayOptionLists.end(),
                       [&record](const values::OptionList& list) {
                           return list.isPosition(
                               record[std::size_t(list.imageIndex - layout::RecordFirst)]);
                       });
}

} // namespace vez
