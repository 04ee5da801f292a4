/*
 * Drives the simulated camera the way a capture program drives a V4L2 device and checks what comes
 * back: parsed options, streamed frames, the drawn scene, the instruments' script and the faults
 * asked for. Tests that stream set up cameras with useCameras(), open one through the Stream
 * helper and then repeat three steps: wait, dequeue, queue again. Others call the parser,
 * SimulatedScene or SimulatedInstruments directly. The cameras are one shared instance, so a test
 * sets up its own before it opens one. Several checks run against real time, with margins around
 * the camera's rate.
 */
#include "tests/common/testenv.h"
#include "tests/common/capturetesting.h"

#include "camera/framedecoder.h"
#include "simcam/simulatedinstruments.h"
#include "simcam/simulatedscene.h"
#include "camera/v4l2device.h"

#include <unistd.h>

#include <opencv2/imgproc.hpp>

#include <turbojpeg.h>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/mman.h>

using namespace CaptureTesting;

// The simulated camera answers as a V4L2 driver does, through the same five calls.
class SimulatedCameraTest : public QObject
{
    Q_OBJECT

private:
    // A descriptor set up like the capture thread does it: format, one buffer mapped, streaming.
    struct Stream {
        // The table of calls that serves the camera's name. Opening, requests, mapping and closing
        // all go through it, so the helper does not depend on which table deviceFor() picks.
        const V4l2Device *device = nullptr;
        int fd = -1;
        v4l2_format format {};
        v4l2_requestbuffers request {};
        v4l2_buffer buffer {};
        // mmap() reports failure as MAP_FAILED, not as a null pointer, so that value marks
        // "nothing mapped" for close().
        void *mapped = MAP_FAILED;

