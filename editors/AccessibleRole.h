#pragma once

// What kind of control a widget is to a screen reader, where Qt cannot tell
// from its class: the window is a frame (not a filler), the display preview
// a read-only picture of text, the dot grid a group of dots.

#include <QAccessible>

class QWidget;

namespace vez {

// Takes effect for the widget's accessible interface from now on; call it
// while building the widget.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Sends an event that tells assistive technology what changed in a widget.
void notifyAccessibility(QWidget* widget, QAccessible::Event event);

} // namespace vez
