/*
 * Keeps one palette and one font in code and turns them into what Qt widgets take: QFont and
 * QColor for painting, style sheet text for widgets styled by rules. color() is the one table of
 * RGB values; css() prints from it, and the two sheet builders take colours through css() and type
 * through fontRule(), so a change in the table reaches both. colourPairs() lists role pairs and
 * contrastRatio() puts a number on two colours. No state is kept between calls.
 */
#include "style/stationstyle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyledItemDelegate>

#include <cmath>

namespace StationStyle {

QString family()
{
    return QStringLiteral("Corbel");
}

QFont font(TextSize size, bool bold)
{
    QFont f(family());
    f.setPixelSize(int(size));
    f.setBold(bold);
    return f;
}

QString fontRule(TextSize size, bool bold)
{
    // The closing semicolon lets callers put further declarations straight behind it: BodyText in
    // bold gives font: bold 22px "Corbel"; with the enumerator's value as the pixel size.
    return QStringLiteral("font: %1%2px \"%3\";").arg(bold ? QStringLiteral("bold ") : QString()).arg(int(size)).arg(family());
}

QColor color(Role role)
{
    switch (role) {
    case Screen:
        return QColor(34, 52, 64);
    case DialogPanel:
        return QColor(26, 56, 70);
    case ButtonFace:
        return QColor(52, 110, 145);
    case ButtonPressed:
        return QColor(30, 90, 120);
    case ListRow:
        return QColor(34, 62, 78);
    case ControlFill:
        return QColor(20, 40, 52);
    case SelectedFill:
        return QColor(36, 82, 110);
    case ControlEdge:
        return QColor(120, 150, 170);
    case Accent:
        return QColor(120, 200, 255);
    case Text:
        return QColor(235, 235, 235);
    case DimText:
        return QColor(200, 210, 218);
    case ErrorText:
        return QColor(255, 150, 140);
    case DestructiveFill:
        return QColor(160, 40, 36);
    case PassFill:
        return QColor(28, 118, 52);
    case NotYetFill:
        return QColor(240, 170, 50);
    case DarkText:
        return QColor(20, 24, 28);
    case WithinText:
        return QColor(110, 215, 110);
    case NearText:
        return QColor(250, 190, 80);
    case PastText:
        return QColor(255, 175, 165);
    }
    // Reached only for a value outside the enum. The invalid colour has zero components, so css()
    // would print it as rgb(0, 0, 0).
    return QColor();
}

void styleChoiceList(QComboBox *list)
{
    // The style sheet sizes the open list's rows only through a styled delegate.
    list->setItemDelegate(new QStyledItemDelegate(list));
    list->setIconSize(QSize(40, 26));
    list->setFixedHeight(RowHeight);
    // Wide enough for its longest entry (a camera's whole name).
    list->setMaximumWidth(QWIDGETSIZE_MAX);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The order of the arg() calls matters: the first fills %1 to %4 in one pass, and each later
    // one fills the lowest number left, so 10 goes to %5, 64 to %6 and the selection colour to %7.
    list->setStyleSheet(QStringLiteral("QComboBox { %1 color: %2; background-color: %3; border: 1px solid %4; border-radius: %5px;"
                                       " padding: 0 12px; min-height: %6px; }"
                                       "QComboBox::drop-down { width: 48px; border: none; }"
                                       "QComboBox QAbstractItemView { %1 color: %2; background-color: %3; border: 1px solid %4;"
                                       " selection-background-color: %7; outline: none; }"
                                       "QComboBox QAbstractItemView::item { min-height: %6px; padding: 0 12px; }")
                            .arg(fontRule(BodyText), css(Text), css(ControlFill), css(ControlEdge))
                            .arg(ControlRadius)
                            .arg(RowHeight)
                            .arg(css(SelectedFill)));
}

QString touchControlRules()
{
    // The handle is 44 px plus two 2 px borders, 48 in all. Its -18 px margins take 36 off,
    // leaving the 12 px of the groove with its borders, so the handle stands out evenly above and
    // below.
    return QStringLiteral("QLabel { %1 color: %2; }"
                          "QLabel:disabled { color: %3; }"
                          "QSlider { min-height: %4px; }"
                          "QSlider::groove:horizontal { height: 10px; background: %5; border: 1px solid %6; border-radius: 5px; }"
                          "QSlider::sub-page:horizontal { background: %7; border-radius: 5px; }"
                          "QSlider::handle:horizontal { width: 44px; height: 44px; margin: -18px 0; border-radius: 22px;"
                          " background: %2; border: 2px solid %7; }"
                          "QSlider::handle:horizontal:disabled { background: %6; border-color: %6; }"
                          "QCheckBox { %1 color: %2; spacing: 10px; min-height: %4px; }"
                          "QCheckBox::indicator { width: 40px; height: 40px; }"
                          "QCheckBox::indicator:unchecked { image: url(:/graphics/application_layout/unchecked_checkbox.png); }"
                          "QCheckBox::indicator:checked { image: url(:/graphics/application_layout/checked_checkbox.png); }")
        .arg(fontRule(SmallText), css(Text), css(DimText))
        .arg(TouchTarget)
        .arg(css(ControlFill), css(ControlEdge), css(Accent));
}

QString css(Role role)
{
    const QColor c = color(role);
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

namespace {

// Undoes the sRGB transfer curve for one component from 0 to 1: a straight line near black, a
// power curve above it.
double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    // The weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part, which is
    // why contrastRatio() blends first.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastRatio(const QColor &foreground, const QColor &background)
{
    const double a = foreground.alphaF();
    const QColor laid = QColor::fromRgbF(foreground.redF() * a + background.redF() * (1 - a),
                                         foreground.greenF() * a + background.greenF() * (1 - a),
                                         foreground.blueF() * a + background.blueF() * (1 - a));
    const double l1 = luminance(laid);
    const double l2 = luminance(background);
    // The lighter colour goes on top whichever argument it came from. White on black gives 1.05 /
    // 0.05 = 21, equal colours give 1, and the 0.05 keeps the divisor above zero.
    return (qMax(l1, l2) + 0.05) / (qMin(l1, l2) + 0.05);
}

QVector<ColourPair> colourPairs()
{
    QVector<ColourPair> pairs;
    // The groups add up to 30 pairs: 8 + 5 + 3 + 12 + 2. They are written out by hand, so a new
    // combination on a screen needs an entry here too.
    for (Role background : {Screen, DialogPanel, ButtonFace, ButtonPressed, ListRow, ControlFill, SelectedFill, DestructiveFill})
        pairs.append({Text, background});
    for (Role background : {Screen, DialogPanel, ListRow, ControlFill, SelectedFill})
        pairs.append({DimText, background});
    for (Role background : {Screen, DialogPanel, ControlFill})
        pairs.append({ErrorText, background});
    for (Role text : {WithinText, NearText, PastText})
        for (Role background : {Screen, DialogPanel, ListRow, SelectedFill})
            pairs.append({text, background});
    pairs.append({Text, PassFill});
    pairs.append({DarkText, NotYetFill});
    return pairs;
}

} // namespace StationStyle
