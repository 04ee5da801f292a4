/*
 * Reads and sets a camera's V4L2 image controls, and remembers the chosen values and other
 * per-camera settings in an XML file beside the configuration file. One table ties each control's
 * number to the name it has in that file, and its order is the order controls are queried in. No
 * parsed document is kept between calls: loading and storing functions take one process-wide lock
 * and parse the file afresh, and the storing ones change that tree and write the whole file back.
 * A file that can be neither read nor set aside blocks storing, while loading carries on with an
 * empty document.
 */
#include "camera/cameracontrols.h"

#include "base/globals.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

struct KnownControl {
    quint32 id;
    const char *key;
};

// The strings are part of the file format: a renamed key makes load drop the values stored under
// the old name. A new control needs only a row here, placed after the automatic mode that governs
// it, if there is one.
const KnownControl knownControls[] = {
    {V4L2_CID_BRIGHTNESS, "brightness"},
    {V4L2_CID_CONTRAST, "contrast"},
    {V4L2_CID_SATURATION, "saturation"},
    {V4L2_CID_AUTO_WHITE_BALANCE, "white_balance_auto"},
    {V4L2_CID_WHITE_BALANCE_TEMPERATURE, "white_balance"},
    {V4L2_CID_EXPOSURE_AUTO, "exposure_auto"},
    {V4L2_CID_EXPOSURE_ABSOLUTE, "exposure"},
    {V4L2_CID_FOCUS_AUTO, "focus_auto"},
    {V4L2_CID_FOCUS_ABSOLUTE, "focus"},
    {V4L2_CID_POWER_LINE_FREQUENCY, "power_line_frequency"},
    {V4L2_CID_SHARPNESS, "sharpness"},
};

constexpr int retryLimit = 100;

// Repeats a request at once, without a pause, while it is interrupted or told to try again. After
// the last attempt the result may still be -1, and errno is then that of the last call, which
// writeCameraControl reports.
int retried(const V4l2Device &device, int fd, unsigned long request, void *arg)
{
    int result = -1;
    for (int attempt = 0; attempt < retryLimit; ++attempt) {
        result = device.ioctl(fd, request, arg);
        if (result != -1 || (errno != EINTR && errno != EAGAIN))
            break;
    }
    return result;
}

// Not recursive: a function that holds it may call the helpers of this namespace and path(), which
// do not lock, but another locking CameraSettingsFile function would deadlock. As a local static
// it is built at first use, whichever thread comes first.
QMutex &fileLock()
{
    static QMutex lock;
    return lock;
}

// Where a damaged file was kept aside during this run; empty when none was (with the file lock).
QString &keptAside()
{
    static QString path;
    return path;
}

// A file this large is no file the station wrote.
constexpr qint64 largestSettingsFile = 4 * 1024 * 1024;

// Whether bytes are a sound settings file: well-formed, UTF-8 (or as declared), no DTD, and the
// station's root element.
bool soundSettings(const QByteArray &bytes, QDomDocument *document)
{
    // This first pass only looks for a DTD and for errors, so a document with entity declarations
    // is turned away before the DOM tree is built.
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::DTD)
            return false;
    }
    // The document may already be filled when the root element turns out wrong, so a caller must
    // discard it on false.
    return !reader.hasError() && document->setContent(bytes)
        && document->documentElement().tagName() == QLatin1String("camera_settings");
}

