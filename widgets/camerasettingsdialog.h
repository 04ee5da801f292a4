#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class CameraSettingsDialog;
}

// An empty 640 x 480 panel the dialog overlay hosts; no dialog choice shows it.
class CameraSettingsDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CameraSettingsDialog(QWidget *parent = nullptr);
    ~CameraSettingsDialog() override;

private:
    std::unique_ptr<Ui::CameraSettingsDialog> ui;
};
