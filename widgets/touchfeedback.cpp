/*
 * Mirrors a button's mouse press and release in its "touched" property and re-polishes it, because
 * Qt does not re-evaluate property selectors when a dynamic property changes.
 */
#include "widgets/touchfeedback.h"

#include <QEvent>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QVariant>

namespace TouchFeedback {

static void repolish(QPushButton *button)
{
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
}

void apply(QObject *watched, QEvent *event, Variant variant)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button)
        return;
    if (variant == EnabledButtonsOnly && !button->isEnabled())
        return;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        button->setProperty("touched", true);
        repolish(button);
        break;
    case QEvent::MouseButtonRelease:
        button->setProperty("touched", false);
        // Blocks the calling thread; when run from an event filter, the button handles the release
        // and emits clicked() only afterwards.
        QThread::msleep(ReleasePauseMs);
        repolish(button);
        break;
    default:
        break;
    }
}

} // namespace TouchFeedback
