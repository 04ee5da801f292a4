/*
 * Works on a live widget tree: each visible label or button with text is painted, emptied, painted
 * again and given its text back before the next one is looked at. The two pictures are compared
 * pixel by pixel, and the strongest contrast decides whether the text is listed.
 */
#include "tests/common/drawncontrast.h"

#include "style/stationstyle.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace TestEnv {

namespace {

QString pathOf(const QWidget *widget, const QWidget *root)
{
    QStringList names;
    // The root itself is left out of the path, and a widget without an object name appears under
    // its class name.
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(QLatin1Char('/'));
}

QImage drawn(QWidget *root, const QRect &area)
{
    // The fixed 32-bit format lets the caller read scan lines as QRgb and compare whole pixels.
    return root->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

QStringList lowContrastTexts(QWidget *root, double minimum, int *measured)
{
    QStringList found;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        auto *label = qobject_cast<QLabel *>(w);
        auto *button = qobject_cast<QAbstractButton *>(w);
        if ((!label && !button) || (label && label->pixmap() && !label->pixmap()->isNull()))
            continue;
        const QString text = label ? label->text() : button->text();
        if (text.trimmed().isEmpty())
            continue;
        // In root's coordinates and clipped to it: a label 40 wide at x = 90 in a root 100 wide
        // leaves 10 columns.
        const QRect area = QRect(w->mapTo(root, QPoint(0, 0)), w->size()) & root->rect();
        if (area.isEmpty())
            continue;
        const QImage with = drawn(root, area);
        const bool updates = w->updatesEnabled();
        if (label)
            label->setText(QString());
        else
            button->setText(QString());
        const QImage without = drawn(root, area);
        if (label)
            label->setText(text);
        else
            button->setText(text);
        w->setUpdatesEnabled(updates);

        double best = 0;
        for (int y = 0; y < with.height(); ++y) {
            const QRgb *a = reinterpret_cast<const QRgb *>(with.constScanLine(y));
            const QRgb *b = reinterpret_cast<const QRgb *>(without.constScanLine(y));
            for (int x = 0; x < with.width(); ++x) {
                if (a[x] != b[x])
                    best = qMax(best, StationStyle::contrastRatio(QColor(a[x]), QColor(b[x])));
            }
        }
        if (best == 0)
            continue; // nothing of the text is drawn (cut off, or drawn elsewhere)
        // Only added to, so the caller sets the start value.
        ++*measured;
        // Compared unrounded: 4.496 against 4.5 is listed, and printed as 4.50:1.
        if (best < minimum)
            found << QStringLiteral("%1: \"%2\" %3:1").arg(pathOf(w, root), text.left(60)).arg(best, 0, 'f', 2);
    }
    return found;
}

} // namespace TestEnv
