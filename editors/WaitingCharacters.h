#pragma once

// Characters typed into a message's character boxes that the message
// character set lacks (€, an arrow, œ): the box refuses them as before and
// stays empty, but the character is kept here, shown greyed in the box, until
// it is given a code (a user-defined character) or the box changes. Such a
// box is empty for everything else; the window's lines below the messages
// offer what would show the character.

#include <QMap>
#include <QObject>

namespace vez {

class MessageGrid;

class WaitingCharacters final : public QObject {
    Q_OBJECT

public:
    explicit WaitingCharacters(MessageGrid* grid);

    // By cell, from 1.
    const QMap<int, char32_t>& characters() const { return m_characters; }

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keep(int cell, char32_t character);
    void drop(int cell);
    void dropAll();

    MessageGrid* m_grid;
    QMap<int, char32_t> m_characters;
};

} // namespace vez
