#include "camera/framedecoder.h"
#include "recording/finishing.h"
#include "recording/videowriter.h"
#include "tests/common/testenv.h"
#include "tests/common/trackingtesting.h"
#include "tracking/scalecalibration.h"
#include "tracking/trackfile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace TrackingTesting;

// `korvex --analyse` run as a user runs it, without a display: on a recording of the simulated
// camera made by the station's own writer (compared with the truth), with the scale given, saved
// beside it or the default, and on files that are no video.
class TestAnalyse : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_recording;
    QVector<TruthFrame> m_truth; // in the recording's 1280x720 pixels, one per written frame

    struct Run {
        int code = -1;
        QByteArray out;
        QString err;
    };

    static Run korvex(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KORVEX_BINARY), arguments);
        Run run;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.code = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }

    static QJsonObject json(const Run &run)
    {
        QJsonParseError error {};
        const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
        if (error.error != QJsonParseError::NoError)
            qWarning("not JSON: %s\n%s", qPrintable(error.errorString()), run.out.constData());
        return document.object();
    }

    static InstrumentMetrics instrumentOf(const QJsonObject &o)
    {
        InstrumentMetrics m;
        m.visible_s = o.value(QLatin1String("visible_s")).toDouble(-1);
        m.out_of_view_s = o.value(QLatin1String("out_of_view_s")).toDouble(-1);
        m.path_mm = o.value(QLatin1String("path_mm")).toDouble(-1);
        m.mean_speed_mm_s = o.value(QLatin1String("mean_speed_mm_s")).toDouble(-1);
        m.idle_s = o.value(QLatin1String("idle_s")).toDouble(-1);
        m.movements = o.value(QLatin1String("movements")).toInt(-1);
        m.smoothness_ldlj = o.value(QLatin1String("smoothness_ldlj")).toDouble(1);
        m.working_area_cm2 = o.value(QLatin1String("working_area_cm2")).toDouble(-1);
        m.tracked_share = o.value(QLatin1String("tracked_share")).toDouble(-1);
        return m;
    }

    // Writes one loop of the simulated camera's script (1920x1080) to `recording` as the station
    // records a motion-JPEG camera: each frame decoded to its planes and written from them at 20
    // frames a second, where `late` says so the picture before it again (the camera's frame did
    // not come in time). Returns how many frames repeat the one before, -1 when it fails.
    static int writeRecording(const QString &recording, const std::function<bool(int)> &late)
    {
        const cv::Size camera(1920, 1080);
        const QString working = recording + RecordingFormat::workingSuffix;
        VideoFileWriter writer;
        if (!writer.open(working))
            return -1;
        FrameDecoder decoder;
        decoder.setFast(true);
        const int frames = int(SimulatedInstruments::loopSeconds * RecordingFormat::framesPerSecond);
        CameraFrame last;
        int repeated = 0;
        for (int n = 0; n < frames; ++n) {
            if (n > 0 && late(n)) {
                ++repeated;
            } else {
                const QByteArray jpeg = simulatedJpeg(camera, quint32(n), RecordingFormat::framesPerSecond);
                last = decoder.decodeWithPlanes(reinterpret_cast<const uint8_t *>(jpeg.constData()), size_t(jpeg.size()));
            }
            if (!writer.write(last.picture, last.planes))
                return -1;
        }
        if (!writer.close() || finishRecording(working, recording).result != FinishOutcome::Finished)
            return -1;
        return repeated;
    }

