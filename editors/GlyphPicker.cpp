/*
 * Lets the user fill the character editor's dots from one character, either typed or picked in an
 * editable combo box that lists the glyph library. fill reads the box and looks up the character's
 * pattern. It then either emits fillRequested with the pattern or shows a note saying why there is
 * none. Pressing Enter in the box and clicking the fill button both call fill. Picking an entry
 * from the list only hides an earlier note.
 */
#include "GlyphPicker.h"

#include "GlyphLibrary.h"
#include "ShopText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace vez {

GlyphPicker::GlyphPicker(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("GlyphPicker"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* caption = new QLabel(tr("Character:"), this);
    caption->setObjectName(QStringLiteral("GlyphPickerCaption"));
    m_characterBox = new QComboBox(this);
    m_characterBox->setObjectName(QStringLiteral("GlyphPickerCharacter"));
    m_characterBox->setEditable(true);
    // NoInsert keeps typed text out of the list, so the list stays the glyph library.
    m_characterBox->setInsertPolicy(QComboBox::NoInsert);
    m_characterBox->setMaxVisibleItems(16);
    for (const char16_t character : glyphs::libraryCharacters())
        m_characterBox->addItem(QString(QChar(character)));
    // Starts with nothing selected, so the box is empty and fill first asks for a character.
    m_characterBox->setCurrentIndex(-1);
    m_characterBox->setMinimumContentsLength(3);
    m_characterBox->setAccessibleName(tr("Character to fill the dots from"));
    m_characterBox->setToolTip(
        tr("Type a character or pick one of the glyph library, then press Enter or Fill the "
           "dots."));
    caption->setBuddy(m_characterBox);

    // Alt+C reaches the box, Tab does not: the tab's order of the slot row
    // and the dots stays as it is.
    m_characterBox->setFocusPolicy(Qt::ClickFocus);
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_C), this), &QShortcut::activated,
            m_characterBox, [this] { m_characterBox->setFocus(Qt::ShortcutFocusReason); });
    m_fillButton = new QPushButton(tr("Fill the dots"), this);
    m_fillButton->setFocusPolicy(Qt::ClickFocus); // Enter in the box fills as well
    m_fillButton->setObjectName(QStringLiteral("GlyphPickerFill"));
    m_fillButton->setAccessibleDescription(
        tr("Sets the dots to the pattern of the character, and a free code when the code box "
           "is empty."));

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("GlyphPickerNote"));
    m_note->setWordWrap(true);
    m_note->hide();

    grid->addWidget(caption, 0, 0);
    grid->addWidget(m_characterBox, 0, 1);
    grid->addWidget(m_fillButton, 0, 2);
    grid->addWidget(m_note, 1, 0, 1, 3);

    connect(m_fillButton, &QPushButton::clicked, this, &GlyphPicker::fill);
    // Enter in the box's line edit calls fill directly, which matters because the button takes no
    // Tab focus.
    connect(m_characterBox->lineEdit(), &QLineEdit::returnPressed, this, &GlyphPicker::fill);
    connect(m_characterBox, &QComboBox::textActivated, this, [this] { m_note->hide(); });
}

void GlyphPicker::fill() {
    // Leading and trailing spaces are trimmed first. toUcs4 counts a character outside the Basic
    // Multilingual Plane as one, so a surrogate pair still passes the size check below.
    const QList<uint> characters = m_characterBox->currentText().trimmed().toUcs4();
    const GlyphColumns* pattern =
        characters.size() == 1 ? glyphs::patternFor(characters.front()) : nullptr;
    if (!pattern) {
        // Empty text asks for a character. A single character with no pattern is named through
        // shopCharacterText, and several characters are quoted as typed.
        m_note->setText(characters.isEmpty()
                            ? tr("Type or pick a character first.")
                            //: %1 is the character the user gave.
                            : tr("There is no pattern for %1: draw it dot by dot.")
                                  .arg(characters.size() == 1
                                           ? shopCharacterText(characters.front())
                                           : m_characterBox->currentText().trimmed()));
        m_note->show();
        return;
    }
    m_note->hide();
    emit fillRequested(*pattern);
}

} // namespace vez
