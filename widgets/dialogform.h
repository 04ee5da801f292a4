#pragma once

#include "base/enums.h"

#include <QTime>
#include <QWidget>

#include <memory>

class CameraSelectDialog;
class CameraSettingsDialog;
class DecisionDialog;
class InfoDialog;
class LanguageSelectDialog;
class ProgressDialog;
class SettingsDialog;
class TimingSettingsDialog;
class UserDialog;
class WriteLocationDialog;

namespace Ui {
class DialogForm;
}

// The overlay that hosts every dialog of the station. It shows one hosted dialog at a time on a
// panel centred on the screen and turns each dialog's answer into one of its own signals. Forms
// ask the main window for a dialog (ShowDialogForm), connect the result signals they need and
// disconnect them in their clean-up slot.
class DialogForm : public QWidget
{
    Q_OBJECT
public:
    explicit DialogForm(QWidget *parent = nullptr);
    ~DialogForm() override;

    // The dialog the next showDialog() shows; written by the main window right before it.
    DialogOpt dialogOpt = DialogNone;

    // Shows the dialog chosen by dialogOpt, sized to it plus a 50 px frame and centred on
    // screenGeometry. A value outside the enumeration shows nothing and asks the main window to
    // close the overlay, so the form underneath is never left disabled.
    void showDialog();
    // Hides every hosted dialog and the overlay.
    void hideAllDialogs();

    // The message DialogReport shows; written by the requester right before asking for it.
    QString reportText;
    // What the first-run dialogs say of settings found damaged at start-up: where they were kept
    // and the data location they named (each empty when there is none).
    void setKeptSettings(const QString &keptAs, const QString &dataLocation);
    // What DialogProgress shows: a line of text and a bar at value of maximum.
    void setProgress(const QString &text, int value, int maximum);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void leftButtonSignalUserDialog();
    void rightButtonSignalUserDialog(QString name, QString pin);
    void rightButtonLanguageDialog(Language language);
    void rightButtonLocationDialog(QString location);
    void rightButtonCamSelectDialog(QString name, int index);
    void languageChanged(QString code);
    void rightButtonDecision();
    void leftButtonDecision();
    void okButtonInfoDialog();
    void hideDialog();
    void okButtonSettingsDialog();
    void okButtonTimingDialog(TimerType type, QTime time);
    void cancelButtonProgress();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void UserDialogLeftButtonSlot();
    void UserDialogRightButtonSlot(QString name, QString pin);
    void LanguageDialogSlot(Language l);
    void WriteLocationDialogSlot(QString location);
    void CameraSelectDialogSlot(QString name, int id);
    void decisionLeftButton();
    void decisionRightButton();
    void infoDialogButton();
    void settingsDialogButton();
    void languageChangedSlot(QString code);
    void timingDialogButton(TimerType type, QTime time);

private:
    // The widget dialogOpt selects, prepared for showing; null for a value outside the enumeration.
    QWidget *prepareDialog();

    UserDialog *userDialog;
    WriteLocationDialog *writeLocationDialog;
    LanguageSelectDialog *languageSelectDialog;
    CameraSettingsDialog *cameraSettingsDialog;
    CameraSelectDialog *cameraSelectDialog;
    DecisionDialog *decisionDialog;
    InfoDialog *infoDialog;
    SettingsDialog *settingsDialog;
    TimingSettingsDialog *timingSettingsDialog;
    ProgressDialog *progressDialog;
    QWidget *emptyDialog; // stands for DialogNone: sizes the panel, never shown
    std::unique_ptr<Ui::DialogForm> ui;
};
