/*
 * Builds a grid of push buttons that edit a line edit held from outside. A click ends in type, in
 * the delete key's handler or in a mark key's handler; each works at the end of the field's text
 * and emits edited only if the text really changed. The keys are created anew by build whenever
 * the language or the kana mode changes, while the shift state lives in capitals and is put on the
 * existing letter keys by showCase.
 */
#include "widgets/onscreenkeyboard.h"

#include "widgets/touchfeedback.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The touched rule matches a dynamic property on the button, separate from Qt's own pressed state;
// the checked rule shows the shift key while it is on.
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
    // Matches the initial layoutLanguage and kana, so a rebuild without any other call gives the
    // same keys.
    build(letterRows(EN));
}

// Rows hold the lower-case letters, one UTF-16 unit per key, because build cuts them up by index.
// A language without a case of its own gets the plain Latin rows.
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

// Holds only the plain syllables; voiced, half-voiced and small forms are reached through the mark
// keys and markLastKana.
QStringList OnScreenKeyboard::kanaRows()
{
    return {QStringLiteral("あいうえおかきくけこさし"), QStringLiteral("すせそたちつてとなにぬね"), QStringLiteral("のはひふへほまみむめもや"),
            QStringLiteral("ゆよらりるれろわをんー")};
}

// Looks only at the last character and returns the text as it came when nothing applies, which the
// caller uses to tell that there was no change.
QString OnScreenKeyboard::markLastKana(const QString &text, ushort mark)
{
    if (text.isEmpty())
        return text;
    const QChar last = text.at(text.size() - 1);
    QString changed;
    if (mark == 0) {
        // The two strings pair up by position, so they must keep the same length and order: つ at
        // index 5 becomes っ, and っ becomes つ again.
        static const QString big = QStringLiteral("あいうえおつやゆよわアイウエオツヤユヨワ");
        static const QString small = QStringLiteral("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ");
        const int inBig = int(big.indexOf(last));
        const int inSmall = int(small.indexOf(last));
        if (inBig >= 0)
            changed = small.at(inBig);
        else if (inSmall >= 0)
            changed = big.at(inSmall);
    } else {
        // The base kana of a marked one first, so that a second tap swaps ゛ for ゜ (は, ば, ぱ).
        const QString base = QString(last).normalized(QString::NormalizationForm_D).left(1);
        // Unicode composition decides what is possible. は with U+3099 gives ば; ば with U+309A is
        // first reduced to は and gives ぱ; ば with U+3099 gives ば again, which is read as taking the
        // mark off, so は returns. あ with a mark stays two characters long and is left alone.
        const QString composed = (base + QChar(mark)).normalized(QString::NormalizationForm_C);
        if (composed.size() == 1 && composed.at(0) != last)
            changed = composed;
        else if (composed.size() == 1)
            changed = base;
    }
    return changed.isEmpty() ? text : text.left(text.size() - 1) + changed;
}

// Kana mode survives only a change to Japanese. The old keys are deleted before this returns, so
// it must not be called from within a key's own click.
void OnScreenKeyboard::setLayoutFor(Language language)
{
    layoutLanguage = language;
    if (language != JP)
        kana = false;
    rebuild();
}

void OnScreenKeyboard::rebuild()
{
    build(kana ? kanaRows() : letterRows(layoutLanguage));
}

