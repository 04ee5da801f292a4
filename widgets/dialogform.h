#pragma once

#include "base/enums.h"

#include <QTime>
#include <QVector>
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
// ask the main window for a dialog (ShowDialogForm) and connect the answers they need with
// answerRequest, which breaks them again: a request's answers never reach a later request.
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

    // The answers of one request: pairs of one of the overlay's signals and the receiver's slot
    // it runs, e.g. answerRequest(this, &DialogForm::rightButtonDecision, &Menu::ShutDownPC,
    // &DialogForm::leftButtonDecision, &Menu::setTexts). The connections are made now and all
    // broken at the request's first answer, whichever dialog gives it (once its slots have run;
    // a change of language in the settings is no answer), when the overlay hides (once the
    // hiding is over and it has not shown again), or when the next request is made.
    template<typename Receiver, typename... Answers>
    void answerRequest(Receiver *receiver, Answers... answers)
    {
        breakAnswers();
        ++m_request;
        m_receiver = receiver;
        connectAnswers(receiver, answers...);
    }
    // Breaks the current request's answers when receiver made it (a form that leaves its
    // question unanswered: it is hidden, or it ends what it asked about).
    void dropAnswersOf(const QObject *receiver);
    // Whether a request's answers are connected now.
    bool awaitsAnswer() const { return !m_answers.isEmpty(); }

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

private:
    template<typename Receiver, typename Signal, typename Slot, typename... More>
    void connectAnswers(Receiver *receiver, Signal signal, Slot slot, More... more)
    {
        m_answers.append(connect(this, signal, receiver, slot));
        connectAnswers(receiver, more...);
    }
    template<typename Receiver>
    void connectAnswers(Receiver *)
    {
    }
    void breakAnswers();
    // After an answer's signal: the request it answered ends (unless its slots made a new one).
    void answered(int request);

    QVector<QMetaObject::Connection> m_answers; // the current request's
    const QObject *m_receiver = nullptr;        // who made the current request
    int m_request = 0;                          // counts the requests made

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
