#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class InfoDialog;
}

// A message with one button, hosted by the dialog overlay.
class InfoDialog : public QWidget
{
    Q_OBJECT
public:
    explicit InfoDialog(QWidget *parent = nullptr);
    ~InfoDialog() override;

    // The message and the caption of the button.
    void setTexts(const QString &message, const QString &caption);

signals:
    void okClicked();

private slots:
    void on_pushButton_clicked();

private:
    std::unique_ptr<Ui::InfoDialog> ui;
};
