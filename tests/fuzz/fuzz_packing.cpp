// The packing of a message grid's joined hex text into record bytes, against
// a reference written another way, for texts of any characters and length.

#include "FuzzCheck.h"
#include "HexText.h"

#include <QString>

#include <array>

namespace {

int referenceDigit(QChar c) {
    bool ok = false;
    const int value = QString(c).toInt(&ok, 16);
    return ok && value >= 0 && value < 16 && c.unicode() < 0x80 ? value : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the field; the rest is the text of the grid.
    const std::size_t fieldSizes[] = {20, 40, 0, 1};
    const std::size_t fieldSize = fieldSizes[data[0] % 4];
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    // The field sits between guards that must never change.
    std::array<std::uint8_t, 42 + 2> buffer;
    buffer.fill(0xE7);
    const std::span<std::uint8_t> field(buffer.data() + 1, fieldSize);
    vez::packHexText(text, field);

    FUZZ_CHECK(buffer[0] == 0xE7);
    for (std::size_t i = fieldSize + 1; i < buffer.size(); ++i)
        FUZZ_CHECK(buffer[i] == 0xE7);
    for (std::size_t k = 0; k < fieldSize; ++k) {
        const qsizetype first = qsizetype(2 * k);
        const int expected = first + 1 < text.size() ? 16 * referenceDigit(text[first]) +
                                                           referenceDigit(text[first + 1])
                                                     : 0;
        FUZZ_CHECK(field[k] == expected);
    }
    // Each cell of the hex view reads the same digits the packing does.
    for (qsizetype i = 0; i + 1 < text.size() && i / 2 < qsizetype(fieldSize); i += 2)
        FUZZ_CHECK(vez::hexCellValue(QStringView(text).mid(i, 2)) == field[std::size_t(i / 2)]);
    return 0;
}
