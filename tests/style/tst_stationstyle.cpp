/*
 * Pins the contrast calculation to known ratios, then uses that same function to judge the
 * station's own colour pairs, so the second check means something only while the first one passes.
 */
#include "tests/common/testenv.h"

#include "style/stationstyle.h"

// The station's own colours: every text colour against every background it is drawn on reads at
// least 4.5:1 (WCAG AA), and the ratio is WCAG's.
class TestStationStyle : public QObject
{
    Q_OBJECT
private slots:
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        // Swapping the colours must not change the ratio: the lighter one counts as the numerator,
        // (1.0 + 0.05) / (0 + 0.05) = 21.
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same") << QColor(68, 140, 203) << QColor(68, 140, 203) << 1.0;
        QTest::newRow("#767676 on white, just AA") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        // Text of half alpha is seen laid over its background.
        QTest::newRow("white at half on black") << QColor(255, 255, 255, 128) << QColor(Qt::black) << 5.32;
        // With alpha 0 only the background is left, so black is compared with black.
        QTest::newRow("transparent") << QColor(255, 255, 255, 0) << QColor(Qt::black) << 1.0;
    }

    void contrastRatio()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, hence the tolerance.
        QVERIFY2(qAbs(StationStyle::contrastRatio(text, background) - ratio) < 0.02,
                 qPrintable(QString::number(StationStyle::contrastRatio(text, background))));
    }

    void ownPairsReadWell()
    {
        const QVector<StationStyle::ColourPair> pairs = StationStyle::colourPairs();
        // Without a minimum count, an empty list would skip the loop and pass.
        QVERIFY(pairs.size() >= 10);
        for (const StationStyle::ColourPair &pair : pairs) {
            const double ratio = StationStyle::contrastRatio(StationStyle::color(pair.text), StationStyle::color(pair.background));
            // No tolerance here: 4.49 fails. The first failing pair ends the test, so later pairs
            // go unreported until it is mended.
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("text %1 on %2: %3:1").arg(pair.text).arg(pair.background).arg(ratio)));
        }
    }
};

KORVEX_TEST_MAIN(TestStationStyle)
#include "tst_stationstyle.moc"
