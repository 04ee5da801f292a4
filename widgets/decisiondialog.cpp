/*
 * Shows a question with two buttons and passes each click on as a signal; it does not hide itself
 * or act on the answer. setupUi connects the click slots by their names, so a button and its
 * on_..._clicked slot must be renamed together.
 */
#include "widgets/decisiondialog.h"

#include "ui_decisiondialog.h"

#include "style/stationstyle.h"

DecisionDialog::DecisionDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DecisionDialog)
{
    ui->setupUi(this);
}

DecisionDialog::~DecisionDialog() = default;

void DecisionDialog::setTexts(const QString &message, const QString &leftCaption, const QString &rightCaption, bool destructive)
{
    // A destructive "Delete?" is shown as the warning sign and "Delete?", with "This cannot be
    // undone." on a second line.
    ui->text->setText(destructive ? QStringLiteral("\u26A0 ") + message + QLatin1Char('\n') + tr("This cannot be undone.") : message);
    ui->leftBtn->setText(leftCaption);
    ui->rightBtn->setText(rightCaption);
    ui->rightBtn->setProperty("destructive", destructive);
    // The dialog is reused, so an ordinary question must set an empty style sheet to clear the red
    // of a destructive one before it.
    ui->rightBtn->setStyleSheet(destructive ? QStringLiteral("QPushButton { border-image: none; background-color: %1; border: 2px solid %2;"
                                                             " border-radius: %3px; color: %4; }")
                                                  .arg(StationStyle::css(StationStyle::DestructiveFill), StationStyle::css(StationStyle::ErrorText))
                                                  .arg(StationStyle::ControlRadius)
                                                  .arg(StationStyle::css(StationStyle::Text))
                                            : QString());
}

void DecisionDialog::on_rightBtn_clicked()
{
    emit rightButtonClicked();
}

void DecisionDialog::on_leftBtn_clicked()
{
    emit leftButtonClicked();
}
