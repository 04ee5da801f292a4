#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class WriteLocationDialog;
}

// First-run choice of the data directory. Every show proposes the per-user application data
// location; the directory button opens the standard chooser.
class WriteLocationDialog : public QWidget
{
    Q_OBJECT
public:
    explicit WriteLocationDialog(QWidget *parent = nullptr);
    ~WriteLocationDialog() override;

signals:
    void okClicked(QString location);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_nextBtn_clicked();
    void on_dirBtn_clicked();

private:
    std::unique_ptr<Ui::WriteLocationDialog> ui;
};
