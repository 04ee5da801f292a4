#pragma once

#include "base/enums.h"
#include "lab/labroles.h"
#include "lab/trainees.h"
#include "users/userstore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class MyLineEdit;
class OnScreenKeyboard;
class PinPad;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;

namespace Ui {
class LoginForm;
}

// The login screen of a shared station. First a tile per trainee (the latest trained first, the
// archived left out; a search field with an on-screen keyboard narrows a long list), then the
// chosen trainee's PIN on a 10-key pad; an instructor whose passphrase is set gives it next, on
// the on-screen keyboard. The PIN is checked against the chosen trainee alone, and five wrong
// PINs (or passphrases) in a row lock that trainee's entry for 30 s, twice as long at each lock
// after. A trainee whose record holds no usable PIN (mended from a damaged file) is asked for a
// new one of four digits, twice, on the same pad, and then logged in. GUEST trains without anyone logged in, so nothing is stored in anyone's record;
// "CREATE NEW ACCOUNT" asks for a new trainee in the user dialog (an instructor may reserve it to
// instructors). The form also minimises and closes the application. Messages appear in
// "error_label": errors in the label's own colour, a created account in green. The form connects
// the overlay's answers it needs when it asks a question (answerRequest); a question still open
// goes in disconnectDialogSignals(), which also runs when it is hidden.
class LoginForm : public QWidget
{
    Q_OBJECT
public:
    explicit LoginForm(QWidget *parent = nullptr);
    ~LoginForm() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // What the form says when the store refused a new account.
    static QString createUserErrorText(CreateUserError error);

    // The clock the lock-outs run on, in milliseconds (a monotonic clock unless a test sets one).
    void setClock(std::function<qint64()> clock);
    // The trainees the tiles show, in order; empty until they have been read.
    const QVector<Trainee> &tiles() const { return shownTrainees; }
    // Chooses a trainee as a tap on the tile does.
    void chooseTrainee(const QString &name);

signals:
    void ShowNextForm(FormEnum nextForm);
    void ShowDialogForm(DialogOpt opt);
    void minimize();
    // The tiles have been read and shown.
    void tilesShown();

private slots:
    void on_createAccBtn_clicked();
    void on_offlineButton_clicked();
    void on_loginButton_clicked();
    void on_minimizeButton_clicked();
    void on_shutDownBtn_clicked();
    void addNewUser(QString n, QString p);
    void ShutDownPC();
    void disconnectDialogSignals();
    void on_closeBtn_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildPages();
    void setTexts();
    void showError(const QString &text);
    void showTilesPage();
    void readTiles();
    void tilesRead(int serial, const QVector<Trainee> &trainees);
    void fillTiles();
    void passphraseLogin();
    void finishLogin(bool instructorProved);
    // Counts a wrong PIN or passphrase of the chosen trainee and says so.
    void wrongEntry(const QString &text);
    // Says how long the chosen trainee's entry stays locked; false when it is not locked.
    bool showLock();
    Lab::PinAttempts &chosenAttempts();
    // A trainee without a usable PIN chooses a new one on the pad, typed twice, before the login
    // goes on as with a PIN.
    void takeNewPin(const QString &pin);
    void setPinPrompt();

    std::unique_ptr<Ui::LoginForm> ui;
    QPalette errorPalette; // the look of every error message: the palette "error_label" was built with

    QStackedWidget *pages = nullptr;
    QWidget *tilesPage = nullptr;
    QWidget *pinPage = nullptr;
    QWidget *passPage = nullptr;
    QLabel *tilesTitle = nullptr;
    MyLineEdit *searchLine = nullptr;
    QPushButton *keyboardBtn = nullptr;
    OnScreenKeyboard *searchKeyboard = nullptr;
    QListWidget *traineeTiles = nullptr;
    QLabel *traineeName = nullptr;
    PinPad *pinPad = nullptr;
    QPushButton *backBtn = nullptr;
    QLabel *passName = nullptr;
    QLabel *passLabel = nullptr;
    MyLineEdit *passphraseLine = nullptr;
    OnScreenKeyboard *passKeyboard = nullptr;
    QPushButton *passLoginBtn = nullptr;
    QPushButton *passBackBtn = nullptr;

    // The tile of that trainee (name compared without case), as last read; null for none.
    const Trainee *tileOf(const QString &name) const;
    // Whether pin is the chosen trainee's, by their record here or by the lab's when the lab's is
    // in force (giving this station's record the lab's PIN, or creating it); *failed when the
    // record could not be written (said on screen).
    bool pinAccepted(const QString &pin, bool *failed);

    QVector<Trainee> allTrainees;   // as last read, in login order
    QVector<Trainee> shownTrainees; // those the search leaves
    int readSerial = 0;
    QString chosen;                 // the trainee whose PIN is asked
    enum class NewPin { No, First, Repeat };
    NewPin newPin = NewPin::No;     // where the chosen trainee is in choosing a new PIN
    QString firstNewPin;            // the new PIN as first typed
    QHash<QString, Lab::PinAttempts> attempts; // by lower-case name, for as long as the station runs
    QTimer lockTimer;
    QElapsedTimer monotonic;
    std::function<qint64()> clock;
};
