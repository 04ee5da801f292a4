#include "tests/common/testenv.h"

#include "base/config.h"
#include "base/globals.h"
#include "base/language.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// The configured language code as config.xml holds it.
QString configuredCode()
{
    QFile::setPermissions(configPath, QFileDevice::ReadUser | QFileDevice::WriteUser);
    const QRegularExpression element(QStringLiteral("<language>([^<]*)</language>"));
    return element.match(QString::fromUtf8(TestEnv::readFile(configPath))).captured(1);
}

QString newTraining()
{
    return QCoreApplication::translate("Menu", "New Training");
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnv::resetGlobals();
        QFile::remove(configPath);
        QVERIFY(!prepareConfigFile());
    }

    void codes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        QTest::newRow("EN") << int(EN) << "en" << ":/qm/en.qm";
        QTest::newRow("PL") << int(PL) << "pl" << ":/qm/pl.qm";
        QTest::newRow("CN") << int(CN) << "cn" << ":/qm/cn.qm";
        QTest::newRow("PT") << int(PT) << "pt" << ":/qm/pt.qm";
        QTest::newRow("RU") << int(RU) << "ru" << ":/qm/ru.qm";
        QTest::newRow("DE") << int(DE) << "de" << ":/qm/de.qm";
        QTest::newRow("JP") << int(JP) << "jp" << ":/qm/jp.qm";
        QTest::newRow("ES") << int(ES) << "es" << ":/qm/es.qm";
        QTest::newRow("FR") << int(FR) << "fr" << ":/qm/fr.qm";
    }

    void codes()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        QFETCH(QString, file);
        QCOMPARE(languageCode(Language(language)), code);
        QCOMPARE(int(languageFromCode(code)), language);
        QCOMPARE(int(languageFromCode(code.toUpper())), language);
        QCOMPARE(translationFile(Language(language)), file);
        QVERIFY2(QFile::exists(file), qPrintable(file));
        currentLanguage = Language(language);
        QCOMPARE(languageCode(), code);
    }

    void codeOutsideTheTable_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("9") << 9;
        QTest::newRow("-1") << -1;
        QTest::newRow("large") << 1000;
    }

    void codeOutsideTheTable()
    {
        QFETCH(int, value);
        QCOMPARE(languageCode(Language(value)), QStringLiteral("en"));
        QVERIFY(translationFile(Language(value)).isEmpty());
    }

    void unknownCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << "";
        QTest::newRow("null") << QString();
        QTest::newRow("ISO Chinese") << "zh";
        QTest::newRow("ISO Japanese") << "ja";
        QTest::newRow("padded") << " pl";
        QTest::newRow("longer") << "pol";
        QTest::newRow("name") << "Polski";
    }

    void unknownCodes()
    {
        QFETCH(QString, code);
        QCOMPARE(languageFromCode(code), EN);
    }

    // The configured code is applied and written back in lower case; an unknown one becomes "en".
    void applyConfigured_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<int>("applied");
        QTest::addColumn<QString>("written");
        QTest::newRow("upper-case Polish") << "PL" << int(PL) << "pl";
        QTest::newRow("mixed-case Japanese") << "Jp" << int(JP) << "jp";
        QTest::newRow("German") << "de" << int(DE) << "de";
        QTest::newRow("unknown") << "xx" << int(EN) << "en";
        QTest::newRow("empty") << "" << int(EN) << "en";
    }

    void applyConfigured()
    {
        QFETCH(QString, configured);
        QFETCH(int, applied);
        QFETCH(QString, written);
        QTranslator translator;
        configLanguage = configured;
        currentLanguage = FR;
        QTest::ignoreMessage(QtDebugMsg, "trying to change language");
        applyConfigLanguage(translator);
        QCOMPARE(int(currentLanguage), applied);
        QCOMPARE(configuredCode(), written);
        QCOMPARE(translator.filePath(), translationFile(Language(applied)));
        if (applied == EN)
            QCOMPARE(newTraining(), QStringLiteral("New Training"));
        else
            QVERIFY(newTraining() != QStringLiteral("New Training"));
    }

    // Switching languages replaces the translation in force; the same one twice changes nothing.
    void switching()
    {
        QTranslator translator;
        applyLanguage(translator, PL);
        const QString polish = newTraining();
        QVERIFY(polish != QStringLiteral("New Training"));
        applyLanguage(translator, PL);
        QCOMPARE(newTraining(), polish);
        QCOMPARE(configuredCode(), QStringLiteral("pl"));

        applyLanguage(translator, RU);
        const QString russian = newTraining();
        QVERIFY(russian != polish);
        QVERIFY(russian != QStringLiteral("New Training"));
        QCOMPARE(configuredCode(), QStringLiteral("ru"));

        applyLanguage(translator, EN);
        QCOMPARE(newTraining(), QStringLiteral("New Training"));
        QCOMPARE(QCoreApplication::translate("LoginForm", "Incorrect pin"), QStringLiteral("Incorrect PIN"));
        QCOMPARE(configuredCode(), QStringLiteral("en"));
        QCOMPARE(currentLanguage, EN);
    }

    // Qt's own folder chooser speaks the language in force, switched with the station's texts;
    // English needs no catalogue of Qt's.
    void qtTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("lookIn");
        QTest::newRow("EN") << int(EN) << "Cancel" << "Look in:";
        QTest::newRow("PL") << int(PL) << "Anuluj" << "Szukaj w:";
        QTest::newRow("CN") << int(CN) << "取消" << "查找范围：";
        QTest::newRow("PT") << int(PT) << "Cancelar" << "Procurar em:";
        QTest::newRow("RU") << int(RU) << "Отмена" << "Перейти к:";
        QTest::newRow("DE") << int(DE) << "Abbrechen" << "Suchen in:";
        QTest::newRow("JP") << int(JP) << "キャンセル" << "アドレス:";
        QTest::newRow("ES") << int(ES) << "Cancelar" << "Ver en:";
        QTest::newRow("FR") << int(FR) << "Annuler" << "Voir dans :";
    }

    void qtTexts()
    {
        QFETCH(int, language);
        QFETCH(QString, cancel);
        QFETCH(QString, lookIn);
        const QString qtFile = qtTranslationFile(Language(language));
        QCOMPARE(qtFile.isEmpty(), language == EN);
        if (!qtFile.isEmpty())
            QVERIFY2(QFile::exists(qtFile), qPrintable(qtFile));

        QTranslator translator;
        applyLanguage(translator, language == EN ? DE : EN);
        applyLanguage(translator, Language(language));
        QFileDialog chooser(nullptr, QString(), QDir::tempPath());
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        chooser.setFileMode(QFileDialog::Directory);
        chooser.setOption(QFileDialog::ShowDirsOnly);
        QCOMPARE(TestEnv::child<QLabel>(&chooser, "lookInLabel")->text(), lookIn);
        const auto *buttons = TestEnv::child<QDialogButtonBox>(&chooser, "buttonBox");
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), cancel);
        // The station's own texts come with it.
        QCOMPARE(newTraining() == QStringLiteral("New Training"), language == EN);
    }
};

KORVEX_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
