#pragma once

#include "app/enums.h"

#include <QTime>
#include <QVector>
#include <QWidget>

// Placeholder until this form is built: it carries the signals its neighbours connect to.
class ChooseTrainingForm : public QWidget
{
    Q_OBJECT
public:
    explicit ChooseTrainingForm(QWidget *parent = nullptr);

signals:
    void ShowNextForm(FormEnum form);
    void ShowDialogForm(DialogOpt opt);
};
