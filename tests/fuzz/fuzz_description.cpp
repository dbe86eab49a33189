// A settings description as make and apply take it: any text is refused with
// a reason, or gives a record whose list bytes are entries of their lists and
// whose own description gives it back. Input of a record's length or more is
// also taken as a record (list bytes folded into their lists), which its
// description must give back byte for byte.

#include "FactoryRecord.h"
#include "FuzzCheck.h"
#include "SettingsDescription.h"
#include "ValueTables.h"

#include <algorithm>

namespace {

using namespace vez;

void checkGivenBack(const Record& record) {
    const auto parsed = parseSettingsDescription(settingsDescriptionJson(describeSettings(record)));
    FUZZ_CHECK(std::holds_alternative<QJsonObject>(parsed));
    const auto made = settingsFromDescription(std::get<QJsonObject>(parsed), factoryRecord());
    FUZZ_CHECK(std::holds_alternative<Record>(made));
    FUZZ_CHECK(std::get<Record>(made) == record);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    const auto parsed = parseSettingsDescription(input);
    if (const auto* error = std::get_if<DescriptionError>(&parsed)) {
        FUZZ_CHECK(!error->reason.isEmpty());
    } else {
        const auto made = settingsFromDescription(std::get<QJsonObject>(parsed), factoryRecord());
        if (const auto* error = std::get_if<DescriptionError>(&made)) {
            FUZZ_CHECK(!error->text().isEmpty());
        } else {
            const Record& record = std::get<Record>(made);
            for (const auto& list : values::DisplayOptionLists)
                FUZZ_CHECK(
                    list.isPosition(record[std::size_t(list.imageIndex - layout::RecordFirst)]));
            checkGivenBack(record);
        }
    }

    if (size >= std::size_t(layout::RecordLength)) {
        Record record{};
        std::copy_n(data, record.size(), record.begin());
        for (const auto& list : values::DisplayOptionLists) {
            auto& byte = record[std::size_t(list.imageIndex - layout::RecordFirst)];
            byte = std::uint8_t(byte % list.entries.size());
        }
        checkGivenBack(record);
    }
    return 0;
}
