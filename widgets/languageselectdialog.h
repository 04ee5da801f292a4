#pragma once

#include "base/enums.h"

#include <QTranslator>
#include <QVector>
#include <QWidget>

#include <memory>

namespace Ui {
class LanguageSelectDialog;
}
class FlagButton;

// First-run choice of the display language: nine exclusive flag buttons, each with the
// language's name in that language, English checked at start, and "NEXT". The welcome text and
// NEXT are in the language of the flag checked. The flag last checked stays checked between shows.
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

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_nextBtn_clicked();

private:
    struct Flag {
        FlagButton *button;
        Language language;
    };
    QVector<Flag> flags() const;
    Language checkedLanguage() const;
    // A text of this dialog in the language of the flag checked.
    QString textInChecked(const char *source);
    void setTexts();

    std::unique_ptr<Ui::LanguageSelectDialog> ui;
    QString keptSettings;
    // The translation of the flag checked, loaded only for this dialog's texts.
    QTranslator shown;
    int shownLanguage = -1;
};
