#pragma once

#include "camera/ui/cameratracking.h"
#include "camera/ui/videowidget.h"
#include "tracking/trackingthread.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <deque>

// Shows on a preview what the station sees of the instruments while they are set up: the
// tracker runs on the frames the capture thread decodes (a tracking thread of its own), and five
// times a second the patches of the bands' colours are outlined over the preview in their
// colours (the band the tracker follows solid, anything else of a band's colour dashed). It also
// tells when a band's colour is on things in the box as well (a count that holds over the last
// two seconds, so a passing glint, or a band passing over a peg, says nothing), in words at the
// foot of the preview. GUI thread.
class BandFinder : public QObject
{
    Q_OBJECT
public:
    explicit BandFinder(VideoWidget *preview, QObject *parent = nullptr);
    ~BandFinder() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Starts finding the bands in the colours kept for that camera (again from scratch when it
    // runs already). No effect without a capture object.
    void start(const QString &cameraIdentity);
    // Stops, and takes the outlines off the preview.
    void stop();
    bool isRunning() const { return m_running; }

    // How many things in the box also have that band's colour; 0 when none (or not yet known).
    int lookalikes(Instrument instrument) const;
    // The words for it, for each band whose colour is also elsewhere ("The left band's colour is
    // also on 3 objects in the box: use tape of another colour"); empty when neither is.
    QString lookalikeText() const;

    static constexpr int intervalMs = 100;
    // Looks at the bands (five a second) over which a lookalike count must hold.
    static constexpr int heldLooks = 10;

signals:
    // The outlines or the lookalike words changed.
    void changed();

private:
    void look();
    void showText();

    QPointer<VideoWidget> m_preview;
    const QObject *m_previewObject; // the preview as its events name it
    QPointer<QLabel> m_message;
    TrackingThread m_thread;
    CameraTracking m_setup;
    QTimer m_timer;
    bool m_running = false;
    qint64 m_lastLooked = 0;
    std::array<std::deque<int>, 2> m_counts;
    std::array<int, 2> m_lookalikes {};
};

// The lookalike count that holds over the last `held` looks: the most that at least half of them
// reached (0 until there are that many).
int heldLookalikes(const std::deque<int> &counts, int held);
