/*
 * Helpers that put a test process into the state the program would be in. They register the
 * device-info type, apply the first theme and sheet, seed user settings and the pictures folder,
 * load a translation, and empty the senior-key file. They also add data rows of languages or
 * themes for _data slots. Each works on its own through the data manager and Qt's global objects,
 * so any can be called in any order.
 */
#include "support/ApplicationSetUp.h"

#include "support/StyleSheetWarnings.h"

#include "app/DDataManager.h"
#include "app/DUserSettingsKeys.h"
#include "core/hidStructInfoAll.h"
#include "sdk/include/orvanesdk_xml.h"
#include "ui/widgets/DAppStyle.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QSettings>
#include <QTest>
#include <QTranslator>

#include <list>

void prepareApplicationTest()
{
    // Registration lets hidStructInfoAll be carried in QVariant and in queued signals between
    // threads.
    qRegisterMetaType<hidStructInfoAll>();
    // The sheet applied next is the first one read: its warnings count.
    StyleSheetWarnings::watch();
    DDataManager::getInstance()->loadTheme(0);
    // Pages take their look from the application's sheet, as in the program.
    DAppStyle::apply(0);
}

void rememberProgramVersion()
{
    const QSettings defaults(DDataManager::defaultConfigFile(), QSettings::IniFormat);
    QSettings user(DDataManager::userSettingsPath(), QSettings::IniFormat);
    // Copies the default configuration's program version into the user settings as the remembered
    // one; sync writes it to the file now.
    user.setValue(DUserSettingsKeys::kRememberedVersion, defaults.value(DUserSettingsKeys::kAppVersion));
    user.sync();
}

bool linkProgramPictures()
{
    const QString images = QCoreApplication::applicationDirPath() + QStringLiteral("/images");
    // If the link cannot be made, an images path that exists all the same still counts; false only
    // when none exists afterwards.
    return QFileInfo::exists(images) || QFile::link(QStringLiteral(ORVANE_TEST_BIN_DIR "/images"), images)
           || QFileInfo::exists(images);
}

void addEveryLanguageRow()
{
    QTest::addColumn<QString>("language");
    // Fifteen rows, each named after its language, which installTranslation turns into a .qm file
    // name.
    for (const char* language : {"Arabic", "Czech", "English", "French", "German", "Italian", "Japanese", "Korean",
                                 "Polish", "Portugal", "Russian", "Spanish", "Ukrainian", "Zh_SM", "Zh_TR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void addThemeAndLanguageRows()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("language");
    // Two themes times three languages gives six rows, named like "theme 1 German".
    for (int theme : {0, 1}) {
        for (const char* language : {"English", "German", "Russian"})
            QTest::addRow("theme %d %s", theme, language) << theme << QString::fromLatin1(language);
    }
}

bool installTranslation(QTranslator& translator, const QString& language)
{
    // A failed load installs nothing and returns false; installed, the translator must outlive its
    // use, as Qt does not take it over.
    if (!translator.load(QStringLiteral(ORVANE_TEST_BIN_DIR "/translation/") + language + QStringLiteral(".qm")))
        return false;
    QCoreApplication::installTranslator(&translator);
    return true;
}

QByteArray emptySeniorKeyFile()
{
    DDataManager* data = DDataManager::getInstance();
    const QByteArray path = QFile::encodeName(data->userConfigDir() + QStringLiteral("/SeniorKeyConfig.xml"));
    std::list<seniorKeyInfoStu> records;
    // When the file cannot be read, it is created with its parent node; if that fails too, the
    // empty array reports failure.
    if (!COrvaneXML_SeniorKey_SelectAllInfoItem(path.constData(), &records)
        && !(COrvaneXML_SeniorKey_CreateXMLFile(path.constData())
             && COrvaneXML_SeniorKey_CreateProFileXmlParentNode(path.constData())))
        return QByteArray();
    // Every stored record is deleted by type and index; a single failed delete gives the empty
    // result.
    for (const seniorKeyInfoStu& record : records) {
        if (!COrvaneXML_SeniorKey_DeleteInfoItem(path.constData(), record.type, record.index))
            return QByteArray();
    }
    // The path is returned only if the data manager takes it as its senior-key file.
    return data->setSeniorKeyFilePath(path.constData()) ? path : QByteArray();
}
