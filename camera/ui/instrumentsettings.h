#pragma once

#include "tracking/markercolour.h"
#include "tracking/scalecalibration.h"

#include <QFrame>
#include <QImage>
#include <QPointer>

class BandFinder;
class QLabel;
class QPushButton;
class VideoWidget;

// The settings screen's strip for the instruments, under the camera's preview:
// - "Instrument markers": the trainee holds each instrument in the picture and taps its band,
//   the left one, then the right one; the colour range around each tapped pixel is kept for the
//   camera. DEFAULT returns to the built-in green and magenta.
// - "Scale": CALIBRATE looks for the printed card on the floor of the box (on a thread of its
//   own) and keeps the camera's millimetres per pixel and floor homography; a card not found is
//   said and nothing is kept. Without a calibration the default scale is shown with "≈".
// What is said (prompts, results) is shown over the preview. While the strip shows, the bands
// the tracker finds are outlined live on the preview in their colours, and a colour that is also
// on things in the box is said at the preview's foot (BandFinder).
class InstrumentSettings : public QFrame
{
    Q_OBJECT
public:
    InstrumentSettings(VideoWidget *preview, QWidget *parent = nullptr);
    ~InstrumentSettings() override;

    // The camera the preview shows (its identity; empty: none), which settings are kept for.
    void setCamera(const QString &identity);
    // Texts in the current language.
    void setTexts();
    // Stops a tapping or a calibration under way (the screen is left).
    void cancel();

    enum class Step { Idle, TapLeft, TapRight, Calibrating };
    Step step() const { return m_step; }
    QString message() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    const BandFinder *bandFinder() const { return m_finder; }

signals:
    // The trainee is to tap the bands (true) or done with it (false): the screen gives the
    // preview all the room it can meanwhile, so the bands are large enough to tap.
    void tapping(bool on);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setStep(Step step);
    // Finds the bands in the camera's colours as they are kept now.
    void findBands();
    void markersClicked();
    void defaultClicked();
    void calibrateClicked();
    void tapped(const QPoint &at);
    void calibrated(int serial, int outcome, const ScaleCalibration &calibration);
    void say(const QString &text);
    void showScale();

    QPointer<VideoWidget> m_preview;
    const QObject *m_previewObject; // the preview as its events name it; never used as a widget
    QLabel *m_markersLabel;
    QPushButton *m_markersBtn;
    QPushButton *m_defaultBtn;
    QLabel *m_scaleLabel;
    QLabel *m_scaleValue;
    QPushButton *m_calibrateBtn;
    QLabel *m_message;
    BandFinder *m_finder;
    QString m_camera;
    Step m_step = Step::Idle;
    MarkerColour m_left;
    int m_serial = 0; // of the calibration whose answer is awaited
};
