#pragma once

#include "app/enums.h"
#include "users/userrecord.h"
#include <QTime>
#include <QVector>
#include <QWidget>

// Placeholder until this form is built: it carries the signals its neighbours connect to.
class UserDialog : public QWidget
{
    Q_OBJECT
public:
    explicit UserDialog(QWidget *parent = nullptr);
    void prepare(const UserRecord &record, int mode, const QVector<UserRecord> &users);

signals:
    void cancelClicked();
    void okClicked(QString name, QString pin);
};
