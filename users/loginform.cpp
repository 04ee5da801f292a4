/*
 * A bare widget that only passes its parent to QWidget.
 */
#include "users/loginform.h"

LoginForm::LoginForm(QWidget *parent)
    : QWidget(parent)
{
}
