/*
 * An event filter on the whole application rebuilds a widget's accessible interface at its polish
 * event; one keeper object, owned by the application, serves all widgets.
 */
#include "widgets/accessibletree.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class AccessibleTreeKeeper : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType() && QAccessible::isActive()) {
            auto *widget = static_cast<QWidget *>(watched);
            // The interface made while the widget was built describes a bare widget.
            if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
            QAccessibleEvent created(widget, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&created);
        }
        // The event goes on to the widget: returning true here would stop it from being polished.
        return false;
    }
};

} // namespace

void keepAccessibleTreeCurrent()
{
    static AccessibleTreeKeeper *keeper = nullptr;
    // Before the application exists nothing is stored, so a later call can still install the
    // filter.
    if (keeper || !QCoreApplication::instance())
        return;
    keeper = new AccessibleTreeKeeper(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(keeper);
}
