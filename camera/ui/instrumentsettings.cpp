/*
 * Runs the strip where a trainee teaches the marker colours and the scale of the open camera. A
 * step variable drives it: the buttons set the step, an event filter on the preview turns mouse
 * presses into picture pixels while a band is awaited, and every result goes through say() to a
 * label laid over the preview. Calibration runs on a worker thread and answers on the GUI thread
 * under a serial number, so an answer that is no longer awaited is dropped. Settings are kept by
 * camera identity, so setCamera() must name a camera before anything can be learned or stored.
 */
#include "camera/ui/instrumentsettings.h"

#include "camera/ui/bandfinder.h"
#include "camera/ui/videowidget.h"
#include "camera/ui/cameratracking.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>

#include <opencv2/core.hpp>

namespace {

// The picture a display image shows, as blue, green, red, x (RGB32) sharing its pixels.
cv::Mat pictureOf(const QImage &image)
{
    // The matrix below reads four bytes a pixel, so a null image or any other format gives an
    // empty matrix instead of misread memory.
    if (image.isNull() || (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32))
        return cv::Mat();
    // No pixel is copied: the image must outlive the matrix, and the matrix must only be read,
    // because a write would bypass QImage's copy-on-write and show in every image sharing the
    // pixels. The stride is passed since rows may be padded.
    return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar *>(image.constBits()), size_t(image.bytesPerLine()));
}

QImage pictureImage(const QImage &shown)
{
    if (shown.format() == QImage::Format_RGB32 || shown.format() == QImage::Format_ARGB32)
        return shown;
    // The conversion makes an image of its own in a layout that pictureOf() accepts; a null image
    // stays null for the callers to test.
    return shown.isNull() ? shown : shown.convertToFormat(QImage::Format_RGB32);
}

} // namespace

