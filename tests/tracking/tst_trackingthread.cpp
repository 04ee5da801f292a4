#include "camera/framedecoder.h"
#include "tests/common/trackingtesting.h"
#include "tracking/trackingthread.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace TrackingTesting;

// The tracker's own thread as the camera's thread feeds it: the newest frame wins when it falls
// behind, every frame offered is either tracked or counted as skipped, the frames' pixels go back
// to their owner, and a fresh track starts from nothing.
class TestTrackingThread : public QObject
{
    Q_OBJECT

private:
    TrackerFrame m_frame; // the simulated camera's picture 4 s in: both bands still
    SimulatedInstruments::Truth m_truth;

    static QStringList threadNames()
    {
        QStringList names;
        const QString tasks = QStringLiteral("/proc/self/task");
        for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
            if (comm.open(QIODevice::ReadOnly))
                names.append(QString::fromLatin1(comm.readAll()).trimmed());
        }
        return names;
    }

    static bool near(const TrackPoint &p, const SimulatedInstruments::Band &band)
    {
        return p.visible && std::hypot(p.x - band.centre.x, p.y - band.centre.y) < 2.0;
    }

private slots:
    void initTestCase()
    {
        const cv::Size size(1920, 1080);
        const QByteArray jpeg = simulatedJpeg(size, 120, 30);
        FrameDecoder decoder;
        m_frame.picture = decoder.decode(reinterpret_cast<const uint8_t *>(jpeg.constData()), size_t(jpeg.size())).clone();
        m_truth = SimulatedInstruments::truth(size, 4.0);
    }

    void namedTracking()
    {
        TrackingThread thread;
        QCOMPARE(thread.objectName(), QStringLiteral("tracking"));
        QVERIFY(!threadNames().contains(QStringLiteral("tracking")));
        thread.begin();
        QTRY_VERIFY(threadNames().contains(QStringLiteral("tracking")));
        thread.end();
        QVERIFY(!thread.isRunning());
    }

    // Offered far faster than it tracks: each frame is tracked or skipped, the last one offered is
    // tracked, the samples keep their order, and the pixels are let go of.
    void takesTheNewestFrame()
    {
        TrackingThread thread;
        thread.begin();
        QCOMPARE(thread.visibility(), -1);
        constexpr int offered = 300;
        for (int i = 0; i < offered; ++i)
            thread.offer(m_frame, 10 * i);
        QVERIFY(thread.waitUntilIdle(10000));
        const QVector<TrackSample> samples = thread.takeSamples();
        QCOMPARE(qint64(samples.size()), thread.framesTracked());
        QCOMPARE(thread.framesTracked() + thread.framesSkipped(), qint64(offered));
        QVERIFY2(thread.framesSkipped() > 0, "the producer was never ahead");
        QCOMPARE(samples.last().tMs, qint64(10 * (offered - 1)));
        for (int i = 1; i < samples.size(); ++i)
            QVERIFY(samples[i].tMs > samples[i - 1].tMs);
        QVERIFY(near(samples.last().left, m_truth.left));
        QVERIFY(near(samples.last().right, m_truth.right));
        QCOMPARE(thread.visibility(), 3);
        QVERIFY(thread.takeSamples().isEmpty());
        // Nothing holds the picture any more but this test.
        QCOMPARE(m_frame.picture.u->refcount, 1);
        thread.end();
    }

    // Colours from the next frame on; a fresh track forgets samples and counts; an ended thread
    // takes no frames.
    void coloursTrackAndEnd()
    {
        TrackingThread thread;
        thread.setColours(defaultMarkerColour(Instrument::Right), defaultMarkerColour(Instrument::Left));
        thread.begin();
        thread.offer(m_frame, 0);
        QVERIFY(thread.waitUntilIdle(10000));
        QVector<TrackSample> samples = thread.takeSamples();
        QCOMPARE(samples.size(), 1);
        QVERIFY(near(samples[0].left, m_truth.right));
        QVERIFY(near(samples[0].right, m_truth.left));

        thread.offer(m_frame, 40);
        thread.begin();
        QCOMPARE(thread.framesTracked(), qint64(0));
        QCOMPARE(thread.framesSkipped(), qint64(0));
        thread.offer(m_frame, 1000);
        QVERIFY(thread.waitUntilIdle(10000));
        samples = thread.takeSamples();
        QCOMPARE(samples.size(), 1);
        QCOMPARE(samples[0].tMs, qint64(1000));

        thread.end();
        thread.offer(m_frame, 2000);
        QVERIFY(thread.waitUntilIdle(100));
        QVERIFY(thread.takeSamples().isEmpty());
        QCOMPARE(m_frame.picture.u->refcount, 1);

        // A frame with nothing in it sees no band.
        thread.begin();
        thread.offer(TrackerFrame(), 0);
        QVERIFY(thread.waitUntilIdle(10000));
        QCOMPARE(thread.visibility(), 0);
        thread.end();
    }
};

QTEST_GUILESS_MAIN(TestTrackingThread)
#include "tst_trackingthread.moc"
