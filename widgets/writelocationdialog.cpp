#include "widgets/writelocationdialog.h"

#include "ui_writelocationdialog.h"

#include "base/globals.h"
#include "widgets/folderchooser.h"

#include <QShowEvent>
#include <QStandardPaths>

WriteLocationDialog::WriteLocationDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WriteLocationDialog)
{
    ui->setupUi(this);
}

WriteLocationDialog::~WriteLocationDialog() = default;

void WriteLocationDialog::setEarlierLocation(const QString &location)
{
    // Takes effect at the next show; a dialog already visible keeps its path.
    earlierLocation = location;
}

void WriteLocationDialog::showEvent(QShowEvent *event)
{
    ui->label->setText(tr("Select data directory:"));
    ui->nextBtn->setText(tr("NEXT"));
    if (earlierLocation.isEmpty()) {
        ui->label_2->setText(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        ui->noteLabel->hide();
    } else {
        ui->label_2->setText(earlierLocation);
        ui->noteLabel->setText(tr("The damaged settings used this data location: its users and recordings stay as they are."));
        ui->noteLabel->show();
    }
    event->accept();
}

void WriteLocationDialog::on_nextBtn_clicked()
{
    // Refused here, before anything is written: the first user's record could not hold the path.
    if (!dataLocationFits(ui->label_2->text())) {
        ui->label->setText(tr("This location's path is too long; choose a shorter one."));
        return;
    }
    emit okClicked(ui->label_2->text());
}

void WriteLocationDialog::on_dirBtn_clicked()
{
    const QString directory = FolderChooser::choose(this, tr("Choose Recording Directory"), ui->label_2->text());
    if (!directory.isEmpty()) {
        ui->label->setText(tr("Select data directory:"));
        ui->label_2->setText(directory);
    }
}
