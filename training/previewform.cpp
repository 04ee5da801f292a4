#include "training/previewform.h"

PreviewForm::PreviewForm(QWidget *parent)
    : QWidget(parent)
{
}
