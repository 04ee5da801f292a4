#pragma once

#include <QLineEdit>

// The line edit of every name and PIN field. It takes touch events, so a tap on the touch screen
// reaches it like a mouse click and puts the cursor there.
class MyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MyLineEdit(QWidget *parent = nullptr);

    // Lets the field take only ASCII digits, at most four: a PIN as the user record stores it.
    void acceptPinDigitsOnly();
};
