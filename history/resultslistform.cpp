#include "history/resultslistform.h"

ResultsListForm::ResultsListForm(QWidget *parent)
    : QWidget(parent)
{
}
