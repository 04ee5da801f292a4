#pragma once

#include "camera/ui/camerachoice.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class CameraSelectDialog;
}

// The camera choice of the first-run set-up: the list of cameras, refreshed every half second,
// a live preview of the chosen one, and "NEXT".
class CameraSelectDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CameraSelectDialog(QWidget *parent = nullptr);
    ~CameraSelectDialog() override;

signals:
    void okClicked(QString name, int index);

public slots:
    void getActualCameras(QStringList list);

private slots:
    void on_comboBox_activated(const QString &name);
    void on_nextBtn_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::unique_ptr<Ui::CameraSelectDialog> ui;
    std::unique_ptr<CameraChoice> cameras;
};
