#pragma once

#include "app/enums.h"

#include <QTime>
#include <QVector>
#include <QWidget>

// Placeholder until this form is built: it carries the signals its neighbours connect to.
class CameraSelectDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CameraSelectDialog(QWidget *parent = nullptr);

signals:
    void okClicked(QString name, int index);
};
