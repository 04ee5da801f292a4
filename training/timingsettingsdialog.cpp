/*
 * Passes the parent to QWidget and builds no content.
 */
#include "training/timingsettingsdialog.h"

TimingSettingsDialog::TimingSettingsDialog(QWidget *parent)
    : QWidget(parent)
{
}
