#pragma once

#include "base/enums.h"

#include <QWidget>

#include <memory>

namespace Ui {
class Menu;
}

// The home form: four tiles (new training, tutorials, history, settings), the exit button, the
// version line and, at a station of a lab, the state of its link to the lab server. A log-out, an account-settings and a shut-down button are built but stay hidden.
// The menu connects the overlay's answers it needs when it asks a question (answerRequest); a
// question still open goes in disconnectDialogSignals(), which also runs when the menu is hidden.
class Menu : public QWidget
{
    Q_OBJECT
public:
    explicit Menu(QWidget *parent = nullptr);
    ~Menu() override;

    bool eventFilter(QObject *object, QEvent *event) override;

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

    std::unique_ptr<Ui::Menu> ui;
    LabLink labLink = LabLink::Off;
    int labWaiting = 0;
};
