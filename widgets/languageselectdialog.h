#pragma once

#include "base/enums.h"

#include <QWidget>

#include <memory>

namespace Ui {
class LanguageSelectDialog;
}

// First-run choice of the display language: nine exclusive flag buttons, English checked at
// start, and "NEXT". The flag last checked stays checked between shows.
class LanguageSelectDialog : public QWidget
{
    Q_OBJECT
public:
    explicit LanguageSelectDialog(QWidget *parent = nullptr);
    ~LanguageSelectDialog() override;

    // Where settings found damaged at start-up were kept (empty: none were): the dialog says so
    // above the flags.
    void setKeptSettings(const QString &path);

signals:
    void okClicked(Language language);

private slots:
    void on_nextBtn_clicked();

private:
    void setTexts();

    std::unique_ptr<Ui::LanguageSelectDialog> ui;
    QString keptSettings;
};
