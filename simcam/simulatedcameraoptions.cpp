/*
 * Turns the text that describes simulated cameras into a list of settings. The whole text is
 * either a camera count or a semicolon-separated list, and each list item is read option by option
 * into its own settings object. Small helpers check numbers, times and look options, and report a
 * bad value through a flag that the option loop turns into a message. Checks that need several
 * options together run after that loop. The first error ends the parse, and the caller's list is
 * written only when the whole text is good.
 */
#include "simcam/simulatedcameraoptions.h"

#include "simcam/motionjpegfile.h"

#include <QRegularExpression>
#include <QStringList>

#include <cerrno>

namespace {

// A number option within its bounds.
bool number(const QString &value, double low, double high, double *out)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || !(v >= low && v <= high))
        return false;
    *out = v;
    return true;
}

// Whether key=value is one of the box's look options; ok says whether its value is good.
bool parseLook(const QString &key, const QString &value, SimulatedLook *look, bool *ok)
{
    double v = 0;
    if (key == QLatin1String("lamp")) {
        *ok = number(value, 10, 150, &v);
        // Percent becomes a factor, so lamp=150 stores 1.5. A refused number leaves v at 0 and
        // stores that, which does no harm because the whole camera is then dropped.
        look->lamp = v / 100;
    } else if (key == QLatin1String("gain")) {
        *ok = value == QLatin1String("auto") || value == QLatin1String("off");
        look->gain = value == QLatin1String("auto");
    } else if (key == QLatin1String("light")) {
        *ok = number(value, 2500, 9000, &v);
        look->lightKelvin = int(v);
    } else if (key == QLatin1String("vignette")) {
        *ok = number(value, 0, 0.9, &look->vignette);
    } else if (key == QLatin1String("drift")) {
        *ok = value.isEmpty();
        look->drift = true;
    } else if (key == QLatin1String("noise")) {
        *ok = number(value, 0, 20, &look->noise);
    } else if (key == QLatin1String("left")) {
        *ok = parseTapeColour(value, &look->leftBand);
    } else if (key == QLatin1String("right")) {
        *ok = parseTapeColour(value, &look->rightBand);
    } else if (key == QLatin1String("band")) {
        *ok = number(value, 0.3, 2, &look->bandScale);
    } else if (key == QLatin1String("exposure")) {
        *ok = number(value, 0, 40, &look->exposureMs);
    } else if (key == QLatin1String("speed")) {
        *ok = number(value, 0.25, 4, &look->speed);
    } else if (key == QLatin1String("gloss")) {
        *ok = number(value, 0, 1, &look->gloss);
    } else {
        // Not a look option. ok is left as it was, so the caller's chain can go on to its next
        // key.
        return false;
    }
    // True even for a bad value: the key was recognised, and ok alone carries the verdict.
    return true;
}

// Reads AT[+FOR]: "5+2" gives at 5 and length 2, while "5" gives at 5 and length -1, meaning no
// end. AT may be 0 but FOR may not. Since the text is cut at each plus sign, an exponent such as
// "1e+3" is refused.
bool parseSeconds(const QString &text, double *at, double *length)
{
    const QStringList parts = text.split(QLatin1Char('+'));
    if (parts.size() > 2)
        return false;
    bool ok = false;
    *at = parts[0].toDouble(&ok);
    if (!ok || *at < 0)
        return false;
    *length = -1;
    if (parts.size() == 2) {
        *length = parts[1].toDouble(&ok);
        if (!ok || *length <= 0)
            return false;
    }
    return true;
}

