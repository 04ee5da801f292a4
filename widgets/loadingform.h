#pragma once

#include <QWidget>

#include <memory>

class QMovie;

namespace Ui {
class LoadingForm;
}

// The "LOADING..." form the main window shows between two forms; the loader animation runs
// from construction on.
class LoadingForm : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingForm(QWidget *parent = nullptr);
    ~LoadingForm() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::unique_ptr<Ui::LoadingForm> ui;
    QMovie *movie;
};
