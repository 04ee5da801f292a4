/*
 * Shows its own texts in the language of the checked flag through a private translator, without
 * touching the application's language. A toggled flag, a kept-settings path and a language change
 * all lead to setTexts, which asks textInChecked for each string. The choice leaves the dialog
 * only through okClicked, when NEXT is clicked.
 */
#include "widgets/languageselectdialog.h"

#include "ui_languageselectdialog.h"

#include "base/language.h"
#include "style/stationstyle.h"

#include <QEvent>

namespace {

// QT_TRANSLATE_NOOP only marks the strings for extraction and leaves them untranslated here. Its
// context must equal the one passed to translate in textInChecked, or the lookup finds nothing.
const char *const welcomeText = QT_TRANSLATE_NOOP("LanguageSelectDialog",
                                                  "Welcome to KORVEX application. First, please select preferred display language");
const char *const keptText = QT_TRANSLATE_NOOP("LanguageSelectDialog",
                                               "The station's settings were damaged: they are kept as %1 and the station is set up again. "
                                               "First, please select preferred display language");
const char *const nextText = QT_TRANSLATE_NOOP("LanguageSelectDialog", "NEXT");

} // namespace

LanguageSelectDialog::LanguageSelectDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LanguageSelectDialog)
{
    ui->setupUi(this);
    for (const Flag &flag : flags()) {
        flag.button->setFlag(QStringLiteral(":/graphics/flags/%1.png").arg(languageCode(flag.language)));
        flag.button->setText(nativeLanguageName(flag.language));
        // The welcome text follows the flag tapped, before anything is chosen.
        connect(flag.button, &QPushButton::toggled, this, [this](bool checked) {
            // Changing the flag toggles two buttons, the old one off and the new one on; only the
            // latter refreshes the texts.
            if (checked)
                setTexts();
        });
    }
    ui->label->setFont(StationStyle::font(StationStyle::QuestionText));
    setTexts();
}

LanguageSelectDialog::~LanguageSelectDialog() = default;

// The one place that ties a button to its language; setup and checkedLanguage both go through it,
// so a further flag needs an entry here.
QVector<LanguageSelectDialog::Flag> LanguageSelectDialog::flags() const
{
    return {
        {ui->pl_label, PL}, {ui->en_label, EN}, {ui->de_label, DE},
        {ui->ru_label, RU}, {ui->pt_label, PT}, {ui->cn_label, CN},
        {ui->es_label, ES}, {ui->fr_label, FR}, {ui->jp_label, JP},
    };
}

Language LanguageSelectDialog::checkedLanguage() const
{
    for (const Flag &flag : flags()) {
        if (flag.button->isChecked())
            return flag.language;
    }
    // Reached only when no flag is checked.
    return EN;
}

void LanguageSelectDialog::on_nextBtn_clicked()
{
    emit okClicked(checkedLanguage());
}

void LanguageSelectDialog::setKeptSettings(const QString &path)
{
    keptSettings = path;
    setTexts();
}

void LanguageSelectDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

QString LanguageSelectDialog::textInChecked(const char *source)
{
    const Language language = checkedLanguage();
    // Loads the file only when the language differs from the last one tried. shownLanguage starts
    // at -1, which equals no language here, so the first call loads. A failed load is remembered
    // too and not retried until another flag is checked.
    if (shownLanguage != int(language)) {
        // A file that cannot be loaded leaves the source texts.
        shown.load(translationFile(language));
        shownLanguage = language;
    }
    const QString text = shown.translate("LanguageSelectDialog", source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

void LanguageSelectDialog::setTexts()
{
    // In the language of the flag checked, installed or not.
    if (keptSettings.isEmpty())
        ui->label->setText(textInChecked(welcomeText));
    else
        ui->label->setText(textInChecked(keptText).arg(keptSettings));
    ui->nextBtn->setText(textInChecked(nextText));
}
