/*
 * Lets the user pick the camera and the language and adjust the image controls of the camera in
 * the preview. A timer that runs while the dialog is shown compares the identity of the open
 * camera with the one the panel was filled for; on a change the list of controls is read, and
 * rows, ranges, values and check boxes are set from it with signals blocked. User moves go the
 * other way, from the sliders' slots to the shared capture object. The rows missing from the form
 * must be built before the panel is styled, and the texts are set again whenever the dialog is
 * shown, the controls change or a language is picked.
 */
#include "camera/ui/settingsdialog.h"

#include "ui_settingsdialog.h"

#include "base/globals.h"
#include "base/language.h"
#include "camera/cameracontrols.h"
#include "style/stationstyle.h"
#include "camera/capturecontrol.h"
#include "camera/ui/instrumentsettings.h"
#include "camera/ui/liveview.h"
#include "users/userstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QIcon>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QScrollArea>
#include <QScroller>
#include <QSlider>
#include <QTimer>

// Image control numbers of the capture object's setControl hook.
enum ImageControl { Brightness = 0, Contrast = 1, Saturation = 2, WhiteBalance = 3 };

// How long after a preview start the sliders are first filled from the camera; while the dialog
// is shown they are read again at this pace whenever another camera (or none) is open.
static constexpr int SliderSettingsDelayMs = 500;

SettingsDialog::SettingsDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SettingsDialog)
{
    ui->setupUi(this);
    cameras.reset(new CameraChoice(ui->cameraList));

    // Each language by its flag and its name in that language; the entry carries its code.
    const char *const codes[] = {"PL", "EN", "DE", "FR", "ES", "JP", "CN", "PT", "RU"};
    // The code is stored as the entry's data and so does not depend on the text shown; "PL" takes
    // its flag from :/graphics/flags/pl.png.
    for (const char *code : codes) {
        const QString text = QString::fromLatin1(code);
        ui->comboBox->addItem(QIcon(QStringLiteral(":/graphics/flags/%1.png").arg(text.toLower())),
                              nativeLanguageName(languageFromCode(text)), text);
    }
    StationStyle::styleChoiceList(ui->comboBox);
    StationStyle::styleChoiceList(ui->cameraList);
    // The rows come first: the styling walks over the labels and check boxes inside frame_3 and
    // uses sharpDefaultBtn and powerLine, which are created here.
    buildControlRows();
    styleControlPanel();
    ui->frame_3->hide();
    // The instruments' markers and the scale, under the preview.
    instruments = new InstrumentSettings(ui->widget, this);
    ui->verticalLayout->insertWidget(1, instruments);
    // While the bands are tapped the frame with the choices and controls is hidden, which leaves
    // its room to the preview; tapping(false) brings it back.
    connect(instruments, &InstrumentSettings::tapping, ui->frame, &QWidget::setHidden);
    m_controlsTimer.setInterval(SliderSettingsDelayMs);
    connect(&m_controlsTimer, &QTimer::timeout, this, &SettingsDialog::putSliderSettingsSlot);
}

