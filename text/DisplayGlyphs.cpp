/*
 * Parses the glyph file format into a GlyphTable. Blank lines and lines starting with ';' are
 * skipped, and each glyph is a "U+XXXX" header line followed by one line per dot row of '#' (lit)
 * and '.' (unlit). fromText turns those rows into column bytes and keeps them in a hash by
 * character. builtIn parses the embedded resource once, and find hands out a pointer to a stored
 * pattern.
 */
#include "DisplayGlyphs.h"

#include <QFile>

#include <optional>

namespace vez {

namespace {

const QString BuiltInGlyphFile = QStringLiteral(":/vez/display-glyphs.txt");

bool isDotRow(QStringView line) {
    if (line.size() != layout::SlotColumnCount)
        return false;
    for (QChar dot : line) {
        if (dot != u'#' && dot != u'.')
            return false;
    }
    return true;
}

// "U+00C4 Ä" -> 0xC4; the text after the code point is for the reader.
std::optional<char16_t> headerCodePoint(QStringView line) {
    if (!line.startsWith(u"U+"))
        return std::nullopt;
    const QStringView rest = line.mid(2);
    const qsizetype end = rest.indexOf(u' ');
    const QStringView digits = end < 0 ? rest : rest.left(end);
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    // At least four hex digits and no more than 0xFFFF, since the table is keyed by char16_t:
    // "U+41" is rejected while "U+0041" reads as 0x41.
    if (!ok || digits.size() < 4 || value > 0xFFFF)
        return std::nullopt;
    return char16_t(value);
}

} // namespace

GlyphTable GlyphTable::fromText(QStringView text, QStringList* problems) {
    GlyphTable table;
    // Line numbers in problems are 1-based, hence lineIndex + 1.
    auto report = [problems](qsizetype lineIndex, const QString& what) {
        if (problems)
            problems->append(QStringLiteral("line %1: %2").arg(lineIndex + 1).arg(what));
    };

    const QList<QStringView> lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        const auto character = headerCodePoint(line);
        if (!character) {
            // Only this line is passed over, so the next line is tried as a header again.
            report(i, QStringLiteral("expected a line \"U+XXXX\", found \"%1\"").arg(line));
            continue;
        }
        GlyphColumns columns{};
        bool wellFormed = true;
        for (int row = 0; row < layout::SlotRowCount; ++row) {
            const qsizetype rowIndex = i + 1 + row;
            const QStringView dots =
                rowIndex < lines.size() ? lines[rowIndex].trimmed() : QStringView();
            if (!isDotRow(dots)) {
                report(rowIndex, QStringLiteral("U+%1 needs seven rows of five '#' or '.'")
                                     .arg(uint(*character), 4, 16, QLatin1Char('0')));
                wellFormed = false;
                break;
            }
            for (int column = 0; column < layout::SlotColumnCount; ++column) {
                // '#' in column c of row r sets bit r of columns[c], so a row "#...." sets that
                // bit in the first column only.
                if (dots[column] == u'#')
                    columns[std::size_t(column)] |= std::uint8_t(1u << row);
            }
        }
        if (!wellFormed) {
            // Skip to the next blank line so the rest of the block is not
            // read as a run of bad headers.
            while (i + 1 < lines.size() && !lines[i + 1].trimmed().isEmpty())
                ++i;
            continue;
        }
        // Moves i onto the last dot row; the loop's ++i then steps to the line after the block.
        i += layout::SlotRowCount;
        // The first drawing of a character stays; a later one is reported at its own header line
        // and dropped.
        if (table.m_glyphs.contains(*character)) {
            report(i - layout::SlotRowCount, QStringLiteral("U+%1 is drawn twice")
                                                 .arg(uint(*character), 4, 16, QLatin1Char('0')));
            continue;
        }
        table.m_glyphs.insert(*character, columns);
    }
    return table;
}

const GlyphTable& GlyphTable::builtIn() {
    // Built on the first call and kept for the program's life. A missing resource stops the
    // program with qFatal rather than leaving an empty table. Problems are not collected here.
    static const GlyphTable table = [] {
        QFile file(BuiltInGlyphFile);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the glyph file %s is not built into the program", qPrintable(BuiltInGlyphFile));
        return fromText(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

const GlyphColumns* GlyphTable::find(char16_t character) const {
    const auto found = m_glyphs.constFind(character);
    return found == m_glyphs.constEnd() ? nullptr : &*found;
}

} // namespace vez