// Fills camera as it goes, so after a false return it is half set and must be thrown away. error
// must not be null here.
bool parseCamera(const QString &item, SimulatedCameraSettings *camera, QString *error)
{
    static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
    static const QRegularExpression rate(QStringLiteral("^(\\d+)fps$"));
    static const QStringList requests {QStringLiteral("querycap"), QStringLiteral("s_fmt"),    QStringLiteral("reqbufs"),
                                       QStringLiteral("querybuf"), QStringLiteral("qbuf"),     QStringLiteral("dqbuf"),
                                       QStringLiteral("streamon"), QStringLiteral("streamoff")};
    // Skipping empty parts lets an empty item through with no options at all, which leaves the
    // defaults.
    const QStringList options = item.split(QLatin1Char(','), Qt::SkipEmptyParts);
    bool sizeGiven = false;
    bool plainAsked = false;
    bool boxAsked = false;
    for (QString option : options) {
        option = option.trimmed();
        // file= and card= are handled before the option is lowercased, because paths and card
        // names must keep their case. Both prefixes are five characters long, hence mid(5).
        if (option.startsWith(QLatin1String("file="), Qt::CaseInsensitive)) {
            camera->replayFile = option.mid(5);
            camera->replayFrames = loadMotionJpegFile(camera->replayFile, error);
            if (camera->replayFrames.isEmpty())
                return false;
            continue;
        }
        if (option.startsWith(QLatin1String("card="), Qt::CaseInsensitive)) {
            camera->card = option.mid(5).simplified();
            // The limit counts UTF-8 bytes, not characters, since V4L2 reports the card in a
            // 32-byte field that includes the closing zero. Sixteen two-byte letters are already
            // too long.
            if (camera->card.isEmpty() || camera->card.toUtf8().size() > 31) {
                *error = QStringLiteral("bad option \"%1\"").arg(option);
                return false;
            }
            continue;
        }
        option = option.toLower();
        const QString key = option.section(QLatin1Char('='), 0, 0);
        // Everything after the first equals sign, or empty when there is none.
        const QString value = option.section(QLatin1Char('='), 1);
        bool ok = true;
        if (const QRegularExpressionMatch m = size.match(option); m.hasMatch()) {
            // A number too big for int converts to 0, which the range check below refuses.
            camera->width = m.captured(1).toInt();
            camera->height = m.captured(2).toInt();
            sizeGiven = true;
            ok = camera->width >= 32 && camera->width <= 4096 && camera->height >= 32 && camera->height <= 4096
                 && camera->width % 2 == 0 && camera->height % 2 == 0;
        } else if (const QRegularExpressionMatch m = rate.match(option); m.hasMatch()) {
            camera->fps = m.captured(1).toInt();
            ok = camera->fps >= 1 && camera->fps <= 120;
        } else if (option == QLatin1String("mjpeg") || option == QLatin1String("yuyv")) {
            camera->rawOnly = option == QLatin1String("yuyv");
        } else if (option == QLatin1String("autofocus")) {
            camera->autofocus = true;
        } else if (key == QLatin1String("instruments")) {
            ok = value.isEmpty() || value == QLatin1String("on") || value == QLatin1String("off");
            camera->instruments = value != QLatin1String("off");
        } else if (key == QLatin1String("scene")) {
            ok = value == QLatin1String("box") || value == QLatin1String("plain");
            plainAsked = value == QLatin1String("plain");
            boxAsked = value == QLatin1String("box");
        } else if (parseLook(key, value, &camera->look, &ok)) {
            // Any look option asks for the box, even one set to its default value.
            boxAsked = true;
        } else if (key == QLatin1String("replug")) {
            camera->replugNode = value.toInt(&ok);
            // toInt gives 0 for text that is no number, and 0 is a valid node, so the range test
            // alone would let it pass; ok has to be kept in the condition.
            ok = ok && camera->replugNode >= 0 && camera->replugNode < 64;
        } else if (key == QLatin1String("port")) {
            camera->port = value.toInt(&ok);
            // Starts at 1 because 0 in the settings means that no port was given.
            ok = ok && camera->port >= 1 && camera->port <= 63;
        } else if (key == QLatin1String("replug-port")) {
            camera->replugPort = value.toInt(&ok);
            ok = ok && camera->replugPort >= 1 && camera->replugPort <= 63;
        } else if (option == QLatin1String("open-fails")) {
            camera->openFails = true;
        } else if (option == QLatin1String("mmap-fails")) {
            camera->mmapFails = true;
        } else if (key == QLatin1String("interrupt")) {
            camera->interruptions = value.toInt(&ok);
            ok = ok && camera->interruptions >= 0 && camera->interruptions <= 1000;
        } else if (key == QLatin1String("corrupt")) {
            // "corrupt=5:oversized" splits into 5 and the kind; "corrupt=5" leaves the kind empty.
            // Any other kind is refused.
            const QString kind = value.section(QLatin1Char(':'), 1);
            camera->corruptEvery = value.section(QLatin1Char(':'), 0, 0).toInt(&ok);
            camera->corruptOversized = kind == QLatin1String("oversized");
            ok = ok && camera->corruptEvery >= 1 && (kind.isEmpty() || camera->corruptOversized);
        } else if (key == QLatin1String("fail")) {
            const QString request = value.section(QLatin1Char(':'), 0, 0);
            const QString number = value.section(QLatin1Char(':'), 1);
            // In this branch error and number are locals that hide the message pointer and the
            // helper function, so the message is written after the chain. "fail=qbuf" stores
            // EINVAL, "fail=dqbuf:19" stores 19. Repeated fail options add up, and the last one
            // wins for the same request.
            const int error = number.isEmpty() ? EINVAL : number.toInt(&ok);
            ok = ok && requests.contains(request) && error > 0 && error < 4096;
            camera->failingRequests.insert(request, error);
        } else if (key == QLatin1String("unplug")) {
            ok = parseSeconds(value, &camera->unplugAt, &camera->unplugFor);
        } else if (key == QLatin1String("stall")) {
            ok = parseSeconds(value, &camera->stallAt, &camera->stallFor);
        } else {
            ok = false;
        }
        if (!ok) {
            *error = QStringLiteral("bad option \"%1\"").arg(option);
            return false;
        }
    }
    if (plainAsked && boxAsked) {
        *error = QStringLiteral("the plain scene has no lamp, light or tape to set");
        return false;
    }
    camera->look.plain = !boxAsked;
    // Checked after the loop, as the two options may come in either order.
    if (camera->corruptOversized && camera->rawOnly) {
        *error = QStringLiteral("oversized corrupt frames are motion JPEG, not yuyv");
        return false;
    }
    if (!camera->replayFrames.isEmpty()) {
        int width = 0;
        int height = 0;
        if (camera->rawOnly) {
            *error = QStringLiteral("a file camera delivers motion JPEG, not yuyv");
            return false;
        }
        if (!jpegSize(camera->replayFrames.first(), &width, &height)) {
            *error = QStringLiteral("%1: first frame has no size").arg(camera->replayFile);
            return false;
        }
        // Compared only when a size was written out; otherwise the default 1920x1080 would refuse
        // files of other sizes.
        if (sizeGiven && (width != camera->width || height != camera->height)) {
            *error = QStringLiteral("%1: frames are %2x%3").arg(camera->replayFile).arg(width).arg(height);
            return false;
        }
        camera->width = width;
        camera->height = height;
    }
    return true;
}

} // namespace

