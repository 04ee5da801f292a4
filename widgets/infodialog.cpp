/*
 * Shows a message with one button and reports the press; hiding the dialog is left to whoever
 * receives okClicked.
 */
#include "widgets/infodialog.h"

#include "ui_infodialog.h"

InfoDialog::InfoDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::InfoDialog)
{
    ui->setupUi(this);
}

InfoDialog::~InfoDialog() = default;

void InfoDialog::setTexts(const QString &message, const QString &caption)
{
    ui->label->setText(message);
    ui->pushButton->setText(caption);
}

void InfoDialog::on_pushButton_clicked()
{
    emit okClicked();
}
