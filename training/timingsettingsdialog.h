#pragma once

#include "app/enums.h"

#include <QTime>
#include <QVector>
#include <QWidget>

// Placeholder until this form is built: it carries the signals its neighbours connect to.
class TimingSettingsDialog : public QWidget
{
    Q_OBJECT
public:
    explicit TimingSettingsDialog(QWidget *parent = nullptr);

signals:
    void okClicked(TimerType type, QTime time);
};