// The rows of the controls that the generated form lacks, made like its own rows.
void SettingsDialog::buildControlRows()
{
    // Builds one row as label, control and optional extra widget, and hands the label back through
    // the pointer. The control and the extra are created without a parent; adding them to the
    // layout makes them children of the row, which then owns them and lets the searches through
    // frame_3 find them.
    const auto makeRow = [this](const char *rowName, QLabel **label, const char *labelName, QWidget *control,
                                QWidget *extra) {
        auto *row = new QFrame(ui->frame_3);
        row->setObjectName(QLatin1String(rowName));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(ui->frame_4->layout()->contentsMargins());
        *label = new QLabel(row);
        (*label)->setObjectName(QLatin1String(labelName));
        (*label)->setMinimumWidth(ui->label->minimumWidth());
        (*label)->setFont(ui->label->font());
        (*label)->setAlignment(ui->label->alignment());
        layout->addWidget(*label);
        layout->addWidget(control);
        if (extra)
            layout->addWidget(extra);
        ui->verticalLayout_2->addWidget(row);
        return row;
    };
    const auto makeSlider = [this](const char *name) {
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(QLatin1String(name));
        slider->setMaximumWidth(ui->brightness->maximumWidth());
        return slider;
    };
    const auto makeAuto = [this](const char *name) {
        auto *box = new QCheckBox;
        box->setObjectName(QLatin1String(name));
        box->setMinimumSize(ui->autowb->minimumSize());
        box->setFont(ui->autowb->font());
        return box;
    };
    exposure = makeSlider("exposure");
    autoExposure = makeAuto("autoExposure");
    exposureRow = makeRow("exposureRow", &exposureLabel, "exposureLabel", exposure, autoExposure);
    focus = makeSlider("focus");
    autoFocus = makeAuto("autoFocus");
    focusRow = makeRow("focusRow", &focusLabel, "focusLabel", focus, autoFocus);
    sharpness = makeSlider("sharpness");
    sharpDefaultBtn = new QPushButton;
    sharpDefaultBtn->setObjectName(QStringLiteral("sharpDefaultBtn"));
    sharpDefaultBtn->setMinimumHeight(ui->brightDefaultBtn->minimumHeight());
    sharpDefaultBtn->setFont(ui->brightDefaultBtn->font());
    sharpnessRow = makeRow("sharpnessRow", &sharpnessLabel, "sharpnessLabel", sharpness, sharpDefaultBtn);
    powerLine = new QComboBox;
    powerLine->setObjectName(QStringLiteral("powerLine"));
    powerLine->setMinimumWidth(200);
    powerLineRow = makeRow("powerLineRow", &powerLineLabel, "powerLineLabel", powerLine, nullptr);
    // This row has no extra widget, so the stretch keeps the list beside its label. The cast holds
    // because makeRow gives every row a QHBoxLayout.
    static_cast<QHBoxLayout *>(powerLineRow->layout())->addStretch();

    keptSettingsNote = new QLabel(this);
    keptSettingsNote->setObjectName(QStringLiteral("keptSettingsNote"));
    keptSettingsNote->setWordWrap(true);
    keptSettingsNote->setStyleSheet(QStringLiteral("color: rgb(245,175,60);"));
    keptSettingsNote->hide();
    ui->verticalLayout_3->addWidget(keptSettingsNote);

    // These widgets are created after setupUi() has connected the form's slots by name, so they
    // are connected by hand.
    connect(exposure, &QSlider::valueChanged, this, &SettingsDialog::exposureMoved);
    connect(focus, &QSlider::valueChanged, this, &SettingsDialog::focusMoved);
    connect(sharpness, &QSlider::valueChanged, this, &SettingsDialog::sharpnessMoved);
    connect(sharpDefaultBtn, &QPushButton::clicked, this, &SettingsDialog::sharpnessDefault);
    // clicked, unlike toggled, comes only from the user, so a box set by code sends nothing to the
    // camera; activated does the same for the list below.
    connect(autoExposure, &QCheckBox::clicked, this, &SettingsDialog::autoExposureClicked);
    connect(autoFocus, &QCheckBox::clicked, this, &SettingsDialog::autoFocusClicked);
    connect(powerLine, QOverload<int>::of(&QComboBox::activated), this, &SettingsDialog::powerLinePicked);
}

SettingsDialog::~SettingsDialog() = default;

int SettingsDialog::defaultPosition(int minimum, int maximum)
{
    // Each end is halved before adding, so the sum cannot overflow: 0 to 255 gives 127 and -64 to
    // 64 gives 0. Two odd ends lose a half each, so 1 to 255 gives 127, not 128.
    return minimum / 2 + maximum / 2;
}

