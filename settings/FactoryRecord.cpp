#include "FactoryRecord.h"

#include "ValueTables.h"

#include <algorithm>

namespace vez {

namespace {

// The text's bytes; the empty cells after it pack as 00, which the field
// already holds.
void putText(std::span<std::uint8_t> field, std::string_view text) {
    std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

} // namespace

Record factoryRecord() {
    SettingsImage image;
    for (const values::OptionList& list : values::DisplayOptionLists)
        image[list.imageIndex] = std::uint8_t(list.defaultPosition);
    putText(image.message1(), values::DefaultMessage1);
    putText(image.message2(), values::DefaultMessage2);
    return image.record();
}

} // namespace vez
