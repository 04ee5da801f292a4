/*
 * A bare widget; prepare() ignores its arguments and changes nothing.
 */
#include "users/userdialog.h"

UserDialog::UserDialog(QWidget *parent)
    : QWidget(parent)
{
}

void UserDialog::prepare(const UserRecord &, int, const QVector<UserRecord> &)
{
}