void SettingsDialog::setTexts()
{
    ui->label_5->setText(tr("Select Camera:"));
    ui->label_6->setText(tr("Language:"));
    ui->pushButton->setText(tr("RETURN"));
    ui->label->setText(tr("Brightness:"));
    ui->brightDefaultBtn->setText(tr("DEFAULT"));
    ui->contrDefaultBtn->setText(tr("DEFAULT"));
    ui->satDefaultBtn->setText(tr("DEFAULT"));
    ui->label_2->setText(tr("Contrast:"));
    ui->label_3->setText(tr("Saturation:"));
    ui->label_4->setText(tr("White Balance:"));
    ui->autowb->setText(tr("Auto"));
    exposureLabel->setText(tr("Exposure:"));
    autoExposure->setText(tr("Auto"));
    focusLabel->setText(tr("Focus:"));
    autoFocus->setText(tr("Auto"));
    sharpnessLabel->setText(tr("Sharpness:"));
    sharpDefaultBtn->setText(tr("DEFAULT"));
    powerLineLabel->setText(tr("Power line:"));
    instruments->setTexts();
    // A damaged camera_settings.xml kept aside this run is said here, where the settings live.
    const QString kept = CameraSettingsFile::keptAside();
    // Set both ways each time, so the note also goes away when no file was kept aside.
    keptSettingsNote->setVisible(!kept.isEmpty());
    if (!kept.isEmpty())
        keptSettingsNote->setText(tr("The saved camera settings could not be read: the damaged file is kept as %1 and the "
                                     "cameras start from their defaults.")
                                      .arg(QFileInfo(kept).fileName()));
    const QString frequencies[] = {tr("Off"), tr("50 Hz"), tr("60 Hz")};
    // The text follows the value stored in the entry, not its row: for a camera whose values start
    // at 1, the first row reads "50 Hz". The bound keeps the index inside the three texts.
    for (int i = 0; i < powerLine->count(); ++i)
        powerLine->setItemText(i, frequencies[qBound(0, powerLine->itemData(i).toInt(), 2)]);
    // DEFAULT in every language fits its button.
    for (QPushButton *button : {ui->brightDefaultBtn, ui->contrDefaultBtn, ui->satDefaultBtn, sharpDefaultBtn}) {
        // Minimum and maximum are set alike, which fixes the width: a text of 80 px gives 96, one
        // of 40 px gives 70.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 16;
        button->setMinimumWidth(qMax(70, needed));
        button->setMaximumWidth(qMax(70, needed));
    }
    // The width limit is lifted so that a longer word for "Auto" is not cut off.
    for (QCheckBox *box : {ui->autowb, autoExposure, autoFocus})
        box->setMaximumWidth(QWIDGETSIZE_MAX);
    // The controls' names as wide as the widest in this language, so the sliders start in line.
    int widest = 0;
    // The texts are measured, not the labels' present widths, so the column also shrinks again
    // when a language with shorter words is chosen. All must be measured before the first width is
    // set.
    for (QLabel *label : ui->frame_3->findChildren<QLabel *>())
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(label->text()));
    for (QLabel *label : ui->frame_3->findChildren<QLabel *>())
        label->setMinimumWidth(widest);
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    setTexts();
    qDebug() << "actual selected camera" << selectedCamera;
    cameras->startDetection(this, &SettingsDialog::getActualCameras);
    // Forgetting the camera makes the next tick fill the panel again even for the same camera,
    // whose values may have changed while the dialog was hidden.
    m_controlsOf.clear();
    m_controlsTimer.start();
    // The match ignores case. Setting the index by code does not emit activated, so showing the
    // dialog does not save or announce a language.
    const int entry = ui->comboBox->findData(languageCode(), Qt::UserRole, Qt::MatchFixedString);
    if (entry >= 0)
        ui->comboBox->setCurrentIndex(entry);
    event->accept();
}

void SettingsDialog::hideEvent(QHideEvent *event)
{
    // Without this the timer would go on waking a hidden dialog.
    m_controlsTimer.stop();
    // Ends a tapping too, which brings the hidden frame back before the dialog is next shown.
    instruments->cancel();
    cameras->stopDetection(this, &SettingsDialog::getActualCameras);
    event->accept();
}

void SettingsDialog::getActualCameras(QStringList list)
{
    qDebug() << "get cameras";
    // A camera chosen by the refresh takes the same path as one picked by the user.
    cameras->refresh(list, [this](const QString &name) { on_cameraList_activated(name); });
}

void SettingsDialog::on_cameraList_activated(const QString &index)
{
    qDebug() << "Is camera previewing" << (isLiveViewActive() ? "true" : "false");
    // The preview is started only when pick() accepts the choice.
    if (cameras->pick(index))
        startPreview(index);
}

void SettingsDialog::startPreview(const QString &name)
{
    qDebug() << "Start camera";
    CameraChoice::showPreview(name, ui->widget);
    // Cleared so that the panel is read anew even when the same camera is started again.
    m_controlsOf.clear();
    // The repeating timer may tick right after the start; this call comes one full delay later. If
    // a tick has filled the panel by then, it finds the same identity and changes nothing.
    QTimer::singleShot(SliderSettingsDelayMs, this, &SettingsDialog::putSliderSettingsSlot);
}

// The panel follows the previewed camera: read again when another camera (or none) is open.
void SettingsDialog::putSliderSettingsSlot()
{
    if (!captureThread || !isVisible())
        return;
    const QString identity = captureThread->cameraIdentity();
    // Comes before the early return, so the instruments hear of the camera on every tick, also
    // when the panel needs no filling; they ignore an identity they already have.
    instruments->setCamera(identity);
    // An empty identity never returns here: with no camera open the panel is emptied again on each
    // tick.
    if (identity == m_controlsOf && !identity.isEmpty())
        return;
    m_controlsOf = identity;
    showControls(identity.isEmpty() ? QVector<CameraControlInfo>() : captureThread->controls());
}

