// The content of a .vfd file as a load takes it: refused unless it holds a
// whole record whose option bytes are positions of their lists; accepted, it
// replaces exactly image bytes 1 to 126.

#include "FuzzCheck.h"
#include "SettingsFile.h"
#include "ValueTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));

    vez::SettingsImage image;
    for (int i = 0; i < vez::layout::ImageSize; ++i)
        image[i] = std::uint8_t(0xC3 ^ i);
    const vez::SettingsImage before = image;

    const auto record = vez::recordFromFileContent(content);
    const bool accepted = record && vez::recordHasValidOptionPositions(*record);
    if (accepted)
        image.setRecord(*record);

    FUZZ_CHECK(record.has_value() == (size >= std::size_t(vez::layout::RecordLength)));
    FUZZ_CHECK(image[vez::layout::ReadBackMarker] == before[vez::layout::ReadBackMarker]);
    if (!accepted) {
        FUZZ_CHECK(image == before);
        return 0;
    }
    for (int i = vez::layout::RecordFirst; i <= vez::layout::RecordLast; ++i)
        FUZZ_CHECK(image[i] == data[i - vez::layout::RecordFirst]);
    for (const auto& list : vez::values::DisplayOptionLists)
        FUZZ_CHECK(image[list.imageIndex] < list.entries.size());
    FUZZ_CHECK(vez::fileContentOfRecord(*record) == content.left(vez::layout::RecordLength));
    return 0;
}
