// The on-screen keyboard and the virtual keyboard pop-up around it: the
// shipped US description and the tables it gives the data manager, the key
// captions, descriptions that are missing or not JSON, marking by clicks,
// the hover and theme looks, and what the pop-up reports.
#include "support/ApplicationSetUp.h"
#include "support/BundleFileInPlace.h"
#include "support/RenderedLook.h"
#include "support/SoftKeyLooks.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "app/DThemeRoles.h"
#include "devices/DKeyLayoutDescription.h"
#include "devices/DSoftKeyboardKeys.h"
#include "platform/linux/KeyPositionTable.h"
#include "ui/mainwidget/devicePage/keyboardView/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"

#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QTranslator>

#include <algorithm>
#include <cstring>
#include <memory>

using SoftKeyLooks::markedLooks;
using SoftKeyLooks::showsMarkedLook;

namespace {

// These are the usages the keys report through keyDec(), named after the HID keyboard usages they
// match.
constexpr int kLeftCtrl = 224;
constexpr int kLeftShift = 225;
constexpr int kLeftAlt = 226;
constexpr int kRightCtrl = 228;
constexpr int kRightAlt = 230;
constexpr int kKeyA = 4;
// In a click sequence: clearMarkedKeys(), and markKey(usage) for -usage.
constexpr int kClear = 0;

// findChildren searches all descendants, so this also finds the keys inside the pop-up tool.
QList<SoftKeyboardButCustom*> keysOf(const QWidget& page)
{
    return page.findChildren<SoftKeyboardButCustom*>();
}

// Returns the first key reporting that usage, or nullptr when none does.
SoftKeyboardButCustom* keyOf(const QWidget& page, int usage)
{
    for (SoftKeyboardButCustom* key : keysOf(page)) {
        if (key->keyDec() == usage)
            return key;
    }
    return nullptr;
}

// Enter and Leave are sent straight to the key, so the hover look changes without moving a real
// pointer.
void hover(SoftKeyboardButCustom* key, bool in)
{
    QEvent event(in ? QEvent::Enter : QEvent::Leave);
    QCoreApplication::sendEvent(key, &event);
}

// A click as the pointer gives it: in, click, out.
void clickWithPointer(SoftKeyboardButCustom* key)
{
    hover(key, true);
    QTest::mouseClick(key, Qt::LeftButton);
    hover(key, false);
}

// No load ever produces these one-entry tables, so a test can tell whether a later load or supply
// replaced them.
void resetTables()
{
    DDataManager::getInstance()->setKeyNameMap({{1, QStringLiteral("before")}});
    DDataManager::getInstance()->setVirtualKeyToHidMap({{1, 1}});
}

} // namespace

