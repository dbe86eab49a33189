#include "AccessibleRole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace vez {

namespace {

const char* const RoleProperty = "vezAccessibleRole";

// A widget with a role of its own; a read-only one says so.
class RoleAccessible final : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (role() == QAccessible::StaticText)
            state.readOnly = true;
        return state;
    }
};

QAccessibleInterface* roleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoleAccessible(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(RoleProperty, int(role));
    // An interface made before this is dropped, so that the next comes from the factory.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void notifyAccessibility(QWidget* widget, QAccessible::Event event) {
    QAccessibleEvent notice(widget, event);
    QAccessible::updateAccessibility(&notice);
}

} // namespace vez
