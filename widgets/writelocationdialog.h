#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class WriteLocationDialog;
}

// First-run choice of the data directory. Every show proposes the per-user application data
// location, or the data location of settings found damaged at start-up when one was set; the
// directory button opens the standard chooser.
class WriteLocationDialog : public QWidget
{
    Q_OBJECT
public:
    explicit WriteLocationDialog(QWidget *parent = nullptr);
    ~WriteLocationDialog() override;

    // The data location the damaged settings named (empty: none), proposed with a word on where
    // it comes from.
    void setEarlierLocation(const QString &location);

signals:
    void okClicked(QString location);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_nextBtn_clicked();
    void on_dirBtn_clicked();

private:
    std::unique_ptr<Ui::WriteLocationDialog> ui;
    QString earlierLocation;
};
