#pragma once

#include <QPushButton>

// A language's button: its flag in full colour with the language's name in that language
// beneath, checkable; the checked one is outlined in the station's accent colour and lit.
class FlagButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FlagButton(QWidget *parent = nullptr);

    // The flag's picture (":/graphics/flags/pl.png").
    void setFlag(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap flag;
};
