/*
 * Shows a camera list with a live preview and leaves the rules to CameraChoice: detection runs
 * from show to hide, and its reports refresh the list.
 */
#include "camera/ui/cameraselectdialog.h"

#include "ui_cameraselectdialog.h"

#include <QHideEvent>
#include <QShowEvent>

CameraSelectDialog::CameraSelectDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CameraSelectDialog)
{
    ui->setupUi(this);
    cameras.reset(new CameraChoice(ui->comboBox));
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares it.
CameraSelectDialog::~CameraSelectDialog() = default;

void CameraSelectDialog::showEvent(QShowEvent *event)
{
    ui->label->setText(tr("Select your camera:"));
    ui->nextBtn->setText(tr("NEXT"));
    cameras->startDetection(this, &CameraSelectDialog::getActualCameras);
    event->accept();
}

void CameraSelectDialog::hideEvent(QHideEvent *event)
{
    event->accept();
    cameras->stopDetection(this, &CameraSelectDialog::getActualCameras);
}

void CameraSelectDialog::getActualCameras(QStringList list)
{
    cameras->refresh(list, [this](const QString &name) { on_comboBox_activated(name); });
}

void CameraSelectDialog::on_comboBox_activated(const QString &name)
{
    // Refreshes come through here too; pick() returns false for the camera already shown, so
    // repeated reports do not restart its preview.
    if (cameras->pick(name))
        CameraChoice::showPreview(name, ui->widget);
}

void CameraSelectDialog::on_nextBtn_clicked()
{
    cameras->accept(ui->comboBox->currentText());
    emit okClicked(ui->comboBox->currentText(), ui->comboBox->currentIndex());
}
