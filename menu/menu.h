#pragma once

#include "base/enums.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class Menu;
}
class QLabel;
class QPushButton;

// The home form: four tiles (new training, tutorials, history, settings), the exit button, the
// version line and, at a station of a lab, the state of its link to the lab server; the current
// trainee's name, LOG OUT (back to the login form) and the account button (the trainee's PIN
// change). On a station of several users a trainee left idle on the menu for the time the
// instructor set is logged out. Settings may be reserved to instructors. The shut-down button is
// built but stays hidden.
// The menu connects the overlay's answers it needs when it asks a question (answerRequest); a
// question still open goes in disconnectDialogSignals(), which also runs when the menu is hidden.
class Menu : public QWidget
{
    Q_OBJECT
public:
    explicit Menu(QWidget *parent = nullptr);
    ~Menu() override;

    bool eventFilter(QObject *object, QEvent *event) override;

    // Logs the current trainee out and shows the login form.
    void logOut();
    // How long the menu waits, idle, before it logs the trainee out; 0 when it does not.
    int idleLogoutMs() const;
    // The line of the lab server's link beside the version line; none when the station has no
    // lab server.
    static QString labLinkText(LabLink link, int waiting);

public slots:
    // The state of the link to the lab server, from its sending thread (a queued signal).
    void showLabLink(LabLink link, int waiting);

signals:
    void ShowNextForm(FormEnum nextForm);
    void ShowDialogForm(DialogOpt form);

private slots:
    void on_trainingButton_clicked();
    void on_tutorialsBtn_clicked();
    void on_resultsButton_clicked();
    void on_camSettingsBtn_clicked();
    void on_exitBtn_clicked();
    void on_returnButton_clicked();
    void on_accSettingsBtn_clicked();
    void on_shutDownBtn_clicked();
    void ShutDownPC();
    void editUserSlot(QString f, QString v);
    void disconnectDialogSignals();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setTexts();
    // Input anywhere in the window while the menu shows: the idle time starts again.
    void inputSeen();
    void idleTimeout();

    std::unique_ptr<Ui::Menu> ui;
    QLabel *currentUserLabel;
    QPushButton *labBtn;
    QTimer *idleTimer;
    QObject *inputWatcher;
    LabLink labLink = LabLink::Off;
    int labWaiting = 0;
};
