#pragma once

#include "history/kineticscroll.h"

#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QString>

class QLabel;
class QPushButton;

// One row of the training history: a check box, the date and duration of the training and its
// screenshot.
// A tap (less than TapTravel pixels of finger travel between press and release) gives the row
// the selected look and reports it with selected(); a double tap reports doubleClick(). The
// travel is measured on the screen, so a drag that scrolls the list under the finger never
// counts as a tap. The check box is a separate multiple choice that only the form reads.
class SimpleListItem : public QFrame
{
    Q_OBJECT
public:
    // Finger travel, in pixels, from which a press is a drag rather than a tap.
    static constexpr double TapTravel = KineticScroll::TapTracker::TapTravel;
    // Size of the screenshot area.
    static QSize screenshotSize() { return QSize(120, 65); }

    // The picture and the duration come later through setScreenshot (see loadScreenshot) and
    // setDuration, so building a long list never waits for the files.
    SimpleListItem(QWidget *parent, int id, const QString &title, const QString &date, const QString &duration,
                   const QString &videoPath, const QString &screenshotPath);

    int itemId() const { return id; }
    QString videoPath() const { return video; }
    // The screenshot file when it existed at construction, else empty.
    QString screenshotPath() const { return screenshot; }
    bool isChecked() const;
    bool isMarkedSelected() const { return selectedLook; }

    // Selected look (white text on the highlighted background), then selected().
    void markSelected();
    // Normal look (grey text on the row background); emits nothing.
    void markUnselected();
    // Shows the duration text after the caption "duration: ".
    void setDuration(const QString &duration);
    // Shows a picture in the screenshot area.
    void setScreenshot(const QImage &picture);

    // A screenshot file read as PNG at the size of the screenshot area; a null image when it
    // cannot be read. Safe to call on any thread.
    static QImage loadScreenshot(const QString &path);

    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    void selected(SimpleListItem *sender, int id, QString video);
    void doubleClick(SimpleListItem *sender, int id, QString video);

public slots:
    // Sets the check box to the value and its picture to match; emits nothing.
    void on_btn_toggled(bool checked);

private:
    void applyLook(bool selectedState);

    QPushButton *btn;
    QLabel *titleLabel;
    QLabel *dateLabel;
    QLabel *durationLabel;
    QLabel *screenshotLabel;
    int id = -1;
    KineticScroll::TapTracker touch;
    QString video;
    QString screenshot;
    bool selectedLook = false;
};
