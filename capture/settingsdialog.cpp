/*
 * Runs the settings screen: camera choice with preview, interface language and image sliders.
 * Showing the screen refreshes its texts, starts camera detection and turns automatic white
 * balance on; hiding it stops the detection. Detected cameras and the user's own pick both go
 * through the same handler, which decides whether a preview starts. Slider moves go straight to
 * the global capture object, which therefore has to exist before the screen is shown.
 */
#include "capture/settingsdialog.h"

#include "ui_settingsdialog.h"

#include "app/globals.h"
#include "app/language.h"
#include "capture/capturecontrol.h"
#include "users/userstore.h"

#include <QDebug>
#include <QHideEvent>
#include <QIcon>
#include <QShowEvent>
#include <QTimer>

// Image control numbers of the capture object's setControl hook.
enum ImageControl { Brightness = 0, Contrast = 1, Saturation = 2, WhiteBalance = 3 };

// How long after a preview start the slider hook runs.
static constexpr int SliderSettingsDelayMs = 500;

SettingsDialog::SettingsDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SettingsDialog)
{
    ui->setupUi(this);
    // Needs the list widget that setupUi has just created.
    cameras.reset(new CameraChoice(ui->cameraList));

    const char *const codes[] = {"PL", "EN", "DE", "FR", "ES", "JP", "CN", "PT", "RU"};
    for (const char *code : codes) {
        const QString text = QString::fromLatin1(code);
        // The entry text doubles as the language code, and its lower-case form names the flag:
        // "PL" loads flags/pl.png.
        ui->comboBox->addItem(QIcon(QStringLiteral(":/graphics/flags/%1.png").arg(text.toLower())), text);
    }
    ui->frame_3->hide();
}

// Defined here because the unique_ptr can only delete the Ui class where its full definition is
// included.
SettingsDialog::~SettingsDialog() = default;

int SettingsDialog::defaultPosition(int minimum, int maximum)
{
    // Halving before adding keeps the sum from overflowing; -5 and 6 give -2 + 3 = 1.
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
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    setTexts();
    qDebug() << "actual selected camera" << selectedCamera;
    cameras->startDetection(this, &SettingsDialog::getActualCameras);
    ui->autowb->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand to bring the capture
    // object and the slider into line.
    on_autowb_clicked(true);
    // This match ignores case. An unknown code gives -1 and leaves the selection alone; setting
    // the index does not emit activated, so showing the screen saves no language.
    const int entry = ui->comboBox->findText(languageCode(), Qt::MatchFixedString);
    if (entry >= 0)
        ui->comboBox->setCurrentIndex(entry);
    event->accept();
}

void SettingsDialog::hideEvent(QHideEvent *event)
{
    cameras->stopDetection(this, &SettingsDialog::getActualCameras);
    event->accept();
}

void SettingsDialog::getActualCameras(QStringList list)
{
    qDebug() << "get cameras";
    cameras->refresh(list, [this](const QString &name) { on_cameraList_activated(name); });
}

void SettingsDialog::on_cameraList_activated(const QString &index)
{
    qDebug() << "Is camera previewing" << (isLiveViewActive() ? "true" : "false");
    if (cameras->pick(index))
        startPreview(index);
}

void SettingsDialog::startPreview(const QString &name)
{
    qDebug() << "Start camera";
    CameraChoice::showPreview(name, ui->widget);
    // With this object as context, the pending call is dropped if the screen is destroyed first.
    QTimer::singleShot(SliderSettingsDelayMs, this, &SettingsDialog::putSliderSettingsSlot);
}

void SettingsDialog::putSliderSettingsSlot()
{
    // Where the camera's current image settings would be read into the sliders.
}

void SettingsDialog::on_pushButton_clicked()
{
    emit okClicked();
}

void SettingsDialog::on_comboBox_activated(const QString &arg1)
{
    // Without a current user the choice is still announced, just not stored.
    if (currentUser) {
        currentUser->language = languageFromCode(arg1);
        saveCurrentUser();
    }
    emit language(arg1);
    // Directly connected receivers have run by now, so a translation they switched is picked up
    // here.
    setTexts();
}

void SettingsDialog::on_brightness_valueChanged(int position)
{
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

void SettingsDialog::on_brightDefaultBtn_clicked()
{
    // A changed value makes the slider emit valueChanged, which carries the new position to the
    // capture object.
    ui->brightness->setValue(defaultPosition(ui->brightness->minimum(), ui->brightness->maximum()));
}

void SettingsDialog::on_contrDefaultBtn_clicked()
{
    ui->contrast->setValue(defaultPosition(ui->contrast->minimum(), ui->contrast->maximum()));
}

void SettingsDialog::on_satDefaultBtn_clicked()
{
    ui->saturation->setValue(defaultPosition(ui->saturation->minimum(), ui->saturation->maximum()));
}

void SettingsDialog::on_autowb_clicked(bool checked)
{
    captureThread->setAutoWhiteBalance(checked);
    ui->whitebalance->setEnabled(!checked);
}
