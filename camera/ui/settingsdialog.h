#pragma once

#include "camera/ui/camerachoice.h"
#include "camera/cameracontrols.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

class InstrumentSettings;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

#include <memory>

namespace Ui {
class SettingsDialog;
}

// The settings screen of the menu, shown inside the dialog overlay: a live preview of the camera,
// the camera list (same refresh and persistence rules as the first-run camera choice), the
// interface language, and "RETURN". The image panel shows the controls the previewed camera has
// (brightness, contrast, saturation, white balance with Auto, exposure and focus with Auto,
// sharpness, power-line frequency) with the camera's own ranges and values; a change applies at
// once and is remembered for that camera; DEFAULT restores the camera's own default.
class SettingsDialog : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    // The slider position DEFAULT restores when the camera reports no default: half the minimum
    // plus half the maximum, each half rounded toward zero.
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
    void on_comboBox_activated(int index);
    void on_brightness_valueChanged(int position);
    void on_contrast_valueChanged(int position);
    void on_saturation_valueChanged(int position);
    void on_whitebalance_valueChanged(int position);
    void on_brightDefaultBtn_clicked();
    void on_contrDefaultBtn_clicked();
    void on_satDefaultBtn_clicked();
    void on_autowb_clicked(bool checked);
    void putSliderSettingsSlot();
    // The rows made in code (not by the generated form), connected by member pointers.
    void exposureMoved(int position);
    void focusMoved(int position);
    void sharpnessMoved(int position);
    void sharpnessDefault();
    void autoExposureClicked(bool checked);
    void autoFocusClicked(bool checked);
    void powerLinePicked(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setTexts();
    void startPreview(const QString &name);
    void buildControlRows();
    void showControls(const QVector<CameraControlInfo> &list);
    void restoreDefault(QSlider *slider, quint32 id);
    const CameraControlInfo *control(quint32 id) const;

    QVector<CameraControlInfo> m_controls; // of the previewed camera, as last read
    QString m_controlsOf;                  // identity of the camera they were read from
    QTimer m_controlsTimer;
    // The image controls in the station's look, the preview half the dialog's width and more.
    void styleControlPanel();

    class QScrollArea *controlsArea = nullptr;
    QFrame *exposureRow = nullptr;
    QFrame *focusRow = nullptr;
    QFrame *sharpnessRow = nullptr;
    QFrame *powerLineRow = nullptr;
    QLabel *exposureLabel = nullptr;
    QLabel *focusLabel = nullptr;
    QLabel *sharpnessLabel = nullptr;
    QLabel *powerLineLabel = nullptr;
    QLabel *keptSettingsNote = nullptr; // says a damaged camera_settings.xml was kept aside
    QSlider *exposure = nullptr;
    QSlider *focus = nullptr;
    QSlider *sharpness = nullptr;
    QCheckBox *autoExposure = nullptr;
    QCheckBox *autoFocus = nullptr;
    QPushButton *sharpDefaultBtn = nullptr;
    QComboBox *powerLine = nullptr;
    InstrumentSettings *instruments = nullptr;

    std::unique_ptr<Ui::SettingsDialog> ui;
    std::unique_ptr<CameraChoice> cameras;
};
