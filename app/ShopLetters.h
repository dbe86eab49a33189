#pragma once

// The window's way from the shop's letters to the display: works out, for
// what a download would send now, which characters the display will not show
// as typed, offers what would show each (below the welcome messages), and
// does it on request; and fills the character editor's dots from a character.
// It changes the window only through its controls and the image's slots, as
// a user would.

#include "DisplayGlyphs.h"
#include "SettingsImage.h"
#include "ShopText.h"

#include <QList>
#include <QTimer>

#include <array>
#include <functional>

class QComboBox;

namespace vez {

class CharacterEditor;
class MessageGrid;
class ShopSuggestions;
class WaitingCharacters;

class ShopLetters {
public:
    struct Controls {
        QComboBox* characterType = nullptr;
        MessageGrid* message1 = nullptr;
        MessageGrid* message2 = nullptr;
        CharacterEditor* editor = nullptr;
        ShopSuggestions* suggestions = nullptr;
    };
    // What the window does for it.
    struct Hooks {
        std::function<int()> currentSlot;      // the slot on the editor's screen
        std::function<void()> showCurrentSlot; // paints the slot on screen from the image
        std::function<void()> changed;         // a character typed outside the set came or went
    };

    ShopLetters(Controls controls, SettingsImage& image, Hooks hooks);

    // Works the suggestions out anew from the controls, once the window has
    // handled what it is doing: the preview comes first, and a burst of
    // changes (typing, a switch of view) asks for one update.
    void update();
    // At once, for whoever needs the lines now.
    void updateNow();
    // Does remedy `action` of suggestion `line`.
    void act(int line, int action);
    // Sets the editor's dots to a pattern, and the code box, when empty, to a
    // free code.
    void fillDots(const GlyphColumns& dots);

private:
    QList<ShopCells> cellsOnScreen() const;
    // The slot on screen counts as taken while it has dots or a code that are
    // not stored.
    int busySlot() const;
    void rewrite(const ByteRewrite& rewrite);

    Controls m_controls;
    SettingsImage& m_image;
    Hooks m_hooks;
    std::array<WaitingCharacters*, 2> m_waiting{};
    QList<ShopProblem> m_problems;
    QTimer m_pendingUpdate;
};

} // namespace vez
