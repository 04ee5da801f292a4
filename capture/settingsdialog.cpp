#include "capture/settingsdialog.h"

SettingsDialog::SettingsDialog(QWidget *parent)
    : QWidget(parent)
{
}
