#pragma once

class QEvent;
class QObject;

// Pressed look for touch screens. A form installs itself as event filter on its push buttons
// and calls apply() from its eventFilter for every event. A mouse press sets the button's
// dynamic property "touched" to true; a release sets it to false, keeps the pressed look for
// 100 ms and then re-polishes, so the style sheet rule "QPushButton[touched=true]" shows the
// pressed image for at least that long after the finger lifts. The event is never consumed:
// the button still emits clicked(). Objects that are not QPushButtons are left alone.
namespace TouchFeedback {

enum Variant {
    EnabledButtonsOnly, // the main menu: disabled buttons keep their look
    AllButtons          // every other form: disabled buttons show the press as well
};

// How long the pressed look stays after a release, in milliseconds.
constexpr unsigned long ReleasePauseMs = 100;

void apply(QObject *watched, QEvent *event, Variant variant);

} // namespace TouchFeedback
