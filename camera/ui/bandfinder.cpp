/*
 * Runs a tracker on the capture thread's frames and turns its measurements into outlines and a
 * warning text over a preview. start() loads the camera's colours, begins the tracker and then
 * adds it as a consumer of frames; stop() takes it off again before ending it. In between, a timer
 * calls look(), which draws each new measurement and adds its counts to a short history per band.
 * heldLookalikes() reduces each history to one steady number, and the text follows those numbers.
 */
#include "camera/ui/bandfinder.h"

#include "base/globals.h"
#include "camera/capturecontrol.h"

#include <QEvent>

#include <algorithm>
#include <vector>

// Sorts the last `held` counts and picks the one that half of them, rounded up, reach. For ten
// counts that is index 5: 0,0,0,0,0,2,2,2,3,3 gives 2, while four high counts among six zeros give
// 0.
int heldLookalikes(const std::deque<int> &counts, int held)
{
    if (held <= 0 || int(counts.size()) < held)
        return 0;
    std::vector<int> recent(counts.end() - held, counts.end());
    std::sort(recent.begin(), recent.end());
    // The most that at least half of them reached.
    return recent[size_t(held - (held + 1) / 2)];
}

BandFinder::BandFinder(VideoWidget *preview, QObject *parent)
    : QObject(parent)
    , m_preview(preview)
    , m_previewObject(preview)
{
    m_message = new QLabel(preview);
    m_message->setObjectName(QStringLiteral("lookalikeMessage"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_message->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 200); color: rgb(245, 175, 60); padding: 10px; "
                                            "border-radius: 10px; font: bold 14pt \"Corbel\";"));
    m_message->hide();
    // Resizes of the preview are watched because the label is placed by hand, not by a layout.
    preview->installEventFilter(this);
    m_thread.setObjectName(QStringLiteral("bandFinder"));
    m_thread.keepBands = true;
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &BandFinder::look);
}

BandFinder::~BandFinder()
{
    stop();
    // The label is a child of the preview: if the preview went first, the QPointer is null and
    // this does nothing.
    delete m_message;
}

void BandFinder::start(const QString &cameraIdentity)
{
    if (!captureThread)
        return;
    // Stopping first also empties the histories, so counts from an earlier camera or colour never
    // mix with the new ones.
    stop();
    m_setup = loadCameraTracking(cameraIdentity);
    m_thread.setColours(m_setup.left, m_setup.right);
    m_thread.begin();
    captureThread->addConsumer(&m_thread);
    m_running = true;
    m_timer.start();
}

void BandFinder::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
    if (captureThread)
        captureThread->removeConsumer(&m_thread);
    m_thread.end();
    m_lastLooked = 0;
    for (std::deque<int> &counts : m_counts)
        counts.clear();
    // Noted before the counts are cleared, so that changed() is emitted only if there was a
    // warning to take back.
    const bool said = m_lookalikes != std::array<int, 2>{};
    m_lookalikes = {};
    if (m_preview)
        m_preview->setOutlines({}, QSize());
    showText();
    if (said)
        emit changed();
}

bool BandFinder::eventFilter(QObject *watched, QEvent *event)
{
    // Its events reach here while the preview is destroyed too: only then is it no VideoWidget.
    if (watched == m_previewObject && event->type() == QEvent::Resize)
        showText();
    // The base filter returns false, so the resize still reaches the preview.
    return QObject::eventFilter(watched, event);
}

// At the foot of the preview, clear of the prompts at its top.
void BandFinder::showText()
{
    if (!m_preview || !m_message)
        return;
    const QString text = lookalikeText();
    m_message->setVisible(!text.isEmpty());
    if (text.isEmpty())
        return;
    m_message->setText(text);
    // Leaves 20 pixels on either side within the limits: a preview 640 wide gives 600, one 1280
    // wide gives 900.
    const int width = qBound(200, m_preview->width() - 40, 900);
    m_message->setFixedWidth(width);
    // The height depends on how the text wraps, so the width must be settled first, and the
    // position below needs both.
    m_message->resize(width, m_message->heightForWidth(width));
    m_message->move((m_preview->width() - width) / 2, qMax(0, m_preview->height() - m_message->height() - 12));
    m_message->raise();
}

int BandFinder::lookalikes(Instrument instrument) const
{
    return m_lookalikes[size_t(instrument)];
}

QString BandFinder::lookalikeText() const
{
    QStringList lines;
    if (const int n = lookalikes(Instrument::Left))
        lines << tr("The left band's colour is also on %n objects in the box: use tape of another colour", nullptr, n);
    if (const int n = lookalikes(Instrument::Right))
        lines << tr("The right band's colour is also on %n objects in the box: use tape of another colour", nullptr, n);
    return lines.join(QLatin1Char('\n'));
}

void BandFinder::look()
{
    // Only what the tracker has measured matters; its samples are not kept.
    m_thread.takeSamples();
    const TrackingThread::Bands bands = m_thread.bands();
    // The timer can fire again before the tracker has looked anew. Without this check one
    // measurement would enter the history twice and shorten the time a count has to hold.
    if (bands.looked == m_lastLooked)
        return;
    m_lastLooked = bands.looked;
    QVector<VideoWidget::Outline> outlines;
    for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
        const QColor colour = markerDisplayColour(m_setup.colour(instrument));
        for (const ColourPatch &patch : bands.patches[size_t(instrument)]) {
            // A little wider than the patch, so the band shows inside its outline.
            cv::RotatedRect around = patch.box;
            // That is 12 pixels of the frame on each side; the outline keeps the patch's rotation
            // because the corners are taken from the rotated box.
            around.size.width += 24;
            around.size.height += 24;
            cv::Point2f corners[4];
            around.points(corners);
            QPolygonF polygon;
            for (const cv::Point2f &corner : corners)
                polygon << QPointF(corner.x, corner.y);
            // The last value asks for a dashed outline, for patches the tracker did not take as
            // the band.
            outlines.append({polygon, colour, !patch.taken});
        }
        std::deque<int> &counts = m_counts[size_t(instrument)];
        counts.push_back(bands.lookalikes[size_t(instrument)]);
        // Keeps exactly the looks heldLookalikes() needs; until there are ten, it returns 0 and no
        // warning shows.
        while (int(counts.size()) > heldLooks)
            counts.pop_front();
    }
    // The outlines are in frame pixels, so the frame's size goes with them.
    if (m_preview)
        m_preview->setOutlines(outlines, QSize(bands.frameSize.width, bands.frameSize.height));
    const std::array<int, 2> held {heldLookalikes(m_counts[0], heldLooks), heldLookalikes(m_counts[1], heldLooks)};
    if (held != m_lookalikes) {
        m_lookalikes = held;
        showText();
        emit changed();
    }
}
