#pragma once

// Widgets that only decorate what stands beside them, such as the position
// marks above the message cells ("0", "5", "10"): the cells say their
// positions themselves, so a screen reader would only read out bare numbers.
// A decorative widget reports itself invisible to assistive technology and
// has no name; it is drawn as before.

class QWidget;

namespace vez {

void markDecorative(QWidget* widget);

} // namespace vez
