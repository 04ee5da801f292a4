#include "widgets/onscreenkeyboard.h"

#include "widgets/touchfeedback.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char *const KeyStyle =
    "QPushButton { border-image: url(:/graphics/application_layout/button_blue2.png) 0 0 0 0 stretch stretch;"
    " padding-bottom: 4px; font: 18pt \"Corbel\"; color: white; }"
    "QPushButton[touched=\"true\"] { border-image: url(:/graphics/application_layout/button_blue2_p.png) 0 0 0 0 stretch stretch; }"
    "QPushButton:checked { border-image: url(:/graphics/application_layout/button_blue2_p.png) 0 0 0 0 stretch stretch; }";

constexpr int KeySize = 62;
// Grid columns per key: two, so a row can be shifted by half a key.
constexpr int Span = 2;

} // namespace

OnScreenKeyboard::OnScreenKeyboard(QWidget *parent)
    : QWidget(parent)
    , grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("onScreenKeyboard"));
    setStyleSheet(QString::fromLatin1(KeyStyle));
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    build(letterRows(EN));
}

QStringList OnScreenKeyboard::letterRows(Language language)
{
    switch (language) {
    case DE:
        return {QStringLiteral("qwertzuiopü"), QStringLiteral("asdfghjklöä"), QStringLiteral("yxcvbnmß")};
    case FR:
        return {QStringLiteral("azertyuiopé"), QStringLiteral("qsdfghjklmè"), QStringLiteral("wxcvbnàçë")};
    case PL:
        return {QStringLiteral("qwertyuiopą"), QStringLiteral("asdfghjklłę"), QStringLiteral("zxcvbnmćńóśźż")};
    case ES:
        return {QStringLiteral("qwertyuiopá"), QStringLiteral("asdfghjklñé"), QStringLiteral("zxcvbnmíóúü")};
    case PT:
        return {QStringLiteral("qwertyuiopá"), QStringLiteral("asdfghjklçã"), QStringLiteral("zxcvbnméêóõ")};
    case RU:
        return {QStringLiteral("йцукенгшщзх"), QStringLiteral("фывапролджэ"), QStringLiteral("ячсмитьбюъё")};
    case EN:
    case CN:
    case JP:
        break;
    }
    return {QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm")};
}

void OnScreenKeyboard::setLayoutFor(Language language)
{
    build(letterRows(language));
}

void OnScreenKeyboard::build(const QStringList &rows)
{
    while (QLayoutItem *item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    letterKeys.clear();
    auto makeKey = [this](const QString &name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setMinimumSize(KeySize, KeySize);
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
        return button;
    };
    for (int digit = 0; digit < 10; ++digit) {
        const QString text = QString::number((digit + 1) % 10);
        QPushButton *key = makeKey(QStringLiteral("keyboardDigit%1").arg(text), text);
        connect(key, &QPushButton::clicked, this, [this, text] { type(text); });
        grid->addWidget(key, 0, digit * Span, 1, Span);
    }
    for (int row = 0; row < rows.size(); ++row) {
        const QString &letters = rows.at(row);
        for (int column = 0; column < letters.size(); ++column) {
            const QString letter = letters.mid(column, 1);
            QPushButton *key = makeKey(QStringLiteral("keyboardLetter_%1").arg(letter), letter);
            key->setProperty("letter", letter);
            connect(key, &QPushButton::clicked, this, [this, key] { type(key->text()); });
            letterKeys << key;
            // Each row sits half a key further right than the one above, as on a keyboard.
            grid->addWidget(key, row + 1, column * Span + row, 1, Span);
        }
    }
    const int last = rows.size() + 1;
    shiftKey = makeKey(QStringLiteral("keyboardShift"), QString(QChar(0x21E7)));
    shiftKey->setCheckable(true);
    connect(shiftKey, &QPushButton::toggled, this, [this](bool on) {
        capitals = on;
        showCase();
    });
    grid->addWidget(shiftKey, last, 0, 1, 2 * Span);
    QPushButton *hyphen = makeKey(QStringLiteral("keyboardHyphen"), QStringLiteral("-"));
    connect(hyphen, &QPushButton::clicked, this, [this] { type(QStringLiteral("-")); });
    grid->addWidget(hyphen, last, 2 * Span, 1, Span);
    spaceKey = makeKey(QStringLiteral("keyboardSpace"), QString());
    connect(spaceKey, &QPushButton::clicked, this, [this] { type(QStringLiteral(" ")); });
    grid->addWidget(spaceKey, last, 3 * Span, 1, 5 * Span);
    QPushButton *dot = makeKey(QStringLiteral("keyboardDot"), QStringLiteral("."));
    connect(dot, &QPushButton::clicked, this, [this] { type(QStringLiteral(".")); });
    grid->addWidget(dot, last, 8 * Span, 1, Span);
    deleteKey = makeKey(QStringLiteral("keyboardDelete"), QString(QChar(0x232B)));
    deleteKey->setAutoRepeat(true);
    connect(deleteKey, &QPushButton::clicked, this, [this] {
        if (!field || !field->isEnabled())
            return;
        const QString before = field->text();
        field->end(false);
        field->backspace();
        if (field->text() != before)
            emit edited();
    });
    grid->addWidget(deleteKey, last, 9 * Span, 1, 3 * Span);
    capitals = false;
    showCase();
    setTexts();
}

void OnScreenKeyboard::setTarget(QLineEdit *target)
{
    field = target;
}

void OnScreenKeyboard::type(const QString &text)
{
    if (!field || !field->isEnabled())
        return;
    const QString before = field->text();
    field->end(false);
    field->insert(text);
    if (field->text() != before)
        emit edited();
    if (capitals && text.at(0).isLetter())
        shiftKey->setChecked(false);
}

void OnScreenKeyboard::showCase()
{
    for (QPushButton *key : qAsConst(letterKeys)) {
        const QString letter = key->property("letter").toString();
        // "ß" has no single capital; it stays as it is.
        const QString upper = letter.toUpper();
        key->setText(capitals && upper.size() == 1 ? upper : letter);
    }
}

void OnScreenKeyboard::setTexts()
{
    shiftKey->setAccessibleName(tr("Capitals"));
    spaceKey->setAccessibleName(tr("Space"));
    deleteKey->setAccessibleName(tr("Delete the last character"));
}

void OnScreenKeyboard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

bool OnScreenKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    TouchFeedback::apply(watched, event, TouchFeedback::AllButtons);
    return QWidget::eventFilter(watched, event);
}