// The file's document (with the file lock held). A damaged file is kept aside as
// "camera_settings.xml.broken" and the document starts empty; writable (optional) tells whether
// the file may be written: not when what is there could not be read or kept aside.
QDomDocument readDocument(bool *writable = nullptr)
{
    QDomDocument document;
    bool canWrite = true;
    const QString path = CameraSettingsFile::path();
    QFile file(path);
    if (file.exists()) {
        QByteArray bytes;
        bool read = file.open(QIODevice::ReadOnly);
        if (read) {
            // One byte more than the limit is asked for: a result of 4194305 bytes shows the file
            // is too large without loading all of it.
            bytes = file.read(largestSettingsFile + 1);
            read = file.error() == QFile::NoError;
            file.close();
        }
        // An empty file counts as neither unreadable nor damaged: it passes both branches, stays
        // writable and gets a fresh root below.
        if (!read) {
            qDebug() << "Cannot read camera settings" << path << file.errorString();
            canWrite = false;
        } else if (!bytes.isEmpty() && (bytes.size() > largestSettingsFile || !soundSettings(bytes, &document))) {
            const QString aside = path + QStringLiteral(".broken");
            // QFile::rename does not replace an existing file, so an older broken copy has to go
            // first. Only the latest damaged file is kept.
            QFile::remove(aside);
            canWrite = QFile::rename(path, aside);
            qDebug().noquote() << path << "is damaged," << (canWrite ? "kept as" : "cannot keep it as") << aside
                               << "- the cameras start from their defaults";
            if (canWrite)
                keptAside() = aside;
            // Drops whatever the failed check had already parsed, so that the root test below sees
            // an empty document.
            document = QDomDocument();
        }
    }
    // Reached for a missing, empty, damaged or unreadable file. Callers append to the root element
    // without checking, so there must be one.
    if (document.documentElement().isNull())
        document.setContent(QStringLiteral("<camera_settings/>"));
    if (writable)
        *writable = canWrite;
    return document;
}

// With the file lock held.
bool writeDocument(const QDomDocument &document)
{
    // QSaveFile writes to a temporary file and replaces the real one only on commit, so a failure
    // at any of the three steps leaves the previous settings as they were.
    QSaveFile file(CameraSettingsFile::path());
    if (!file.open(QIODevice::WriteOnly) || file.write(document.toByteArray(1)) < 0 || !file.commit()) {
        qDebug() << "Cannot write camera settings" << CameraSettingsFile::path();
        return false;
    }
    return true;
}

// The element returned is a handle into the document's own tree, not a copy: changing it changes
// what writeDocument saves. An unknown camera gives a null element, whose child lookups are null
// too, so loading functions can chain calls without a check.
QDomElement cameraElement(const QDomDocument &document, const QString &identity)
{
    for (QDomElement camera = document.documentElement().firstChildElement(QStringLiteral("camera")); !camera.isNull();
         camera = camera.nextSiblingElement(QStringLiteral("camera"))) {
        if (camera.attribute(QStringLiteral("id")) == identity)
            return camera;
    }
    return QDomElement();
}

} // namespace

const QVector<quint32> &imageControlIds()
{
    // Built from the table once, at the first call; C++ guarantees that threads arriving together
    // wait for that one initialisation.
    static const QVector<quint32> ids = [] {
        QVector<quint32> list;
        for (const KnownControl &c : knownControls)
            list.append(c.id);
        return list;
    }();
    return ids;
}

QString controlKey(quint32 id)
{
    for (const KnownControl &c : knownControls) {
        if (c.id == id)
            return QString::fromLatin1(c.key);
    }
    return QString();
}

// 0 stands for an unknown name, which works because no control in the table has that number.
quint32 controlIdOfKey(const QString &key)
{
    for (const KnownControl &c : knownControls) {
        if (key == QLatin1String(c.key))
            return c.id;
    }
    return 0;
}

int automaticExposure(const CameraControlInfo &exposureMode)
{
    // Judged by the highest menu value alone: a maximum of 3 gives aperture priority (3), a
    // maximum of 1 gives V4L2_EXPOSURE_AUTO (0).
    return exposureMode.maximum >= V4L2_EXPOSURE_APERTURE_PRIORITY ? V4L2_EXPOSURE_APERTURE_PRIORITY : V4L2_EXPOSURE_AUTO;
}

QVector<CameraControlInfo> queryImageControls(const V4l2Device &device, int fd)
{
    QVector<CameraControlInfo> controls;
    if (fd < 0)
        return controls;
    for (const quint32 id : imageControlIds()) {
        v4l2_queryctrl query {};
        query.id = id;
        // A control the camera lacks or has disabled is left out, so the result can be shorter
        // than the table but keeps its order.
        if (retried(device, fd, VIDIOC_QUERYCTRL, &query) != 0 || (query.flags & V4L2_CTRL_FLAG_DISABLED))
            continue;
        v4l2_control current {};
        current.id = id;
        CameraControlInfo info;
        info.id = id;
        info.minimum = query.minimum;
        info.maximum = query.maximum;
        // A step of 0 becomes 1, so users of the range never get a zero or negative step.
        info.step = query.step > 0 ? query.step : 1;
        info.defaultValue = query.default_value;
        info.menu = query.type == V4L2_CTRL_TYPE_MENU;
        // A control whose current value cannot be read is still listed, showing its default as the
        // value.
        info.value = retried(device, fd, VIDIOC_G_CTRL, &current) == 0 ? current.value : query.default_value;
        controls.append(info);
    }
    return controls;
}

