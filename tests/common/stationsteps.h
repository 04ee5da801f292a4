#pragma once

// What a whole-station test's station process uses to tap its way through the real screens: the
// dialog or form on screen, a button pressed by its object name, a tap at a point, the catalogue's
// peg transfer card, and a line on the test's output.

#include "base/globals.h"
#include "catalogue/choosetrainingform.h"
#include "catalogue/scenarioframe.h"
#include "widgets/dialogform.h"

#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <cstdio>

namespace StationSteps {

template <class Dialog>
Dialog *shownDialog()
{
    Dialog *dialog = dialogForm ? dialogForm->findChild<Dialog *>() : nullptr;
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// A form on screen that has finished fading in: a form on its way in or out takes no tap.
template <class Form>
Form *settled(QWidget *window)
{
    Form *form = window->findChild<Form *>();
    return form && form->isVisible() && form->isEnabled() && !form->graphicsEffect() ? form : nullptr;
}

inline bool click(QWidget *parent, const char *name)
{
    auto *button = parent ? parent->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

inline void tap(QWidget *widget, const QPoint &point)
{
    QMouseEvent press(QEvent::MouseButtonPress, point, widget->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, point, widget->mapToGlobal(point), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

inline void say(const QString &what)
{
    printf("station: %s\n", qPrintable(what));
    fflush(stdout);
}

inline QScenarioFrame *pegTransferCard(ChooseTrainingForm *catalogue)
{
    for (QScenarioFrame *card : catalogue->findChildren<QScenarioFrame *>()) {
        auto *title = card->findChild<QLabel *>(QStringLiteral("titleLabel"));
        if (title && title->text() == QLatin1String("Peg transfer"))
            return card;
    }
    return nullptr;
}

} // namespace StationSteps
