/*
 * Sets up an empty panel from its form; it has no behaviour of its own.
 */
#include "widgets/camerasettingsdialog.h"

#include "ui_camerasettingsdialog.h"

CameraSettingsDialog::CameraSettingsDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CameraSettingsDialog)
{
    ui->setupUi(this);
}

CameraSettingsDialog::~CameraSettingsDialog() = default;
