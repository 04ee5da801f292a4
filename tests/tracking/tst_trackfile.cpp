/*
 * Checks the CSV file that holds a recording's track: its header of picture size, scale and marker
 * colours, and one row per sample. One test writes a track with writeTrackFile, reads it back with
 * readTrackFile and also looks at the raw lines. Others feed readTrackFile damaged bytes, which
 * the write helper puts in a temporary folder shared by the whole run, and expect an error with
 * the outputs unchanged. The rest check how the file's name follows from the video's and how
 * mapTrack moves positions from the camera's picture into the recording's.
 */
#include "tracking/trackfile.h"

#include <QTemporaryDir>
#include <QtTest>

// The track beside a recording: written and read back as it was, its name, a damaged or foreign
// file refused with a reason, and positions moved into the recording's picture.
class TestTrackFile : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files from all tests and rows gather here and need
    // different names. The folder is deleted with the object.
    QTemporaryDir m_dir;

    static TrackFileHeader header()
    {
        TrackFileHeader h;
        h.picture = cv::Size(1280, 720);
        h.mmPerPixel = 0.2137;
        h.calibrated = true;
        h.left = defaultMarkerColour(Instrument::Left);
        // The first pair starts above its end (330, then 20), as a hue range through 0 degrees
        // does, so the round trip also covers a pair that is not in rising order.
        h.right = MarkerColour {330, 20, 90, 255, 80, 250};
        return h;
    }

    QString write(const QByteArray &bytes)
    {
        // Kept across calls so that each data row gets a fresh file.
        static int count = 0;
        const QString path = m_dir.filePath(QStringLiteral("file%1.track.csv").arg(++count));
        QFile file(path);
        // QVERIFY returns without a value and so cannot be used in a function returning a path;
        // qFatal ends the run instead.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void roundTrip()
    {
        QVector<TrackSample> samples;
        for (int i = 0; i < 5; ++i) {
            TrackSample s;
            // The times are 0, 50, 100, 150 and 1200 ms. The late last sample shows that times are
            // stored, not worked out again from the row number.
            s.tMs = 50 * i + (i == 4 ? 1000 : 0);
            // Positions have at most two decimals, which is what the file keeps, so they can come
            // back exactly. Each band is unseen in some frames: the left in 2, the right in 1 and
            // 3.
            s.left = {100.25 + i, 200.5, i != 2};
            // The negative x is deliberate input: a position outside the picture must survive too.
            s.right = {-3.75, 719.0 - i, i % 2 == 0};
            samples.append(s);
        }
        const QString path = m_dir.filePath(QStringLiteral("2024_05_06T07_08_09.track.csv"));
        QString error;
        QVERIFY2(writeTrackFile(path, header(), samples, &error), qPrintable(error));

        TrackFileHeader read;
        QVector<TrackSample> back;
        QVERIFY2(readTrackFile(path, &read, &back, &error), qPrintable(error));
        QCOMPARE(read.picture, cv::Size(1280, 720));
        QCOMPARE(read.mmPerPixel, 0.2137);
        QVERIFY(read.calibrated);
        QCOMPARE(read.left, header().left);
        QCOMPARE(read.right, header().right);
        QCOMPARE(back.size(), samples.size());
        for (int i = 0; i < samples.size(); ++i) {
            QCOMPARE(back[i].tMs, samples[i].tMs);
            for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
                const TrackPoint &a = samples[i].at(instrument);
                const TrackPoint &b = back[i].at(instrument);
                QCOMPARE(b.visible, a.visible);
                // An unseen band is written with empty fields, so there is no position to compare.
                if (a.visible) {
                    QCOMPARE(b.x, a.x);
                    QCOMPARE(b.y, a.y);
                }
            }
        }
        // The columns as people and spreadsheets read them; an unseen band has no position.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines[5], QByteArray("t_ms,left_x,left_y,left_visible,right_x,right_y,right_visible"));
        // Five header lines and the column line come first, so rows start at index 6 and this is
        // sample 2: 100 ms, left unseen, right at y = 719 - 2.
        QCOMPARE(lines[8], QByteArray("100,,,0,-3.75,717.00,1"));
        // The header alone.
        TrackFileHeader only;
        // A null pointer for the samples asks for the header only.
        QVERIFY(readTrackFile(path, &only, nullptr, &error));
        QCOMPARE(only.mmPerPixel, 0.2137);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A valid header. The rows below that build on it spoil one thing each, so the refusal can
        // be put down to that.
        const QByteArray head = "# korvex track\n# picture 1280x720\n# mm_per_pixel 0.225 default\n"
                                "# left hue 75-165 saturation 120-255 value 100-255\n"
                                "# right hue 280-340 saturation 100-255 value 90-255\n";
        const QByteArray columns = "t_ms,left_x,left_y,left_visible,right_x,right_y,right_visible\n";
        QTest::newRow("another CSV") << QByteArray("a,b,c\n1,2,3\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no scale") << QByteArray("# korvex track\n# picture 1280x720\n") + columns;
        // replace edits in place, so each row works on its own copy of head.
        QTest::newRow("scale zero") << QByteArray(head).replace("0.225", "0") + columns;
        QTest::newRow("colour missing") << QByteArray(head).replace("# right", "# other") + columns;
        QTest::newRow("no column line") << head + "0,1,2,1,3,4,1\n";
        QTest::newRow("a row too short") << head + columns + "0,1,2,1,3,4\n";
        QTest::newRow("a row with words") << head + columns + "0,one,2,1,3,4,1\n";
        QTest::newRow("visible neither 0 nor 1") << head + columns + "0,1,2,yes,3,4,1\n";
        // What no camera gives: the figures would be infinite or absurd.
        QTest::newRow("scale infinite") << QByteArray(head).replace("0.225", "inf") + columns;
        // The replaced text includes the word "default", so this shows that calling a scale
        // calibrated does not exempt it from the limits.
        QTest::newRow("scale 1e-300, calibrated") << QByteArray(head).replace("0.225 default", "1e-300 calibrated") + columns;
        // 1280 * 0.0078 is 9.98 mm across; the next row's 1280 * 2400 is 3,072,000 mm, about 3 km.
        // The limit is on the width the picture covers, so both ends are tried.
        QTest::newRow("scale of a picture 10 mm across") << QByteArray(head).replace("0.225", "0.0078") + columns;
        QTest::newRow("scale of a picture 3 km across") << QByteArray(head).replace("0.225", "2400") + columns;
        QTest::newRow("picture 8191x8191") << QByteArray(head).replace("1280x720", "8191x8191") + columns;
        // The height is the largest signed 32-bit number: it parses as an int and has to be
        // refused for its size.
        QTest::newRow("picture 1x2147483647") << QByteArray(head).replace("1280x720", "1x2147483647") + columns;
    }

    void refused()
    {
        QFETCH(QByteArray, bytes);
        const QString path = write(bytes);
        TrackFileHeader h;
        // A marked scale and a single sample go in, so that a refused file can be seen to have
        // changed neither.
        h.mmPerPixel = 7;
        QVector<TrackSample> samples {TrackSample()};
        QString error;
        QVERIFY(!readTrackFile(path, &h, &samples, &error));
        QVERIFY2(error.startsWith(path + QLatin1Char(':')), qPrintable(error));
        QCOMPARE(h.mmPerPixel, 7.0);
        QCOMPARE(samples.size(), 1);
        QVERIFY(!readTrackFile(m_dir.filePath(QStringLiteral("missing.track.csv")), &h, nullptr, &error));
        // error still holds the first message until the second call replaces it, but that one
        // names another file, so this text can only come from the missing one.
        QVERIFY(error.contains(QLatin1String("missing.track.csv")));
    }

    void cannotWrite()
    {
        QString error;
        // The folders do not exist, and the writer is expected to fail rather than create them.
        QVERIFY(!writeTrackFile(m_dir.filePath(QStringLiteral("no/such/folder/x.track.csv")), header(), {}, &error));
        QVERIFY(error.contains(QLatin1String("x.track.csv")));
    }

    void nameBesideTheRecording_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("track");
        QTest::newRow("recording") << QStringLiteral("/data/Records/usr/2024_05_06T07_08_09.mp4")
                                   << QStringLiteral("/data/Records/usr/2024_05_06T07_08_09.track.csv");
        // Only the file's own extension is replaced; dots in folder names stay.
        QTest::newRow("dots in the folder") << QStringLiteral("/a.b/c.d/e.mkv") << QStringLiteral("/a.b/c.d/e.track.csv");
        QTest::newRow("no extension") << QStringLiteral("/x/video") << QStringLiteral("/x/video.track.csv");
    }

    void nameBesideTheRecording()
    {
        QFETCH(QString, video);
        QFETCH(QString, track);
        QCOMPARE(trackFilePath(video), track);
    }

    // Pixel centres keep their place: the camera's 1920x1080 into the recording's 1280x720, and a
    // 640x480 camera into the bars of the same picture.
    void movedIntoTheRecording_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QRect>("into");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("moved");
        QTest::newRow("1080p centre") << QSize(1920, 1080) << QRect(0, 0, 1280, 720) << QPointF(959.5, 539.5)
                                      << QPointF(639.5, 359.5);
        // A pixel's centre lies half a pixel in from its edge, so a point moves as (x + 0.5) *
        // scale - 0.5. With a scale of 2/3, x = 0 gives 1/3 - 1/2 = -1/6, just outside the first
        // pixel's centre.
        QTest::newRow("1080p first pixel") << QSize(1920, 1080) << QRect(0, 0, 1280, 720) << QPointF(0, 0)
                                           << QPointF(-1.0 / 6, -1.0 / 6);
        // The scale is 960 / 640 = 1.5 and the picture starts after a bar of 160: x is 160 + 0.5 *
        // 1.5 - 0.5 = 160.25, y is 479.5 * 1.5 - 0.5 = 718.75.
        QTest::newRow("4:3 between bars") << QSize(640, 480) << QRect(160, 0, 960, 720) << QPointF(0, 479)
                                          << QPointF(160.25, 718.75);
    }

    void movedIntoTheRecording()
    {
        QFETCH(QSize, from);
        QFETCH(QRect, into);
        QFETCH(QPointF, point);
        QFETCH(QPointF, moved);
        TrackSample s;
        s.left = {point.x(), point.y(), true};
        // The same point, but unseen: moving a sample must not turn an unseen band into a seen
        // one.
        s.right = {point.x(), point.y(), false};
        const QVector<TrackSample> out = mapTrack({s}, cv::Size(from.width(), from.height()),
                                                  cv::Rect(into.x(), into.y(), into.width(), into.height()));
        QCOMPARE(out[0].left.x, moved.x());
        QCOMPARE(out[0].left.y, moved.y());
        QVERIFY(out[0].left.visible);
        QVERIFY(!out[0].right.visible);
    }
};

QTEST_GUILESS_MAIN(TestTrackFile)
#include "tst_trackfile.moc"
