#include "tests/common/testenv.h"

#include "tracking/scalecalibration.h"
#include "tracking/videoanalysis.h"

#include <opencv2/imgproc.hpp>

// The analysis of a video's frames, fed from a source function as a file's reader feeds it.
class TestVideoAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void frames_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("mmPerPixel");
        QTest::addColumn<QString>("error");
        QTest::addRow("no frame") << 0 << 0.0 << QStringLiteral("clip.mp4: no picture of the video decodes");
        QTest::addRow("one frame") << 1 << 0.0 << QStringLiteral("clip.mp4: not a video file (a single picture)");
        QTest::addRow("default scale") << 12 << 0.0 << QString();
        QTest::addRow("scale given") << 12 << 0.3 << QString();
    }

    // Every frame the source gives becomes a sample at its time, a frame that repeats the one
    // before it too; the picture's size comes from the first frame when none is stated.
    void frames()
    {
        QFETCH(int, frames);
        QFETCH(double, mmPerPixel);
        QFETCH(QString, error);
        int given = 0;
        cv::Mat picture(360, 640, CV_8UC4);
        const VideoFrameSource source = [&](TrackerFrame *frame, qint64 *tMs) {
            if (given >= frames)
                return false;
            // A grey floor whose brightness changes every other frame: each second frame repeats
            // the one before it.
            picture.setTo(cv::Scalar::all(60 + 10 * (given / 2)));
            *frame = TrackerFrame();
            frame->picture = picture;
            *tMs = 50 * given++;
            return true;
        };
        VideoAnalysis analysis;
        QString reason;
        const bool analysed = analyseFrames(QStringLiteral("clip.mp4"), source, cv::Size(), mmPerPixel, &analysis, &reason);
        QCOMPARE(analysed, error.isEmpty());
        QCOMPARE(reason, error);
        if (!analysed)
            return;
        QCOMPARE(analysis.file, QStringLiteral("clip.mp4"));
        QCOMPARE(analysis.picture, cv::Size(640, 360));
        QCOMPARE(analysis.samples.size(), frames);
        for (int i = 0; i < frames; ++i)
            QCOMPARE(analysis.samples[i].tMs, qint64(50 * i));
        QCOMPARE(analysis.header.calibrated, mmPerPixel > 0);
        QCOMPARE(analysis.header.mmPerPixel, mmPerPixel > 0 ? mmPerPixel : defaultMmPerPixel(640));
        QCOMPARE(analysis.metrics.left.path_mm, 0.0);
    }
};

KORVEX_TEST_MAIN(TestVideoAnalysis)
#include "tst_videoanalysis.moc"
