#include "catalogue/choosetrainingform.h"

ChooseTrainingForm::ChooseTrainingForm(QWidget *parent)
    : QWidget(parent)
{
}
