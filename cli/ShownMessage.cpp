#include "ShownMessage.h"

#include "NationalCharacters.h"
#include "PreviewCells.h"

#include <QCoreApplication>
#include <QStringList>

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ShownMessage)
};

} // namespace

QString shownMessageLine(const Record& record, int message) {
    SettingsImage image;
    image.setRecord(record);
    const std::span<const std::uint8_t> bytes = message == 1 ? image.message1() : image.message2();
    auto end = bytes.size();
    while (end > 0 && bytes[end - 1] == 0)
        --end; // the cells after the text show nothing
    const int characterType = image[layout::CharacterType];
    const std::vector<PreviewCell> cells =
        previewCells(bytes.first(end), storedCharacters(image), characterType);

    QString national;
    QStringList userDefined;
    for (const PreviewCell& cell : cells) {
        const QString character(QChar(cell.character));
        if (cell.content == CellContent::NationalCharacter && !national.contains(character))
            national += (national.isEmpty() ? QString() : QStringLiteral(" ")) + character;
        if (cell.content == CellContent::UserDefined && cell.character) {
            //: In show: %1 is the number of a user-defined character, %2 what it shows.
            const QString named = Text::tr("user-defined character %1: %2")
                                      .arg(QString::number(cell.slot), character);
            if (!userDefined.contains(named))
                userDefined.append(named);
        }
    }
    //: In show, below a message's bytes: %1 is the message as the display shows it.
    QString line = Text::tr("On the display: \"%1\"").arg(lineText(cells));
    if (!national.isEmpty())
        //: In show: %1 is a character type, such as GERMANY, %2 its letters in the message.
        line += QStringLiteral("; ") + Text::tr("national characters of %1: %2")
                                           .arg(characterTypeName(characterType), national);
    for (const QString& named : userDefined)
        line += QStringLiteral("; ") + named;
    return line;
}

} // namespace vez::cli