// error may be null. An empty or blank text succeeds with no cameras.
bool parseSimulatedCameras(const QString &text, QVector<SimulatedCameraSettings> *cameras, QString *error)
{
    // Doubles as the failure flag: whatever refuses the text must leave a message here, or the
    // parse counts as good.
    QString reason;
    QVector<SimulatedCameraSettings> parsed;
    const QString trimmed = text.trimmed();
    bool isCount = false;
    const int count = trimmed.toInt(&isCount);
    // "3" gives three default cameras, while "0" and "-1" are refused as counts rather than read
    // as options.
    if (isCount) {
        if (count < 1 || count > maxSimulatedCameras)
            reason = QStringLiteral("camera count %1 out of 1 to %2").arg(count).arg(maxSimulatedCameras);
        else
            parsed.resize(count);
    } else if (!trimmed.isEmpty()) {
        // Empty items are kept, so "yuyv;" gives two cameras, the second a default one. The cut
        // comes before options are read, so a file path cannot hold a semicolon.
        const QStringList items = trimmed.split(QLatin1Char(';'));
        if (items.size() > maxSimulatedCameras)
            reason = QStringLiteral("more than %1 cameras").arg(maxSimulatedCameras);
        for (const QString &item : items) {
            // Stops at the first error, and also before the first item when there are too many, so
            // no replay file is loaded in vain.
            if (!reason.isEmpty())
                break;
            SimulatedCameraSettings camera;
            if (parseCamera(item, &camera, &reason))
                parsed.append(camera);
        }
    }
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return false;
    }
    *cameras = parsed;
    return true;
}
