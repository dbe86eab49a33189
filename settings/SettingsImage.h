#pragma once

// The display's settings record and where each field lives in it.
//
// The image holds 127 bytes. Byte 0 receives the marker of a read-back reply;
// bytes 1 to 126 are the record itself: what a download sends, a read-back
// receives and a settings file holds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vez {

namespace layout {

inline constexpr int ImageSize = 127;

inline constexpr int ReadBackMarker = 0;
inline constexpr std::uint8_t ReadBackMarkerValue = 170;

inline constexpr int RecordFirst = 1;
inline constexpr int RecordLength = 126;
inline constexpr int RecordLast = RecordFirst + RecordLength - 1;

// Positions of the display's four option lists.
inline constexpr int DisplayBaudRate = 2;
inline constexpr int CharacterType = 4;
inline constexpr int CommandMode = 6;
inline constexpr int PassthruMode = 68;

inline constexpr int Message1First = 7;
inline constexpr int Message1Length = 20;
inline constexpr int Message2First = 27;
inline constexpr int Message2Length = 40;

// Never set from a control and never interpreted; carried as received.
inline constexpr std::array<int, 8> ReservedIndexes = {1, 3, 5, 67, 123, 124, 125, 126};

// Nine character slots of six bytes: a code, then five dot columns.
inline constexpr int SlotCount = 9;
inline constexpr int SlotSize = 6;
inline constexpr int SlotAreaFirst = 69;
inline constexpr int SlotAreaLast = SlotAreaFirst + SlotCount * SlotSize - 1;
inline constexpr int SlotCodeOffset = 0;
inline constexpr int SlotColumnCount = 5;
inline constexpr int SlotRowCount = 7;
inline constexpr int FirstSlot = 1;
inline constexpr int LastSlot = SlotCount;

// Image index of byte 0 of slot n (1 to 9).
constexpr int slotBase(int slotNumber) {
    return SlotAreaFirst + SlotSize * (slotNumber - 1);
}

// Image index of column c (1 to 5) of the slot that starts at slotBase.
constexpr int slotColumn(int base, int column) {
    return base + column;
}

// Character codes that the editor binds a pattern to.
inline constexpr std::uint8_t LowestSlotCode = 0x20;
inline constexpr std::uint8_t HighestSlotCode = 0x7E;

} // namespace layout

using Record = std::array<std::uint8_t, layout::RecordLength>;

class SettingsImage {
public:
    std::uint8_t& operator[](int index) { return m_bytes.at(static_cast<std::size_t>(index)); }
    std::uint8_t operator[](int index) const { return m_bytes.at(static_cast<std::size_t>(index)); }

    void clear() { m_bytes.fill(0); }

    // Bytes 1 to 126, in index order.
    Record record() const;
    void setRecord(const Record& record);

    std::span<std::uint8_t> message1() {
        return field(layout::Message1First, layout::Message1Length);
    }
    std::span<std::uint8_t> message2() {
        return field(layout::Message2First, layout::Message2Length);
    }

    const std::array<std::uint8_t, layout::ImageSize>& bytes() const { return m_bytes; }
    std::array<std::uint8_t, layout::ImageSize>& bytes() { return m_bytes; }

    friend bool operator==(const SettingsImage&, const SettingsImage&) = default;

private:
    std::span<std::uint8_t> field(int first, int length) {
        return std::span(m_bytes).subspan(static_cast<std::size_t>(first),
                                          static_cast<std::size_t>(length));
    }

    std::array<std::uint8_t, layout::ImageSize> m_bytes{};
};

} // namespace vez