InstrumentSettings::InstrumentSettings(VideoWidget *preview, QWidget *parent)
    : QFrame(parent)
    , m_preview(preview)
    , m_previewObject(preview)
{
    setObjectName(QStringLiteral("instrumentSettings"));
    const auto button = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(50);
        b->setFont(QFont(QStringLiteral("Corbel"), 12));
        return b;
    };
    const auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setFont(QFont(QStringLiteral("Corbel"), 14));
        return l;
    };
    m_markersLabel = label("markersLabel");
    m_markersBtn = button("markersBtn");
    m_defaultBtn = button("markersDefaultBtn");
    m_scaleLabel = label("scaleLabel");
    m_scaleValue = label("scaleValue");
    m_calibrateBtn = button("calibrateBtn");
    // Two rows: the markers, then the scale; the labels in a column of their own.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(10, 2, 10, 2);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(4);
    auto *markersRow = new QHBoxLayout;
    markersRow->setSpacing(10);
    markersRow->addWidget(m_markersBtn);
    markersRow->addWidget(m_defaultBtn);
    markersRow->addStretch(1);
    auto *scaleRow = new QHBoxLayout;
    scaleRow->setSpacing(10);
    scaleRow->addWidget(m_calibrateBtn);
    scaleRow->addWidget(m_scaleValue, 1);
    layout->addWidget(m_markersLabel, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(markersRow, 0, 1);
    layout->addWidget(m_scaleLabel, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(scaleRow, 1, 1);
    layout->setColumnStretch(1, 1);

    // Prompts and results over the preview's picture.
    m_message = new QLabel(preview);
    m_message->setObjectName(QStringLiteral("instrumentMessage"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    // The label covers part of the preview, and without this a tap on it would not reach the
    // preview and its event filter.
    m_message->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_message->setStyleSheet(QStringLiteral(
        "background-color: rgba(0, 0, 0, 180); color: white; padding: 10px; border-radius: 10px; font: 14pt \"Corbel\";"));
    m_message->hide();
    preview->installEventFilter(this);
    m_finder = new BandFinder(preview, this);

    connect(m_markersBtn, &QPushButton::clicked, this, &InstrumentSettings::markersClicked);
    connect(m_defaultBtn, &QPushButton::clicked, this, &InstrumentSettings::defaultClicked);
    connect(m_calibrateBtn, &QPushButton::clicked, this, &InstrumentSettings::calibrateClicked);
    setTexts();
}

InstrumentSettings::~InstrumentSettings() = default;

void InstrumentSettings::setTexts()
{
    m_markersLabel->setText(tr("Instrument markers:"));
    m_markersBtn->setText(tr("TAP THE BANDS"));
    m_defaultBtn->setText(tr("DEFAULT"));
    m_scaleLabel->setText(tr("Scale:"));
    m_calibrateBtn->setText(tr("CALIBRATE"));
    // Each button fits its text in the current language: a text 140 px wide gives 170, one of 60
    // px stays at 120.
    for (QPushButton *b : {m_markersBtn, m_defaultBtn, m_calibrateBtn})
        b->setMinimumWidth(qMax(120, b->fontMetrics().horizontalAdvance(b->text()) + 30));
    showScale();
}

void InstrumentSettings::setCamera(const QString &identity)
{
    // The settings dialog calls this on every tick of its timer, so the same identity must change
    // nothing, or a tapping or calibration under way would be cancelled twice a second.
    if (identity == m_camera)
        return;
    cancel();
    m_camera = identity;
    showScale();
    findBands();
}

void InstrumentSettings::findBands()
{
    // The finder runs only while the strip is visible and a camera is known; calling this again
    // after the colours change starts it anew with the kept ones.
    if (isVisible() && !m_camera.isEmpty())
        m_finder->start(m_camera);
    else
        m_finder->stop();
}

void InstrumentSettings::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    findBands();
}

void InstrumentSettings::hideEvent(QHideEvent *event)
{
    m_finder->stop();
    QFrame::hideEvent(event);
}

void InstrumentSettings::setStep(Step step)
{
    // The signal marks only the start and the end of tapping: going from TapLeft to TapRight emits
    // nothing, so the screen's layout does not jump between the two bands.
    const bool wasTapping = m_step == Step::TapLeft || m_step == Step::TapRight;
    const bool tappingNow = step == Step::TapLeft || step == Step::TapRight;
    m_step = step;
    if (wasTapping != tappingNow)
        emit tapping(tappingNow);
}

void InstrumentSettings::cancel()
{
    setStep(Step::Idle);
    // A running worker is not stopped, its answer is outdated instead: a calibration started as
    // number 5 finds 6 here when it answers, and calibrated() ignores it.
    ++m_serial;
    m_message->hide();
    m_markersBtn->setEnabled(true);
    m_calibrateBtn->setEnabled(true);
}

QString InstrumentSettings::message() const
{
    // isHidden() is true only for a label hidden itself, so the text is still given when merely
    // the preview around it is not on screen.
    return m_message->isHidden() ? QString() : m_message->text();
}

// The scale as the width of box floor the picture spans, which does not depend on the size the
// picture is decoded at.
void InstrumentSettings::showScale()
{
    const CameraTracking setup = loadCameraTracking(m_camera);
    // Width in pixels cancels out: 0.25 mm per pixel at 1280 pixels and 0.5 mm at 640 both give
    // 320 mm.
    const double acrossMm = setup.scale.isValid() ? setup.scale.mmPerPixel * setup.scale.picture.width : defaultFieldWidthMm;
    //: The camera's scale; %1 is the width of the box floor the picture spans, in millimetres
    const QString figure = tr("%1 mm across the picture").arg(QLocale().toString(acrossMm, 'f', 0));
    if (setup.scale.isValid())
        m_scaleValue->setText(figure);
    else
        m_scaleValue->setText(QStringLiteral("≈ ") + figure + QLatin1Char(' ') + tr("(not calibrated)"));
}

void InstrumentSettings::say(const QString &text)
{
    if (!m_preview)
        return;
    m_message->setText(text);
    // The label is 40 px narrower than the preview, within 200 to 800: a preview of 640 gives 600,
    // one of 1000 gives 800. No layout manages it, so its size and place are set by hand.
    const int width = qBound(200, m_preview->width() - 40, 800);
    m_message->setFixedWidth(width);
    m_message->resize(width, m_message->heightForWidth(width));
    m_message->move((m_preview->width() - width) / 2, 12);
    m_message->raise();
    m_message->show();
}

void InstrumentSettings::markersClicked()
{
    cancel();
    if (m_camera.isEmpty()) {
        say(tr("No camera is open: the colours are kept for the camera the picture comes from."));
        return;
    }
    setStep(Step::TapLeft);
    say(tr("Hold the LEFT instrument in the picture and tap its coloured band."));
}

void InstrumentSettings::defaultClicked()
{
    cancel();
    if (m_camera.isEmpty())
        return;
    // The finder is started again only when the reset was written; otherwise the kept colours
    // still hold.
    if (resetMarkerColours(m_camera)) {
        say(tr("The instruments are looked for by the built-in colours again: green on the left, magenta on the right."));
        findBands();
    }
    else
        say(tr("The camera settings file cannot be written: nothing was changed."));
}

bool InstrumentSettings::eventFilter(QObject *watched, QEvent *event)
{
    // The preview's events reach here while it is destroyed too, when it is no VideoWidget any
    // more: it is recognised as the object it is, and only then used as the widget.
    if (watched != m_previewObject)
        return QFrame::eventFilter(watched, event);
    // Presses are taken, and kept from the preview, only while a band is awaited; in other steps
    // they pass on as usual.
    if (event->type() == QEvent::MouseButtonPress && (m_step == Step::TapLeft || m_step == Step::TapRight)) {
        tapped(static_cast<QMouseEvent *>(event)->pos());
        return true;
    }
    // The message is placed by hand, so a new preview size needs it laid out again, as when
    // tapping(true) gives the preview more room.
    if (event->type() == QEvent::Resize && !m_message->isHidden())
        say(m_message->text());
    return QFrame::eventFilter(watched, event);
}

void InstrumentSettings::tapped(const QPoint &at)
{
    const QImage image = pictureImage(m_preview->image());
    // The picture may not fill the widget, so the tap is tested against the rectangle it is drawn
    // in; a tap beside it leaves the step as it was, for another try.
    const QRect shown = VideoWidget::fittedRect(image.size(), m_preview->size());
    if (image.isNull() || !shown.contains(at)) {
        say(tr("Tap on the picture, in the middle of the coloured band."));
        return;
    }
    // From widget to picture pixels, by the centre of the tapped pixel. With a picture 1280 wide
    // drawn 640 wide from x = 10, a tap at 10 gives 0.5 * 2 = 1 and one at 649 gives 639.5 * 2 =
    // 1279, still inside.
    const cv::Point pixel(int((at.x() - shown.x() + 0.5) * image.width() / shown.width()),
                          int((at.y() - shown.y() + 0.5) * image.height() / shown.height()));
    const bool left = m_step == Step::TapLeft;
    MarkerColour colour = defaultMarkerColour(left ? Instrument::Left : Instrument::Right);
    if (!learnMarkerColour(pictureOf(image), pixel, &colour)) {
        say(tr("No band colour there (too grey or too dark): tap the middle of the coloured band."));
        return;
    }
    if (left) {
        // The left colour waits in memory until the right one is learned too, so cancelling
        // between the taps leaves the stored colours alone.
        m_left = colour;
        setStep(Step::TapRight);
        say(tr("Now hold the RIGHT instrument in the picture and tap its coloured band."));
        return;
    }
    // Tapping ends before the colours are stored, so the screen gets its layout back whether or
    // not the file can be written.
    setStep(Step::Idle);
    if (storeMarkerColour(m_camera, Instrument::Left, m_left) && storeMarkerColour(m_camera, Instrument::Right, colour)) {
        qDebug() << "Marker colours learned" << m_camera << markerColourText(m_left) << markerColourText(colour);
        say(tr("The colours of both bands are kept for this camera."));
        findBands();
    } else {
        say(tr("The camera settings file cannot be written: nothing was changed."));
    }
}

void InstrumentSettings::calibrateClicked()
{
    cancel();
    if (m_camera.isEmpty() || !m_preview || m_preview->image().isNull()) {
        say(tr("No camera picture: the card is looked for in the camera's picture."));
        return;
    }
    setStep(Step::Calibrating);
    m_calibrateBtn->setEnabled(false);
    say(tr("Looking for the card…"));
    // The worker carries this number and hands it back, which ties its answer to this very click.
    const int serial = ++m_serial;
    // The worker's lambda holds its own QImage, which keeps the pixels alive while the matrix made
    // from them is in use, whatever the preview shows next.
    const QImage image = pictureImage(m_preview->image());
    // The strip may be destroyed while the worker runs; the pointer then turns null and the answer
    // is dropped.
    QPointer<InstrumentSettings> self(this);
    // Up to a second of work when there is no card: off the GUI thread.
    QThread *worker = QThread::create([self, serial, image] {
        ScaleCalibration calibration;
        const CalibrationOutcome outcome = calibrateScale(pictureOf(image), &calibration);
        // Posted to the application object, the call runs on the GUI thread, where widgets live
        // and die, so the strip cannot vanish between the test of the pointer and its use.
        QMetaObject::invokeMethod(qApp, [self, serial, outcome, calibration] {
            if (self)
                self->calibrated(serial, int(outcome), calibration);
        }, Qt::QueuedConnection);
    });
    worker->setObjectName(QStringLiteral("calibration"));
    // The thread object has no parent and deletes itself once its work is finished, even if the
    // strip is gone by then.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start(QThread::LowPriority);
}

void InstrumentSettings::calibrated(int serial, int outcome, const ScaleCalibration &calibration)
{
    // Only the awaited answer may touch the buttons, the message or the stored scale.
    if (serial != m_serial || m_step != Step::Calibrating)
        return;
    setStep(Step::Idle);
    m_calibrateBtn->setEnabled(true);
    if (CalibrationOutcome(outcome) != CalibrationOutcome::Calibrated) {
        say(tr("The card was not found: lay the whole card flat on the floor of the box, in the middle of the picture "
               "and well lit, then tap CALIBRATE again. Nothing was changed."));
        return;
    }
    if (!storeScaleCalibration(m_camera, calibration)) {
        say(tr("The camera settings file cannot be written: nothing was changed."));
        return;
    }
    qDebug() << "Scale calibrated" << m_camera << calibration.mmPerPixel << "mm per pixel at" << calibration.picture.width;
    showScale();
    //: %1 is the width of the box floor the picture spans, in millimetres
    say(tr("Scale calibrated: the picture spans %1 mm of the box floor.")
            .arg(QLocale().toString(calibration.mmPerPixel * calibration.picture.width, 'f', 0)));
}
