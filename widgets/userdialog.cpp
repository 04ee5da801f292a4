#include "widgets/userdialog.h"

#include "ui_userdialog.h"

#include "base/globals.h"
#include "style/stationstyle.h"
#include "widgets/onscreenkeyboard.h"
#include "widgets/pinpad.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>

namespace {
constexpr int PinLength = 4;
} // namespace

bool newAccountPinAccepted(const QString &pin, const QString &repeated)
{
    // Two empty fields are equal, so the length test is what refuses them: "0412" twice passes,
    // "041" twice does not.
    return pin.size() == PinLength && pin == repeated;
}

bool pinChangeAccepted(const UserRecord &record, const QString &current, const QString &newPin,
                       const QVector<UserRecord> &users)
{
    Q_UNUSED(users)
    // A login checks the PIN against the chosen trainee alone, so another trainee's PIN is no
    // reason to refuse one; refusing it would tell that someone has it.
    return record.hasUsablePin() && current == record.pinText() && newPin.size() == PinLength
           && newPin != record.pinText();
}

UserDialog::UserDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UserDialog)
{
    ui->setupUi(this);
    ui->pin1->acceptPinDigitsOnly();
    ui->pin2->acceptPinDigitsOnly();
    ui->errorLabel->setStyleSheet(QStringLiteral("color: %1;").arg(StationStyle::css(StationStyle::ErrorText)));
    ui->errorLabel->setFont(StationStyle::font(StationStyle::BodyText));
    for (QLabel *label : {ui->label, ui->pin1label, ui->pin2label})
        label->setFont(StationStyle::font(StationStyle::BodyText));

    entryPads = new QStackedWidget(this);
    entryPads->setObjectName(QStringLiteral("entryPads"));
    // The pad keeps its keys together in the middle of the keyboard's room.
    auto *padPage = new QWidget(entryPads);
    auto *padLayout = new QHBoxLayout(padPage);
    padLayout->setContentsMargins(0, 0, 0, 0);
    pinPad = new PinPad(padPage);
    padLayout->addWidget(pinPad, 0, Qt::AlignCenter);
    keyboard = new OnScreenKeyboard(entryPads);
    entryPads->addWidget(padPage);
    entryPads->addWidget(keyboard);
    for (QPushButton *button : {ui->okBtn, ui->cancelBtn})
        button->setFont(StationStyle::font(StationStyle::ControlText));
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(ui->errorLabel), entryPads, 0, Qt::AlignHCenter);
    for (QLineEdit *field : {static_cast<QLineEdit *>(ui->login), static_cast<QLineEdit *>(ui->pin1), static_cast<QLineEdit *>(ui->pin2)})
        field->installEventFilter(this);
    // As large as the keys need, whichever shows: the keyboard of the widest language.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    keyboard->setLayoutFor(PL);
    entryPads->setFixedSize(keyboard->sizeHint().expandedTo(pinPad->sizeHint()));
    setFixedSize(sizeHint().expandedTo(QSize(600, 400)));
}

bool UserDialog::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) && watched->isWidgetType())
        typeInto(static_cast<QLineEdit *>(watched));
    return QWidget::eventFilter(watched, event);
}

void UserDialog::typeInto(QLineEdit *field)
{
    if (!field->isEnabled())
        return;
    const bool name = field == ui->login;
    pinPad->setTarget(name ? nullptr : field);
    keyboard->setTarget(name ? field : nullptr);
    entryPads->setCurrentWidget(name ? static_cast<QWidget *>(keyboard) : pinPad->parentWidget());
}

UserDialog::~UserDialog() = default;

void UserDialog::prepare(const UserRecord &record, int mode, const QVector<UserRecord> &users)
{
    ui->errorLabel->clear();
    ui->login->clear();
    ui->pin1->clear();
    ui->pin2->clear();

    this->record = record;
    this->mode = mode;
    this->users = users;
    keyboard->setLayoutFor(currentLanguage);
    typeInto(mode == CreateMode ? static_cast<QLineEdit *>(ui->login) : ui->pin1);

    ui->label->setText(tr("Username:"));
    ui->cancelBtn->setText(tr("CANCEL"));
    ui->okBtn->setText(tr("OK"));
    if (mode == CreateMode) {
        ui->login->setEnabled(true);
        ui->title->setText(tr("CREATE A NEW USER"));
        ui->pin1label->setText(tr("Pin:"));
        ui->pin2label->setText(tr("Repeat Pin"));
    } else {
        ui->title->setText(tr("EDIT USER DATA"));
        ui->login->setText(record.name());
        ui->login->setEnabled(false);
        if (record.hasUsablePin()) {
            ui->pin1label->setText(tr("Current Pin: "));
            ui->pin2label->setText(tr("New Pin:"));
        } else {
            // No current PIN to give: a new one, typed twice.
            ui->pin1label->setText(tr("New Pin:"));
            ui->pin2label->setText(tr("Repeat Pin"));
            ui->errorLabel->setText(tr("No PIN is kept for this account: choose a new PIN of four digits"));
        }
    }
}

void UserDialog::showEvent(QShowEvent *event)
{
    // The first field to type in: the name of a new account, the current PIN of an edit.
    if (mode == CreateMode)
        ui->login->setFocus();
    else
        ui->pin1->setFocus();
    QWidget::showEvent(event);
}

void UserDialog::on_okBtn_clicked()
{
    if (mode == CreateMode) {
        if (newAccountPinAccepted(ui->pin1->text(), ui->pin2->text()))
            emit okClicked(ui->login->text(), ui->pin1->text());
        else
            ui->errorLabel->setText(tr("Pin numbers do not match!"));
        return;
    }
    if (!record.hasUsablePin()) {
        if (newAccountPinAccepted(ui->pin1->text(), ui->pin2->text()))
            emit okClicked(record.name(), ui->pin1->text());
        else
            ui->errorLabel->setText(tr("Pin numbers do not match!"));
        return;
    }
    if (pinChangeAccepted(record, ui->pin1->text(), ui->pin2->text(), users))
        emit okClicked(record.name(), ui->pin2->text());
    else
        ui->errorLabel->setText(tr("Incorrect Pin"));
}

void UserDialog::on_cancelBtn_clicked()
{
    emit cancelClicked();
}
