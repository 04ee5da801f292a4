/*
 * Passes the parent to QWidget and adds nothing else.
 */
#include "dialogs/menu.h"

Menu::Menu(QWidget *parent)
    : QWidget(parent)
{
}
