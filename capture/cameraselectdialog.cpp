/*
 * An empty widget whose constructor only passes the parent on.
 */
#include "capture/cameraselectdialog.h"

CameraSelectDialog::CameraSelectDialog(QWidget *parent)
    : QWidget(parent)
{
}