class tst_softKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareApplicationTest();
        QVERIFY2(QFileInfo(qEnvironmentVariable("ORVANE_RCC")).isExecutable(), "ORVANE_RCC names Qt's rcc");
    }
    // Theme 0 is loaded before every test, so the switch to theme 2 in the theme test does not
    // carry into later ones.
    void init() { DDataManager::getInstance()->loadTheme(0); }

    // 112 keys in rows of 16 to 22, each on the page, none over another,
    // and the two tables: every key's label plus Fn, and one virtual-key
    // code per key, the Enter keys with their own codes.
    void shippedDescription()
    {
        // Reset first, so the tables checked below can only come from this load.
        resetTables();
        DSoftKeyboardPage page;
        QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
        page.loadKeyboardInfo(QStringLiteral("US"));
        // The loaded signal fires once for a successful load.
        QCOMPARE(loaded.size(), 1);

        const QList<SoftKeyboardButCustom*> keys = keysOf(page);
        QCOMPARE(keys.size(), 112);
        const QRect area(0, 0, 1000, 245);
        QCOMPARE(page.size(), area.size());
        const QMap<int, QString> names = DDataManager::getInstance()->keyNameMap();
        // There are 113 names: one per key, plus Fn under -10, which has no button.
        QCOMPARE(names.size(), 113);
        QCOMPARE(names.value(-10), QStringLiteral("Fn"));
        for (int i = 0; i < keys.size(); ++i) {
            const SoftKeyboardButCustom* key = keys.at(i);
            QVERIFY2(area.contains(key->geometry()), qPrintable(key->text()));
            QVERIFY2(key->width() >= 30 && key->height() >= 30, qPrintable(key->text()));
            QCOMPARE(names.value(key->keyDec()), key->keyCharacter());
            // A name read in a macro or a remap text says which key it is.
            QVERIFY2(std::count(names.cbegin(), names.cend(), key->keyCharacter()) == 1,
                     qPrintable(key->keyCharacter()));
            // Each pair is compared once, 112 × 111 / 2 = 6216 pairs in all.
            for (int j = i + 1; j < keys.size(); ++j)
                QVERIFY2(!key->geometry().intersects(keys.at(j)->geometry()),
                         qPrintable(key->text() + QLatin1Char('/') + keys.at(j)->text()));
        }

        // The bundled description is also parsed on its own, so the row shape is checked on the
        // source rather than on the buttons built from it.
        DKeyLayoutDescription description;
        QVERIFY(description.parse(DKeyLayoutDescription::readResource(QStringLiteral("softKeyInfoNormalUS.config"), ""),
                                  0, 7));
        QVERIFY(description.row(0).isEmpty() && description.row(7).isEmpty());
        for (int row = 1; row <= 6; ++row) {
            QVERIFY(description.row(row).size() >= 16 && description.row(row).size() <= 22);
            for (const DKeyLayoutEntry& entry : description.row(row))
                QVERIFY(!DKeyLayoutDescription::isEmptySlot(entry));
        }

        const QMap<int, int> virtualKeys = DDataManager::getInstance()->virtualKeyToHidMap();
        QCOMPARE(virtualKeys.size(), 112);
        // 999 gives usage 40 and 998 gives 88, which the captions rows name as the main and keypad
        // Enter. These are the Enter keys' own codes.
        QCOMPARE(virtualKeys.value(999), 40);
        QCOMPARE(virtualKeys.value(998), 88);
        const QList<int> usages = virtualKeys.values();
        // 112 distinct usages for 112 entries means no two virtual codes name the same key.
        QCOMPARE(QSet<int>(usages.begin(), usages.end()).size(), 112);
    }

    // A key pressed names the usage of the same key clicked: every position
    // of the hook's table but the Enter keys (own codes), the international
    // keys (picked on screen only) and the media keys has its code here.
    void hookCodesNameTheClickedKey()
    {
        DSoftKeyboardPage page;
        page.loadKeyboardInfo(QStringLiteral("US"));
        const QMap<int, int> virtualKeys = DDataManager::getInstance()->virtualKeyToHidMap();
        // 17 names are skipped in all. Every other position must have a virtual code in the table.
        const char* const offScreen[] = {"RTRN", "KPEN", "AB11", "JPCM", "AE13", "HKTG", "HENK", "MUHE", "HNGL",
                                         "HJCV", "MUTE", "VOL-", "VOL+", "I171", "I172", "I173", "I174"};
        QSet<int> usages;
        for (std::size_t i = 0; i < KeyPositionTable::rowCount(); ++i) {
            const KeyPosition& position = KeyPositionTable::rows()[i];
            bool skipped = false;
            for (const char* name : offScreen)
                skipped = skipped || std::strcmp(name, position.xkbName) == 0;
            if (skipped)
                continue;
            QVERIFY2(virtualKeys.contains(position.vkCode), position.xkbName);
            usages << virtualKeys.value(position.vkCode);
        }
        QCOMPARE(usages.size(), 103);
        // LSGT must give 100, the usage the captions rows call the ISO key.
        QCOMPARE(virtualKeys.value(KeyPositionTable::byXkbName("LSGT", 4)->vkCode), 100);
        QCOMPARE(virtualKeys.value(KeyPositionTable::byXkbName("KP7", 3)->vkCode), 95);
        QCOMPARE(virtualKeys.value(KeyPositionTable::byXkbName("HOME", 4)->vkCode), 74);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("usage");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("reported");
        QTest::newRow("left Alt") << "English" << kLeftAlt << "Alt"
                                  << "L_Alt";
        QTest::newRow("right Alt") << "English" << kRightAlt << "Alt"
                                   << "R_Alt";
        QTest::newRow("left Ctrl") << "English" << kLeftCtrl << "Ctrl"
                                   << "L_Ctrl";
        QTest::newRow("right Ctrl") << "English" << kRightCtrl << "Ctrl"
                                    << "R_Ctrl";
        QTest::newRow("right Shift") << "English" << 229 << "Shift"
                                     << "R_Shift";
        QTest::newRow("right Win") << "English" << 231 << "Win"
                                   << "R_Win";
        QTest::newRow("7") << "English" << 36 << "7&&"
                           << "7&";
        QTest::newRow("main digit") << "English" << 30 << "1"
                                    << "1!";
        QTest::newRow("quote") << "English" << 52 << "' \""
                               << "' \"";
        QTest::newRow("backslash") << "English" << 49 << "\\|"
                                   << "\\|";
        QTest::newRow("ISO key") << "English" << 100 << "K45"
                                 << "K45";
        QTest::newRow("Chinese") << "English" << 145 << "Chinese"
                                 << "Chinese";
        QTest::newRow("Chinese, German") << "German" << 145 << "Hanja"
                                         << "Hanja";
        QTest::newRow("Korean/English, Russian") << "Russian" << 144 << "Кор./Англ."
                                                 << "Кор./Англ.";
        QTest::newRow("letter") << "Russian" << kKeyA << "A"
                                << "A";
        QTest::newRow("main Enter") << "English" << 40 << "Enter"
                                    << "Enter";
        QTest::newRow("keypad Enter") << "English" << 88 << "Enter"
                                      << "Num.Ent";
        QTest::newRow("keypad minus") << "English" << 86 << "-"
                                      << "Num.-";
        QTest::newRow("keypad point") << "English" << 99 << "."
                                      << "Num.Del";
        QTest::newRow("keypad digit") << "English" << 89 << "1"
                                      << "1";
        QTest::newRow("keypad 0") << "English" << 98 << "0"
                                  << "0";
    }
    void captions()
    {
        QFETCH(QString, language);
        QFETCH(int, usage);
        QFETCH(QString, shown);
        QFETCH(QString, reported);
        // Installed only for the load and removed right after it, because captions are fixed when
        // the keys are built, as the retranslate test also shows.
        QTranslator translator;
        if (language != QLatin1String("English"))
            QVERIFY(installTranslation(translator, language));
        DSoftKeyboardPage page;
        page.loadKeyboardInfo(QStringLiteral("US"));
        QCoreApplication::removeTranslator(&translator);
        SoftKeyboardButCustom* key = keyOf(page, usage);
        QVERIFY(key);
        // Shown and reported texts can differ. "7&&" displays a single & because Qt reads a lone &
        // as a shortcut mark, and keypad keys show a bare caption but report a Num. name.
        QCOMPARE(key->text(), shown);
        QCOMPARE(key->keyCharacter(), reported);
        // The data manager's name table holds the reported form, not the caption.
        QCOMPARE(DDataManager::getInstance()->keyNameMap().value(usage), reported);
        page.setMarkMode(1);
        page.setMarkEnabled(true);
        QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
        // A plain click, without any hover, is enough for the report, which carries the usage and
        // the reported name.
        QTest::mouseClick(key, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), usage);
        QCOMPARE(clicked.at(0).at(1).toString(), reported);
    }

    // What other layout codes would load: their file, and the three labels
    // the code-91 description gets on top of the international keys'.
    void otherLayoutCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("usage");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fixedUp");
        QTest::newRow("US quote") << 31 << "softKeyInfoNormalUS.config" << 52 << "' \""
                                  << "' \"";
        QTest::newRow("US bracket") << 31 << "softKeyInfoNormalUS.config" << 47 << "["
                                    << "[";
        // Code 91 replaces the labels of these three keys, while the US code leaves them as
        // loaded.
        QTest::newRow("91 bracket") << 91 << "softKeyInfoNormal_91.config" << 47 << "[" << QString::fromUtf8("´ `");
        QTest::newRow("91 semicolon") << 91 << "softKeyInfoNormal_91.config" << 51 << ";" << QString::fromUtf8("Ç");
        QTest::newRow("91 quote") << 91 << "softKeyInfoNormal_91.config" << 52 << "' \""
                                  << "~^";
        // Under code 91, the Chinese key's label x becomes the same Chinese caption the US
        // keyboard shows.
        QTest::newRow("91 Chinese") << 91 << "softKeyInfoNormal_91.config" << 145 << "x"
                                    << "Chinese";
        QTest::newRow("91 letter") << 91 << "softKeyInfoNormal_91.config" << kKeyA << "A"
                                   << "A";
    }
    void otherLayoutCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, file);
        QFETCH(int, usage);
        QFETCH(QString, label);
        QFETCH(QString, fixedUp);
        QCOMPARE(DSoftKeyboardKeys::descriptionFileName(code), file);
        QCOMPARE(DSoftKeyboardKeys::fixedUpLabel(code, usage, label), fixedUp);
    }

    // Whoever needs the tables has them without building the keyboard: the
    // same as the keyboard gives, and tables already there stay as they are.
    void tablesWithoutTheKeyboard()
    {
        DDataManager* data = DDataManager::getInstance();
        // Emptied first: supplyDataManager fills empty tables and, as the second half shows,
        // leaves filled ones alone.
        data->setKeyNameMap({});
        data->setVirtualKeyToHidMap({});
        DSoftKeyboardKeys::supplyDataManager();
        const QMap<int, QString> names = data->keyNameMap();
        const QMap<int, int> virtualKeys = data->virtualKeyToHidMap();
        QCOMPARE(names.size(), 113);
        QCOMPARE(virtualKeys.size(), 112);

        resetTables();
        DSoftKeyboardKeys::supplyDataManager();
        QCOMPARE(data->keyNameMap(), (QMap<int, QString>{{1, QStringLiteral("before")}}));
        QCOMPARE(data->virtualKeyToHidMap(), (QMap<int, int>{{1, 1}}));

        // A page load replaces even filled tables, with exactly what the supply call gave.
        DSoftKeyboardPage page;
        page.loadKeyboardInfo(QStringLiteral("US"));
        QCOMPARE(data->keyNameMap(), names);
        QCOMPARE(data->virtualKeyToHidMap(), virtualKeys);
    }

    // A description that is not there or not JSON builds nothing, reports
    // nothing and leaves the data manager's tables as they were; keys of an
    // earlier load are gone.
    void unusableDescription_data()
    {
        QTest::addColumn<QByteArray>("text");
        // A null array stands for the file being absent. The other two rows are present but
        // unusable.
        QTest::newRow("missing") << QByteArray();
        // Cut off in the middle of an array, so it fails to parse. The next row parses, but its
        // top level is an array, not an object.
        QTest::newRow("not JSON") << QByteArray("{\"EveryKeyInfo_Row01\": [");
        QTest::newRow("array") << QByteArray("[{\"Dec\": 4}]");
    }
    void unusableDescription()
    {
        QFETCH(QByteArray, text);
        DSoftKeyboardPage page;
        page.loadKeyboardInfo(QStringLiteral("US"));
        // A first good load leaves 112 keys, which the failed reload must remove.
        QCOMPARE(keysOf(page).size(), 112);
        // Reset after the good load, so any change to the tables can only come from the failed
        // one.
        resetTables();
        QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
        {
            // Scoped to the braces, so the replaced file is in place only while the reload runs.
            BundleFileInPlace description(QStringLiteral("images/configDir/softKeyInfoNormalUS.config"), text);
            QVERIFY(text.isNull() || description.ready());
            page.loadKeyboardInfo(QStringLiteral("US"));
        }
        // The old keys may only be scheduled for deletion, so deferred deletes are flushed before
        // findChildren counts them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(keysOf(page).size(), 0);
        QCOMPARE(loaded.size(), 0);
        const QMap<int, QString> namesBefore{{1, QStringLiteral("before")}};
        const QMap<int, int> virtualKeysBefore{{1, 1}};
        QCOMPARE(DDataManager::getInstance()->keyNameMap(), namesBefore);
        QCOMPARE(DDataManager::getInstance()->virtualKeyToHidMap(), virtualKeysBefore);
    }

    // A small description of its own is read as it stands.
    void smallDescription()
    {
        // Holds only rows 00 and 02. Dec is the usage and qtDec the virtual code, as the expected
        // tables below pair them.
        const QByteArray text
            = "{\"EveryKeyInfo_Row00\": [{\"PosX\": 0, \"PosY\": 0, \"Width\": 40, \"Height\": 40, "
              "\"Dec\": 9, \"qtDec\": 70, \"Character\": \"F\"}],"
              "\"EveryKeyInfo_Row02\": [{\"PosX\": 50, \"PosY\": 60, \"Width\": 40, \"Height\": 35, "
              "\"Dec\": 4, \"qtDec\": 65, \"Character\": \"A\"}, {\"PosX\": 95, \"PosY\": 60, "
              "\"Width\": 40, \"Height\": 35, \"Dec\": 52, \"qtDec\": 222, \"Character\": \"\\\"\"}]}";
        resetTables();
        DSoftKeyboardPage page;
        QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
        {
            BundleFileInPlace description(QStringLiteral("images/configDir/softKeyInfoNormalUS.config"), text);
            QVERIFY(description.ready());
            // A name other than US still reads the replaced US file.
            page.loadKeyboardInfo(QStringLiteral("any name"));
        }
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(keysOf(page).size(), 2);
        QCOMPARE(keyOf(page, 4)->geometry(), QRect(50, 60, 40, 35));
        // The row 00 key, usage 9, gets no button and appears in neither table, leaving only the
        // two row 02 keys. Fn is added even though the text has none, and usage 52 takes the US
        // quote label rather than the file's lone quote.
        const QMap<int, QString> names{{-10, QStringLiteral("Fn")}, {4, QStringLiteral("A")}, {52, "' \""}};
        const QMap<int, int> virtualKeys{{65, 4}, {222, 52}};
        QCOMPARE(DDataManager::getInstance()->keyNameMap(), names);
        QCOMPARE(DDataManager::getInstance()->virtualKeyToHidMap(), virtualKeys);
    }

    // Clicks in a row (0 clears the marks, -usage asks to show that key
    // plain): which keys show the marked look afterwards. Every click is
    // reported.
    void marking_data()
    {
        QTest::addColumn<int>("markMode");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QList<int>>("sequence");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("mode 0") << 0 << true << QList<int>{kLeftCtrl, kLeftShift, kKeyA} << QList<int>{};
        QTest::newRow("marking off") << 1 << false << QList<int>{kLeftCtrl, kKeyA} << QList<int>{};
        // Only two modifiers stay marked. The third, Alt, is reported but refused.
        QTest::newRow("three modifiers") << 1 << true << QList<int>{kLeftCtrl, kLeftShift, kLeftAlt}
                                         << QList<int>{kLeftCtrl, kLeftShift};
        // A letter clicked after two modifiers is marked as well.
        QTest::newRow("letter after two")
            << 1 << true << QList<int>{kLeftCtrl, kLeftShift, kKeyA} << QList<int>{kKeyA, kLeftCtrl, kLeftShift};
        QTest::newRow("two anew after clearing")
            << 1 << true << QList<int>{kLeftCtrl, kLeftShift, kClear, kLeftAlt, kRightCtrl, kRightAlt}
            << QList<int>{kLeftAlt, kRightCtrl};
        QTest::newRow("same modifier twice")
            << 1 << true << QList<int>{kLeftCtrl, kLeftCtrl, kLeftShift} << QList<int>{kLeftCtrl};
        QTest::newRow("markKey keeps a marked key")
            << 1 << true << QList<int>{kLeftCtrl, -kLeftCtrl} << QList<int>{kLeftCtrl};
    }
    void marking()
    {
        QFETCH(int, markMode);
        QFETCH(bool, enabled);
        QFETCH(QList<int>, sequence);
        QFETCH(QList<int>, marked);
        DSoftKeyboardPage page;
        page.loadKeyboardInfo(QStringLiteral("US"));
        page.setMarkMode(markMode);
        page.setMarkEnabled(enabled);
        QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
        QList<int> clicks;
        // A kClear step maps to clearMarkedKeys, a negative step to markKey and a positive step to
        // a pointer click. Only the clicks are expected as reports.
        for (int step : sequence) {
            if (step == kClear) {
                page.clearMarkedKeys();
            } else if (step < 0) {
                page.markKey(-step);
            } else {
                // Each click comes with Enter before and Leave after, so no hover look is left
                // behind to be mistaken for a mark.
                clickWithPointer(keyOf(page, step));
                clicks << step;
            }
        }
        QCOMPARE(markedLooks(page), marked);
        // Every click is reported in order, including those in mode 0, those with marking off and
        // those refused as a third modifier.
        QCOMPARE(clicked.size(), clicks.size());
        for (int i = 0; i < clicks.size(); ++i)
            QCOMPARE(clicked.at(i).at(0).toInt(), clicks.at(i));
    }

    // The look under the pointer, and markKey taking it back from a key the
    // combination refused while the pointer still rests on it.
    void hoverLooks()
    {
        DSoftKeyboardPage page;
        page.loadKeyboardInfo(QStringLiteral("US"));
        page.setMarkMode(1);
        SoftKeyboardButCustom* a = keyOf(page, kKeyA);
        hover(a, true);
        // In mode 1, hovering alone shows the marked look, even before marking is enabled.
        QVERIFY(showsMarkedLook(a));
        page.markKey(kKeyA);
        QVERIFY2(showsMarkedLook(a), "marking is off: markKey changes nothing");
        hover(a, false);
        QVERIFY(!showsMarkedLook(a));

        page.setMarkEnabled(true);
        // Ctrl and Shift take both modifier places.
        for (int usage : {kLeftCtrl, kLeftShift})
            clickWithPointer(keyOf(page, usage));
        SoftKeyboardButCustom* alt = keyOf(page, kLeftAlt);
        // Alt is the third modifier, so the click is refused. The pointer still resting on it
        // keeps the marked look until markKey takes it back.
        hover(alt, true);
        QTest::mouseClick(alt, Qt::LeftButton);
        QVERIFY(showsMarkedLook(alt));
        page.markKey(kLeftAlt);
        QVERIFY(!showsMarkedLook(alt));
        // markKey on an already marked key, or on a usage with no key, leaves the marks as they
        // are.
        page.markKey(kLeftCtrl);
        page.markKey(12345);
        QCOMPARE(markedLooks(page), QList<int>({kLeftCtrl, kLeftShift}));
        page.clearMarkedKeys();
        QCOMPARE(markedLooks(page), QList<int>());
    }

    // A theme change keeps the marks, in the new theme's accent colour.
    void themeChangeKeepsMarks()
    {
        DSoftKeyboardPage page;
        page.loadKeyboardInfo(QStringLiteral("US"));
        page.setMarkMode(1);
        page.setMarkEnabled(true);
        clickWithPointer(keyOf(page, kLeftCtrl));
        DDataManager* data = DDataManager::getInstance();
        const QColor before = data->themeRoles().color(DThemeRoles::KeySelected);
        data->loadTheme(2);
        const QColor accent = data->themeRoles().color(DThemeRoles::KeySelected);
        // Without a different accent colour, the checks below could not tell the two themes apart.
        QVERIFY(accent != before);
        // setTheme makes the page take the theme just loaded, and the marks must survive it.
        page.setTheme();
        QCOMPARE(markedLooks(page), QList<int>({kLeftCtrl}));
        // The caption takes the accent too, not the bottom line alone: its
        // inkiest pixel lies nearer the accent than the plain caption colour.
        SoftKeyboardButCustom* ctrl = keyOf(page, kLeftCtrl);
        const QImage drawn = ctrl->grab().toImage();
        const QColor cap = data->themeRoles().color(DThemeRoles::KeyCap);
        const QColor plain = data->themeRoles().color(DThemeRoles::KeyCapText);
        // Sums the channel differences, so (200, 40, 40) against (40, 40, 40) gives 160.
        const auto distance = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        // Starts at the cap colour and keeps whichever pixel differs most from it, which is the
        // caption's ink.
        QColor inkiest = cap;
        // Inside the rounded corners and above the bottom line.
        for (int y = 3; y + 3 < drawn.height(); ++y) {
            for (int x = 3; x + 3 < drawn.width(); ++x) {
                const QColor seen = drawn.pixelColor(x, y);
                if (distance(seen, cap) > distance(inkiest, cap))
                    inkiest = seen;
            }
        }
        QVERIFY2(distance(inkiest, accent) < distance(inkiest, plain), qPrintable(inkiest.name()));
        // An unmarked key keeps the plain cap background in the new theme.
        QCOMPARE(RenderedLook::background(keyOf(page, kKeyA)).rgb(),
                 data->themeRoles().color(DThemeRoles::KeyCap).rgb());
    }

    // A reload drops the marks with the keys: two modifiers can be marked at
    // once, and clearing touches no deleted key.
    void reloadDropsMarks()
    {
        DSoftKeyboardPage page;
        page.loadKeyboardInfo(QStringLiteral("US"));
        page.setMarkMode(1);
        page.setMarkEnabled(true);
        for (int usage : {kLeftCtrl, kLeftShift})
            clickWithPointer(keyOf(page, usage));
        // Loading again replaces every key, and the marks go with them.
        page.loadKeyboardInfo(QStringLiteral("US"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(keysOf(page).size(), 112);
        QCOMPARE(markedLooks(page), QList<int>());
        // Two fresh modifiers can be marked, so the two marked before the reload no longer count
        // toward the limit.
        for (int usage : {kLeftAlt, kRightCtrl})
            clickWithPointer(keyOf(page, usage));
        QCOMPARE(markedLooks(page), QList<int>({kLeftAlt, kRightCtrl}));
        // Clearing after the reload must touch only live keys, since the deleted ones were flushed
        // above.
        page.clearMarkedKeys();
        QCOMPARE(markedLooks(page), QList<int>());
    }

    // The pop-up reports each click as the usage alone in both modes; mode 0
    // never marks.
    void popupReportsClicks_data()
    {
        QTest::addColumn<int>("markMode");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("mode 0") << 0 << QList<int>{};
        QTest::newRow("mode 1") << 1 << QList<int>{kKeyA, kLeftCtrl};
    }
    void popupReportsClicks()
    {
        QFETCH(int, markMode);
        QFETCH(QList<int>, marked);
        // The pop-up's mode is fixed when it is constructed.
        DVirtualKeyboardTool tool(markMode);
        // Before any translator is installed, the title reads in English.
        QCOMPARE(tool.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Virtual Keyboard"));
        tool.setMarkEnabled(true);
        // Spies on the pop-up's own signal, not on the inner page's.
        QSignalSpy clicked(&tool, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB);
        for (int usage : {kLeftCtrl, kKeyA})
            clickWithPointer(keyOf(tool, usage));
        QCOMPARE(clicked.size(), 2);
        // Each report carries the usage alone, unlike the page's signal, which adds the reported
        // name.
        QCOMPARE(clicked.at(0), QVariantList({kLeftCtrl}));
        QCOMPARE(clicked.at(1), QVariantList({kKeyA}));
        QCOMPARE(markedLooks(tool), marked);
        tool.clearMarkedKeys();
        QCOMPARE(markedLooks(tool), QList<int>());
    }

    // A language change translates the title; the keys keep the language
    // they were loaded in.
    void retranslateChangesTheTitleOnly()
    {
        DVirtualKeyboardTool tool(0);
        QTranslator translator;
        QVERIFY(installTranslation(translator, QStringLiteral("German")));
        // Retranslated while German is installed: the title follows, but key 145 keeps the English
        // caption Chinese it was built with, where a German load would give Hanja.
        tool.retranslate();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(tool.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Virtuelle Tastatur"));
        QCOMPARE(keyOf(tool, 145)->text(), QStringLiteral("Chinese"));
    }
};

ORVANE_TEST_MAIN(tst_softKeyboard)
#include "tst_softKeyboard.moc"
