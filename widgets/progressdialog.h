#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// Progress of a long piece of work, hosted by the dialog overlay: a line of text, a bar and a
// button that asks to stop. The requester updates it and closes it when the work has ended.
class ProgressDialog : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    void setProgress(const QString &text, int value, int maximum);

signals:
    void cancelClicked();

private:
    QLabel *text;
    QProgressBar *bar;
    QPushButton *cancelBtn;
};
