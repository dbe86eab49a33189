/*
 * Hides marked widgets from assistive technology while leaving their painting alone.
 * markDecorative sets a dynamic property on the widget. An accessibility factory, installed on the
 * first call, answers for each widget with that property with an interface that has no role and no
 * text and reports itself invisible and not focusable.
 */
#include "Decorative.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace vez {

namespace {

const char* const DecorativeProperty = "vezDecorative";

class DecorativeAccessible final : public QAccessibleWidget {
public:
    explicit DecorativeAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::NoRole) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface* decorativeFactory(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property(DecorativeProperty).toBool())
        return new DecorativeAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void markDecorative(QWidget* widget) {
    // The static's one-time initialisation installs the factory once per process, on the first
    // call.
    static const bool installed = [] {
        QAccessible::installFactory(decorativeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // The factory reads this property whenever Qt asks for an interface, so it must be set before
    // the old interface is dropped below.
    widget->setProperty(DecorativeProperty, true);
    // An interface made before (setting a label's text makes one) is dropped,
    // so that the next one comes from the factory above.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && !dynamic_cast<DecorativeAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace vez
