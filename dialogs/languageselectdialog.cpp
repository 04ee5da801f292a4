/*
 * Maps the checked language button to a Language value, emits it through okClicked and then sets
 * its own texts again.
 */
#include "dialogs/languageselectdialog.h"

#include "ui_languageselectdialog.h"

LanguageSelectDialog::LanguageSelectDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LanguageSelectDialog)
{
    // setupUi creates the widgets, so it must run before setTexts writes to them.
    ui->setupUi(this);
    setTexts();
}

LanguageSelectDialog::~LanguageSelectDialog() = default;

void LanguageSelectDialog::on_nextBtn_clicked()
{
    const struct {
        QPushButton *button;
        Language language;
    } flags[] = {
        {ui->pl_label, PL}, {ui->en_label, EN}, {ui->de_label, DE},
        {ui->ru_label, RU}, {ui->pt_label, PT}, {ui->cn_label, CN},
        {ui->es_label, ES}, {ui->fr_label, FR}, {ui->jp_label, JP},
    };
    // The first checked button in table order ends the search; with none checked nothing is
    // emitted.
    for (const auto &flag : flags) {
        if (flag.button->isChecked()) {
            emit okClicked(flag.language);
            break;
        }
    }
    // The receiver has installed the chosen language's translation by now.
    setTexts();
}

void LanguageSelectDialog::setTexts()
{
    ui->label->setText(tr("Welcome to KORVEX application. First, please select preferred display language"));
    ui->nextBtn->setText(tr("NEXT"));
}