bool writeCameraControl(const V4l2Device &device, int fd, quint32 id, int value)
{
    if (fd < 0)
        return false;
    v4l2_control control {};
    control.id = id;
    control.value = value;
    if (retried(device, fd, VIDIOC_S_CTRL, &control) == 0)
        return true;
    // Copied first because the output calls may change errno.
    const int error = errno;
    fprintf(stderr, "error %d, %s\n", error, strerror(error));
    return false;
}

QString cameraIdentity(const v4l2_capability &capability)
{
    const auto text = [](const __u8 *bytes, size_t size) {
        // These are fixed-size arrays, so strnlen bounds the read even when no terminating zero is
        // present.
        return QString::fromUtf8(reinterpret_cast<const char *>(bytes), int(strnlen(reinterpret_cast<const char *>(bytes), size)));
    };
    const QString card = text(capability.card, sizeof capability.card);
    const QString bus = text(capability.bus_info, sizeof capability.bus_info);
    // A capability left all zero, as after a failed query, gives an empty identity rather than a
    // bare "@"; store, storeEntry and carryOver refuse an empty one.
    if (card.isEmpty() && bus.isEmpty())
        return QString();
    return card + QLatin1Char('@') + bus;
}

QString cameraCard(const QString &identity)
{
    // The last "@" is the separator, since a card name may hold one itself: "A@B@usb-1" gives
    // "A@B".
    const int at = identity.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? identity : identity.left(at);
}

QString CameraSettingsFile::path()
{
    return QFileInfo(configPath).dir().filePath(QStringLiteral("camera_settings.xml"));
}

// Reading can also move a damaged file aside, through readDocument. An unknown camera gives an
// empty map.
QMap<QString, int> CameraSettingsFile::load(const QString &identity)
{
    QMutexLocker locker(&fileLock());
    QMap<QString, int> values;
    const QDomDocument document = readDocument();
    const QDomElement camera = cameraElement(document, identity);
    for (QDomElement control = camera.firstChildElement(QStringLiteral("control")); !control.isNull();
         control = control.nextSiblingElement(QStringLiteral("control"))) {
        bool ok = false;
        const int value = control.attribute(QStringLiteral("value")).toInt(&ok);
        const QString key = control.attribute(QStringLiteral("name"));
        // Entries with a missing or non-numeric value, or with a name not in the table, are
        // skipped. If a name occurs twice, the later entry wins.
        if (ok && controlIdOfKey(key) != 0)
            values.insert(key, value);
    }
    return values;
}

// The lock spans reading, changing and writing; released in between, it would let two threads
// overwrite each other's values.
bool CameraSettingsFile::store(const QString &identity, const QString &key, int value)
{
    if (identity.isEmpty() || key.isEmpty())
        return false;
    QMutexLocker locker(&fileLock());
    bool writable = false;
    QDomDocument document = readDocument(&writable);
    if (!writable)
        return false;
    QDomElement camera = cameraElement(document, identity);
    if (camera.isNull()) {
        camera = document.createElement(QStringLiteral("camera"));
        camera.setAttribute(QStringLiteral("id"), identity);
        document.documentElement().appendChild(camera);
    }
    QDomElement control = camera.firstChildElement(QStringLiteral("control"));
    while (!control.isNull() && control.attribute(QStringLiteral("name")) != key)
        control = control.nextSiblingElement(QStringLiteral("control"));
    if (control.isNull()) {
        control = document.createElement(QStringLiteral("control"));
        control.setAttribute(QStringLiteral("name"), key);
        camera.appendChild(control);
    }
    control.setAttribute(QStringLiteral("value"), value);
    return writeDocument(document);
}

