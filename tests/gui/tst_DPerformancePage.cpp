/*
 * Checks the device page that holds the key-lock boxes, the light and keyboard sleep times, the
 * prohibit-sleep box and the restore and keyboard-properties buttons. One temporary profile file
 * serves most tests, and before each test init sets the shared DDataManager back to a plain
 * keyboard and writes every lock off. openPage sets path and index before loading. Tests then
 * drive the page through its children's object names, record its signals with spies and read the
 * file through the COrvaneXML calls, telling what the page stores from what it only emits. Several
 * tests open the page in the opposite state first, so loading must change each field.
 */
#include "support/ApplicationSetUp.h"
#include "support/RenderedLook.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "sdk/include/orvanesdk_xml.h"
#include "sdk/models/ModelCatalogue.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/widgets/DAppStyle.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstring>

namespace {

// The four lock flags of one profile as the store holds them. Tests join them in store order
// (Alt+Tab, Alt+F4, Shift+Tab, Windows key) and compare the result with a four-character string
// such as "0100".
struct StoredLocks
{
    QByteArray altTab, altF4, shiftTab, windowsKey;
};

// Reads the lock flags of profile `index` straight from the file, without going through the page,
// so a test can see what was really written.
StoredLocks storedLocks(const QByteArray& path, const char* index)
{
    functionLockInfo info;
    // Zeroed first so that a field the call leaves unfilled holds no leftover bytes.
    std::memset(&info, 0, sizeof info);
    COrvaneXML_GetProFileFunctionInfo(path.constData(), index, &info);
    return {info.altTab, info.altF4, info.shiftTab, info.windowsKey};
}

// Returns the code of the first catalogue model that is not magnetic and whose prohibit-sleep flag
// equals `offers`. Returns an empty string when no model matches, which the prohibitSleep test
// checks before use.
QString modelOfferingProhibitSleep(bool offers)
{
    for (const ModelInfo& model : ModelCatalogue::instance().models()) {
        if (model.prohibitSleep == offers && !model.isMagnetic())
            return model.code;
    }
    return QString();
}

} // namespace

class tst_DPerformancePage : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the profile file in it lasts from initTestCase to the
    // last test.
    QTemporaryDir m_dir;
    // The file name encoded as bytes, the form the C store calls and setProfilePath take.
    QByteArray m_layer;

    // Finds a child of the page by object name. When the name is missing it logs a warning that
    // names it and returns null, so the test output shows which name was not found.
    template<typename T>
    static T* child(DPerformancePage& page, const char* name)
    {
        T* widget = page.findChild<T*>(QLatin1String(name));
        if (!widget)
            qWarning() << "no child" << name;
        return widget;
    }

    // A keyboard with the sleep group: not magnetic, layout type 3.
    static void selectPlainKeyboard(const QString& model = QStringLiteral("OV84"))
    {
        // The data manager is one shared instance, so these settings carry into later tests unless
        // a test sets its own. Prohibit sleep is switched off so the page's box starts unchecked.
        DDataManager* data = DDataManager::getInstance();
        data->setMagneticKeyboard(false);
        data->setHidDeviceType(3);
        data->setCurrentDeviceName(model);
        data->setProhibitSleep(0);
    }

    // Path and index must be set before loading, because loading reads that profile from the file.
    // The page is shown first so that isVisible on its children reports what loading hid or
    // showed; on a hidden page every child reads as not visible.
    void openPage(DPerformancePage& page, int profile = 1)
    {
        page.setProfilePath(m_layer.constData());
        page.setProfileIndex(profile);
        page.show();
        page.loadPerformanceSettings();
    }