private slots:
    // A 30 s recording of the simulated camera, made as the station records a motion-JPEG camera.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const cv::Size camera(1920, 1080);
        const cv::Size recorded(RecordingFormat::width, RecordingFormat::height);
        m_recording = m_dir.filePath(QStringLiteral("2024_05_06T07_08_09.mp4"));
        QCOMPARE(writeRecording(m_recording, [](int) { return false; }), 0);
        const int frames = int(SimulatedInstruments::loopSeconds * RecordingFormat::framesPerSecond);
        for (int n = 0; n < frames; ++n)
            m_truth.append(truthAt(camera, recorded, double(n) / RecordingFormat::framesPerSecond, 50 * n));
    }

    // Against the truth, in the recording's 720 lines: found in at least 99 % of the frames where
    // the band is in sight, never while it is out of the picture, within 1 px RMS (the 1.5 px
    // asked of a 1080p picture, scaled by 720 / 1080), path within 2 %, idle and out-of-view time
    // within 2 frames; the JSON carries every figure, the same as the track written beside it.
    void aStationRecording()
    {
        const QString csv = m_dir.filePath(QStringLiteral("analysed.track.csv"));
        const Run run = korvex({QStringLiteral("--analyse"), m_recording, QStringLiteral("--json"), QStringLiteral("--track-csv"), csv});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QString());
        const QJsonObject o = json(run);
        const QStringList keys {QStringLiteral("file"), QStringLiteral("duration_s"), QStringLiteral("mm_per_pixel"),
                                QStringLiteral("calibrated"), QStringLiteral("left"), QStringLiteral("right"),
                                QStringLiteral("both_idle_s"), QStringLiteral("mean_tip_distance_mm"),
                                QStringLiteral("left_share_of_path")};
        QCOMPARE(QStringList(o.keys()).size(), keys.size());
        for (const QString &key : keys)
            QVERIFY2(o.contains(key), qPrintable(key));
        QCOMPARE(o.value(QLatin1String("file")).toString(), m_recording);
        QCOMPARE(o.value(QLatin1String("calibrated")).toBool(true), false);
        QCOMPARE(o.value(QLatin1String("mm_per_pixel")).toDouble(), defaultMmPerPixel(1280));
        QVERIFY(std::fabs(o.value(QLatin1String("duration_s")).toDouble() - 30.0) < 0.06);

        TrackFileHeader header;
        QVector<TrackSample> track;
        QString error;
        QVERIFY2(readTrackFile(csv, &header, &track, &error), qPrintable(error));
        QCOMPARE(header.picture, cv::Size(1280, 720));
        QCOMPARE(track.size(), m_truth.size());
        const double mm = defaultMmPerPixel(1280);
        const MotionMetrics truth = motionMetrics(truthTrack(m_truth), mm);
        const MotionMetrics fromFile = motionMetrics(track, mm);
        const double frame = 1.0 / RecordingFormat::framesPerSecond;
        for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
            const char *name = instrument == Instrument::Left ? "left" : "right";
            const InstrumentMetrics reported = instrumentOf(o.value(QLatin1String(name)).toObject());
            const InstrumentMetrics &real = truth.at(instrument);
            const Comparison c = compare(track, m_truth, instrument);
            const QString figures = describe(name, c, reported, real);
            qInfo("%s", qPrintable(figures));
            QVERIFY2(c.found >= 0.99 * c.inSight, qPrintable(figures));
            QVERIFY2(c.reportedWhileOut == 0, qPrintable(figures));
            QVERIFY2(c.rmsPixels <= 1.5 * 720 / 1080, qPrintable(figures));
            QVERIFY2(std::fabs(reported.path_mm - real.path_mm) <= 0.02 * real.path_mm, qPrintable(figures));
            QVERIFY2(std::fabs(reported.idle_s - real.idle_s) <= 2 * frame + 1e-9, qPrintable(figures));
            QVERIFY2(std::fabs(reported.out_of_view_s - real.out_of_view_s) <= 2 * frame + 1e-9, qPrintable(figures));
            QCOMPARE(reported.movements, fromFile.at(instrument).movements);
            QVERIFY(std::fabs(reported.path_mm - fromFile.at(instrument).path_mm) < 0.1);
            QVERIFY(reported.visible_s > 0 && reported.mean_speed_mm_s > 0 && reported.working_area_cm2 > 0);
            QVERIFY(reported.smoothness_ldlj < 0);
            // Tracked with confidence wherever the band is in sight.
            QVERIFY2(std::fabs(reported.tracked_share - real.tracked_share) <= 0.03, qPrintable(figures));
        }
        QVERIFY(o.value(QLatin1String("mean_tip_distance_mm")).toDouble() > 0);
        const double share = o.value(QLatin1String("left_share_of_path")).toDouble();
        QVERIFY(std::fabs(share - truth.left_share_of_path) < 0.01);

        // The table for people: the scale is the default, so distances carry "≈".
        const Run text = korvex({QStringLiteral("--analyse"), m_recording});
        QCOMPARE(text.code, 0);
        const QString table = QString::fromUtf8(text.out);
        QVERIFY2(table.contains(QStringLiteral("Path").leftJustified(22) + QStringLiteral("≈ ")), qPrintable(table));
        QVERIFY2(table.contains(QStringLiteral("default, not calibrated")), qPrintable(table));
    }

    // Frames the camera did not deliver in time (a busy machine: one to three in a row, every
    // second or two) leave the recording holding the last picture again while the instruments kept
    // moving. Those frames tell nothing of where the instruments were: the figures stay within
    // the same bounds of the truth as a recording that lost no frame.
    void framesTheCameraDropped_data()
    {
        QTest::addColumn<int>("every");
        QTest::addColumn<int>("inARow");
        QTest::addColumn<int>("repeats");
        QTest::newRow("one frame every second") << 20 << 1 << 29;
        QTest::newRow("two in a row every second") << 20 << 2 << 58;
        QTest::newRow("three in a row every two seconds") << 40 << 3 << 42;
    }

    void framesTheCameraDropped()
    {
        QFETCH(int, every);
        QFETCH(int, inARow);
        QFETCH(int, repeats);
        const QString recording = m_dir.filePath(QStringLiteral("2024_05_06T07_%1_%2.mp4").arg(every).arg(inARow, 2, 10, QLatin1Char('0')));
        QCOMPARE(writeRecording(recording, [every, inARow](int n) { return n >= every && n % every >= every - inARow; }), repeats);

        const Run run = korvex({QStringLiteral("--analyse"), recording, QStringLiteral("--json")});
        QCOMPARE(run.code, 0);
        const QJsonObject o = json(run);
        const MotionMetrics truth = motionMetrics(truthTrack(m_truth), defaultMmPerPixel(1280));
        const double frame = 1.0 / RecordingFormat::framesPerSecond;
        for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
            const char *name = instrument == Instrument::Left ? "left" : "right";
            const InstrumentMetrics reported = instrumentOf(o.value(QLatin1String(name)).toObject());
            const InstrumentMetrics &real = truth.at(instrument);
            const QString figures = QStringLiteral("%1: idle %2 s (true %3), path %4 mm (true %5), out of view %6 s (true %7), movements %8 (true %9)")
                                        .arg(QLatin1String(name))
                                        .arg(reported.idle_s).arg(real.idle_s).arg(reported.path_mm).arg(real.path_mm)
                                        .arg(reported.out_of_view_s).arg(real.out_of_view_s).arg(reported.movements).arg(real.movements);
            qInfo("%s", qPrintable(figures));
            QVERIFY2(std::fabs(reported.idle_s - real.idle_s) <= 2 * frame + 1e-9, qPrintable(figures));
            QVERIFY2(std::fabs(reported.path_mm - real.path_mm) <= 0.02 * real.path_mm, qPrintable(figures));
            QVERIFY2(std::fabs(reported.out_of_view_s - real.out_of_view_s) <= 2 * frame + 1e-9, qPrintable(figures));
            QVERIFY2(std::abs(reported.movements - real.movements) <= 1, qPrintable(figures));
        }
    }

    // The scale: --mm-per-pixel first, else the header of the recording's own track file (the
    // picture it gives converted to the analysed file's), else the default.
    void theScale_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("mmPerPixel");
        QTest::addColumn<bool>("calibrated");
        QTest::newRow("given") << QString() << QStringList {QStringLiteral("--mm-per-pixel"), QStringLiteral("0.5")} << 0.5 << true;
        QTest::newRow("saved with the recording") << QStringLiteral("1280x720 0.3 calibrated") << QStringList() << 0.3 << true;
        QTest::newRow("saved for another picture size") << QStringLiteral("1920x1080 0.2 calibrated") << QStringList() << 0.3 << true;
        QTest::newRow("saved, not calibrated") << QStringLiteral("1280x720 0.225 default") << QStringList() << 0.225 << false;
        QTest::newRow("given beats saved") << QStringLiteral("1280x720 0.3 calibrated")
                                           << QStringList {QStringLiteral("--mm-per-pixel"), QStringLiteral("0.1")} << 0.1 << true;
    }

    void theScale()
    {
        QFETCH(QString, header);
        QFETCH(QStringList, options);
        QFETCH(double, mmPerPixel);
        QFETCH(bool, calibrated);
        const QString beside = trackFilePath(m_recording);
        QFile::remove(beside);
        if (!header.isEmpty()) {
            const QStringList words = header.split(QLatin1Char(' '));
            TrackFileHeader h;
            h.picture = cv::Size(words[0].section(QLatin1Char('x'), 0, 0).toInt(), words[0].section(QLatin1Char('x'), 1).toInt());
            h.mmPerPixel = words[1].toDouble();
            h.calibrated = words[2] == QLatin1String("calibrated");
            h.left = defaultMarkerColour(Instrument::Left);
            h.right = defaultMarkerColour(Instrument::Right);
            QVERIFY(writeTrackFile(beside, h, {}));
        }
        const Run run = korvex(QStringList {QStringLiteral("--analyse"), m_recording, QStringLiteral("--json")} + options);
        QFile::remove(beside);
        QCOMPARE(run.code, 0);
        const QJsonObject o = json(run);
        QVERIFY(std::fabs(o.value(QLatin1String("mm_per_pixel")).toDouble() - mmPerPixel) < 1e-9);
        QCOMPARE(o.value(QLatin1String("calibrated")).toBool(!calibrated), calibrated);
        // Distances follow the scale.
        const double path = o.value(QLatin1String("left")).toObject().value(QLatin1String("path_mm")).toDouble();
        const MotionMetrics truth = motionMetrics(truthTrack(m_truth), mmPerPixel);
        QVERIFY2(std::fabs(path - truth.left.path_mm) <= 0.02 * truth.left.path_mm, qPrintable(QString::number(path)));
    }

    // A file that cannot be analysed: exit status 2, the reason naming the file, nothing printed.
    void notAVideo_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text") << QByteArray("these are not the frames you are looking for\n") << QStringLiteral("notes.mp4")
                              << QStringLiteral("not a video file");
        QTest::newRow("a picture") << QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==")
                                   << QStringLiteral("dot.png") << QStringLiteral("not a video file");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("empty.mp4") << QStringLiteral("empty file");
        QTest::newRow("missing") << QByteArray() << QString() << QStringLiteral("no such file");
    }

    void notAVideo()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QString path = m_dir.filePath(name.isEmpty() ? QStringLiteral("missing.mp4") : name);
        if (!name.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const Run run = korvex({QStringLiteral("--analyse"), path, QStringLiteral("--json")});
        QCOMPARE(run.code, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith(QStringLiteral("korvex: ") + path + QStringLiteral(": ")), qPrintable(run.err));
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    }

    // What no camera gives is refused, exit status 2 with the reason and nothing printed: a video
    // stating a picture larger than a camera's, a track file beside the recording whose header
    // gives an absurd scale or picture, a scale given by hand outside the sane range.
    void refusedWhatNoCameraGives_data()
    {
        QTest::addColumn<QString>("claimed"); // a motion-JPEG file whose frames claim this size
        QTest::addColumn<QByteArray>("header"); // a track file beside the recording with this header
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("reason");
        const QByteArray head = "# korvex track\n# picture 1280x720\n# mm_per_pixel 0.225 calibrated\n"
                                "# left hue 75-165 saturation 120-255 value 100-255\n"
                                "# right hue 280-340 saturation 100-255 value 90-255\n"
                                "t_ms,left_x,left_y,left_visible,right_x,right_y,right_visible\n";
        // The decoder refuses each frame before allocating it; the file is no video then.
        QTest::newRow("frames claiming 16000x16000") << QStringLiteral("16000x16000.mjpeg") << QByteArray() << QStringList()
                                                     << QStringLiteral("no picture of the video decodes");
        // The container states the size too: refused before a frame is read.
        QTest::newRow("a file stating 8191x240") << QStringLiteral("8191x240.mkv") << QByteArray() << QStringList()
                                                 << QStringLiteral("a picture of 8191x240: no camera gives one");
        QTest::newRow("a file stating 4097x240") << QStringLiteral("4097x240.mkv") << QByteArray() << QStringList()
                                                 << QStringLiteral("a picture of 4097x240: no camera gives one");
        QTest::newRow("track file: scale infinite") << QString() << QByteArray(head).replace("0.225", "inf") << QStringList()
                                                    << QStringLiteral("inf mm per pixel across 1280 pixels");
        QTest::newRow("track file: scale 1e-300") << QString() << QByteArray(head).replace("0.225", "1e-300") << QStringList()
                                                  << QStringLiteral("spans 1.28e-297 mm: from 20 to 2000 mm expected");
        QTest::newRow("track file: picture 0x720, the scale divided by it")
            << QString() << QByteArray(head).replace("1280x720", "0x720") << QStringList() << QStringLiteral("incomplete track file header");
        QTest::newRow("track file: picture 8191x8191")
            << QString() << QByteArray(head).replace("1280x720", "8191x8191") << QStringList()
            << QStringLiteral("a picture of 8191x8191: no camera gives one");
        QTest::newRow("given: 1e-300") << QString() << QByteArray()
                                       << QStringList {QStringLiteral("--mm-per-pixel"), QStringLiteral("1e-300")}
                                       << QStringLiteral("--mm-per-pixel 1e-300 mm per pixel across 1280 pixels");
        QTest::newRow("given: 1e300") << QString() << QByteArray()
                                      << QStringList {QStringLiteral("--mm-per-pixel"), QStringLiteral("1e300")}
                                      << QStringLiteral("from 20 to 2000 mm expected");
    }

    void refusedWhatNoCameraGives()
    {
        QFETCH(QString, claimed);
        QFETCH(QByteArray, header);
        QFETCH(QStringList, options);
        QFETCH(QString, reason);
        QString file = m_recording;
        if (!claimed.isEmpty()) {
            // The simulated camera's 320x240 frames with start-of-frame headers that claim the
            // size: as a motion-JPEG stream, or copied into a Matroska file that states the width
            // too (its width and the frames' patched in place).
            const QString size = claimed.section(QLatin1Char('.'), 0, 0);
            const int width = size.section(QLatin1Char('x'), 0, 0).toInt();
            const int height = size.section(QLatin1Char('x'), 1).toInt();
            const bool matroska = claimed.endsWith(QLatin1String(".mkv"));
            const auto claim = [&](QByteArray *bytes) {
                for (int sof = bytes->indexOf("\xff\xc0"); sof >= 0; sof = bytes->indexOf("\xff\xc0", sof + 2)) {
                    if (!matroska) {
                        (*bytes)[sof + 5] = char(height >> 8);
                        (*bytes)[sof + 6] = char(height & 0xff);
                    }
                    (*bytes)[sof + 7] = char(width >> 8);
                    (*bytes)[sof + 8] = char(width & 0xff);
                }
            };
            QByteArray stream;
            for (quint32 n = 0; n < 10; ++n)
                stream += simulatedJpeg(cv::Size(320, 240), n, 20);
            file = m_dir.filePath(claimed);
            const QString streamFile = m_dir.filePath(QStringLiteral("frames.mjpeg"));
            if (matroska) {
                QVERIFY(TestEnv::writeFile(streamFile, stream));
                QProcess ffmpeg;
                ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                                        QStringLiteral("-f"), QStringLiteral("mjpeg"), QStringLiteral("-framerate"),
                                                        QStringLiteral("20"), QStringLiteral("-i"), streamFile, QStringLiteral("-c"),
                                                        QStringLiteral("copy"), file});
                QVERIFY(ffmpeg.waitForFinished(60000));
                QCOMPARE(ffmpeg.exitCode(), 0);
                stream = TestEnv::readFile(file);
                const int stated = stream.indexOf(QByteArray("\xb0\x82\x01\x40", 4)); // PixelWidth 320
                QVERIFY(stated > 0);
                stream[stated + 2] = char(width >> 8);
                stream[stated + 3] = char(width & 0xff);
            }
            claim(&stream);
            QVERIFY(TestEnv::writeFile(file, stream));
        }
        const QString beside = trackFilePath(file);
        QFile::remove(beside);
        if (!header.isEmpty()) {
            QFile track(beside);
            QVERIFY(track.open(QIODevice::WriteOnly));
            track.write(header);
        }
        const Run run = korvex(QStringList {QStringLiteral("--analyse"), file, QStringLiteral("--json")} + options);
        QFile::remove(beside);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith(QStringLiteral("korvex: ")), qPrintable(run.err));
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    }

    // Options it does not understand: exit status 2 and the usage.
    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no file") << QStringList {QStringLiteral("--analyse")};
        QTest::newRow("scale not a number") << QStringList {QStringLiteral("--analyse"), QStringLiteral("x.mp4"),
                                                            QStringLiteral("--mm-per-pixel"), QStringLiteral("wide")};
        QTest::newRow("scale zero") << QStringList {QStringLiteral("--analyse"), QStringLiteral("x.mp4"),
                                                    QStringLiteral("--mm-per-pixel"), QStringLiteral("0")};
        QTest::newRow("no track file name") << QStringList {QStringLiteral("--analyse"), QStringLiteral("x.mp4"),
                                                            QStringLiteral("--track-csv")};
        QTest::newRow("unknown option") << QStringList {QStringLiteral("--analyse"), QStringLiteral("x.mp4"), QStringLiteral("--fast")};
    }

    void wrongArguments()
    {
        QFETCH(QStringList, arguments);
        const Run run = korvex(arguments);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.contains(QStringLiteral("Usage: korvex --analyse FILE")), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestAnalyse)
#include "tst_analyse.moc"
