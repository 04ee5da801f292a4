/*
 * Keeps one live track at a time in static objects: the camera's setup, the tracker and a flag
 * saying whether it runs. Starting loads the camera's colours and scale from its settings entries,
 * falling back to the built-in values, and registers the tracker with the capture thread. Stopping
 * unregisters it and collects the samples into a LiveTrack that no longer depends on the shared
 * objects. From that result come the motion figures, in the camera's pixels, and the track file,
 * in the recording's.
 */
#include "tracking/live/livetracking.h"

#include "base/globals.h"
#include "camera/cameracontrols.h"
#include "camera/capturecontrol.h"
#include "recording/videowriter.h"
#include "tracking/motionmetrics.h"
#include "tracking/trackfile.h"
#include "tracking/trackingthread.h"

#include <QDebug>

namespace {

// GUI thread: the setup of the track being made, and whether one is.
CameraTracking &currentSetup()
{
    static CameraTracking setup;
    return setup;
}

bool tracking = false;

// The tracker of the live view's track, registered with the capture thread while it runs.
TrackingThread &liveTracker()
{
    static TrackingThread tracker;
    return tracker;
}

} // namespace

CameraTracking loadCameraTracking(const QString &cameraIdentity)
{
    CameraTracking setup;
    if (cameraIdentity.isEmpty())
        return setup;
    for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
        MarkerColour colour;
        // Parsed into a local first, so an entry that is absent or malformed leaves that band on
        // its built-in colour without affecting the other band or the scale.
        if (markerColourFromAttributes(CameraSettingsFile::loadEntry(cameraIdentity, markerSettingName(instrument)), &colour))
            (instrument == Instrument::Left ? setup.left : setup.right) = colour;
    }
    ScaleCalibration scale;
    if (scaleFromAttributes(CameraSettingsFile::loadEntry(cameraIdentity, QLatin1String(scaleSettingName)), &scale))
        setup.scale = scale;
    return setup;
}

bool storeMarkerColour(const QString &cameraIdentity, Instrument instrument, const MarkerColour &colour)
{
    // An invalid range is refused before the file is touched.
    return colour.isValid()
        && CameraSettingsFile::storeEntry(cameraIdentity, markerSettingName(instrument), markerColourAttributes(colour));
}

bool resetMarkerColours(const QString &cameraIdentity)
{
    // Both entries are written before the results are combined, so a failure on the left does not
    // leave the right one unreset. An entry without attributes does not parse, which is what
    // brings the built-in colour back on loading.
    const bool left = CameraSettingsFile::storeEntry(cameraIdentity, markerSettingName(Instrument::Left), {});
    const bool right = CameraSettingsFile::storeEntry(cameraIdentity, markerSettingName(Instrument::Right), {});
    return left && right;
}

bool storeScaleCalibration(const QString &cameraIdentity, const ScaleCalibration &calibration)
{
    return calibration.isValid()
        && CameraSettingsFile::storeEntry(cameraIdentity, QLatin1String(scaleSettingName), scaleAttributes(calibration));
}

QColor markerDisplayColour(const MarkerColour &colour)
{
    // A negative span means the range wraps through red: 330-20 gives -310, then 50, and the
    // middle is 330 + 25 = 355.
    int span = colour.hueHigh - colour.hueLow;
    if (span < 0)
        span += 360;
    const int hue = (colour.hueLow + span / 2) % 360;
    return QColor::fromHsv(hue, 230, 240);
}

void startLiveTracking(const QString &cameraIdentity)
{
    if (!captureThread)
        return;
    currentSetup() = loadCameraTracking(cameraIdentity);
    TrackingThread &thread = liveTracker();
    // Colours are set and the thread begun before it is registered as a consumer, so the first
    // frame handed over is already tracked with this camera's colours.
    thread.setColours(currentSetup().left, currentSetup().right);
    thread.begin();
    captureThread->addConsumer(&thread);
    tracking = true;
}

bool isLiveTracking()
{
    return tracking;
}

int liveTrackingVisibility()
{
    return tracking ? liveTracker().visibility() : -1;
}

const CameraTracking &liveTrackingSetup()
{
    return currentSetup();
}

LiveTrack stopLiveTracking()
{
    LiveTrack track;
    if (!tracking || !captureThread)
        return track;
    tracking = false;
    TrackingThread &thread = liveTracker();
    // Unregistering comes first so that no new frame arrives while the last one is waited for; the
    // samples are taken only after the thread has ended.
    captureThread->removeConsumer(&thread);
    // The frame handed over last is still tracked: a few milliseconds.
    thread.waitUntilIdle(200);
    thread.end();
    track.setup = currentSetup();
    track.samples = thread.takeSamples();
    track.frameSize = thread.frameSize();
    track.skipped = thread.framesSkipped();
    if (track.skipped > 0)
        qDebug() << "tracking skipped" << track.skipped << "of" << track.skipped + thread.framesTracked() << "frames";
    return track;
}

std::optional<TrainingMotion> trackMotion(const LiveTrack &track)
{
    if (track.samples.isEmpty() || track.frameSize.empty())
        return std::nullopt;
    TrainingMotion motion;
    // The scale is asked for at the camera's width because the samples are still in the camera's
    // pixels.
    motion.mmPerPixel = track.setup.mmPerPixel(track.frameSize.width);
    motion.calibrated = track.setup.scale.isValid();
    motion.metrics = motionMetrics(track.samples, motion.mmPerPixel);
    return motion;
}

bool writeRecordingTrack(const QString &videoPath, const LiveTrack &track, QString *error)
{
    if (track.samples.isEmpty() || track.frameSize.empty()) {
        if (error)
            *error = QStringLiteral("%1: nothing was tracked").arg(videoPath);
        return false;
    }
    const QRect into = letterboxRect(QSize(track.frameSize.width, track.frameSize.height));
    QVector<TrackSample> samples = mapTrack(track.samples, track.frameSize, cv::Rect(into.x(), into.y(), into.width(), into.height()));
    // Times are shifted to start at zero: 5000 and 5033 become 0 and 33.
    const qint64 first = samples.first().tMs;
    for (TrackSample &sample : samples)
        sample.tMs -= first;
    TrackFileHeader header;
    header.picture = cv::Size(RecordingFormat::width, RecordingFormat::height);
    // Letterboxing changes what a pixel covers. If a picture 1920 wide is drawn 1280 wide, 0.2 mm
    // per camera pixel becomes 0.2 * 1920 / 1280 = 0.3 mm.
    header.mmPerPixel = track.setup.mmPerPixel(track.frameSize.width) * track.frameSize.width / into.width();
    header.calibrated = track.setup.scale.isValid();
    header.left = track.setup.left;
    header.right = track.setup.right;
    return writeTrackFile(trackFilePath(videoPath), header, samples, error);
}
