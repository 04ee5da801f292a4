#pragma once

#include <QStringList>

class QWidget;

namespace TestEnv {

// The texts under root (labels, buttons, check boxes, shown and drawn) whose contrast against what
// is drawn behind them is below minimum (WCAG AA: 4.5), each as "path: "text" 2.41:1". A text's
// contrast is measured on the drawn form: root is drawn with the text and without it; where the
// two differ the text is, and the largest contrast between the two pictures there is the text's
// colour against its background (the glyphs' edges blend into it). *measured counts the texts.
QStringList lowContrastTexts(QWidget *root, double minimum, int *measured);

} // namespace TestEnv
