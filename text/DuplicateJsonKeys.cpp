/*
 * Scans the raw JSON bytes once with a stack of nesting levels, because parsing into a document
 * would keep only one of two equal keys. Each object or array pushes a Level whose path comes from
 * the enclosing object's last key, and a closing bracket pops it. In an object, the first string
 * after '{' or ',' is taken as a key and checked against that object's keys so far.
 */
#include "DuplicateJsonKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>

namespace vez {

namespace {

struct Level {
    bool isObject = false;
    QString path;       // the keys of the objects around it, joined by dots
    QSet<QString> keys; // an object's keys so far
    bool expectsKey = false;
    QString lastKey;
};

// The string token that starts at the quote at begin, up to and with its
// closing quote.
qsizetype stringEnd(const QByteArray& json, qsizetype begin) {
    // A backslash skips the next byte, so an escaped quote does not end the string; an unclosed
    // string runs to the end of the text.
    for (qsizetype i = begin + 1; i < json.size(); ++i) {
        if (json.at(i) == '\\')
            ++i;
        else if (json.at(i) == '"')
            return i + 1;
    }
    return json.size();
}

QString decodedString(const QByteArray& token) {
    // Wrapping the token in brackets makes a JSON array, so the JSON reader decodes its escapes
    // and escaped and plain spellings give the same key.
    return QJsonDocument::fromJson('[' + token + ']').array().at(0).toString();
}

} // namespace

std::optional<QString> firstDuplicateJsonKey(const QByteArray& json) {
    QList<Level> levels;
    for (qsizetype i = 0; i < json.size();) {
        const char c = json.at(i);
        if (c == '{' || c == '[') {
            Level level;
            level.isObject = c == '{';
            level.expectsKey = level.isObject;
            if (!levels.isEmpty()) {
                const Level& outer = levels.last();
                level.path = outer.path;
                // Arrays add nothing to the path, so objects inside an array share the path of the
                // array's key.
                if (outer.isObject)
                    level.path +=
                        (level.path.isEmpty() ? QString() : QStringLiteral(".")) + outer.lastKey;
            }
            levels.append(level);
            ++i;
        } else if (c == '}' || c == ']') {
            if (!levels.isEmpty())
                levels.removeLast();
            ++i;
        } else if (c == ',') {
            if (!levels.isEmpty() && levels.last().isObject)
                levels.last().expectsKey = true;
            ++i;
        } else if (c == '"') {
            const qsizetype end = stringEnd(json, i);
            if (!levels.isEmpty() && levels.last().expectsKey) {
                Level& object = levels.last();
                const QString key = decodedString(json.mid(i, end - i));
                // For {"a":{"b":1,"b":2}} the inner level's path is "a" and the result is "a.b".
                if (object.keys.contains(key))
                    return object.path.isEmpty() ? key : object.path + u'.' + key;
                object.keys.insert(key);
                object.lastKey = key;
                object.expectsKey = false;
            }
            i = end;
        } else {
            ++i; // blanks, colons, numbers, true, false, null
        }
    }
    return std::nullopt;
}

} // namespace vez
