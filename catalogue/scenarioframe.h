#pragma once

#include "scenarios/proficiency.h"
#include "widgets/kineticscroll.h"

#include <QFrame>
#include <QPixmap>

class QLabel;
class QPushButton;
struct ScenarioRecord;

// The width of a picture shown at a fixed height: width × height / its height, 0 for an empty
// image. Used for the author icon, shown 50 pixels high.
int widthAtHeight(int width, int height, int shownHeight);

// The width of a scenario picture on its card: width / (height / 96), both divisions on
// integers. A picture less than 96 pixels high keeps its proportions as if it were 96 pixels
// high (width × 96 / height). An empty picture gives 0: the card does not show it. No picture is
// shown wider than MaxScenarioPictureWidth.
constexpr int MaxScenarioPictureWidth = 480;
int scenarioPictureWidth(int width, int height);

// One card of the training catalogue, from left to right: the author icon; the title in the
// interface language above the proficiency time with the instruments the scenario allows and,
// once the trainee has trained the task, their best time and proficiency progress; the scenario
// picture. The parts are laid out for the card's width; a text too long for it ends in an
// ellipsis. A tap (under 40 pixels of travel) gives the card the selected look and reports it;
// the card never consumes a touch, so a drag also reaches the list beneath and scrolls it. The
// tick box is built but stays hidden.
class QScenarioFrame : public QFrame
{
    Q_OBJECT
public:
    explicit QScenarioFrame(QWidget *parent = nullptr);

    bool eventFilter(QObject *object, QEvent *event) override;

    // Shows a record; the card keeps only its cardId, its texts and the pictures it shows.
    void setScenario(ScenarioRecord record);
    // Shows the trainee's best time and proficiency progress; hidden while there is no attempt.
    void setProgress(const ProficiencyProgress &progress);
    int id() const { return cardId; }

    void markSelected();
    void markUnselected();

signals:
    void selected(int id);
    void checked(int id);
    void unchecked(int id);
    void dblClick(int id);

public slots:
    void on_tickBox_clicked();
    void check();
    void uncheck();

private:
    void setTextColour(int red, int green, int blue);

    QPushButton *tickBox;
    QLabel *authorLabel;
    QLabel *iconLabel;
    QLabel *titleLabel;
    QLabel *detailsLabel;
    QLabel *progressLabel;
    QFrame *toolsFrame;
    QLabel *dissectorLabel;
    QLabel *grasperLabel;
    QLabel *scissorsLabel;
    QLabel *needleHolderLabel;
    QLabel *pictureLabel;
    QPixmap picture;
    int cardId = -1;
    KineticScroll::TapTracker touch;
};
