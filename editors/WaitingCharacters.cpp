#include "WaitingCharacters.h"

#include "MessageCharset.h"
#include "MessageGrid.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vez {

namespace {

// One printable character that the message character set lacks, or 0.
char32_t outsideTheSet(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    if (characters.size() != 1 || !QChar::isPrint(characters.front()))
        return 0;
    if (characters.front() <= 0xFFFF && codeForCharacter(QChar(char16_t(characters.front()))))
        return 0;
    return characters.front();
}

} // namespace

WaitingCharacters::WaitingCharacters(MessageGrid* grid)
    : QObject(grid)
    , m_grid(grid) {
    for (int cell = 1; cell <= grid->cellCount(); ++cell) {
        QLineEdit* box = grid->asciiBox(cell);
        box->installEventFilter(this);
        // Whatever the box takes next replaces the character waiting there.
        connect(box, &QLineEdit::textChanged, this, [this, cell] { drop(cell); });
    }
    connect(grid->clearButton(), &QPushButton::clicked, this, &WaitingCharacters::dropAll);
    connect(grid->hexOption(), &QRadioButton::toggled, this, [this](bool hex) {
        if (hex)
            dropAll(); // the boxes that held them are emptied and hidden
    });
}

bool WaitingCharacters::eventFilter(QObject* watched, QEvent* event) {
    // Only typing matters; other events also come while the grid goes away.
    QString typed;
    if (event->type() == QEvent::KeyPress)
        typed = static_cast<QKeyEvent*>(event)->text();
    else if (event->type() == QEvent::InputMethod)
        typed = static_cast<QInputMethodEvent*>(event)->commitString();
    const char32_t character = outsideTheSet(typed);
    if (!character)
        return false;
    for (int cell = 1; cell <= m_grid->cellCount(); ++cell) {
        if (m_grid->asciiBox(cell) == watched)
            keep(cell, character);
    }
    return false; // the box refuses the character itself, as it always has
}

void WaitingCharacters::keep(int cell, char32_t character) {
    QLineEdit* box = m_grid->asciiBox(cell);
    if (!box->text().isEmpty() && box->selectedText() != box->text())
        return; // the box is full: nothing would have gone in
    box->clear();
    m_characters.insert(cell, character);
    box->setPlaceholderText(QString::fromUcs4(&character, 1));
    //: The tooltip of a character box holding a character that the message character set lacks.
    box->setToolTip(tr("Not in the message character set: it waits for a user-defined "
                       "character, see below the messages"));
    emit changed();
}

void WaitingCharacters::drop(int cell) {
    if (!m_characters.remove(cell))
        return;
    QLineEdit* box = m_grid->asciiBox(cell);
    box->setPlaceholderText(QString());
    if (box->text().isEmpty())
        box->setToolTip(QString());
    emit changed();
}

void WaitingCharacters::dropAll() {
    for (const int cell : m_characters.keys())
        drop(cell);
}

} // namespace vez
