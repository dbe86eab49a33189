/*
 * Copies the 126-byte record in and out of image bytes 1 to 126, so byte 0 (the read-back marker)
 * is never touched.
 */
#include "SettingsImage.h"

#include <algorithm>

namespace vez {

Record SettingsImage::record() const {
    Record record{};
    std::copy_n(m_bytes.begin() + layout::RecordFirst, layout::RecordLength, record.begin());
    return record;
}

void SettingsImage::setRecord(const Record& record) {
    std::copy(record.begin(), record.end(), m_bytes.begin() + layout::RecordFirst);
}

} // namespace vez
