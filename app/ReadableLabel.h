#pragma once

// A line of text that Tab reaches, so that a screen reader reads it out, such
// as the result of a search: its text is its accessible name and text (a
// screen reader reads it, and reads it again when it changes while focused),
// its description says what it is.

class QLabel;
class QString;
class QWidget;

namespace vez {

QLabel* makeReadableLabel(const QString& objectName, const QString& whatItIs, QWidget* parent);

} // namespace vez
