#include "widgets/mylineedit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

MyLineEdit::MyLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void MyLineEdit::acceptPinDigitsOnly()
{
    // Not an integer validator: that one also lets signs, group separators and other scripts'
    // digits through, none of which a PIN may hold.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), this));
}