        // Returns false at the first step that fails and undoes nothing itself; close() or the
        // destructor releases what was opened by then. The order matters: the format settles the
        // buffer size, REQBUFS creates the buffers, QUERYBUF tells the length and offset of buffer
        // 0, and mmap() needs both.
        bool open(const QString &name)
        {
            device = &deviceFor(name);
            // O_NONBLOCK makes a dequeue without a ready frame fail with EAGAIN instead of
            // waiting, which the callers of dequeue() rely on.
            fd = device->open(name.toUtf8().constData(), O_RDWR | O_NONBLOCK, 0);
            if (fd < 0)
                return false;
            // Asks for 1920x1080 MJPEG whatever the camera is. S_FMT writes the camera's own
            // choice back into format, and formatAnswer() compares that.
            format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            format.fmt.pix.width = 1920;
            format.fmt.pix.height = 1080;
            format.fmt.pix.pixelformat = V4L2_PIX_FMT_MJPEG;
            request.count = 1;
            request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            request.memory = V4L2_MEMORY_MMAP;
            buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buffer.memory = V4L2_MEMORY_MMAP;
            if (device->ioctl(fd, VIDIOC_S_FMT, &format) || device->ioctl(fd, VIDIOC_REQBUFS, &request)
                || device->ioctl(fd, VIDIOC_QUERYBUF, &buffer))
                return false;
            mapped = device->mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, buffer.m.offset);
            // Only buffer 0 is queued, even if more are granted. One frame is held at a time, and
            // the next one needs a VIDIOC_QBUF after the dequeue.
            int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            return mapped != MAP_FAILED && device->ioctl(fd, VIDIOC_STREAMON, &type) == 0
                   && device->ioctl(fd, VIDIOC_QBUF, &buffer) == 0;
        }
        // Gives 0 or the errno of the failed dequeue. The whole buffer is cleared first, so its
        // length can be 0 after a failure; close() has a fallback for that.
        int dequeue()
        {
            buffer = {};
            buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buffer.memory = V4L2_MEMORY_MMAP;
            return device->ioctl(fd, VIDIOC_DQBUF, &buffer) == 0 ? 0 : errno;
        }
        // poll() also answers 1 for error conditions, so true says that a dequeue has something to
        // report: a frame, or ENODEV after an unplug. A timeout of 0 looks without waiting.
        bool waitReadable(int timeoutMs)
        {
            pollfd p {fd, POLLIN, 0};
            return poll(&p, 1, timeoutMs) == 1;
        }
        // Can be called twice, since fd is negative after the first time and before a successful
        // open. Streaming stops first, then the mapping goes, then the descriptor. munmap() needs
        // a length; if a failed dequeue has cleared the buffer's, the format's sizeimage stands
        // in.
        void close()
        {
            if (fd < 0)
                return;
            int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            device->ioctl(fd, VIDIOC_STREAMOFF, &type);
            if (mapped != MAP_FAILED)
                device->munmap(mapped, buffer.length ? buffer.length : size_t(format.fmt.pix.sizeimage));
            device->close(fd);
            fd = -1;
            mapped = MAP_FAILED;
        }
        // QVERIFY and QCOMPARE return from the test function on failure, and the camera is
        // released then too.
        ~Stream() { close(); }
    };

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("cameras");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fps");
        QTest::addColumn<bool>("rawOnly");

        // size, fps and rawOnly are those of the first camera; further ones are just counted.
        QTest::newRow("1: one default camera") << "1" << true << 1 << QSize(1920, 1080) << 30 << false;
        QTest::newRow("3: three default cameras") << "3" << true << 3 << QSize(1920, 1080) << 30 << false;
        // An empty text is valid and means no camera, unlike "0", which is refused.
        QTest::newRow("empty: none") << "" << true << 0 << QSize() << 0 << false;
        QTest::newRow("size and rate") << "1280x720,15fps" << true << 1 << QSize(1280, 720) << 15 << false;
        QTest::newRow("raw-only with faults") << " 640x480 , YUYV, corrupt=5 " << true << 1 << QSize(640, 480) << 30 << true;
        // The semicolon separates cameras, and an empty part takes the defaults. So the first
        // camera is 1920x1080 at 30 fps, and the second one's 1280x600 is not compared.
        QTest::newRow("two cameras, the first default") << ";1280x600,60fps" << true << 2 << QSize(1920, 1080) << 30 << false;
        QTest::newRow("every fault") << "interrupt=3,fail=querycap:25,fail=s_fmt,unplug=2+3,stall=1,open-fails,mmap-fails"
                                     << true << 1 << QSize(1920, 1080) << 30 << false;
        QTest::newRow("count 0") << "0" << false << 0 << QSize() << 0 << false;
        QTest::newRow("count 9") << "9" << false << 0 << QSize() << 0 << false;
        QTest::newRow("odd width") << "1281x720" << false << 0 << QSize() << 0 << false;
        QTest::newRow("too small") << "16x16" << false << 0 << QSize() << 0 << false;
        QTest::newRow("rate 0") << "0fps" << false << 0 << QSize() << 0 << false;
        QTest::newRow("rate 121") << "121fps" << false << 0 << QSize() << 0 << false;
        // open is not among the requests fail= accepts; a failing open has its own word,
        // open-fails.
        QTest::newRow("unknown request") << "fail=open" << false << 0 << QSize() << 0 << false;
        QTest::newRow("unplug without time") << "unplug=" << false << 0 << QSize() << 0 << false;
        QTest::newRow("unplug for no time") << "unplug=1+0" << false << 0 << QSize() << 0 << false;
        QTest::newRow("corrupt=0") << "corrupt=0" << false << 0 << QSize() << 0 << false;
        QTest::newRow("oversized corrupt frames") << "640x480,corrupt=4:oversized" << true << 1 << QSize(640, 480) << 30 << false;
        QTest::newRow("corrupt of an unknown kind") << "corrupt=4:huge" << false << 0 << QSize() << 0 << false;
        // Oversized frames are JPEGs with a changed header, and raw YUYV frames have no such
        // header.
        QTest::newRow("oversized corrupt frames of a raw-only camera") << "yuyv,corrupt=4:oversized" << false << 0 << QSize() << 0 << false;
        QTest::newRow("unknown word") << "1080p" << false << 0 << QSize() << 0 << false;
        const QString clip = QStringLiteral(KORVEX_CAPTURE_TEST_DATA "/pattern_320x240.mjpeg");
        // A replay camera takes its size from the recording. A size given as well has to agree
        // with it: 320x240 is accepted, 640x480 refused.
        QTest::newRow("replay: the file's size") << "file=" + clip << true << 1 << QSize(320, 240) << 30 << false;
        QTest::newRow("replay: size agrees, rate") << "320x240,file=" + clip + ",12fps" << true << 1 << QSize(320, 240) << 12 << false;
        QTest::newRow("replay: size disagrees") << "file=" + clip + ",640x480" << false << 0 << QSize() << 0 << false;
        QTest::newRow("replay: raw-only") << "file=" + clip + ",yuyv" << false << 0 << QSize() << 0 << false;
        QTest::newRow("replay: missing file") << "file=" + clip + ".missing" << false << 0 << QSize() << 0 << false;
        // The source of this test serves as a file that holds no JPEG frames.
        QTest::newRow("replay: no JPEG in it") << "file=" + QStringLiteral(KORVEX_CAPTURE_TEST_DATA "/../tst_simulatedcamera.cpp") << false << 0 << QSize() << 0 << false;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, cameras);
        QFETCH(QSize, size);
        QFETCH(int, fps);
        QFETCH(bool, rawOnly);

        // Starts with one entry so that both outcomes show: a refused text must leave it in place,
        // and an accepted one must replace it, down to no entry at all for the empty text.
        QVector<SimulatedCameraSettings> parsed {SimulatedCameraSettings()};
        QString error;
        QCOMPARE(parseSimulatedCameras(text, &parsed, &error), valid);
        if (!valid) {
            QVERIFY(!error.isEmpty());
            QCOMPARE(parsed.size(), 1); // left as it was
            return;
        }
        QCOMPARE(parsed.size(), cameras);
        // parsed[0] would be out of range for the empty text.
        if (cameras == 0)
            return;
        QCOMPARE(QSize(parsed[0].width, parsed[0].height), size);
        QCOMPARE(parsed[0].fps, fps);
        QCOMPARE(parsed[0].rawOnly, rawOnly);
    }

    void parsedFaults()
    {
        QVector<SimulatedCameraSettings> parsed;
        QString error;
        QVERIFY(parseSimulatedCameras(QStringLiteral("interrupt=3,fail=querycap:25,fail=s_fmt,unplug=2+3,stall=1.5,corrupt=4"),
                                      &parsed, &error));
        const SimulatedCameraSettings &c = parsed.first();
        QCOMPARE(c.interruptions, 3);
        // The number after the colon is the errno to fail with; without one, as for s_fmt, it is
        // EINVAL.
        QCOMPARE(c.failingRequests.value(QStringLiteral("querycap")), 25);
        QCOMPARE(c.failingRequests.value(QStringLiteral("s_fmt")), EINVAL);
        QCOMPARE(c.unplugAt, 2.0);
        QCOMPARE(c.unplugFor, 3.0);
        QCOMPARE(c.stallAt, 1.5);
        // The stall was given no "+" and duration, which is kept as a negative number, distinct
        // from 0 seconds.
        QVERIFY(c.stallFor < 0);
        QCOMPARE(c.corruptEvery, 4);
    }

    void namesAndTables()
    {
        useCameras(QStringLiteral("2"));
        QCOMPARE(SimulatedCameras::instance().names(),
                 QStringList({QStringLiteral("simulated:video0"), QStringLiteral("simulated:video1")}));
        // Addresses are compared, not contents. A listed simulated name gets the simulation's
        // table; simulated:video2, which does not exist with two cameras, gets the one of libv4l2
        // just as /dev/video0 does.
        QCOMPARE(&deviceFor(QStringLiteral("simulated:video1")), &SimulatedCameras::instance().device());
        QCOMPARE(&deviceFor(QStringLiteral("simulated:video2")), &libv4l2Device());
        QCOMPARE(&deviceFor(QStringLiteral("/dev/video0")), &libv4l2Device());

        const V4l2Device &device = SimulatedCameras::instance().device();
        // On the simulation's own table, an unlisted node fails like an absent device file, with
        // -1 and ENOENT.
        QCOMPARE(device.open("simulated:video7", O_RDWR, 0), -1);
        QCOMPARE(errno, ENOENT);
    }

    void formatAnswer_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<quint32>("pixelFormat");
        QTest::newRow("honours 1920x1080 MJPEG") << "1920x1080" << QSize(1920, 1080) << quint32(V4L2_PIX_FMT_MJPEG);
        QTest::newRow("nearest size it has") << "1280x720" << QSize(1280, 720) << quint32(V4L2_PIX_FMT_MJPEG);
        QTest::newRow("raw-only answers YUYV") << "640x480,yuyv" << QSize(640, 480) << quint32(V4L2_PIX_FMT_YUYV);
    }

    void formatAnswer()
    {
        QFETCH(QString, camera);
        QFETCH(QSize, size);
        QFETCH(quint32, pixelFormat);
        Stream stream;
        QVERIFY(stream.open(useCameras(camera)));
        QCOMPARE(QSize(int(stream.format.fmt.pix.width), int(stream.format.fmt.pix.height)), size);
        QCOMPARE(stream.format.fmt.pix.pixelformat, pixelFormat);
        QCOMPARE(stream.request.count, 2u); // asked for one, granted more
        // Two bytes a pixel, for MJPEG as for YUYV: 640x480 gives 614400.
        QCOMPARE(stream.buffer.length, quint32(size.width() * size.height() * 2));
    }

    void streaming()
    {
        const QString name = useCameras(QStringLiteral("1280x720,20fps"));
        Stream stream;
        QVERIFY(stream.open(name));
        // A real descriptor...
        char target[64] = {};
        // readlink() adds no terminating zero. The array starts zeroed and its last byte is held
        // back, so target stays a proper string.
        QVERIFY(readlink(QStringLiteral("/proc/self/fd/%1").arg(stream.fd).toLatin1().constData(), target, sizeof target - 1) > 0);
        QCOMPARE(QByteArray(target), QByteArray("anon_inode:[eventfd]"));
        // ...that select/poll waits on: nothing before the first frame is due.
        QVERIFY(!stream.waitReadable(0));
        QCOMPARE(stream.dequeue(), EAGAIN);

        FrameDecoder decoder;
        // Sequence numbers also count the frames dropped while the test holds the buffer, so they
        // may run ahead of the loop counter but not fall behind it.
        for (uint32_t expected = 0; expected < 3; ++expected) {
            QVERIFY(stream.waitReadable(2000));
            QCOMPARE(stream.dequeue(), 0);
            QVERIFY(stream.buffer.sequence >= expected);
            const cv::Mat frame = decoder.decode(static_cast<const uint8_t *>(stream.mapped), stream.buffer.bytesused);
            QCOMPARE(frame.cols, 1280);
            QCOMPARE(frame.rows, 720);
            // Dequeued and not queued again: the camera has nowhere to put frames.
            QVERIFY(!stream.waitReadable(150));
            // The 150 ms without a queued buffer are three frame periods at 20 fps. Frames due in
            // that time have nowhere to go, which framesDropped has to show at the end.
            QCOMPARE(stream.device->ioctl(stream.fd, VIDIOC_QBUF, &stream.buffer), 0);
        }
        // Queueing a buffer that is queued already is refused.
        QCOMPARE(stream.device->ioctl(stream.fd, VIDIOC_QBUF, &stream.buffer), -1);
        QCOMPARE(errno, EINVAL);
        QVERIFY(SimulatedCameras::instance().stats(name).framesDropped > 0);
    }

    // Frames are cut out of a recorded stream whole: junk between frames and a frame cut short at
    // the end are left out, and a thumbnail embedded in a frame's header does not end the frame.
    void splitRecordedStream()
    {
        QString error;
        const QVector<QByteArray> clip = loadMotionJpegFile(QStringLiteral(KORVEX_CAPTURE_TEST_DATA "/pattern_320x240.mjpeg"), &error);
        QCOMPARE(clip.size(), 16);
        // An embedded picture with its own start and end markers, FFD8 and FFD9. A splitter that
        // just looked for the next FFD9 would end the frame inside it.
        const QByteArray thumbnail = QByteArray::fromHex("FFD8FFDB0004FFD9");
        // An APP1 segment: the marker FFE1, then a big-endian length that counts its own two
        // bytes. The thumbnail has 8 bytes, so the length is 10, written as the bytes 0 and 10.
        QByteArray app1 = QByteArray::fromHex("FFE1") + char(0) + char(2 + thumbnail.size()) + thumbnail;
        // The segment goes in after the frame's first two bytes, the start marker, where header
        // segments belong.
        const QByteArray withThumbnail = clip[1].left(2) + app1 + clip[1].mid(2);
        // The explicit size 3 keeps the zero bytes, which would otherwise end the literal. The
        // lone FF stands directly before the FFD8 of the next frame, so the start has to be found
        // within FF FF D8.
        const QByteArray stream = "garbage" + clip[0] + QByteArray("\0\0\xFF", 3) + withThumbnail + clip[2]
                                  + clip[3].left(clip[3].size() / 2);
        const QVector<QByteArray> frames = splitMotionJpeg(stream);
        // Four frames went in, but the fourth was cut in half and must not come out.
        QCOMPARE(frames.size(), 3);
        QCOMPARE(frames[0], clip[0]);
        QCOMPARE(frames[1], withThumbnail);
        QCOMPARE(frames[2], clip[2]);
    }

    // A replay camera delivers the file's frames in order, looping, at the rate asked for.
    void replaysFileInOrderAtRate()
    {
        const QString path = QStringLiteral(KORVEX_CAPTURE_TEST_DATA "/pattern_320x240.mjpeg");
        QString error;
        const QVector<QByteArray> clip = loadMotionJpegFile(path, &error);
        const QString name = useCameras(QStringLiteral("file=%1,20fps").arg(path));
        Stream stream;
        QVERIFY(stream.open(name));
        QCOMPARE(QSize(int(stream.format.fmt.pix.width), int(stream.format.fmt.pix.height)), QSize(320, 240));

        QElapsedTimer clock;
        clock.start();
        QVector<uint32_t> sequences;
        QVector<qint64> stamps;
        while (clock.elapsed() < 1500) {
            // A wait that times out is no failure by itself; the counts after the loop judge the
            // rate.
            if (!stream.waitReadable(500))
                continue;
            QCOMPARE(stream.dequeue(), 0);
            const uint32_t sequence = stream.buffer.sequence;
            const QByteArray delivered(static_cast<const char *>(stream.mapped), int(stream.buffer.bytesused));
            // The frame is looked up by its sequence number, not by the number of frames read, so
            // a dropped frame does not shift the comparison. With 16 frames in the clip, sequence
            // 17 has to be clip[1].
            QCOMPARE(delivered, clip[int(sequence % uint32_t(clip.size()))]);
            if (!sequences.isEmpty())
                QVERIFY(sequence > sequences.last());
            sequences.append(sequence);
            // The camera's time stamp in microseconds. It is used instead of the test's own clock,
            // so late wake-ups of the test do not enter the period.
            stamps.append(qint64(stream.buffer.timestamp.tv_sec) * 1000000 + stream.buffer.timestamp.tv_usec);
            QCOMPARE(stream.device->ioctl(stream.fd, VIDIOC_QBUF, &stream.buffer), 0);
        }
        QCOMPARE(sequences.first(), 0u);
        QVERIFY2(sequences.last() >= uint32_t(clip.size()), "the clip looped");
        // 20 frames a second: 50 ms between frames on the camera's clock, and about 30 in 1.5 s.
        const double period = double(stamps.last() - stamps.first()) / (sequences.last() - sequences.first());
        QVERIFY2(qAbs(period - 50000) < 2500, qPrintable(QString::number(period)));
        // 1.5 s holds 30 periods of 50 ms, and the range leaves some room around that. The number
        // of frames received may be lower, down to 20, because the camera drops frames while no
        // buffer is queued.
        QVERIFY2(sequences.last() >= 26 && sequences.last() <= 31, qPrintable(QString::number(sequences.last())));
        QVERIFY2(sequences.size() >= 20, qPrintable(QString::number(sequences.size())));
    }

    // The caption band, and the rows the instruments reach, are spliced into the encoded scene: the
    // rest of the picture is the scene's, the instruments are where the picture drawn whole has them.
    void captionSplice_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("instrumentsAt");
        // In place of a time in seconds, this value asks for a picture without instruments.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << SimulatedScene::noInstruments;
        QTest::newRow("1280x720") << QSize(1280, 720) << SimulatedScene::noInstruments;
        QTest::newRow("640x480") << QSize(640, 480) << SimulatedScene::noInstruments;
        QTest::newRow("1280x600") << QSize(1280, 600) << SimulatedScene::noInstruments;
        QTest::newRow("1920x1080, instruments low") << QSize(1920, 1080) << 4.0;
        QTest::newRow("1920x1080, instruments high") << QSize(1920, 1080) << 9.5;
        QTest::newRow("1280x600, instruments crossed") << QSize(1280, 600) << 10.5;
        QTest::newRow("640x480, one instrument out") << QSize(640, 480) << 19.5;
    }

    void captionSplice()
    {
        QFETCH(QSize, size);
        QFETCH(double, instrumentsAt);
        const auto scene = SimulatedScene::forSize(size.width(), size.height());
        // Two bytes a pixel, the same room that the camera's buffers give.
        std::vector<uint8_t> bytes(size_t(size.width() * size.height() * 2));
        FrameDecoder decoder;
        const int band = scene->captionHeight();
        // Both regions keep clear of the band's edge, by 8 rows below it and 4 above. JPEG codes
        // pixels in blocks, so rows next to the edge may carry traces of both sides.
        const cv::Rect below(0, band + 8, size.width(), size.height() - band - 8);
        const cv::Rect caption(0, 0, size.width(), band - 4);
        for (quint32 number : {0u, 7u, 31u}) {
            cv::Mat decoded[2];
            int i = 0;
            // The same frame is written twice with different captions, so the checks can tell what
            // depends on the caption and what does not.
            for (const QString &text : {QStringLiteral("12:00:00.000"), QStringLiteral("23:59:59.999 other")}) {
                const size_t written = scene->writeFrame(number, text, bytes.data(), bytes.size(), instrumentsAt);
                // writeFrame() returns the bytes used, and 0 if the buffer is too small.
                QVERIFY(written > 1000);
                QCOMPARE(int(bytes[0]), 0xFF);
                QCOMPARE(int(bytes[1]), 0xD8);
                // The decoder's frame has four channels, the drawn picture three. The conversion
                // also gives each result its own matrix, so the second decode cannot disturb the
                // first.
                cv::cvtColor(decoder.decode(bytes.data(), written), decoded[i++], cv::COLOR_BGRA2BGR);
            }
            QCOMPARE(decoded[0].cols, size.width());
            QCOMPARE(decoded[0].rows, size.height());
            // Below the band the picture is the scene's (up to the JPEG's loss), whatever the caption.
            const cv::Mat expected = scene->picture(number, QString(), instrumentsAt);
            // The mean absolute difference per pixel and channel: the L1 sum divided by the pixels
            // of the area and by 3 channels, on a scale of 0 to 255.
            const double difference = cv::norm(decoded[0](below), expected(below), cv::NORM_L1) / below.area() / 3;
            QVERIFY2(difference < 10, qPrintable(QStringLiteral("mean difference %1 below the caption").arg(difference)));
            const double psnr = cv::PSNR(decoded[0](below), expected(below));
            QVERIFY2(psnr > 30, qPrintable(QStringLiteral("%1 dB below the caption").arg(psnr)));
            // Unlike the comparison with the drawn scene, this one is exact: both captions must
            // leave the decoded pixels below the band identical, so a splice may not disturb the
            // coded data that follows it.
            QCOMPARE(cv::norm(decoded[0](below), decoded[1](below), cv::NORM_INF), 0.0);
            // The band carries the caption: dark, and different for another text.
            const cv::Mat plain = scene->drawPhase(int(number % SimulatedScene::loopFrames));
            // Index 1 is the green channel, taken as a measure of brightness. The same rows of the
            // scene without a caption are the reference.
            QVERIFY(cv::mean(decoded[0](caption))[1] < cv::mean(plain(caption))[1]);
            QVERIFY(cv::norm(decoded[0](caption), decoded[1](caption), cv::NORM_L1) > 0);
        }
        // Consecutive frames differ: the scene moves.
        QVERIFY(cv::norm(scene->drawPhase(0), scene->drawPhase(1), cv::NORM_L1) > 0);
    }

    // Every second frame is corrupt: bytes that are no JPEG, or the camera's own JPEG with a header
    // that claims 65500x65500; the others are the camera's frames.
    void corruptFrames_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QSize>("corruptClaims"); // empty: no JPEG header at all
        const QString clip = QStringLiteral(KORVEX_CAPTURE_TEST_DATA "/pattern_320x240.mjpeg");
        QTest::newRow("no JPEG") << "320x240,corrupt=2" << QSize();
        QTest::newRow("oversized header") << "320x240,corrupt=2:oversized" << QSize(65500, 65500);
        QTest::newRow("replay, oversized header") << "file=" + clip + ",corrupt=2:oversized" << QSize(65500, 65500);
    }

    void corruptFrames()
    {
        QFETCH(QString, camera);
        QFETCH(QSize, corruptClaims);
        Stream stream;
        QVERIFY(stream.open(useCameras(camera)));
        tjhandle reader = tjInitDecompress();
        FrameDecoder decoder;
        int corrupt = 0;
        int whole = 0;
        for (int i = 0; i < 6; ++i) {
            QVERIFY(stream.waitReadable(2000));
            QCOMPARE(stream.dequeue(), 0);
            const auto *bytes = static_cast<const uint8_t *>(stream.mapped);
            int width = 0;
            int height = 0;
            int sampling = 0;
            int colourspace = 0;
            // Reads the header without decoding the picture, so a claim of 65500x65500 takes no
            // memory for pixels here.
            const bool header = tjDecompressHeader3(reader, bytes, stream.buffer.bytesused, &width, &height, &sampling, &colourspace) == 0;
            // With corrupt=2 the odd sequence numbers 1, 3, 5 are spoilt. The frame's number
            // decides, not i, because the camera may have dropped frames in between.
            if (stream.buffer.sequence % 2 == 1) {
                ++corrupt;
                // A header that cannot be read is compared as the invalid QSize(), which is what
                // the "no JPEG" row expects.
                QCOMPARE(header ? QSize(width, height) : QSize(), corruptClaims);
            } else {
                ++whole;
                QVERIFY(header);
                QCOMPARE(QSize(width, height), QSize(320, 240));
                QCOMPARE(decoder.decode(bytes, stream.buffer.bytesused).cols, 320);
            }
            QCOMPARE(stream.device->ioctl(stream.fd, VIDIOC_QBUF, &stream.buffer), 0);
        }
        tjDestroy(reader);
        // With drops, all six frames could be of one kind, and the checks of the other branch
        // would then not have run.
        QVERIFY(corrupt > 0 && whole > 0);
    }

    void instrumentsOption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("instruments");
        QTest::newRow("on by default") << "1280x720" << true << true;
        // The bare word means the same as =on.
        QTest::newRow("instruments") << "instruments" << true << true;
        QTest::newRow("instruments=on") << "instruments=on" << true << true;
        QTest::newRow("instruments=off") << "640x480,instruments=off,yuyv" << true << false;
        QTest::newRow("instruments=maybe") << "instruments=maybe" << false << false;
    }

    void instrumentsOption()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, instruments);
        QVector<SimulatedCameraSettings> parsed;
        QString error;
        QCOMPARE(parseSimulatedCameras(text, &parsed, &error), valid);
        // A refused text leaves the list empty, so first() may be called only after success.
        if (valid)
            QCOMPARE(parsed.first().instruments, instruments);
    }

    // The box's options: each one alone shows the box; out-of-range values and the plain scene
    // with a box option are refused.
    void boxOptions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("box");
        QTest::newRow("plain by default") << "1280x720" << true << false;
        QTest::newRow("scene=box") << "scene=box" << true << true;
        QTest::newRow("scene=plain") << "scene=plain" << true << false;
        QTest::newRow("lamp=40,gain=off") << "lamp=40,gain=off" << true << true;
        QTest::newRow("light=3000") << "light=3000" << true << true;
        // drift is a bare word and takes no value; drift=on is refused.
        QTest::newRow("drift") << "drift" << true << true;
        // A colour is given as a name or as six hex digits.
        QTest::newRow("left=blue,right=ffcc00") << "left=blue,right=ffcc00" << true << true;
        QTest::newRow("band=0.5,exposure=16,speed=1.5,gloss=1,noise=8,vignette=0.8")
            << "band=0.5,exposure=16,speed=1.5,gloss=1,noise=8,vignette=0.8" << true << true;
        QTest::newRow("lamp=5") << "lamp=5" << false << false;
        QTest::newRow("light=hot") << "light=hot" << false << false;
        QTest::newRow("left=tartan") << "left=tartan" << false << false;
        QTest::newRow("drift=on") << "drift=on" << false << false;
        QTest::newRow("scene=plain,lamp=40") << "scene=plain,lamp=40" << false << false;
        QTest::newRow("scene=garden") << "scene=garden" << false << false;
    }

    void boxOptions()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, box);
        QVector<SimulatedCameraSettings> parsed;
        QString error;
        QCOMPARE(parseSimulatedCameras(text, &parsed, &error), valid);
        if (valid)
            QCOMPARE(!parsed.first().look.plain, box);
        else
            QVERIFY(!error.isEmpty());
    }

    // The box as the camera sends it: each band in the colour asked for where the truth has it,
    // dimmer with the lamp lower and without the camera's gain, warmer in warm light, blurred
    // along its motion at speed; the truth's centre is that of the band's visible part.
    void boxPicture()
    {
        // Draws the box for one set of options at one time and fills in where the bands are. Size,
        // time and look have to be the same for the truth and the picture, or the spot measured
        // later would miss the band. An empty matrix means that the options were refused.
        const auto pictureOf = [](const QString &options, double at, SimulatedInstruments::Truth *truth) {
            QVector<SimulatedCameraSettings> parsed;
            QString error;
            if (!parseSimulatedCameras(QStringLiteral("1920x1080,") + options, &parsed, &error))
                return cv::Mat();
            const SimulatedLook look = parsed.first().look;
            *truth = SimulatedInstruments::truth(cv::Size(1920, 1080), at, look);
            // The frame number follows the time at 30 fps: 4.0 s is frame 120.
            return SimulatedScene::forSize(1920, 1080, look)->picture(quint32(at * 30), QString(), at);
        };
        // Averages a 9x9 patch around the centre and gives the hue in degrees and the brightness
        // from 0 to 255. COLOR_BGR2HSV_FULL spreads 360 degrees over 256 steps, so a mean of 85.3
        // is about 120 degrees. The centre must lie at least 4 pixels inside the picture, or the
        // rectangle leaves it, and the plain mean suits hues away from red, where the scale wraps.
        const auto hueAt = [](const cv::Mat &picture, const cv::Point2d &centre) {
            cv::Mat patch;
            cv::cvtColor(picture(cv::Rect(int(centre.x) - 4, int(centre.y) - 4, 9, 9)), patch, cv::COLOR_BGR2HSV_FULL);
            const cv::Scalar mean = cv::mean(patch);
            return std::make_pair(mean[0] * 360.0 / 256.0, mean[2]);
        };
        SimulatedInstruments::Truth truth;
        const cv::Mat box = pictureOf(QStringLiteral("scene=box"), 4.0, &truth);
        QVERIFY(!box.empty());
        // visible is the share of the band in sight, so at 4 s the whole left band can be
        // measured.
        QCOMPARE(truth.left.visible, 1.0);
        const auto green = hueAt(box, truth.left.centre);
        const auto magenta = hueAt(box, truth.right.centre);
        QVERIFY2(green.first > 100 && green.first < 140, qPrintable(QString::number(green.first)));
        QVERIFY2(magenta.first > 280 && magenta.first < 320, qPrintable(QString::number(magenta.first)));

        const cv::Mat blue = pictureOf(QStringLiteral("left=blue,right=yellow"), 4.0, &truth);
        QVERIFY2(std::fabs(hueAt(blue, truth.left.centre).first - 216) < 15, qPrintable(QString::number(hueAt(blue, truth.left.centre).first)));
        QVERIFY2(std::fabs(hueAt(blue, truth.right.centre).first - 55) < 15, qPrintable(QString::number(hueAt(blue, truth.right.centre).first)));

        // Brightness is judged against the default box rather than a fixed number: below 55 % of
        // it with the lamp at 40 and the gain off, and above 80 % again with the same lamp once
        // the gain is on.
        const cv::Mat dim = pictureOf(QStringLiteral("lamp=40,gain=off"), 4.0, &truth);
        const double dimValue = hueAt(dim, truth.left.centre).second;
        QVERIFY2(dimValue < 0.55 * green.second, qPrintable(QStringLiteral("%1 of %2").arg(dimValue).arg(green.second)));
        const cv::Mat raised = pictureOf(QStringLiteral("lamp=40"), 4.0, &truth);
        QVERIFY(hueAt(raised, truth.left.centre).second > 0.8 * green.second);

        const cv::Mat warm = pictureOf(QStringLiteral("light=2900"), 4.0, &truth);
        // Warm light pulls magenta, near 300 degrees, towards red at 360, so the hue has to grow
        // by more than 10 degrees.
        const double warmHue = hueAt(warm, truth.right.centre).first;
        QVERIFY2(warmHue > magenta.first + 10, qPrintable(QString::number(warmHue)));

        // Out of the picture's edge (the left band leaving at 18.3 s): the centre of what is in
        // sight lies inside the picture.
        for (double at = 18.0; at < 18.7; at += 0.05) {
            pictureOf(QStringLiteral("scene=box"), at, &truth);
            if (truth.left.visible > 0 && truth.left.visible < 0.9) {
                // Pixel centres have whole coordinates, so the 1080 rows reach from -0.5 to
                // 1079.5. One moment with the band partly in sight is enough; if the steps of 0.05
                // s find none, the test fails instead of passing unchecked.
                QVERIFY(truth.left.centre.x >= -0.5 && truth.left.centre.y <= 1079.5);
                return;
            }
        }
        QFAIL("the left band never stood partly out of the picture");
    }

    // The script: each instrument stands still for 0.3 to 3 s at a time, and moves between; the
    // left one leaves the picture once for more than a second, the right one never; their shafts
    // cross once (the left band to the right of the right one) and back.
    void instrumentScript()
    {
        const cv::Size size(1920, 1080);
        constexpr double step = 0.01;
        // The script repeats after loopSeconds, so one loop in steps of 10 ms covers all of it.
        const int samples = int(SimulatedInstruments::loopSeconds / step);
        QVector<SimulatedInstruments::Truth> truth;
        for (int i = 0; i < samples; ++i)
            truth.append(SimulatedInstruments::truth(size, i * step));
        for (int instrument = 0; instrument < 2; ++instrument) {
            // Indices wrap at the end of the loop, so the counting can run past the last sample.
            const auto band = [&](int i) { return instrument == 0 ? truth[i % samples].left : truth[i % samples].right; };
            // Still phases, counted from a sample where the band moves (the loop wraps round).
            int start = 0;
            // start becomes a sample right before a movement. Counting from inside a still phase
            // would split that phase into two runs, each shorter than it really is.
            while (band(start).centre == band(start + 1).centre)
                ++start;
            QVector<double> stills;
            int run = 0;
            // One full round that ends on start again. The band moves there, so the last run is
            // closed within the loop and none is lost.
            for (int i = start + 1; i <= start + samples; ++i) {
                // Exact equality is meant: a very slow movement must not pass as standing still.
                if (band(i).centre == band(i + 1).centre) {
                    ++run;
                } else if (run > 0) {
                    stills.append(run * step);
                    run = 0;
                }
            }
            QVERIFY2(stills.size() >= 8, qPrintable(QString::number(stills.size())));
            // A phase can begin and end between two samples, so its measured length may be off by
            // a step at either end; 0.28 to 3.02 s is accepted.
            for (const double still : stills)
                QVERIFY2(still >= 0.3 - 2 * step && still <= 3.0 + 2 * step, qPrintable(QString::number(still)));
            // Out of the picture: left once, for more than a second; right never.
            int outings = 0;
            int outSamples = 0;
            for (int i = 0; i < samples; ++i) {
                outSamples += band(i).visible == 0 ? 1 : 0;
                // Counts the start of an absence, not its samples. Adding samples - 1 steps back
                // to the previous sample and keeps the index from going below 0 at i = 0.
                if (band(i).visible == 0 && band(i + samples - 1).visible > 0)
                    ++outings;
            }
            QCOMPARE(outings, instrument == 0 ? 1 : 0);
            if (instrument == 0)
                QVERIFY(outSamples * step > 1.0);
        }
        int crossings = 0;
        for (int i = 0; i < samples; ++i) {
            const SimulatedInstruments::Truth &a = truth[i];
            const SimulatedInstruments::Truth &b = truth[(i + 1) % samples];
            // The order of the two centres flips between neighbouring samples. The last sample is
            // compared with the first, so a flip at the loop's seam counts too.
            if ((a.left.centre.x > a.right.centre.x) != (b.left.centre.x > b.right.centre.x)) {
                ++crossings;
                // Both bands have to be in full sight when they cross; a flip while one is out of
                // the picture would be no crossing to see.
                QVERIFY(b.left.visible > 0.999);
                QVERIFY(b.right.visible > 0.999);
            }
        }
        // Crossing flips the order once and coming back flips it again.
        QCOMPARE(crossings, 2);
    }

    // The camera tells where the bands are in each frame it delivered, and its frames show them
    // there: green on the left, magenta on the right.
    void instrumentTruthOfFrames()
    {
        const QString name = useCameras(QStringLiteral("1280x720,20fps"));
        Stream stream;
        QVERIFY(stream.open(name));
        FrameDecoder decoder;
        for (int frames = 0; frames < 3; ++frames) {
            QVERIFY(stream.waitReadable(2000));
            QCOMPARE(stream.dequeue(), 0);
            const uint32_t sequence = stream.buffer.sequence;
            const SimulatedInstruments::Truth truth = SimulatedCameras::instance().instrumentTruth(name, sequence);
            // Frame n shows the script at n divided by the rate: frame 3 is at 0.15 s. The 20.0
            // keeps the division from being cut to whole seconds.
            const SimulatedInstruments::Truth expected = SimulatedInstruments::truth(cv::Size(1280, 720), sequence / 20.0);
            QCOMPARE(truth.left.centre, expected.left.centre);
            QCOMPARE(truth.right.centre, expected.right.centre);
            const cv::Mat frame = decoder.decode(static_cast<const uint8_t *>(stream.mapped), stream.buffer.bytesused);
            const cv::Vec4b left = frame.at<cv::Vec4b>(cv::Point(truth.left.centre));
            const cv::Vec4b right = frame.at<cv::Vec4b>(cv::Point(truth.right.centre));
            // The channels are blue, green, red and alpha. Green has to lead both others by more
            // than 60; magenta is blue and red each leading green by as much.
            QVERIFY2(left[1] > left[0] + 60 && left[1] > left[2] + 60, "green where the left band is");
            QVERIFY2(right[0] > right[1] + 60 && right[2] > right[1] + 60, "magenta where the right band is");
            QCOMPARE(stream.device->ioctl(stream.fd, VIDIOC_QBUF, &stream.buffer), 0);
        }
        // Closed by hand, before useCameras() sets up a different camera, rather than left to the
        // destructor at the end.
        stream.close();
        // Without instruments, and for a camera that is not there: no band in sight.
        const QString plain = useCameras(QStringLiteral("1280x720,instruments=off"));
        QCOMPARE(SimulatedCameras::instance().instrumentTruth(plain, 10).left.visible, 0.0);
        QCOMPARE(SimulatedCameras::instance().instrumentTruth(QStringLiteral("simulated:video5"), 10).right.visible, 0.0);
    }

    void tooSmallBuffer()
    {
        const auto scene = SimulatedScene::forSize(640, 480);
        std::vector<uint8_t> bytes(100);
        // A picture that does not fit is reported as 0 bytes, not written as a cut-off JPEG.
        QCOMPARE(scene->writeFrame(0, QString(), bytes.data(), bytes.size()), size_t(0));
    }

    void faults_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("dequeueError");

        QTest::newRow("unplugged: readable at once, dequeue fails with ENODEV") << "640x480,unplug=0.1" << 0 << true << ENODEV;
        QTest::newRow("stalled: the wait times out, dequeue fails with EAGAIN") << "640x480,stall=0.1" << 200 << false << EAGAIN;
    }

    void faults()
    {
        QFETCH(QString, camera);
        QFETCH(int, waitMs);
        QFETCH(bool, readable);
        QFETCH(int, dequeueError);
        Stream stream;
        QVERIFY(stream.open(useCameras(camera)));
        // Well past the 0.1 s at which both faults set in.
        QThread::msleep(300);
        // Drain a frame that came before the fault.
        if (stream.dequeue() == 0)
            stream.device->ioctl(stream.fd, VIDIOC_QBUF, &stream.buffer);
        // If a frame was drained, its buffer has been queued again, so a stalled camera has room
        // for a frame and still sends none.
        QTest::qWait(100);
        QCOMPARE(stream.waitReadable(waitMs), readable);
        QCOMPARE(stream.dequeue(), dequeueError);
    }

    // An unplug as a real camera's: the open descriptor is dead for good, the node leaves the list,
    // and after the time away the camera is listed again under a new node, with the same identity
    // and its controls back at their defaults.
    void unplugIsForGood_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("returnsAs");
        QTest::newRow("next free number") << "" << "simulated:video1";
        QTest::newRow("asked number") << ",replug=4" << "simulated:video4";
        QTest::newRow("same number") << ",replug=0" << "simulated:video0";
    }

    void unplugIsForGood()
    {
        QFETCH(QString, options);
        QFETCH(QString, returnsAs);
        // The camera is away from 0.2 s to 0.5 s. The wait of 350 ms is meant to end inside that
        // gap and the later one of 400 ms after it.
        const QString name = useCameras(QStringLiteral("640x480,30fps,unplug=0.2+0.3") + options);
        QCOMPARE(name, QStringLiteral("simulated:video0"));
        Stream stream;
        QVERIFY(stream.open(name));
        v4l2_capability before {};
        QCOMPARE(stream.device->ioctl(stream.fd, VIDIOC_QUERYCAP, &before), 0);
        // 20 differs from the default 0, so reading 0 after the return shows the reset.
        v4l2_control brightness {V4L2_CID_BRIGHTNESS, 20};
        QCOMPARE(stream.device->ioctl(stream.fd, VIDIOC_S_CTRL, &brightness), 0);
        QTest::qWait(350);
        QCOMPARE(SimulatedCameras::instance().names(), QStringList());
        // The unplug makes the descriptor readable at once, so a reader that waits is woken and
        // learns of the loss from ENODEV.
        QVERIFY(stream.waitReadable(0));
        QCOMPARE(stream.dequeue(), ENODEV);
        v4l2_capability dead {};
        QCOMPARE(stream.device->ioctl(stream.fd, VIDIOC_QUERYCAP, &dead), -1);
        QCOMPARE(errno, ENODEV);
        // Still dead after the camera is back: only a new open reaches it.
        QTest::qWait(400);
        QCOMPARE(stream.dequeue(), ENODEV);
        // For the row that returns under the same number, the list is checked only after the old
        // descriptor is closed.
        if (returnsAs != name)
            QCOMPARE(SimulatedCameras::instance().names(), QStringList({returnsAs}));
        stream.close();
        QCOMPARE(SimulatedCameras::instance().names(), QStringList({returnsAs}));

        Stream again;
        QVERIFY(again.open(returnsAs));
        v4l2_capability after {};
        QCOMPARE(again.device->ioctl(again.fd, VIDIOC_QUERYCAP, &after), 0);
        // bus_info identifies the camera across nodes. It is a byte array in the V4L2 struct, so
        // the casts compare it as text up to the zero.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(after.bus_info)), QByteArray(reinterpret_cast<const char *>(before.bus_info)));
        // 99 is a marker: if the request left the struct untouched, the comparison with 0 would
        // fail.
        v4l2_control value {V4L2_CID_BRIGHTNESS, 99};
        QCOMPARE(again.device->ioctl(again.fd, VIDIOC_G_CTRL, &value), 0);
        QCOMPARE(value.value, 0);
        QVERIFY(again.waitReadable(1000));
        QCOMPARE(again.dequeue(), 0);
        // It was unplugged once: it stays.
        QCOMPARE(again.device->ioctl(again.fd, VIDIOC_QBUF, &again.buffer), 0);
        // Longer than the 0.2 s after which the camera was first unplugged, so a second unplug
        // would show in the dequeue.
        QTest::qWait(500);
        QVERIFY(again.waitReadable(1000));
        QCOMPARE(again.dequeue(), 0);
    }

    void interruptedAndFailingRequests()
    {
        const V4l2Device &device = SimulatedCameras::instance().device();
        const QString name = useCameras(QStringLiteral("interrupt=2,fail=reqbufs:16"));
        const int fd = device.open(name.toUtf8().constData(), O_RDWR | O_NONBLOCK, 0);
        QVERIFY(fd >= 0);
        v4l2_capability capability {};
        // interrupt=2 fails the first two calls, one with EINTR and one with EAGAIN, the two
        // errors a caller should retry on; the third goes through.
        QCOMPARE(device.ioctl(fd, VIDIOC_QUERYCAP, &capability), -1);
        QCOMPARE(errno, EINTR);
        QCOMPARE(device.ioctl(fd, VIDIOC_QUERYCAP, &capability), -1);
        QCOMPARE(errno, EAGAIN);
        QCOMPARE(device.ioctl(fd, VIDIOC_QUERYCAP, &capability), 0);
        QVERIFY(capability.device_caps & V4L2_CAP_VIDEO_CAPTURE);
        v4l2_requestbuffers request {};
        request.count = 1;
        request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        request.memory = V4L2_MEMORY_MMAP;
        // Three calls with ignored results leave room for two interruptions and a first EBUSY,
        // which is 16 on Linux. The fourth shows that the failure asked for lasts.
        for (int i = 0; i < 3; ++i)
            device.ioctl(fd, VIDIOC_REQBUFS, &request);
        QCOMPARE(device.ioctl(fd, VIDIOC_REQBUFS, &request), -1);
        QCOMPARE(errno, EBUSY);
        // Without buffers there is nothing to describe, map or stream.
        v4l2_buffer buffer {};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        // Takes up any interruptions first, so that the EINVAL comes from the buffers that were
        // not granted.
        for (int i = 0; i < 2; ++i)
            device.ioctl(fd, VIDIOC_QUERYBUF, &buffer);
        QCOMPARE(device.ioctl(fd, VIDIOC_QUERYBUF, &buffer), -1);
        QCOMPARE(errno, EINVAL);
        QCOMPARE(device.mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0), MAP_FAILED);
        QCOMPARE(device.close(fd), 0);
        // The number is no longer open, so a second close is refused as the system's own close()
        // would refuse it.
        QCOMPARE(device.close(fd), -1);
        QCOMPARE(errno, EBADF);
    }

    void mmapFails()
    {
        Stream stream;
        QVERIFY(!stream.open(useCameras(QStringLiteral("mmap-fails"))));
        // The steps before mmap() went through, so the descriptor is still open and the destructor
        // closes it. errno is that of mmap(), because && skips the requests after it.
        QCOMPARE(stream.mapped, MAP_FAILED);
        QCOMPARE(errno, ENOMEM);
    }

    void openFails()
    {
        const QString name = useCameras(QStringLiteral("open-fails"));
        QCOMPARE(SimulatedCameras::instance().device().open(name.toUtf8().constData(), O_RDWR, 0), -1);
        QCOMPARE(errno, EBUSY);
    }

    void closeReleasesEverything()
    {
        const QString name = useCameras(QStringLiteral("640x480"));
        // Counted after useCameras(), so whatever that sets up is part of the baseline, and before
        // the Stream opens anything.
        const int descriptors = openDescriptors();
        const int threadCount = threads();
        {
            // The inner block ends the Stream's life, so the counts after it are taken once its
            // destructor has run. Waiting for a frame first makes sure that the camera was really
            // delivering when it was closed.
            Stream stream;
            QVERIFY(stream.open(name));
            QVERIFY(stream.waitReadable(2000));
            QCOMPARE(SimulatedCameras::instance().stats(name).mappingsNow, 1);
            QCOMPARE(SimulatedCameras::instance().stats(name).streaming, 1);
        }
        const SimulatedCameraStats stats = SimulatedCameras::instance().stats(name);
        QCOMPARE(stats.openNow, 0);
        QCOMPARE(stats.mappingsNow, 0);
        QCOMPARE(stats.streaming, 0);
        QCOMPARE(openDescriptors(), descriptors);
        QCOMPARE(threads(), threadCount);
    }
};

KORVEX_TEST_MAIN(SimulatedCameraTest)
#include "tst_simulatedcamera.moc"
