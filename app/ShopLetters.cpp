/*
 * Checks the two welcome messages for characters the display will not show, and turns each problem
 * into a suggestion line with its actions. update only starts a zero-interval single-shot timer,
 * so several calls in one pass of the event loop lead to a single analysis in updateNow. A
 * position's character still waiting in WaitingCharacters counts before the box's content. act
 * applies a chosen remedy: character type, slot bytes in the settings image, then rewrites of
 * message bytes in whichever view, characters or hex, the grid shows. fillDots puts glyph columns
 * into the character editor and picks a code when none is typed.
 */
#include "ShopLetters.h"

#include "CharacterEditor.h"
#include "CharacterSlot.h"
#include "HexText.h"
#include "MessageCharset.h"
#include "MessageGrid.h"
#include "PreviewCells.h"
#include "ShopSuggestions.h"
#include "WaitingCharacters.h"

#include <QComboBox>
#include <QLineEdit>

#include <array>

namespace vez {

namespace {

// The bytes a download would send for a grid now.
QList<std::uint8_t> bytesToSend(const MessageGrid& grid) {
    // One byte per cell, starting at zero, before the hex text is packed into it.
    QList<std::uint8_t> bytes(grid.cellCount(), 0);
    packHexText(grid.hexTextAsDownloaded(), bytes);
    return bytes;
}

} // namespace

ShopLetters::ShopLetters(Controls controls, SettingsImage& image, Hooks hooks)
    : m_controls(controls)
    , m_image(image)
    , m_hooks(std::move(hooks))
    , m_waiting{new WaitingCharacters(controls.message1),
                new WaitingCharacters(controls.message2)} {
    // The timer, which goes with this object, is the context of every
    // connection: none outlives it.
    for (WaitingCharacters* waiting : m_waiting)
        QObject::connect(waiting, &WaitingCharacters::changed, &m_pendingUpdate,
                         [this] { m_hooks.changed(); });
    // Starting a running single-shot timer only restarts it, so repeated update calls before it
    // fires run updateNow once.
    m_pendingUpdate.setSingleShot(true);
    m_pendingUpdate.setInterval(0);
    QObject::connect(&m_pendingUpdate, &QTimer::timeout, &m_pendingUpdate, [this] { updateNow(); });
}

QList<ShopCells> ShopLetters::cellsOnScreen() const {
    const StoredCharacters stored = storedCharacters(m_image);
    const int type = m_controls.characterType->currentIndex();
    QList<ShopCells> messages;
    for (std::size_t message = 0; message < m_waiting.size(); ++message) {
        const MessageGrid* grid = message == 0 ? m_controls.message1 : m_controls.message2;
        if (!grid->showsAscii()) {
            // In hex view the positions are the bytes a download would send.
            messages.append(shopCellsForBytes(bytesToSend(*grid), type, stored));
            continue;
        }
        // In characters a position is a box: what the user sees and types into.
        ShopCells& cells = messages.emplace_back();
        for (int cell = 1; cell <= grid->cellCount(); ++cell) {
            const QString text = grid->asciiBox(cell)->text();
            // Only the first character of a box counts; an empty box, or a character without a
            // code, has no code.
            const auto code = text.isEmpty() ? std::nullopt : codeForCharacter(text.front());
            const auto waiting = m_waiting[message]->characters().constFind(cell);
            // A character still waiting at this position is used as it stands, before what the box
            // holds.
            if (waiting != m_waiting[message]->characters().constEnd())
                cells.append({*waiting, std::uint8_t(0)});
            else if (code)
                cells.append(shopCellsForBytes(std::array{*code}, type, stored).front());
            else
                cells.append({0, std::uint8_t(0)});
        }
    }
    return messages;
}

int ShopLetters::busySlot() const {
    const int number = m_hooks.currentSlot();
    // The slot counts as busy when its code box has text or any column has a lit dot; busySlot
    // then gives its number, otherwise 0.
    bool drawn = !m_controls.editor->codeBox()->text().isEmpty();
    for (int column = 1; column <= layout::SlotColumnCount; ++column)
        drawn = drawn || columnByte(m_controls.editor->dotColumn(column)) != 0;
    return drawn ? number : 0;
}

void ShopLetters::update() {
    m_pendingUpdate.start();
}

void ShopLetters::updateNow() {
    // Stopped so that a call made directly does not run a second time when the timer fires.
    m_pendingUpdate.stop();
    const int type = m_controls.characterType->currentIndex();
    // The problems are kept so that act can map a line and action index back to a remedy.
    m_problems =
        analyseShopText(cellsOnScreen(), type, storedCharacters(m_image), busySlot()).problems;
    const QStringList names = {m_controls.message1->title().trimmed(),
                               m_controls.message2->title().trimmed()};
    QList<ShopSuggestions::Line> lines;
    for (const ShopProblem& problem : std::as_const(m_problems)) {
        ShopSuggestions::Line line{shopProblemText(problem, type, names), {}};
        for (const ShopRemedy& remedy : problem.remedies)
            line.actions.append({shopRemedyCaption(remedy), shopRemedyDescription(remedy, names),
                                 remedy.possible()});
        lines.append(line);
    }
    m_controls.suggestions->showLines(lines);
}

void ShopLetters::act(int line, int action) {
    // Indices past the end of the stored problems are ignored, and so is a remedy that is not
    // possible.
    if (line >= m_problems.size() || action >= m_problems[line].remedies.size())
        return;
    const ShopRemedy remedy = m_problems[line].remedies[action];
    if (!remedy.possible())
        return;
    const ShopFix& fix = remedy.fix;
    if (fix.characterType)
        m_controls.characterType->setCurrentIndex(*fix.characterType);
    if (fix.slot) {
        const int base = layout::slotBase(fix.slot->slot);
        // The slot is written straight into the settings image; the editor is shown again only
        // when that slot is on screen.
        m_image[base + layout::SlotCodeOffset] = fix.slot->code;
        for (int column = 1; column <= layout::SlotColumnCount; ++column)
            m_image[layout::slotColumn(base, column)] = fix.slot->dots[std::size_t(column - 1)];
        if (fix.slot->slot == m_hooks.currentSlot())
            m_hooks.showCurrentSlot();
    }
    for (const ByteRewrite& each : fix.rewrites)
        rewrite(each);
}

void ShopLetters::rewrite(const ByteRewrite& rewrite) {
    // Message 1 selects the first grid, any other number the second.
    MessageGrid* grid = rewrite.message == 1 ? m_controls.message1 : m_controls.message2;
    // Positions count from 1; index counts bytes from 0.
    const int index = rewrite.position - 1;
    if (grid->showsAscii()) {
        grid->asciiBox(rewrite.position)->setText(characterForCode(rewrite.code));
        return;
    }
    // A hex box of two digits at an even place in the joined text is one byte.
    int digits = 0;
    for (int cell = 1; cell <= grid->cellCount(); ++cell) {
        const int length = int(grid->hexBox(cell)->text().size());
        // With boxes of lengths 2, 2, 2 and index 1, the second box starts at digit 2, which is
        // even and gives byte 1; a first box of one digit makes the offset odd and no box matches.
        if (length == 2 && digits % 2 == 0 && digits / 2 == index) {
            grid->setHexByte(cell, rewrite.code);
            return;
        }
        digits += length;
    }
    // Boxes of one digit have moved the bytes: write them all out afresh.
    QList<std::uint8_t> bytes = bytesToSend(*grid);
    bytes[index] = rewrite.code;
    // Every box gets one byte as two digits, so afterwards box and byte positions match.
    for (int cell = 1; cell <= grid->cellCount(); ++cell)
        grid->setHexByte(cell, bytes[cell - 1]);
}

void ShopLetters::fillDots(const GlyphColumns& dots) {
    for (int column = 1; column <= layout::SlotColumnCount; ++column) {
        const DotColumn lit = columnDots(dots[std::size_t(column - 1)]);
        // Columns count from 1 and rows from 0.
        for (int row = 0; row < layout::SlotRowCount; ++row)
            m_controls.editor->setDot(column, row, lit[std::size_t(row)]);
    }
    QLineEdit* codeBox = m_controls.editor->codeBox();
    if (!codeBox->text().isEmpty())
        return;
    QList<QList<std::uint8_t>> bytes;
    for (const MessageGrid* grid : {m_controls.message1, m_controls.message2})
        bytes.append(bytesToSend(*grid));
    const std::uint8_t code = freeCharacterCode(bytes, m_controls.characterType->currentIndex(),
                                                storedCharacters(m_image));
    codeBox->setText(slotCodeText(code));
}

} // namespace vez
