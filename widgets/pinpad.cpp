#include "widgets/pinpad.h"

#include "widgets/touchfeedback.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char *const KeyStyle =
    "QPushButton { border-image: url(:/graphics/application_layout/button_blue2.png) 0 0 0 0 stretch stretch;"
    " padding-bottom: 5px; font: 26pt \"Corbel\"; color: white; }"
    "QPushButton[touched=\"true\"] { border-image: url(:/graphics/application_layout/button_blue2_p.png) 0 0 0 0 stretch stretch; }";

constexpr int KeyWidth = 120;
constexpr int KeyHeight = 84;
// Where the screen is short (1024x768), keys give up height down to this (a finger-sized key),
// never overlapping.
constexpr int LeastKeyHeight = 64;

} // namespace

PinPad::PinPad(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pinPad"));
    setStyleSheet(QString::fromLatin1(KeyStyle));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(0, 0, 0, 0);
    auto makeKey = [this](const QString &name, const QString &text, const QString &key) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setFixedWidth(KeyWidth);
        button->setMinimumHeight(LeastKeyHeight);
        button->setMaximumHeight(KeyHeight);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(key == QLatin1String("delete"));
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
        return button;
    };
    for (int digit = 1; digit <= 9; ++digit)
        grid->addWidget(makeKey(QStringLiteral("pinKey%1").arg(digit), QString::number(digit), QString::number(digit)),
                        (digit - 1) / 3, (digit - 1) % 3);
    clearKey = makeKey(QStringLiteral("pinKeyClear"), QStringLiteral("C"), QStringLiteral("clear"));
    grid->addWidget(clearKey, 3, 0);
    grid->addWidget(makeKey(QStringLiteral("pinKey0"), QStringLiteral("0"), QStringLiteral("0")), 3, 1);
    deleteKey = makeKey(QStringLiteral("pinKeyDelete"), QString(QChar(0x232B)), QStringLiteral("delete"));
    grid->addWidget(deleteKey, 3, 2);
    setTexts();
}

void PinPad::setTarget(QLineEdit *target)
{
    field = target;
}

void PinPad::press(const QString &key)
{
    if (!field || !field->isEnabled())
        return;
    const QString before = field->text();
    if (key == QLatin1String("clear")) {
        field->clear();
    } else if (key == QLatin1String("delete")) {
        field->end(false);
        field->backspace();
    } else {
        field->end(false);
        // insert() checks the result against the field's validator and maximum length.
        field->insert(key);
    }
    if (field->text() != before)
        emit edited();
}

void PinPad::setTexts()
{
    clearKey->setAccessibleName(tr("Clear the PIN"));
    deleteKey->setAccessibleName(tr("Delete the last digit"));
}

void PinPad::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

bool PinPad::eventFilter(QObject *watched, QEvent *event)
{
    TouchFeedback::apply(watched, event, TouchFeedback::AllButtons);
    return QWidget::eventFilter(watched, event);
}
