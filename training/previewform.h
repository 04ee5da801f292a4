#pragma once

#include "app/enums.h"

#include <QTime>
#include <QVector>
#include <QWidget>

// Placeholder until this form is built: it carries the signals its neighbours connect to.
class PreviewForm : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewForm(QWidget *parent = nullptr);

signals:
    void ShowNextForm(FormEnum nextForm);
    void ShowDialogForm(DialogOpt opt);
    void ShowNextFormWithLoading(FormEnum nextForm, int msec);
};
