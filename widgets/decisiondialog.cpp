/*
 * Fills a two-button question with the caller's texts and reports which button was pressed; it
 * neither hides itself nor interprets the answer, so one instance serves different questions.
 */
#include "widgets/decisiondialog.h"

#include "ui_decisiondialog.h"

DecisionDialog::DecisionDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DecisionDialog)
{
    ui->setupUi(this);
}

DecisionDialog::~DecisionDialog() = default;

void DecisionDialog::setTexts(const QString &message, const QString &leftCaption, const QString &rightCaption)
{
    ui->text->setText(message);
    ui->leftBtn->setText(leftCaption);
    ui->rightBtn->setText(rightCaption);
}

void DecisionDialog::on_rightBtn_clicked()
{
    emit rightButtonClicked();
}

void DecisionDialog::on_leftBtn_clicked()
{
    emit leftButtonClicked();
}