// False also means there was nothing to do: no entry for the old identity, or one already there
// for the new.
bool CameraSettingsFile::carryOver(const QString &from, const QString &identity)
{
    if (from.isEmpty() || identity.isEmpty() || from == identity)
        return false;
    QMutexLocker locker(&fileLock());
    bool writable = false;
    QDomDocument document = readDocument(&writable);
    if (!writable)
        return false;
    const QDomElement remembered = cameraElement(document, from);
    if (remembered.isNull() || !cameraElement(document, identity).isNull())
        return false;
    // The deep clone takes along the controls and the entries made by storeEntry; the old identity
    // keeps its own, so the camera finds them again when moved back.
    QDomElement camera = remembered.cloneNode(true).toElement();
    camera.setAttribute(QStringLiteral("id"), identity);
    document.documentElement().appendChild(camera);
    return writeDocument(document);
}

QString CameraSettingsFile::chosenIdentity(const QString &node)
{
    QMutexLocker locker(&fileLock());
    const QDomElement chosen = readDocument().documentElement().firstChildElement(QStringLiteral("selected_camera"));
    // Without the check for an empty node, a missing element would match it, as its attribute
    // reads as empty too.
    return !node.isEmpty() && chosen.attribute(QStringLiteral("node")) == node ? chosen.attribute(QStringLiteral("id")) : QString();
}

bool CameraSettingsFile::storeChosen(const QString &identity, const QString &node)
{
    if (node.isEmpty())
        return false;
    QMutexLocker locker(&fileLock());
    bool writable = false;
    QDomDocument document = readDocument(&writable);
    if (!writable)
        return false;
    QDomElement chosen = document.documentElement().firstChildElement(QStringLiteral("selected_camera"));
    // Nothing changed, so the file is not rewritten. This is the usual case when the chosen camera
    // is simply opened again.
    if (chosen.attribute(QStringLiteral("id")) == identity && chosen.attribute(QStringLiteral("node")) == node)
        return true;
    if (chosen.isNull()) {
        chosen = document.createElement(QStringLiteral("selected_camera"));
        document.documentElement().insertBefore(chosen, document.documentElement().firstChild());
    }
    // Removing the old id matters when another camera is picked: otherwise chosenIdentity would
    // pair the new node with the previous camera.
    if (identity.isEmpty())
        chosen.removeAttribute(QStringLiteral("id"));
    else
        chosen.setAttribute(QStringLiteral("id"), identity);
    chosen.setAttribute(QStringLiteral("node"), node);
    return writeDocument(document);
}

QMap<QString, QString> CameraSettingsFile::loadEntry(const QString &identity, const QString &name)
{
    QMutexLocker locker(&fileLock());
    QMap<QString, QString> attributes;
    const QDomDocument document = readDocument();
    const QDomNamedNodeMap found = cameraElement(document, identity).firstChildElement(name).attributes();
    for (int i = 0; i < found.count(); ++i) {
        const QDomAttr attribute = found.item(i).toAttr();
        attributes.insert(attribute.name(), attribute.value());
    }
    return attributes;
}

bool CameraSettingsFile::storeEntry(const QString &identity, const QString &name, const QMap<QString, QString> &attributes)
{
    // "control" elements belong to store: the removal loop below would delete all the remembered
    // image values of the camera.
    if (identity.isEmpty() || name.isEmpty() || name == QLatin1String("control"))
        return false;
    QMutexLocker locker(&fileLock());
    bool writable = false;
    QDomDocument document = readDocument(&writable);
    if (!writable)
        return false;
    QDomElement camera = cameraElement(document, identity);
    if (camera.isNull()) {
        camera = document.createElement(QStringLiteral("camera"));
        camera.setAttribute(QStringLiteral("id"), identity);
        document.documentElement().appendChild(camera);
    }
    // The search restarts from the first match each time because a removed element no longer leads
    // to its siblings. Duplicates go as well.
    for (QDomElement old = camera.firstChildElement(name); !old.isNull(); old = camera.firstChildElement(name))
        camera.removeChild(old);
    if (!attributes.isEmpty()) {
        QDomElement entry = document.createElement(name);
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
            entry.setAttribute(it.key(), it.value());
        camera.appendChild(entry);
    }
    return writeDocument(document);
}

QString CameraSettingsFile::keptAside()
{
    QMutexLocker locker(&fileLock());
    // The leading :: selects the helper above; without it the function would call itself and block
    // on the lock it holds. The path is copied out before the lock is released.
    return ::keptAside();
}
