#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DecisionDialog;
}

// A message with two buttons, hosted by the dialog overlay. The button "rightBtn" sits on the
// left of the screen and is captioned "YES"; "leftBtn" sits on the right and reads "NO".
class DecisionDialog : public QWidget
{
    Q_OBJECT
public:
    explicit DecisionDialog(QWidget *parent = nullptr);
    ~DecisionDialog() override;

    // The message, the caption of "leftBtn" and the caption of "rightBtn". A destructive question
    // (what its "rightBtn" does cannot be undone) shows a warning mark and "rightBtn" in red.
    void setTexts(const QString &message, const QString &leftCaption, const QString &rightCaption, bool destructive = false);

signals:
    void rightButtonClicked();
    void leftButtonClicked();

private slots:
    void on_rightBtn_clicked();
    void on_leftBtn_clicked();

private:
    std::unique_ptr<Ui::DecisionDialog> ui;
};
