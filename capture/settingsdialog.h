#pragma once

#include "capture/camerachoice.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class SettingsDialog;
}

// The settings screen of the menu, shown inside the dialog overlay: a live preview of the camera,
// the camera list (same refresh and persistence rules as the first-run camera choice), the
// interface language, and "RETURN". The camera image panel is built but stays hidden; its
// controls only reach the capture object's hooks, which leave the device untouched.
class SettingsDialog : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    // The slider position DEFAULT restores: half the minimum plus half the maximum, each half
    // rounded toward zero.
    static int defaultPosition(int minimum, int maximum);

signals:
    void okClicked();
    // The picked language entry's text, the code in upper case ("PL").
    void language(QString code);

public slots:
    void getActualCameras(QStringList list);

private slots:
    void on_cameraList_activated(const QString &index);
    void on_pushButton_clicked();
    void on_comboBox_activated(const QString &arg1);
    void on_brightness_valueChanged(int position);
    void on_contrast_valueChanged(int position);
    void on_saturation_valueChanged(int position);
    void on_whitebalance_valueChanged(int position);
    void on_brightDefaultBtn_clicked();
    void on_contrDefaultBtn_clicked();
    void on_satDefaultBtn_clicked();
    void on_autowb_clicked(bool checked);
    void putSliderSettingsSlot();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setTexts();
    void startPreview(const QString &name);

    std::unique_ptr<Ui::SettingsDialog> ui;
    std::unique_ptr<CameraChoice> cameras;
};