const CameraControlInfo *SettingsDialog::control(quint32 id) const
{
    // The pointer given back points into m_controls and holds only until showControls() replaces
    // that list, so it must not be kept.
    for (const CameraControlInfo &c : m_controls) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

// Shows the rows of the controls the camera has, with its ranges and current values; a camera
// without a control shows no row for it, and no camera shows no panel.
void SettingsDialog::showControls(const QVector<CameraControlInfo> &list)
{
    // Must come first, since control(), used by everything below, searches this list.
    m_controls = list;
    const auto fill = [this](QSlider *slider, quint32 id) {
        const CameraControlInfo *c = control(id);
        slider->setVisible(c);
        if (!c)
            return;
        // Set before the range, because a new range can move the value too; unblocked, the slots
        // would write the values just read back to the camera.
        const QSignalBlocker quiet(slider);
        slider->setRange(c->minimum, c->maximum);
        slider->setSingleStep(c->step);
        // A page is a tenth of the range but at least one step: 0 to 255 gives 25, while 0 to 5
        // with step 1 would give 0 and so takes 1.
        slider->setPageStep(qMax(c->step, (c->maximum - c->minimum) / 10));
        slider->setValue(c->value);
    };
    // Ticks the box for every value other than the manual one and tells whether the camera is in
    // automatic mode. A camera without the mode control counts as manual, so its slider stays
    // usable.
    const auto tick = [this](QCheckBox *box, quint32 id, int manualValue) {
        const CameraControlInfo *c = control(id);
        box->setVisible(c);
        if (c) {
            const QSignalBlocker quiet(box);
            box->setChecked(c->value != manualValue);
        }
        return c && c->value != manualValue;
    };
    fill(ui->brightness, V4L2_CID_BRIGHTNESS);
    fill(ui->contrast, V4L2_CID_CONTRAST);
    fill(ui->saturation, V4L2_CID_SATURATION);
    fill(ui->whitebalance, V4L2_CID_WHITE_BALANCE_TEMPERATURE);
    fill(exposure, V4L2_CID_EXPOSURE_ABSOLUTE);
    fill(focus, V4L2_CID_FOCUS_ABSOLUTE);
    fill(sharpness, V4L2_CID_SHARPNESS);
    // The slider is locked while the camera sets the value itself; the same holds for exposure and
    // focus below.
    ui->whitebalance->setEnabled(!tick(ui->autowb, V4L2_CID_AUTO_WHITE_BALANCE, 0));
    exposure->setEnabled(!tick(autoExposure, V4L2_CID_EXPOSURE_AUTO, manualExposure));
    focus->setEnabled(!tick(autoFocus, V4L2_CID_FOCUS_AUTO, 0));

    ui->frame_4->setVisible(control(V4L2_CID_BRIGHTNESS));
    ui->frame_5->setVisible(control(V4L2_CID_CONTRAST));
    ui->frame_6->setVisible(control(V4L2_CID_SATURATION));
    // A camera may have the temperature, the automatic switch or both; the row shows for either,
    // and the part that is missing was hidden above.
    ui->frame_7->setVisible(control(V4L2_CID_WHITE_BALANCE_TEMPERATURE) || control(V4L2_CID_AUTO_WHITE_BALANCE));
    exposureRow->setVisible(control(V4L2_CID_EXPOSURE_ABSOLUTE) || control(V4L2_CID_EXPOSURE_AUTO));
    focusRow->setVisible(control(V4L2_CID_FOCUS_ABSOLUTE) || control(V4L2_CID_FOCUS_AUTO));
    sharpnessRow->setVisible(control(V4L2_CID_SHARPNESS));

    powerLine->clear();
    if (const CameraControlInfo *c = control(V4L2_CID_POWER_LINE_FREQUENCY)) {
        // Only values 0 to 2 have a text in setTexts(), so a range of 0 to 3 fills three entries.
        // A camera whose current value is 3 then finds no entry, and index -1 leaves the list
        // without a choice.
        for (int value = c->minimum; value <= qMin(c->maximum, 2); ++value)
            powerLine->addItem(QString(), value);
        powerLine->setCurrentIndex(powerLine->findData(c->value));
    }
    powerLineRow->setVisible(powerLine->count() > 0);
    // Must follow the filling of the list, whose entries were added without text and get their
    // names here.
    setTexts();
    ui->frame_3->setVisible(!m_controls.isEmpty());
    controlsArea->setVisible(!m_controls.isEmpty());
}

void SettingsDialog::styleControlPanel()
{
    // The preview as wide as half the dialog and more, in the picture's own shape, so no black box
    // is left around it.
    const int previewWidth = width() / 2;
    // Whole-number arithmetic at 16:9: a dialog 1280 wide gives a preview of 640 by 360. The size
    // is fixed once, from the dialog's width at construction.
    ui->widget->setFixedSize(previewWidth, previewWidth * 9 / 16);
    ui->verticalLayout->setSpacing(6);
    ui->verticalLayout->setContentsMargins(16, 12, 16, 12);
    // The camera, the language and RETURN close together, so the column fits a 768 px screen.
    for (QLayout *row : std::initializer_list<QLayout *>{ui->horizontalLayout_6, ui->horizontalLayout_7, ui->verticalLayout_4})
        row->setContentsMargins(0, 4, 0, 4);
    ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    for (QLabel *label : {ui->label_5, ui->label_6})
        label->setFont(StationStyle::font(StationStyle::BodyText));
    ui->verticalLayout_5->setAlignment(ui->widget, Qt::AlignHCenter);
    ui->verticalLayout_5->setContentsMargins(0, 0, 0, 0);

    // The image controls in the station's look, in a part of their own that scrolls by touch
    // where the dialog has no room for all of them.
    ui->frame_3->setStyleSheet(StationStyle::touchControlRules());
    for (QLabel *label : ui->frame_3->findChildren<QLabel *>()) {
        label->setFont(StationStyle::font(StationStyle::SmallText));
        // Drops the width copied from the form; setTexts() later gives all these labels one common
        // width.
        label->setMinimumWidth(0);
    }
    for (QCheckBox *box : ui->frame_3->findChildren<QCheckBox *>())
        box->setFont(StationStyle::font(StationStyle::SmallText));
    for (QPushButton *button : {ui->brightDefaultBtn, ui->contrDefaultBtn, ui->satDefaultBtn, sharpDefaultBtn}) {
        button->setFont(StationStyle::font(StationStyle::SmallText));
        // With minimum and maximum alike the height is fixed at a size fit for touch.
        button->setMinimumHeight(StationStyle::TouchTarget);
        button->setMaximumHeight(StationStyle::TouchTarget);
    }
    StationStyle::styleChoiceList(powerLine);
    ui->frame_3->setStyleSheet(StationStyle::touchControlRules());
    // The place is noted before the frame is taken out, so that the scroll area can be put in
    // exactly where the frame was.
    const int at = ui->horizontalLayout->indexOf(ui->frame_3);
    ui->horizontalLayout->removeWidget(ui->frame_3);
    controlsArea = new QScrollArea(ui->frame);
    controlsArea->setObjectName(QStringLiteral("controlsArea"));
    // The frame follows the width of the area, so it needs to scroll only up and down and the
    // horizontal bar can stay off.
    controlsArea->setWidgetResizable(true);
    controlsArea->setFrameShape(QFrame::NoFrame);
    controlsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    controlsArea->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                                               "QScrollBar:vertical { width: 24px; background: %1; border-radius: 6px; }"
                                               "QScrollBar::handle:vertical { background: %2; min-height: 48px; border-radius: 6px; }"
                                               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }")
                                    .arg(StationStyle::css(StationStyle::ControlFill), StationStyle::css(StationStyle::ControlEdge)));
    // The area takes over the frame as its child. The frame keeps its own visibility, which is why
    // showControls() sets both.
    controlsArea->setWidget(ui->frame_3);
    controlsArea->viewport()->setAutoFillBackground(false);
    // Dragging with the left button scrolls the panel, which also serves touch screens that report
    // a finger as the mouse.
    QScroller::grabGesture(controlsArea->viewport(), QScroller::LeftMouseButtonGesture);
    ui->horizontalLayout->insertWidget(at, controlsArea, 1);
    // Stays hidden until showControls() gets a list that is not empty.
    controlsArea->hide();
}