void OnScreenKeyboard::build(const QStringList &rows)
{
    // takeAt gives up the layout item but not the widget, so both are deleted. letterKeys is
    // cleared right after, as its pointers now dangle; the shift, space and delete pointers are
    // replaced further down.
    while (QLayoutItem *item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    letterKeys.clear();
    auto makeKey = [this](const QString &name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setMinimumSize(KeySize, KeySize);
        // Without focus, a tap on a key leaves the cursor in the field being typed into.
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
        return button;
    };
    // The kana take the digits' row: a name needs no digits, and the keyboard keeps its height.
    for (int digit = 0; digit < 10 && !kana; ++digit) {
        // Puts the digits in keyboard order: index 0 gives 1, index 8 gives 9 and index 9 gives 0.
        const QString text = QString::number((digit + 1) % 10);
        QPushButton *key = makeKey(QStringLiteral("keyboardDigit%1").arg(text), text);
        connect(key, &QPushButton::clicked, this, [this, text] { type(text); });
        grid->addWidget(key, 0, digit * Span, 1, Span);
    }
    // The row index is also the sideways shift in grid columns: q starts at column 0, a at 1 and z
    // at 2, each key being two columns wide.
    for (int row = 0; row < rows.size(); ++row) {
        const QString &letters = rows.at(row);
        for (int column = 0; column < letters.size(); ++column) {
            const QString letter = letters.mid(column, 1);
            QPushButton *key = makeKey(QStringLiteral("keyboardLetter_%1").arg(letter), letter);
            // Keeps the unshifted letter for showCase, while the click sends whatever text the key
            // shows at that moment.
            key->setProperty("letter", letter);
            connect(key, &QPushButton::clicked, this, [this, key] { type(key->text()); });
            letterKeys << key;
            // Each row sits half a key further right than the one above, as on a keyboard.
            grid->addWidget(key, row + (kana ? 0 : 1), column * Span + row, 1, Span);
        }
    }
    // The bottom row comes after the letter rows, and after the digits too unless kana has
    // replaced them: row 4 in both cases, with three Latin rows or four kana rows.
    const int last = int(rows.size()) + (kana ? 0 : 1);
    shiftKey = makeKey(QStringLiteral("keyboardShift"), kana ? QStringLiteral("ア") : QString(QChar(0x21E7)));
    shiftKey->setCheckable(true);
    connect(shiftKey, &QPushButton::toggled, this, [this](bool on) {
        capitals = on;
        showCase();
    });
    grid->addWidget(shiftKey, last, 0, 1, 2 * Span);
    // Next free grid column of the bottom row, moved on by each key. Latin: shift 0-3, hyphen 4-5,
    // space 6-15, dot 16-17, delete 18-23. In Japanese, delete stops at 21 to make room for the
    // kana switch at 22-25.
    int column = 2 * Span;
    if (kana) {
        // The marks change the last kana typed, in place of the hyphen and the dot.
        const struct {
            const char *name;
            QString text;
            ushort mark;
        } marks[] = {
            {"keyboardVoiced", QStringLiteral("゛"), 0x3099},
            {"keyboardHalfVoiced", QStringLiteral("゜"), 0x309A},
            {"keyboardSmall", QStringLiteral("小"), 0},
        };
        for (const auto &m : marks) {
            QPushButton *key = makeKey(QLatin1String(m.name), m.text);
            key->setAccessibleName(m.mark == 0x3099 ? tr("Voiced mark") : m.mark == 0x309A ? tr("Half-voiced mark") : tr("Small kana"));
            // The lambda needs its own copy, because the marks array is gone once build returns.
            const ushort mark = m.mark;
            connect(key, &QPushButton::clicked, this, [this, mark] {
                if (!field || !field->isEnabled())
                    return;
                const QString before = field->text();
                const QString after = markLastKana(before, mark);
                if (after == before)
                    return;
                field->setText(after);
                field->end(false);
                emit edited();
            });
            grid->addWidget(key, last, column, 1, Span);
            column += Span;
        }
    } else {
        QPushButton *hyphen = makeKey(QStringLiteral("keyboardHyphen"), QStringLiteral("-"));
        connect(hyphen, &QPushButton::clicked, this, [this] { type(QStringLiteral("-")); });
        grid->addWidget(hyphen, last, column, 1, Span);
        column += Span;
    }
    spaceKey = makeKey(QStringLiteral("keyboardSpace"), QString());
    connect(spaceKey, &QPushButton::clicked, this, [this] { type(QStringLiteral(" ")); });
    grid->addWidget(spaceKey, last, column, 1, kana ? 3 * Span : 5 * Span);
    column += kana ? 3 * Span : 5 * Span;
    if (!kana) {
        QPushButton *dot = makeKey(QStringLiteral("keyboardDot"), QStringLiteral("."));
        connect(dot, &QPushButton::clicked, this, [this] { type(QStringLiteral(".")); });
        grid->addWidget(dot, last, column, 1, Span);
        column += Span;
    }
    deleteKey = makeKey(QStringLiteral("keyboardDelete"), QString(QChar(0x232B)));
    // Holding the key repeats its click, so characters go one after another; on an empty field the
    // comparison below keeps edited from being emitted.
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
    grid->addWidget(deleteKey, last, column, 1, layoutLanguage == JP ? 2 * Span : 3 * Span);
    column += layoutLanguage == JP ? 2 * Span : 3 * Span;
    if (layoutLanguage == JP) {
        QPushButton *kanaKey = makeKey(QStringLiteral("keyboardKana"), kana ? QStringLiteral("ABC") : QStringLiteral("かな"));
        kanaKey->setAccessibleName(tr("Kana or Latin letters"));
        connect(kanaKey, &QPushButton::clicked, this, [this] {
            kana = !kana;
            // The key may not delete itself while its click is delivered.
            QMetaObject::invokeMethod(this, [this] { rebuild(); }, Qt::QueuedConnection);
        });
        grid->addWidget(kanaKey, last, column, 1, 2 * Span);
    }
    // The new shift key starts unchecked and emits no toggled signal, so the flag is reset by hand
    // to agree with it.
    capitals = false;
    showCase();
    setTexts();
}

void OnScreenKeyboard::setTarget(QLineEdit *target)
{
    // The field is not owned. The QPointer turns null when the field is destroyed, which the key
    // handlers check before use.
    field = target;
}

// Appends at the end wherever the cursor was, and compares before and after because the field may
// refuse the text. text must not be empty, since its first character is examined. Unchecking shift
// fires its toggled handler, which clears capitals and relabels the keys; a digit or hyphen leaves
// shift on.
void OnScreenKeyboard::type(const QString &text)
{
    if (!field || !field->isEnabled())
        return;
    const QString before = field->text();
    field->end(false);
    field->insert(text);
    if (field->text() != before)
        emit edited();
    // Katakana stay on for the whole name; a capital for one letter.
    if (capitals && !kana && text.at(0).isLetter())
        shiftKey->setChecked(false);
}

// Always starts from the stored letter, never from the label, so repeated calls with the same
// state give the same result.
void OnScreenKeyboard::showCase()
{
    for (QPushButton *key : qAsConst(letterKeys)) {
        const QString letter = key->property("letter").toString();
        if (kana) {
            // Shift gives the katakana: each hiragana has its katakana 0x60 further on.
            const ushort code = letter.at(0).unicode();
            // あ (U+3042) becomes ア (U+30A2). The long-vowel mark ー (U+30FC) lies outside the range
            // and stays the same in both states.
            key->setText(capitals && code >= 0x3041 && code <= 0x3096 ? QString(QChar(ushort(code + 0x60))) : letter);
            continue;
        }
        // "ß" has no single capital; it stays as it is.
        const QString upper = letter.toUpper();
        key->setText(capitals && upper.size() == 1 ? upper : letter);
    }
}

// Sets only the names that can change with the interface language on the keys kept as members;
// build calls it last, once those keys exist.
void OnScreenKeyboard::setTexts()
{
    shiftKey->setAccessibleName(kana ? tr("Katakana") : tr("Capitals"));
    spaceKey->setAccessibleName(tr("Space"));
    deleteKey->setAccessibleName(tr("Delete the last character"));
}

void OnScreenKeyboard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

// Each key made by build has this object as its filter. The base implementation returns false, so
// the button still gets the event and its click works as usual.
bool OnScreenKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    TouchFeedback::apply(watched, event, TouchFeedback::AllButtons);
    return QWidget::eventFilter(watched, event);
}
