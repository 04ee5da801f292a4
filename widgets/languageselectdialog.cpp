/*
 * Lets the user pick a display language and reports it on NEXT. Its own texts are rebuilt through
 * setTexts() after each choice, so they follow the newly installed translation.
 */
#include "widgets/languageselectdialog.h"

#include "ui_languageselectdialog.h"

LanguageSelectDialog::LanguageSelectDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LanguageSelectDialog)
{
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
    // The first checked button wins. With none checked nothing is emitted and the dialog simply
    // waits for another press.
    for (const auto &flag : flags) {
        if (flag.button->isChecked()) {
            emit okClicked(flag.language);
            break;
        }
    }
    // The receiver has installed the chosen language's translation by now.
    setTexts();
}

void LanguageSelectDialog::setKeptSettings(const QString &path)
{
    // Kept as a member because setTexts() needs the path again when the message is rebuilt in
    // another language; an empty path selects the plain welcome.
    keptSettings = path;
    setTexts();
}

void LanguageSelectDialog::setTexts()
{
    if (keptSettings.isEmpty())
        ui->label->setText(tr("Welcome to KORVEX application. First, please select preferred display language"));
    else
        ui->label->setText(tr("The station's settings were damaged: they are kept as %1 and the station is set up again. "
                              "First, please select preferred display language")
                               .arg(keptSettings));
    ui->nextBtn->setText(tr("NEXT"));
}