void SettingsDialog::on_pushButton_clicked()
{
    emit okClicked();
}

void SettingsDialog::on_comboBox_activated(int index)
{
    const QString arg1 = ui->comboBox->itemData(index).toString();
    // Without a user the language is not saved, only announced.
    if (currentUser) {
        currentUser->language = languageFromCode(arg1);
        saveCurrentUser();
    }
    // Emitted before the texts are set: a directly connected receiver that switches the language
    // has then done so by the time tr() is read below.
    emit language(arg1);
    setTexts();
}

void SettingsDialog::on_brightness_valueChanged(int position)
{
    // Runs for a move by the user and for DEFAULT, but not when showControls() fills the slider,
    // as signals are blocked there. The number passed is from ImageControl, not a V4L2 id as in
    // the slots of the added rows.
    captureThread->setControl(Brightness, position);
}

void SettingsDialog::on_contrast_valueChanged(int position)
{
    captureThread->setControl(Contrast, position);
}

void SettingsDialog::on_saturation_valueChanged(int position)
{
    captureThread->setControl(Saturation, position);
}

void SettingsDialog::on_whitebalance_valueChanged(int position)
{
    captureThread->setControl(WhiteBalance, position);
}

// DEFAULT: the camera's own default, or the middle of the slider when no camera said one.
void SettingsDialog::restoreDefault(QSlider *slider, quint32 id)
{
    const CameraControlInfo *c = control(id);
    // The value reaches the camera through the slider's own valueChanged slot; a slider already at
    // its default emits nothing. Without a known control, a range of 0 to 255 goes to 127.
    slider->setValue(c ? c->defaultValue : defaultPosition(slider->minimum(), slider->maximum()));
}