private slots:
    void initTestCase()
    {
        // The layer file is created with argument 2; the lock tests use profiles "1" and "2" in it
        // and check that writing one leaves the other alone.
        prepareApplicationTest();
        m_layer = QFile::encodeName(m_dir.filePath(QStringLiteral("appProfile_Default.xml")));
        QVERIFY(StoreTestSupport::createLayerFile(m_layer, 2));
    }

    void init()
    {
        // Runs before each test: resets the keyboard state and writes every lock of both profiles
        // off, so locks stored by one test never show in the next. Sleep times are not reset here;
        // each test that reads them writes its own first.
        selectPlainKeyboard();
        QVERIFY(COrvaneXML_AddProFileFunctionInfo(m_layer, "1", "0", "0", "0", "0"));
        QVERIFY(COrvaneXML_AddProFileFunctionInfo(m_layer, "2", "0", "0", "0", "0"));
    }

    void form_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("lock title") << "label"
                                    << "If Win Lock is on:";
        QTest::newRow("windows key") << "checkBox_disableWindowsKey"
                                     << "Disable Windows key";
        QTest::newRow("shift+tab") << "checkBox_disableSHIFT_TAB"
                                   << "Disable SHIFT+TAB";
        QTest::newRow("alt+tab") << "checkBox_disableALT_TAB"
                                 << "Disable ALT+TAB";
        QTest::newRow("alt+f4") << "checkBox_disableALT_F4"
                                << "Disable ALT+F4";
        QTest::newRow("light title") << "label_2"
                                     << "Light into sleep:";
        QTest::newRow("light unit") << "label_3"
                                    << "second(s)";
        QTest::newRow("keyboard title") << "label_5"
                                        << "Keyboard into sleep:";
        QTest::newRow("keyboard unit") << "label_4"
                                       << "minute(s)";
        QTest::newRow("prohibit") << "checkBox_ProhibitSleep"
                                  << "Prohibit Sleep";
        QTest::newRow("submit") << "pushButton_SubmitSleepTime"
                                << "Submit";
        QTest::newRow("properties") << "pushButton_keyboardProperties"
                                    << "Keyboard properties";
        QTest::newRow("restore") << "pushButton_Restore"
                                 << "Reset current profile";
    }
    void form()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // A page that was never opened. Each row also checks the page's defaults: profile 1, the
        // ranges in the two sleep fields' placeholders, and the fixed widths of the three frames
        // (300, 310 and 285 pixels).
        DPerformancePage page;
        QWidget* widget = page.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->property("text").toString(), text);
        QCOMPARE(page.profileIndex(), 1);
        QCOMPARE(child<QLineEdit>(page, "lineEdit_LightSleep")->placeholderText(), QStringLiteral("0~60000"));
        QCOMPARE(child<QLineEdit>(page, "lineEdit_KeyboardSleep")->placeholderText(), QStringLiteral("5~1000"));
        QCOMPARE(child<QFrame>(page, "frame_Left")->width(), 300);
        QCOMPARE(child<QFrame>(page, "frame_Center")->width(), 310);
        QCOMPARE(child<QFrame>(page, "frame_Right")->width(), 285);
        // The icon comes with the theme's sheet.
        child<QPushButton>(page, "pushButton_Restore")->ensurePolished();
        QVERIFY(!child<QPushButton>(page, "pushButton_Restore")->icon().isNull());
    }

    // Each box alone: the store keeps Alt+Tab, Alt+F4, Shift+Tab, Windows
    // key; the signal carries Windows key, Shift+Tab, Alt+Tab, Alt+F4.
    void lockBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QList<int>>("emitted");
        // Worked example: clicking the Alt+F4 box emits {0, 0, 0, 1} in signal order. Passing
        // those four values unchanged to storeLockOptions writes "0100" in store order, so
        // storeLockOptions takes its flags in the signal's order.
        QTest::newRow("alt+tab") << "checkBox_disableALT_TAB" << QByteArray("1000") << QList<int>{0, 0, 1, 0};
        QTest::newRow("alt+f4") << "checkBox_disableALT_F4" << QByteArray("0100") << QList<int>{0, 0, 0, 1};
        QTest::newRow("shift+tab") << "checkBox_disableSHIFT_TAB" << QByteArray("0010") << QList<int>{0, 1, 0, 0};
        QTest::newRow("windows key") << "checkBox_disableWindowsKey" << QByteArray("0001") << QList<int>{1, 0, 0, 0};
    }
    void lockBox()
    {
        QFETCH(QString, box);
        QFETCH(QByteArray, stored);
        QFETCH(QList<int>, emitted);
        DPerformancePage page;
        // Opened at profile 1, whose locks init wrote all off.
        openPage(page);
        QSignalSpy spy(&page, &DPerformancePage::sigLockWinKeyAbout);
        auto* check = page.findChild<QCheckBox*>(box);
        // Clicks at x = 6, near the left edge where a check box draws its indicator in a
        // left-to-right layout, rather than at the widget's centre.
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check->height() / 2));
        QVERIFY(check->isChecked());
        QCOMPARE(spy.count(), 1);
        QList<int> args;
        // Converts the recorded arguments to ints so they compare as one list against the row.
        for (const QVariant& v : spy.first())
            args << v.toInt();
        QCOMPARE(args, emitted);
        // Not stored before the keyboard took it: the device page stores it then.
        const StoredLocks before = storedLocks(m_layer, "1");
        // The click alone leaves the file at "0000": the page emits the flags but does not write
        // them.
        QCOMPARE(before.altTab + before.altF4 + before.shiftTab + before.windowsKey, QByteArray("0000"));
        // storeLockOptions is static and writes to the given path and profile without a page.
        // Profile 2 must stay off afterwards.
        QVERIFY(DPerformancePage::storeLockOptions(m_layer.constData(), 1, args[0], args[1], args[2], args[3]));
        const StoredLocks locks = storedLocks(m_layer, "1");
        QCOMPARE(locks.altTab + locks.altF4 + locks.shiftTab + locks.windowsKey, stored);
        QCOMPARE(storedLocks(m_layer, "2").altTab + storedLocks(m_layer, "2").windowsKey, QByteArray("00"));

        // Unchecking sends all-off; the stored locks show again until stored.
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check->height() / 2));
        QCOMPARE(spy.count(), 2);
        // Unchecking one box emits all four flags off, not only that box's flag.
        QCOMPARE(spy.last(), (QList<QVariant>{0, 0, 0, 0}));
        // The reload shows the box checked again, because the uncheck stored nothing. Only after
        // zeros are stored does a reload clear it.
        page.loadLockOptions();
        QVERIFY(check->isChecked());
        QVERIFY(DPerformancePage::storeLockOptions(m_layer.constData(), 1, 0, 0, 0, 0));
        page.loadLockOptions();
        QVERIFY(!check->isChecked());
        const StoredLocks cleared = storedLocks(m_layer, "1");
        QCOMPARE(cleared.altTab + cleared.altF4 + cleared.shiftTab + cleared.windowsKey, QByteArray("0000"));
    }

    // Loading sets every box both ways and says nothing to the keyboard; a
    // check left from another profile is not sent with the next click.
    void loadShowsStoredLocks()
    {
        // Profile 1 gets all four locks on, over init's zeros. The spy is attached before opening,
        // so any signal sent while loading would be counted.
        QVERIFY(COrvaneXML_AddProFileFunctionInfo(m_layer, "1", "1", "1", "1", "1"));
        DPerformancePage page;
        QSignalSpy spy(&page, &DPerformancePage::sigLockWinKeyAbout);
        openPage(page, 1);
        const char* boxes[] = {"checkBox_disableWindowsKey", "checkBox_disableSHIFT_TAB", "checkBox_disableALT_TAB",
                               "checkBox_disableALT_F4"};
        for (const char* name : boxes)
            QVERIFY2(child<QCheckBox>(page, name)->isChecked(), name);

        // Changing the index alone leaves the boxes showing profile 1. The load that follows
        // clears all four from profile 2 and, as the zero count shows, emits nothing.
        page.setProfileIndex(2);
        QVERIFY(child<QCheckBox>(page, "checkBox_disableALT_TAB")->isChecked()); // nothing reloads by itself
        page.loadPerformanceSettings();
        for (const char* name : boxes)
            QVERIFY2(!child<QCheckBox>(page, name)->isChecked(), name);
        QCOMPARE(spy.count(), 0);

        auto* altF4 = child<QCheckBox>(page, "checkBox_disableALT_F4");
        // The load cleared the other three boxes, so this click emits only Alt+F4 set, {0, 0, 0,
        // 1}. Stored for profile 2 this reads "0100", while profile 1 keeps "1111".
        QTest::mouseClick(altF4, Qt::LeftButton, Qt::NoModifier, QPoint(6, altF4->height() / 2));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last(), (QList<QVariant>{0, 0, 0, 1}));
        QVERIFY(DPerformancePage::storeLockOptions(m_layer.constData(), 2, 0, 0, 0, 1));
        const StoredLocks second = storedLocks(m_layer, "2");
        QCOMPARE(second.altTab + second.altF4 + second.shiftTab + second.windowsKey, QByteArray("0100"));
        const StoredLocks first = storedLocks(m_layer, "1");
        QCOMPARE(first.altTab + first.altF4 + first.shiftTab + first.windowsKey, QByteArray("1111"));
    }

    void sleepTimesShown_data()
    {
        QTest::addColumn<int>("storedLight");
        QTest::addColumn<int>("storedKeyboard");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("keyboard");
        // -1 means nothing is written, and the page falls back to 600 seconds and 30 minutes.
        QTest::newRow("never stored") << -1 << -1 << "600"
                                      << "30";
        QTest::newRow("stored") << 120 << 10 << "120"
                                << "10";
    }
    void sleepTimesShown()
    {
        QFETCH(int, storedLight);
        QFETCH(int, storedKeyboard);
        QFETCH(QString, light);
        QFETCH(QString, keyboard);
        // A file of its own with one profile, so sleep times that other tests write into the
        // shared file cannot reach these rows.
        QTemporaryDir dir;
        const QByteArray layer = QFile::encodeName(dir.filePath(QStringLiteral("layer.xml")));
        QVERIFY(StoreTestSupport::createLayerFile(layer, 1));
        if (storedLight >= 0)
            QVERIFY(COrvaneXML_SetProFileIntoSleepTimeInfo(layer, "1", storedLight, storedKeyboard));
        DPerformancePage page;
        // No index is set, so the page loads its default profile 1, the one written above.
        page.setProfilePath(layer.constData());
        page.loadPerformanceSettings();
        QCOMPARE(child<QLineEdit>(page, "lineEdit_LightSleep")->text(), light);
        QCOMPARE(child<QLineEdit>(page, "lineEdit_KeyboardSleep")->text(), keyboard);

        // A language change re-applies the form and then the loaded values.
        child<QLineEdit>(page, "lineEdit_LightSleep")->setText(QStringLiteral("7"));
        // Worked example: the field is changed to "7" without submitting, and retranslate puts
        // back the loaded "600" or "120". The light unit label then reads "second(s)".
        page.retranslate();
        QCOMPARE(child<QLineEdit>(page, "lineEdit_LightSleep")->text(), light);
        QCOMPARE(child<QLabel>(page, "label_3")->text(), QStringLiteral("second(s)"));
    }

    // The unit after a field reads as the number in the field needs it.
    void sleepUnitsFollowTheNumber_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // In English a 1 needs the singular, while 0 and 600 take the plural. The other rows take
        // the form that language's catalogue gives for that number.
        QTest::newRow("one second") << "English" << "lineEdit_LightSleep" << "label_3" << "1" << "second";
        QTest::newRow("no seconds") << "English" << "lineEdit_LightSleep" << "label_3" << "0" << "seconds";
        QTest::newRow("many seconds") << "English" << "lineEdit_LightSleep" << "label_3" << "600" << "seconds";
        QTest::newRow("one minute") << "English" << "lineEdit_KeyboardSleep" << "label_4" << "1" << "minute";
        QTest::newRow("many minutes") << "English" << "lineEdit_KeyboardSleep" << "label_4" << "30" << "minutes";
        QTest::newRow("French seconds") << "French" << "lineEdit_LightSleep" << "label_3" << "600" << "secondes";
        QTest::newRow("German minute") << "German" << "lineEdit_KeyboardSleep" << "label_4" << "1" << "Minute";
        QTest::newRow("Russian minutes") << "Russian" << "lineEdit_KeyboardSleep" << "label_4" << "5"
                                         << QString::fromUtf8("мин");
    }
    void sleepUnitsFollowTheNumber()
    {
        QFETCH(QString, language);
        QFETCH(QString, field);
        QFETCH(QString, unit);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QTranslator translator;
        QVERIFY(installTranslation(translator, language));
        DPerformancePage page;
        // Retranslated after the translator is installed and before opening, so the unit labels
        // come from that language's catalogue.
        page.retranslate();
        openPage(page);
        QLineEdit* edit = child<QLineEdit>(page, qPrintable(field));
        QVERIFY(edit);
        // The field is cleared and the number typed key by key, as a user would type it, before
        // the unit label is read.
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(child<QLabel>(page, qPrintable(unit))->text(), shown);
        QCoreApplication::removeTranslator(&translator);
    }

    void submit_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<bool>("prohibit");
        QTest::addColumn<QList<int>>("emitted");
        // The signal carries the light time in seconds as typed, the keyboard time converted to
        // seconds, and the prohibit flag. So 30 minutes become 30 × 60 = 1800, 4 becomes 240 even
        // though it is below the field's minimum of 5, and 1000 becomes 60000. Empty fields send
        // 0.
        QTest::newRow("600 and 30") << "600"
                                    << "30" << false << QList<int>{600, 1800, 0};
        QTest::newRow("prohibited") << "600"
                                    << "30" << true << QList<int>{600, 1800, 1};
        QTest::newRow("empty fields") << ""
                                      << "" << false << QList<int>{0, 0, 0};
        QTest::newRow("below the keyboard minimum") << "10"
                                                    << "4" << false << QList<int>{10, 240, 0};
        QTest::newRow("largest") << "60000"
                                 << "1000" << false << QList<int>{60000, 60000, 0};
    }
    void submit()
    {
        QFETCH(QString, light);
        QFETCH(QString, keyboard);
        QFETCH(bool, prohibit);
        QFETCH(QList<int>, emitted);
        // Distinct values go into the file first. After the click they must still read 111 and 22,
        // which shows the page emits the times but never writes them.
        QVERIFY(COrvaneXML_SetProFileIntoSleepTimeInfo(m_layer, "1", 111, 22));
        DPerformancePage page;
        openPage(page);
        child<QLineEdit>(page, "lineEdit_LightSleep")->setText(light);
        child<QLineEdit>(page, "lineEdit_KeyboardSleep")->setText(keyboard);
        child<QCheckBox>(page, "checkBox_ProhibitSleep")->setChecked(prohibit);
        // Attached after the fields are filled and the box set, so only the button's click is
        // counted.
        QSignalSpy spy(&page, &DPerformancePage::sigLightAndKeyboardSleepTime);
        QTest::mouseClick(child<QPushButton>(page, "pushButton_SubmitSleepTime"), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QList<int> args;
        for (const QVariant& v : spy.first())
            args << v.toInt();
        QCOMPARE(args, emitted);
        // The page itself stores no sleep time.
        sleepTimeInfo stored{-1, -1};
        QVERIFY(COrvaneXML_GetProFileIntoSleepTimeInfo(m_layer.constData(), "1", &stored));
        QCOMPARE(stored.lightSleepSeconds, 111);
        QCOMPARE(stored.keyboardSleepMinutes, 22);
    }

    void validatorsWhileTyping_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("light within") << "lineEdit_LightSleep"
                                      << "60000"
                                      << "60000";
        // Worked example: a key that would make the text invalid is refused as it is typed. So
        // "60001" keeps "6000", "1a2" keeps "12", "-5" keeps "5" and "1001" keeps "100". The
        // keyboard minimum of 5 is not enforced while typing, so "4" stays.
        QTest::newRow("light above") << "lineEdit_LightSleep"
                                     << "60001"
                                     << "6000";
        QTest::newRow("light letters") << "lineEdit_LightSleep"
                                       << "1a2"
                                       << "12";
        QTest::newRow("light negative") << "lineEdit_LightSleep"
                                        << "-5"
                                        << "5";
        QTest::newRow("keyboard within") << "lineEdit_KeyboardSleep"
                                         << "1000"
                                         << "1000";
        QTest::newRow("keyboard above") << "lineEdit_KeyboardSleep"
                                        << "1001"
                                        << "100";
        QTest::newRow("keyboard below minimum still typed") << "lineEdit_KeyboardSleep"
                                                            << "4"
                                                            << "4";
    }
    void validatorsWhileTyping()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        DPerformancePage page;
        page.show();
        auto* edit = page.findChild<QLineEdit*>(field);
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    // Every label, box and button of the page shows its whole text in each
    // of the fifteen languages, at the page's design width.
    void everyTextFits_data() { addEveryLanguageRow(); }
    void everyTextFits()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(installTranslation(translator, language));
        DPerformancePage page;
        // Retranslated and themed before sizing, because both change the texts and fonts that the
        // size hints come from.
        page.retranslate();
        page.setTheme();
        page.resize(1096, 250);
        openPage(page);
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QStringList cut;
        const QList<QWidget*> widgets = page.findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            // Only labels, check boxes and push buttons that are visible and have text are
            // measured. One narrower than its size hint counts as cut, and every cut widget is
            // listed in the failure message with both widths.
            const bool textual = qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget)
                                 || qobject_cast<QPushButton*>(widget);
            if (!textual || !widget->isVisible() || widget->property("text").toString().isEmpty())
                continue;
            if (widget->width() < widget->sizeHint().width())
                cut << QStringLiteral("%1 \"%2\": %3 of %4 px")
                           .arg(widget->objectName(), widget->property("text").toString())
                           .arg(widget->width())
                           .arg(widget->sizeHint().width());
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void sleepGroupVisibility_data()
    {
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("shown");
        // Types 2 and 3 show the sleep group. A magnetic keyboard or type 5 hides it. frame_Left
        // shows in every row.
        QTest::newRow("plain keyboard") << false << 3 << true;
        QTest::newRow("type 2") << false << 2 << true;
        QTest::newRow("magnetic") << true << 4 << false;
        QTest::newRow("device type 5") << false << 5 << false;
    }
    void sleepGroupVisibility()
    {
        QFETCH(bool, magnetic);
        QFETCH(int, deviceType);
        QFETCH(bool, shown);
        DPerformancePage page;
        // The page first opens with the magnetic flag flipped and type 5, or type 3 for the type-5
        // row, which leaves the group hidden. In every row that expects the group, the later load
        // therefore has to bring it back from hidden.
        DDataManager::getInstance()->setMagneticKeyboard(!magnetic);
        DDataManager::getInstance()->setHidDeviceType(deviceType == 5 ? 3 : 5);
        openPage(page);
        DDataManager::getInstance()->setMagneticKeyboard(magnetic);
        DDataManager::getInstance()->setHidDeviceType(deviceType);
        page.loadPerformanceSettings();
        QCOMPARE(child<QFrame>(page, "frame_Center")->isVisible(), shown);
        QVERIFY(child<QFrame>(page, "frame_Left")->isVisible());
    }

    void prohibitSleep_data()
    {
        QTest::addColumn<bool>("offering");
        QTest::addColumn<int>("keyboardState");
        QTest::addColumn<bool>("frameShown");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("readOnly");
        // Only a model that offers prohibit sleep shows the box's frame. Only for such a model
        // does a keyboard reporting 1 check the box and make the keyboard sleep field read-only.
        // For other models the reported state changes nothing that is shown.
        QTest::newRow("offering model, prohibited") << true << 1 << true << true << true;
        QTest::newRow("offering model, allowed") << true << 0 << true << false << false;
        QTest::newRow("other model, prohibited") << false << 1 << false << false << false;
        QTest::newRow("other model, allowed") << false << 0 << false << false << false;
    }
    void prohibitSleep()
    {
        QFETCH(bool, offering);
        QFETCH(int, keyboardState);
        QFETCH(bool, frameShown);
        QFETCH(bool, checked);
        QFETCH(bool, readOnly);
        const QString model = modelOfferingProhibitSleep(offering);
        QVERIFY(!model.isEmpty());
        // offersProhibitSleep must agree with the catalogue's flag for the chosen model.
        QCOMPARE(DPerformancePage::offersProhibitSleep(model), offering);
        DPerformancePage page;
        // Start from the opposite state so every field has to be set.
        selectPlainKeyboard(modelOfferingProhibitSleep(!offering));
        // 1 - keyboardState gives the other state: 0 for 1 and 1 for 0.
        DDataManager::getInstance()->setProhibitSleep(1 - keyboardState);
        openPage(page);
        selectPlainKeyboard(model);
        DDataManager::getInstance()->setProhibitSleep(keyboardState);
        page.loadPerformanceSettings();
        QCOMPARE(child<QFrame>(page, "frame_ProhibitSleep")->isVisible(), frameShown);
        QCOMPARE(child<QCheckBox>(page, "checkBox_ProhibitSleep")->isChecked(), checked);
        QCOMPARE(child<QLineEdit>(page, "lineEdit_KeyboardSleep")->isReadOnly(), readOnly);
    }

    void prohibitModelNamesCompareExactly()
    {
        const QString model = modelOfferingProhibitSleep(true);
        // The model code must match exactly. A lower-cased code, a code padded with a space, or an
        // empty code is not offered.
        QVERIFY(DPerformancePage::offersProhibitSleep(model));
        QVERIFY(!DPerformancePage::offersProhibitSleep(model.toLower()));
        QVERIFY(!DPerformancePage::offersProhibitSleep(model + QLatin1Char(' ')));
        QVERIFY(!DPerformancePage::offersProhibitSleep(QString()));
    }

    void prohibitBoxOnlyTogglesTheField()
    {
        selectPlainKeyboard(modelOfferingProhibitSleep(true));
        DPerformancePage page;
        openPage(page);
        QSignalSpy sleepSpy(&page, &DPerformancePage::sigLightAndKeyboardSleepTime);
        QSignalSpy lockSpy(&page, &DPerformancePage::sigLockWinKeyAbout);
        auto* box = child<QCheckBox>(page, "checkBox_ProhibitSleep");
        auto* keyboard = child<QLineEdit>(page, "lineEdit_KeyboardSleep");
        // Clicking the box toggles only the read-only state of the keyboard field. It emits no
        // sleep or lock signal, and the data manager's prohibit state stays at the 0 that
        // selectPlainKeyboard set.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        QVERIFY(box->isChecked());
        QVERIFY(keyboard->isReadOnly());
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        QVERIFY(!keyboard->isReadOnly());
        QCOMPARE(sleepSpy.count() + lockSpy.count(), 0);
        QCOMPARE(DDataManager::getInstance()->prohibitSleep(), 0);
    }

    void restoreButton()
    {
        DPerformancePage page;
        openPage(page);
        auto* button = child<QPushButton>(page, "pushButton_Restore");
        // The button is hidden after opening, yet click() still emits the restore signal, because
        // a programmatic click on an enabled button does not depend on visibility.
        QVERIFY(!button->isVisible());
        QSignalSpy spy(&page, &DPerformancePage::sigResetoreCurrentProfile);
        button->click();
        QCOMPARE(spy.count(), 1);
    }

    void profilePathTooLong()
    {
        DPerformancePage page;
        // setProfilePath reports whether it took the path, and profilePath returns what the page
        // now holds.
        QVERIFY(page.setProfilePath(m_layer.constData()));
        QCOMPARE(QByteArray(page.profilePath()), m_layer);
        // A path of kProfilePathSize - 1 characters is accepted and one of kProfilePathSize is
        // refused.
        const QByteArray longest(DPerformancePage::kProfilePathSize - 1, 'a');
        QVERIFY(page.setProfilePath(longest.constData()));
        QCOMPARE(QByteArray(page.profilePath()), longest);
        QVERIFY(page.setProfilePath(m_layer.constData()));
        const QByteArray tooLong(DPerformancePage::kProfilePathSize, 'a');
        // A refused path clears the page's path rather than keeping the file set just before it.
        QVERIFY(!page.setProfilePath(tooLong.constData()));
        QCOMPARE(QByteArray(page.profilePath()), QByteArray());

        // A click then stores nothing into the file the page had before.
        page.show();
        // With the path cleared, a click on the Windows key box must leave profile 1 in the file
        // at "0", as init wrote it.
        auto* box = child<QCheckBox>(page, "checkBox_disableWindowsKey");
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        QCOMPARE(storedLocks(m_layer, "1").windowsKey, QByteArray("0"));
        // nullptr is accepted and also leaves an empty path.
        QVERIFY(page.setProfilePath(nullptr));
        QCOMPARE(QByteArray(page.profilePath()), QByteArray());
    }

    void keyboardPropertiesButton()
    {
        QTemporaryDir bin;
        const QString marker = bin.filePath(QStringLiteral("started"));
        const QString release = bin.filePath(QStringLiteral("release"));
        // The script gets this name so the page finds it through PATH.
        QFile program(bin.filePath(QStringLiteral("xfce4-keyboard-settings")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // It leaves its mark once the test lets it, or after a minute: a
        // click that waited for it would come back with the mark there.
        program.write("#!/bin/sh\nPATH=/usr/bin:/bin\nn=0\nwhile [ ! -e '" + QFile::encodeName(release)
                      + "' ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n+1)); done\ntouch '" + QFile::encodeName(marker)
                      + "'\n");
        // The script sets its own PATH to the system directories. It inherits the test's PATH,
        // which at launch names only the temporary directory, and it needs sleep and touch.
        program.close();
        // Owner read and execute permission is what lets the shell run the script.
        QVERIFY(program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Saved so the original PATH can be put back right after the click.
        const QByteArray savedPath = qgetenv("PATH");

        // PATH names a directory that does not exist, so a page built under it finds no program
        // and hides the button. The block ends that page before PATH changes again.
        qputenv("PATH", QFile::encodeName(bin.filePath(QStringLiteral("nothing-here"))));
        {
            DPerformancePage page;
            openPage(page);
            QVERIFY(!child<QPushButton>(page, "pushButton_keyboardProperties")->isVisible());
        }

        // With the script's directory as PATH, the button is shown and a click starts the script.
        qputenv("PATH", QFile::encodeName(bin.path()));
        DPerformancePage page;
        openPage(page);
        auto* button = child<QPushButton>(page, "pushButton_keyboardProperties");
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        // Restored straight after the click; the started script keeps the environment it was
        // given.
        qputenv("PATH", savedPath);
        // The click did not wait for the program.
        QVERIFY(!QFile::exists(marker));
        // Creating the release file ends the script's wait. Its mark must then appear within 15
        // seconds, well before the script's own limit of 600 × 0.1 = 60 seconds.
        QFile released(release);
        QVERIFY(released.open(QIODevice::WriteOnly));
        released.close();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 15000);
    }

    void theme()
    {
        DDataManager* data = DDataManager::getInstance();
        // Theme 1 is loaded into the data manager and applied as the application style before the
        // page exists. Theme 0 is restored at the end so the tests after this one run with it
        // again.
        data->loadTheme(1);
        DAppStyle::apply(1);
        const DThemeRoles roles = data->themeRoles();
        DPerformancePage page;
        page.resize(900, 600);
        page.setTheme();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The Light theme's colours, drawn: texts and the boxes' frames.
        QCOMPARE(RenderedLook::text(child<QLabel>(page, "label")).rgb(), roles.color(DThemeRoles::Text).rgb());
        // Colours are compared through rgb(), so the alpha channel plays no part.
        QCOMPARE(RenderedLook::text(child<QLineEdit>(page, "lineEdit_LightSleep")).rgb(),
                 roles.color(DThemeRoles::Text).rgb());
        // The first check box found is unchecked, so its text colour is read in the unchecked
        // state.
        QCheckBox* box = page.findChildren<QCheckBox*>().value(0);
        QVERIFY(box);
        box->setChecked(false);
        QCOMPARE(RenderedLook::text(box).rgb(), roles.color(DThemeRoles::Text).rgb());
        QFrame* left = child<QFrame>(page, "frame_Left");
        // One row below the top, at mid-width, the left frame's border must be drawn in the
        // DeviceBorder colour.
        QCOMPARE(RenderedLook::pixel(left, QPoint(left->width() / 2, 1)).rgb(),
                 roles.color(DThemeRoles::DeviceBorder).rgb());
        // The theme also sets font sizes: 11 points for the lock title and 10 for the light unit
        // label.
        QCOMPARE(child<QLabel>(page, "label")->font().pointSize(), 11);
        QCOMPARE(child<QLabel>(page, "label_3")->font().pointSize(), 10);
        data->loadTheme(0);
        DAppStyle::apply(0);
    }
};

ORVANE_TEST_MAIN(tst_DPerformancePage)
#include "tst_DPerformancePage.moc"
