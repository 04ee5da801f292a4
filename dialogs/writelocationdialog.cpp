/*
 * Proposes a data directory on each show, lets the user replace it, and emits the path held in
 * label_2 once dataLocationFits accepts it.
 */
#include "dialogs/writelocationdialog.h"

#include "ui_writelocationdialog.h"

#include "app/globals.h"

#include <QFileDialog>
#include <QShowEvent>
#include <QStandardPaths>

WriteLocationDialog::WriteLocationDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WriteLocationDialog)
{
    ui->setupUi(this);
}

WriteLocationDialog::~WriteLocationDialog() = default;

void WriteLocationDialog::showEvent(QShowEvent *event)
{
    // Set on each show, not in the constructor: this clears an earlier refusal and uses the
    // translation installed by then.
    ui->label->setText(tr("Select data directory:"));
    ui->nextBtn->setText(tr("NEXT"));
    ui->label_2->setText(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    event->accept();
}

void WriteLocationDialog::on_nextBtn_clicked()
{
    // Refused here, before anything is written: the first user's record could not hold the path.
    if (!dataLocationFits(ui->label_2->text())) {
        // label_2 keeps the refused path, so the chooser starts from it.
        ui->label->setText(tr("This location's path is too long; choose a shorter one."));
        return;
    }
    emit okClicked(ui->label_2->text());
}

void WriteLocationDialog::on_dirBtn_clicked()
{
    const QString directory = QFileDialog::getExistingDirectory(
        this, tr("Choose Recording Directory"), ui->label_2->text(), QFileDialog::ShowDirsOnly);
    // A cancelled chooser returns an empty string; the path and any refusal text then stay.
    if (!directory.isEmpty()) {
        ui->label->setText(tr("Select data directory:"));
        ui->label_2->setText(directory);
    }
}