void SettingsDialog::on_brightDefaultBtn_clicked()
{
    restoreDefault(ui->brightness, V4L2_CID_BRIGHTNESS);
}

void SettingsDialog::on_contrDefaultBtn_clicked()
{
    restoreDefault(ui->contrast, V4L2_CID_CONTRAST);
}

void SettingsDialog::on_satDefaultBtn_clicked()
{
    restoreDefault(ui->saturation, V4L2_CID_SATURATION);
}

void SettingsDialog::on_autowb_clicked(bool checked)
{
    // The mode is switched before the controls are read below, so that the values come from the
    // camera after it has left the automatic mode.
    captureThread->setAutoWhiteBalance(checked);
    ui->whitebalance->setEnabled(!checked);
    // Leaving the automatic mode: the camera keeps the temperature it had found; show it.
    if (!checked) {
        // Read afresh from the capture object, because m_controls still holds the values from when
        // the panel was filled.
        for (const CameraControlInfo &c : captureThread->controls()) {
            if (c.id == V4L2_CID_WHITE_BALANCE_TEMPERATURE) {
                // The temperature came from the camera and is only to be shown, not sent back to
                // it.
                const QSignalBlocker quiet(ui->whitebalance);
                ui->whitebalance->setValue(c.value);
            }
        }
    }
}

void SettingsDialog::exposureMoved(int position)
{
    // The slider is locked while the exposure is automatic, so a user's move arrives here only in
    // manual mode.
    captureThread->setControlValue(V4L2_CID_EXPOSURE_ABSOLUTE, position);
}

void SettingsDialog::focusMoved(int position)
{
    captureThread->setControlValue(V4L2_CID_FOCUS_ABSOLUTE, position);
}

void SettingsDialog::sharpnessMoved(int position)
{
    captureThread->setControlValue(V4L2_CID_SHARPNESS, position);
}

void SettingsDialog::sharpnessDefault()
{
    restoreDefault(sharpness, V4L2_CID_SHARPNESS);
}

void SettingsDialog::autoExposureClicked(bool checked)
{
    // The value for automatic is worked out from the camera's own control instead of being a fixed
    // number; if the control is not in the list, the manual value is sent even when the box is
    // ticked.
    const CameraControlInfo *mode = control(V4L2_CID_EXPOSURE_AUTO);
    captureThread->setControlValue(V4L2_CID_EXPOSURE_AUTO,
                                   checked && mode ? automaticExposure(*mode) : manualExposure);
    exposure->setEnabled(!checked);
}

void SettingsDialog::autoFocusClicked(bool checked)
{
    // Focus has a plain switch, 1 for automatic and 0 for manual, matching the manual value of 0
    // that showControls() compares with.
    captureThread->setControlValue(V4L2_CID_FOCUS_AUTO, checked ? 1 : 0);
    focus->setEnabled(!checked);
}

void SettingsDialog::powerLinePicked(int index)
{
    // The entry's stored value is sent, not its row: where the camera's values start at 1, row 0
    // sends 1.
    captureThread->setControlValue(V4L2_CID_POWER_LINE_FREQUENCY, powerLine->itemData(index).toInt());
}
