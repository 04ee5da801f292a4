#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVector>

class QComboBox;

// The station's one look: its font, its text sizes and the colours of its screens, for the
// widgets that draw themselves or build their style sheets in code. Every text colour is at
// least 4.5:1 against every background it is drawn on (colourPairs lists those pairs).
namespace StationStyle {

// The station's font family (the bundled face stands in where the system lacks it).
QString family();

// Text sizes in pixels: small print (names under flags, units), body text, a control's label,
// a dialog's question, a screen's title.
enum TextSize { SmallText = 18, BodyText = 22, ControlText = 24, QuestionText = 28, TitleText = 36 };

QFont font(TextSize size, bool bold = false);

// "font: [bold] Npx "family";" for a style sheet.
QString fontRule(TextSize size, bool bold = false);

// The smallest side of anything a finger taps.
constexpr int TouchTarget = 48;
// A row of a list chosen by touch (folders, cameras, languages).
constexpr int RowHeight = 64;
// The corner radius of a control, and of a dialog's panel.
constexpr int ControlRadius = 10;
constexpr int PanelRadius = 50;

enum Role {
    // Backgrounds
    Screen,         // the screens' background picture, its lightest part
    DialogPanel,    // a dialog's panel
    ButtonFace,     // the station's blue button, its lightest part
    ButtonPressed,  // the same while pressed or checked
    ListRow,        // a row of a list or a card
    ControlFill,    // a control drawn in code (folder rows, camera rows, flags, sliders' grooves)
    SelectedFill,   // such a control while chosen
    // Lines
    ControlEdge,    // the outline of a control drawn in code
    Accent,         // the outline of the chosen control, a slider's filled part
    // Texts
    Text,           // what is read: labels, buttons, rows
    DimText,        // secondary: units, the version line, hints
    ErrorText,      // what went wrong (a wrong PIN, a folder that cannot be used)
    DestructiveFill, // the face of a button that deletes or resets, behind Text
    PassFill,       // a PASS mark, behind Text
    NotYetFill,     // a NOT YET mark, behind DarkText
    DarkText,       // text on light fills
    WithinText,     // a time within its target
    NearText,       // a time near its target
    PastText        // a time past its target
};

QColor color(Role role);

// A drop-down list in the station's look: a row a finger's height for the chosen entry and for
// every entry of its open list, the station's font and colours.
void styleChoiceList(QComboBox *list);

// Style rules for a panel of controls set by touch: sliders with a handle a finger's size, check
// boxes of the station's own boxes, labels in small print; each at least a touch target high.
QString touchControlRules();

// "rgb(r, g, b)" of a role for a style sheet.
QString css(Role role);

// The contrast ratio of text of colour foreground (its alpha laid over background) against
// background, as WCAG 2 defines it: from 1 to 21.
double contrastRatio(const QColor &foreground, const QColor &background);

struct ColourPair {
    Role text;
    Role background;
};

// Every text colour of the station with every background it is drawn on.
QVector<ColourPair> colourPairs();

} // namespace StationStyle
