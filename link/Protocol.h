#pragma once

// The bytes that travel between the tool and the display, and the time limits
// of the two transactions.

#include "SettingsImage.h"

#include <cstdint>

namespace vez::protocol {

inline constexpr std::uint8_t Escape = 27;
inline constexpr std::uint8_t DownloadRequest = 239;
inline constexpr std::uint8_t ReadRequest = 238;
// Sent before the record on a download; first byte of the display's read-back reply.
inline constexpr std::uint8_t RecordMarker = layout::ReadBackMarkerValue;
// Sent instead of the record when the handshake answer is wrong.
inline constexpr std::uint8_t Abort = 85;

inline constexpr int DateDigitCount = 8;
// Marker and record, as the display sends them on a read-back.
inline constexpr int ReplySize = layout::ImageSize;

inline constexpr int AnswerLimitMs = 2000;
inline constexpr int ReplyLimitMs = 3000;
inline constexpr int DrainLimitMs = 1000;

} // namespace vez::protocol
