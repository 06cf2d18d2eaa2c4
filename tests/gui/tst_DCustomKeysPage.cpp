// The key customisation page over the real profile store and temporary
// layer files: the function list, opening the page of a clicked key's
// stored function (with the magnetic layer's fallback), the messages, the
// key marks, the Default page's reset with the profile's macro copies, the
// failure path of a profile that cannot be written, and the form.
#include "support/ApplicationSetUp.h"
#include "support/ContrastRatio.h"
#include "support/DevicePageProbe.h"
#include "support/LockedFolder.h"
#include "support/RenderedLook.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "app/DThemeColor.h"
#include "ui/mainwidget/devicePage/keyFunctions/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DAppStyle.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdlib>
#include <memory>

using namespace StoreTestSupport;

namespace {

// Usage 4 has the only key cap registered in init. Usage 5 has none, so mark updates for it find
// no cap.
constexpr int kKeyA = 4;
constexpr int kKeyB = 5;

// Writes one key entry of the given function type and value into one profile of a layer file, and
// returns whether the store took it. The value defaults to "7" for rows where any small value will
// do.
bool addEntry(const QByteArray& path, const char* profile, int key, const QByteArray& type,
              const QByteArray& value = "7")
{
    return COrvaneXML_AddProFileMacroWithKeyInfoItem(path, profile, QByteArray::number(key), "K", type, "1", "1",
                                                     value);
}

bool hasEntry(const QByteArray& path, const char* profile, int key)
{
    keyOperateInfo info;
    // The key code is preset to "-1" so that a lookup that finds nothing leaves it unchanged. Any
    // other code read back means the profile holds an entry for the key.
    setText(info.keyCode, "-1");
    COrvaneXML_SelectProFileKeyOperateInfo(path, profile, QByteArray::number(key), &info);
    return QByteArray(info.keyCode) != "-1";
}

// The colour of a key cap's border over black: what its mark shows.
QColor capBorder(keyboardButCustom& cap)
{
    // Both background roles are set to black, so the pixel sampled at the left edge, half-way
    // down, stays black unless a mark colours the cap's border.
    QPalette palette = cap.palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Button, Qt::black);
    cap.setPalette(palette);
    return cap.grab().toImage().pixelColor(0, cap.height() / 2);
}

} // namespace

class tst_DCustomKeysPage : public QObject
{
    Q_OBJECT

private:
    // Remade for each test in init, so the three layer files never carry entries from one test
    // into the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_default, m_fn, m_magnetic;
    // Destroyed first in cleanup, before the key maps are emptied and the cap is deleted.
    std::unique_ptr<DCustomKeysPage> m_page;
    std::unique_ptr<keyboardButCustom> m_capA;

    template<typename T = QWidget>
    T* child(const char* name) const
    {
        return m_page->findChild<T*>(QLatin1String(name));
    }
    // Returns the object name of stackedWidget_Customize's current page, which is the function
    // page that a choice or a key click opened.
    static QString shownPageOf(const DCustomKeysPage& page)
    {
        return page.findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Customize"))
            ->currentWidget()
            ->objectName();
    }
    QString shownPage() const { return shownPageOf(*m_page); }
    // Returns the first checked button whose name starts with toolButton_, or an empty string if
    // none is checked.
    QString checkedFunction() const
    {
        for (auto* button : m_page->findChildren<QToolButton*>()) {
            if (button->objectName().startsWith(QLatin1String("toolButton_")) && button->isChecked())
                return button->objectName();
        }
        return {};
    }
    // The key label of the page's side column (the Default page has its own).
    QString keyLabel() const
    {
        // Its frame's name is used again inside the remap page.
        for (auto* label : m_page->findChildren<QLabel*>(QStringLiteral("label_KeyChar"))) {
            if (label->parentWidget()->objectName() == QLatin1String("frame_6"))
                return label->text();
        }
        return QStringLiteral("no key label");
    }
    // The Default page's OK (the disable page has one too).
    QPushButton* resetPageOk() const
    {
        // Looked up under page_Default so that the disable page's button of the same name is never
        // clicked.
        return child<QWidget>("page_Default")->findChild<QPushButton*>(QStringLiteral("pushButton_OK"));
    }
    // The key label of the Default page.
    QString resetPageKey() const
    {
        return child<QWidget>("page_Default")->findChild<QLabel*>(QStringLiteral("label_KeyChar"))->text();
    }
    // Points both the data manager and the page at the layer, so lookups through either one reach
    // the same file.
    void openLayer(const QByteArray& path)
    {
        DDataManager::getInstance()->setCurrentProfilePath(path);
        m_page->setProfilePath(path);
    }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    // DDataManager is one shared instance, so each setting a test may change is set back here:
    // profile 1, not magnetic, default layer selected, no side light.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_default = pathIn(*m_dir, QStringLiteral("appProfile_Default.xml"));
        m_fn = pathIn(*m_dir, QStringLiteral("appProfile_FN.xml"));
        m_magnetic = pathIn(*m_dir, QStringLiteral("appProfile_Magnetic.xml"));
        for (const QByteArray& path : {m_default, m_fn, m_magnetic})
            QVERIFY(createLayerFile(path, 2, 1));
        DDataManager* data = DDataManager::getInstance();
        data->setCurrentProfileIndex(1);
        data->setMagneticProfilePath(m_magnetic);
        data->setMagneticKeyboard(false);
        data->setDefaultLayerSelected(true);
        data->setHasSideLight(false);
        // One 40 by 40 cap for usage 4, registered as the data manager's only key cap; the mark
        // tests sample it.
        m_capA = std::make_unique<keyboardButCustom>();
        m_capA->setKeyInfo(kKeyA, QStringLiteral("A"));
        m_capA->setFixedKeySize(40, 40);
        data->setKeyButtonMap({{kKeyA, m_capA.get()}});
        data->setKeyButtonList({m_capA.get()});
        // The page is made after the data manager is set, then given profile 1 and the default
        // layer file. As pageState shows, initPageState(0) selects the default layer.
        m_page = std::make_unique<DCustomKeysPage>();
        m_page->setProfileIndex(1);
        openLayer(m_default);
        m_page->initPageState(0);
    }
    void cleanup()
    {
        // The page goes first. The data manager's key maps and current key are then emptied before
        // the cap is deleted, so the shared instance keeps no pointer to a deleted cap into the
        // next test.
        m_page.reset();
        DDataManager::getInstance()->setKeyButtonMap({});
        DDataManager::getInstance()->setKeyButtonList({});
        DDataManager::getInstance()->clearCurrentKey();
        m_capA.reset();
    }

    // Fifteen function ids, each with its button and its stack page. Ids such as 11 to 18, which
    // lie outside these rows, are not functions.
    void functionTable_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stackPage");
        const struct
        {
            int id;
            const char* button;
            const char* page;
        } rows[] = {
            {0, "toolButton_Default", "page_Default"},
            {1, "toolButton_Macro", "page_Macro"},
            {2, "toolButton_RemapKey", "page_RemapKey"},
            {3, "toolButton_Mouse", "page_Mouse"},
            {4, "toolButton_Text", "page_Text"},
            {5, "toolButton_Disable", "page_Disable"},
            {6, "toolButton_Multimedia", "page_Multimedia"},
            {7, "toolButton_CombinationKey", "page_CombinationKey"},
            {8, "toolButton_OpenApp", "page_OpenApp"},
            {9, "toolButton_Shortcuts", "page_Shortcuts"},
            {10, "toolButton_SwitchProfile", "page_SwitchProfile"},
            {19, "toolButton_KeyConfigFunction", "page_KeyConfigFunctionAbout"},
            {20, "toolButton_KBLightAbout", "page_KeyboardLightAbout"},
            {30, "toolButton_SideLightAbout", "page_SideLightAbout"},
            {40, "toolButton_SeniorKeys", "page_SeniorKeysBind"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.button) << row.id << QString::fromLatin1(row.button) << QString::fromLatin1(row.page);
        // Ids outside the table change nothing.
        QTest::newRow("id 11") << 11 << QStringLiteral("toolButton_Mouse") << QStringLiteral("page_Mouse");
        // Both rows expect the mouse page, because functionTable picks id 3 just before the id
        // under test.
        QTest::newRow("id -1") << -1 << QStringLiteral("toolButton_Mouse") << QStringLiteral("page_Mouse");
    }
    void functionTable()
    {
        QFETCH(int, id);
        QFETCH(QString, button);
        QFETCH(QString, stackPage);
        // Without a key, id 0 is tried as 3 instead. A refused Default choice would leave the page
        // exactly as init left it and would prove nothing.
        QSignalSpy messages(m_page.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);

        // Without a key every choice is refused.
        m_page->onCurIndexChanged_Key(id == 0 ? 3 : id);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Please select one Key first"));
        QCOMPARE(checkedFunction(), QStringLiteral("toolButton_Default"));
        QCOMPARE(shownPage(), QStringLiteral("page_Default"));

        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        // Choosing the mouse first means an id that changes nothing must leave the mouse button
        // checked, not the Default one from init.
        m_page->onCurIndexChanged_Key(3);
        m_page->onCurIndexChanged_Key(id);
        QCOMPARE(checkedFunction(), button);
        QCOMPARE(shownPage(), stackPage);
        // The button group's checked button must agree with the stack, so the group holds the
        // function buttons.
        QCOMPARE(m_page->findChild<QButtonGroup*>()->checkedButton()->objectName(), button);
        // A choice made with a key sends no message; the one message counted is the refusal above.
        QCOMPARE(messages.size(), 1);
        // Choosing loads the page for the key: the Default page shows it.
        if (id == 0)
            QCOMPARE(resetPageKey(), QStringLiteral("A"));
        // Nothing was stored by choosing.
        QVERIFY(!hasEntry(m_default, "1", kKeyA));
    }

    void keyClickOpensStoredFunction_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        // No entry for the key leaves the Default page.
        QTest::newRow("none") << -1 << QStringLiteral("page_Default");
        const struct
        {
            int first, last;
            const char* page;
        } rows[] = {
            {0, 0, "page_RemapKey"},
            {1, 1, "page_Macro"},
            {2, 2, "page_CombinationKey"},
            {3, 3, "page_Multimedia"},
            {4, 4, "page_Mouse"},
            {5, 5, "page_Disable"},
            {6, 6, "page_Text"},
            {7, 7, "page_SwitchProfile"},
            {8, 8, "page_OpenApp"},
            {9, 9, "page_Shortcuts"},
            {19, 19, "page_KeyConfigFunctionAbout"},
            {20, 27, "page_KeyboardLightAbout"},
            {30, 34, "page_SideLightAbout"},
            {40, 40, "page_SeniorKeysBind"},
        };
        // Each type from first to last gets its own row: types 20 to 27 all open the keyboard
        // light page, and types 30 to 34 open the side light page.
        for (const auto& row : rows) {
            for (int type = row.first; type <= row.last; ++type)
                QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type << QString::fromLatin1(row.page);
        }
    }
    void keyClickOpensStoredFunction()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        // A value each function takes: a combination is "mask,usage", the
        // light actions are small choices.
        const QByteArray value = type == 2 ? QByteArray("1,4") : type >= 20 ? QByteArray("0") : QByteArray("7");
        // Type -1 writes nothing, so the key has no entry.
        if (type >= 0)
            QVERIFY(addEntry(m_default, "1", kKeyA, QByteArray::number(type), value));
        // Saved so the end can check that a key click only reads the file.
        const QByteArray before = readFileBytes(m_default);
        QSignalSpy intoPage(m_page.get(), &DCustomKeysPage::sigAutoIntoCustomKeysPage);
        QSignalSpy messages(m_page.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);

        // Setting the current key alone, with no function chosen, must switch the page and signal
        // once that it did. The key label must show the caption as given, here a non-ASCII one.
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("Ä"));
        QCOMPARE(intoPage.size(), 1);
        QCOMPARE(keyLabel(), QStringLiteral("Ä"));
        QCOMPARE(shownPage(), page);
        QCOMPARE(messages.size(), 0);
        QCOMPARE(readFileBytes(m_default), before);
    }

    // A function the keyboard cannot take, from a file brought from
    // elsewhere or edited, is sent as the key's own function, and the page
    // says so; the file keeps it.
    void keyClickOnAFunctionBeyondReach_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("value");
        // Each value lies above the top of its function's range or below zero, as the row names
        // say.
        QTest::newRow("remap past the top") << QByteArray("0") << QByteArray("256");
        QTest::newRow("combination key past the top") << QByteArray("2") << QByteArray("1,300");
        QTest::newRow("multimedia past the top") << QByteArray("3") << QByteArray("16");
        QTest::newRow("mouse negative") << QByteArray("4") << QByteArray("-1");
        QTest::newRow("shortcut huge") << QByteArray("9") << QByteArray("2147483647");
        QTest::newRow("effect list past the top") << QByteArray("20") << QByteArray("4");
        QTest::newRow("light direction negative") << QByteArray("23") << QByteArray("-1");
        QTest::newRow("side colour past the top") << QByteArray("33") << QByteArray("3");
    }
    void keyClickOnAFunctionBeyondReach()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, value);
        QVERIFY(addEntry(m_default, "1", kKeyA, type, value));
        const QByteArray before = readFileBytes(m_default);
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        // The Default page and its button show, and the stored entry stays in the file byte for
        // byte.
        QCOMPARE(shownPage(), QStringLiteral("page_Default"));
        QCOMPARE(checkedFunction(), QStringLiteral("toolButton_Default"));
        QCOMPARE(readFileBytes(m_default), before);
    }

    // On magnetic-switch keyboards a key without an entry in the layer shown
    // opens the page of its heavy-press entry; the layer's entry wins.
    void magneticLayerFallback_data()
    {
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<bool>("fnLayer");
        QTest::addColumn<int>("layerType");
        QTest::addColumn<int>("magneticType");
        QTest::addColumn<QString>("page");
        // A layerType of -1 means no entry in the layer shown. The magnetic file always gets an
        // entry of type 4, which opens the mouse page.
        QTest::newRow("magnetic only") << true << false << -1 << 4 << "page_Mouse";
        QTest::newRow("magnetic only, FN layer") << true << true << -1 << 4 << "page_Mouse";
        QTest::newRow("both: the layer wins") << true << false << 3 << 4 << "page_Multimedia";
        QTest::newRow("not magnetic") << false << false << -1 << 4 << "page_Default";
    }
    void magneticLayerFallback()
    {
        QFETCH(bool, magnetic);
        QFETCH(bool, fnLayer);
        QFETCH(int, layerType);
        QFETCH(int, magneticType);
        QFETCH(QString, page);
        DDataManager::getInstance()->setMagneticKeyboard(magnetic);
        // The FN row shows that the fallback holds on either layer file.
        const QByteArray layer = fnLayer ? m_fn : m_default;
        openLayer(layer);
        // The magnetic file's profile "1" counts whatever profile is shown.
        DDataManager::getInstance()->setCurrentProfileIndex(2);
        m_page->setProfileIndex(2);
        // The layer entry is written under profile 2, the profile shown.
        if (layerType >= 0)
            QVERIFY(addEntry(layer, "2", kKeyA, QByteArray::number(layerType)));
        QVERIFY(addEntry(m_magnetic, "1", kKeyA, QByteArray::number(magneticType)));
        // The fallback must only read the magnetic file.
        const QByteArray before = readFileBytes(m_magnetic);
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        QCOMPARE(shownPage(), page);
        QCOMPARE(readFileBytes(m_magnetic), before);
    }

    // An entry of an unknown kind leaves the page on show, loaded for the new
    // key: its next store goes to that key.
    void unknownTypeKeepsPageForNewKey()
    {
        // Type 28 falls in no range the page maps, so clicking key B leaves whatever page is on
        // show.
        QVERIFY(addEntry(m_default, "1", kKeyB, "28"));
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        QCOMPARE(shownPage(), QStringLiteral("page_Default"));
        DDataManager::getInstance()->setCurrentKey(kKeyB, QStringLiteral("B"));
        QCOMPARE(shownPage(), QStringLiteral("page_Default"));
        // The Default page has taken key B, so its OK removes B's entry and not A's.
        QCOMPARE(resetPageKey(), QStringLiteral("B"));
        resetPageOk()->click();
        QVERIFY(!hasEntry(m_default, "1", kKeyB));
    }

    void messages_data()
    {
        QTest::addColumn<int>("operateType");
        QTest::addColumn<int>("errorIndex");
        QTest::addColumn<QString>("message");
        // The message follows the pair. Error 1 is a failed save for either operation; error 0
        // means an empty text for 6 and no key for 10. Any other pair gives the fallback text.
        QTest::newRow("empty text") << 6 << 0 << "Setting failed because the text is empty";
        QTest::newRow("no key") << 10 << 0 << "Please select one Key first";
        QTest::newRow("not saved") << 3 << 1 << "Setting failed because the profile could not be saved";
        QTest::newRow("reset not saved") << 10 << 1 << "Setting failed because the profile could not be saved";
        QTest::newRow("other") << 3 << 0 << "Unknow";
        QTest::newRow("other reason") << 6 << 7 << "Unknow";
    }
    void messages()
    {
        QFETCH(int, operateType);
        QFETCH(int, errorIndex);
        QFETCH(QString, message);
        QSignalSpy messages(m_page.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        // The pages not on show come in the turns after the tab.
        QTRY_VERIFY(m_page->findChild<DMouseKeyPage*>() && m_page->findChild<DChangeKeyPage*>()
                    && m_page->findChild<DKeyCombinationPage*>());
        auto* mouse = m_page->findChild<DMouseKeyPage*>();
        // The child pages' signals are emitted directly, so the page's handling of them is tested
        // without storing anything.
        emit mouse->sigCustomKeyInfoSaveFailed(operateType, errorIndex);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), message);

        emit mouse->sigCustomKeyInfoSaveSuccessful();
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Operate successful"));
        // Remaps and key combinations are stored key after key, silently;
        // their failures are told.
        const int count = messages.size();
        emit m_page->findChild<DChangeKeyPage*>()->sigCustomKeyInfoSaveSuccessful();
        emit m_page->findChild<DKeyCombinationPage*>()->sigCustomKeyInfoSaveSuccessful();
        // Neither success adds a message.
        QCOMPARE(messages.size(), count);
        emit m_page->findChild<DKeyCombinationPage*>()->sigCustomKeyInfoSaveFailed(2, 1);
        QCOMPARE(messages.size(), count + 1);
    }

    // The mark a key cap gets after a store and after a reset.
    void keyMarks_data()
    {
        // lightEntry writes type 3 into the default layer file, and heavyEntry writes it into the
        // magnetic file.
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<bool>("defaultLayer");
        QTest::addColumn<bool>("lightEntry");
        QTest::addColumn<bool>("heavyEntry");
        QTest::addColumn<bool>("heavyColour");
        QTest::addColumn<bool>("markedAfterReset");
        QTest::newRow("plain keyboard") << false << true << true << true << false << false;
        QTest::newRow("magnetic, default layer, light entry") << true << true << true << false << false << true;
        QTest::newRow("magnetic, default layer, heavy entry") << true << true << false << true << true << false;
        QTest::newRow("magnetic, default layer, both") << true << true << true << true << true << true;
        QTest::newRow("magnetic, FN layer") << true << false << true << true << false << false;
        QTest::newRow("magnetic, default layer, none") << true << true << false << false << false << false;
    }
    void keyMarks()
    {
        QFETCH(bool, magnetic);
        QFETCH(bool, defaultLayer);
        QFETCH(bool, lightEntry);
        QFETCH(bool, heavyEntry);
        QFETCH(bool, heavyColour);
        QFETCH(bool, markedAfterReset);
        DDataManager* data = DDataManager::getInstance();
        data->setMagneticKeyboard(magnetic);
        data->setDefaultLayerSelected(defaultLayer);
        if (lightEntry)
            QVERIFY(addEntry(m_default, "1", kKeyA, "3"));
        if (heavyEntry)
            QVERIFY(addEntry(m_magnetic, "1", kKeyA, "3"));
        // Only a heavy-press entry on a magnetic keyboard's default layer marks with the data
        // manager's own colour. Every other row expects the theme's checked text colour.
        const QColor mark
            = heavyColour ? data->customKeyMarkColor() : DThemeColor::fromText(data->themeColors().textCheckedColor);

        QTRY_VERIFY(m_page->findChild<DMouseKeyPage*>());
        // The mouse page's update, as sent after a store, must mark the cap.
        emit m_page->findChild<DMouseKeyPage*>()->sigShoudUpdateKeyboard(kKeyA);
        QCOMPARE(capBorder(*m_capA), mark);
        // The Default page's refresh keeps the mark only while the layer file
        // still holds a light-press entry.
        emit m_page->findChild<DResetDefaultPage*>()->sigShoudUpdateKeyboard(kKeyA);
        QCOMPARE(capBorder(*m_capA), markedAfterReset ? mark : QColor(Qt::black));
        // A key without a cap is passed over.
        emit m_page->findChild<DMouseKeyPage*>()->sigShoudUpdateKeyboard(kKeyB);
    }

    void resetPage()
    {
        QSignalSpy messages(m_page.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        auto* reset = m_page->findChild<DResetDefaultPage*>();
        QSignalSpy updated(reset, &DResetDefaultPage::sigShoudUpdateKeyboard);
        QSignalSpy saved(reset, &DResetDefaultPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy failed(reset, &DResetDefaultPage::sigCustomKeyInfoSaveFailed);
        auto* ok = resetPageOk();
        // With no key chosen, the Default page shows NULL.
        QCOMPARE(resetPageKey(), QStringLiteral("NULL"));

        // Without a key.
        ok->click();
        QCOMPARE(failed.size(), 1);
        // 10 and 0 form the no-key pair of the messages table.
        QCOMPARE(failed.at(0), (QVariantList{10, 0}));
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Please select one Key first"));
        QCOMPARE(updated.size(), 0);

        // A key without an entry still gets both signals, in order.
        QObject::connect(reset, &DResetDefaultPage::sigShoudUpdateKeyboard, reset, [&] { QCOMPARE(saved.size(), 0); });
        DDataManager::getInstance()->setCurrentKey(kKeyB, QStringLiteral("B"));
        const QByteArray before = readFileBytes(m_default);
        ok->click();
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.at(0).at(0).toInt(), kKeyB);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Operate successful"));
        // Resetting a key without an entry leaves the file byte for byte.
        QCOMPARE(readFileBytes(m_default), before);
    }

    // A macro binding takes the profile's copy of its macro along only when
    // no other key of the profile uses that macro.
    void resetMacroBinding_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("only user") << false;
        QTest::newRow("shared") << true;
    }
    void resetMacroBinding()
    {
        QFETCH(bool, shared);
        // Key 30's entry has type 4 with value 3, a mouse function, so it does not count as a user
        // of macro 3 even though its value matches.
        QVERIFY(addEntry(m_default, "1", kKeyA, "1", "3"));
        QVERIFY(addEntry(m_default, "1", 30, "4", "3"));
        if (shared)
            QVERIFY(addEntry(m_default, "1", kKeyB, "1", "3"));
        // Copies of macros 3 and 4 inside profile 1; only key A's binding to macro 3 is reset.
        QVERIFY(COrvaneXML_AddProFileBindMacroItem(m_default, "1", keyPress("1", "4", "A"), "3", "Macro3"));
        QVERIFY(COrvaneXML_AddProFileBindMacroItem(m_default, "1", keyPress("1", "5", "B"), "4", "Macro4"));

        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        QCOMPARE(shownPage(), QStringLiteral("page_Macro"));
        // The Default page is chosen for key A, whose macro page was on show, and its OK resets A.
        m_page->onCurIndexChanged_Key(0);
        resetPageOk()->click();

        QVERIFY(!hasEntry(m_default, "1", kKeyA));
        QVERIFY(hasEntry(m_default, "1", 30));
        std::list<macroEventItem> copy3, copy4;
        COrvaneXML_ProFileMacroWithKeyInfoSelectAll(m_default, "1", "3", "", &copy3);
        COrvaneXML_ProFileMacroWithKeyInfoSelectAll(m_default, "1", "4", "", &copy4);
        // Macro 3's copy is removed only when A was its one user. Macro 4's copy keeps its two
        // events.
        QCOMPARE(copy3.empty(), !shared);
        QCOMPARE(copy4.size(), std::size_t(2));
    }

    // A profile that cannot be written: the failure message, no success
    // signal, no mark, the file as it was and the page showing what is stored.
    void failedReset()
    {
        QVERIFY(addEntry(m_default, "1", kKeyA, "3"));
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        m_page->onCurIndexChanged_Key(0);
        const QByteArray before = readFileBytes(m_default);
        QSignalSpy messages(m_page.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        QSignalSpy saved(m_page->findChild<DResetDefaultPage*>(), &DResetDefaultPage::sigCustomKeyInfoSaveSuccessful);
        {
            // The folder stays locked only while OK is clicked. The lock ends with the block, so
            // the checks read the file as the failed reset left it.
            LockedFolder lock(m_dir->path());
            if (!lock.locked())
                QSKIP("This file system cannot lock a folder");
            resetPageOk()->click();
        }
        QCOMPARE(saved.size(), 0);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(),
                 QStringLiteral("Setting failed because the profile could not be saved"));
        QCOMPARE(readFileBytes(m_default), before);
        // The entry stays, the cap shows black with no mark, and the Default page keeps key A.
        QVERIFY(hasEntry(m_default, "1", kKeyA));
        QCOMPARE(capBorder(*m_capA), QColor(Qt::black));
        QCOMPARE(resetPageKey(), QStringLiteral("A"));
    }

    // A page without a file writes nowhere and says so.
    void resetWithoutFile()
    {
        // Only the data manager's path is emptied; the page still holds the default layer. Even
        // so, the reset must report a failed save.
        DDataManager::getInstance()->setCurrentProfilePath("");
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        QSignalSpy messages(m_page.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        resetPageOk()->click();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(),
                 QStringLiteral("Setting failed because the profile could not be saved"));
    }

    // A damaged layer file found while a key is looked up is told at once.
    void setAsideFileIsTold()
    {
        // Text that is no profile replaces the FN layer file.
        QFile damaged(QFile::decodeName(m_fn));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("<not-a-profile");
        damaged.close();
        openLayer(m_fn);
        QSignalSpy messages(m_page.get(), &DCustomKeysPage::sigStoreNotes_CustomKeysPage);
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        // Exactly one note must arrive on the store-notes signal, and it must name the damaged
        // file.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.at(0).at(0).toString().contains(QLatin1String("appProfile_FN.xml")),
                 qPrintable(messages.at(0).at(0).toString()));
    }

    void pageState()
    {
        DDataManager* data = DDataManager::getInstance();
        QVERIFY(addEntry(m_default, "1", kKeyA, "4"));
        data->setCurrentKey(kKeyA, QStringLiteral("A"));
        QCOMPARE(shownPage(), QStringLiteral("page_Mouse"));
        m_capA->setLightColorEnabled(true);

        // The side light button shows only while the data manager reports a side light. The switch
        // profile button stays hidden in either case.
        data->setHasSideLight(true);
        // Any initPageState call returns to the Default page, clears the key to -1 and sets both
        // labels to NULL. 1 checks the FN layer button, as does 7 below, while 0 checks the
        // default layer.
        m_page->initPageState(1);
        QCOMPARE(shownPage(), QStringLiteral("page_Default"));
        QCOMPARE(checkedFunction(), QStringLiteral("toolButton_Default"));
        QCOMPARE(keyLabel(), QStringLiteral("NULL"));
        QCOMPARE(resetPageKey(), QStringLiteral("NULL"));
        QCOMPARE(data->currentKeyCode(), -1);
        QVERIFY(child<QPushButton>("pushButton_FnLayer")->isChecked());
        QVERIFY(!child<QPushButton>("pushButton_DefaultLayer")->isChecked());
        QVERIFY(!child<QToolButton>("toolButton_SideLightAbout")->isHidden());
        m_page->initPageState(7);
        QVERIFY(child<QPushButton>("pushButton_FnLayer")->isChecked());
        data->setHasSideLight(false);
        m_page->initPageState(0);
        QVERIFY(child<QPushButton>("pushButton_DefaultLayer")->isChecked());
        QVERIFY(child<QToolButton>("toolButton_SideLightAbout")->isHidden());
        QVERIFY(child<QToolButton>("toolButton_SwitchProfile")->isHidden());

        // The layer buttons ask the device page to switch.
        QSignalSpy layers(m_page.get(), &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch);
        // The FN button reports 1 and the default layer button reports 0.
        child<QPushButton>("pushButton_FnLayer")->click();
        child<QPushButton>("pushButton_DefaultLayer")->click();
        QCOMPARE(layers.size(), 2);
        QCOMPARE(layers.at(0).at(0).toInt(), 1);
        QCOMPARE(layers.at(1).at(0).toInt(), 0);

        // resetKeyPage adapts the list to the keyboard kind.
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        for (bool magnetic : {true, false}) {
            data->setMagneticKeyboard(magnetic);
            // Layer 0 on a magnetic keyboard shows the advanced keys button; layer 999 on a plain
            // keyboard hides it.
            m_page->setCurrentLayer(magnetic ? 0 : 999);
            // Mouse is chosen first so that resetKeyPage can be seen returning to the Default
            // page.
            m_page->onCurIndexChanged_Key(3);
            m_page->resetKeyPage();
            QCOMPARE(shownPage(), QStringLiteral("page_Default"));
            QCOMPARE(child<QToolButton>("toolButton_SeniorKeys")->isHidden(), !magnetic);
            // The dividing line shows beside the advanced keys' button only.
            auto* line = child<QFrame>("frame_Line");
            const QColor drawn = RenderedLook::pixel(line, QPoint(0, line->height() / 2));
            const QColor border = data->themeRoles().color(DThemeRoles::DeviceBorder);
            // The line is drawn in the device border colour only when the advanced keys button
            // shows.
            QCOMPARE(drawn.rgb() == border.rgb(), magnetic);
            // The press choice stays hidden whatever the layer.
            QVERIFY(child<QWidget>("page_Default")->findChild<QWidget*>(QStringLiteral("frame_Top2"))->isHidden());
        }
    }

    void languageChangeKeepsKeyLabel()
    {
        QCOMPARE(keyLabel(), QStringLiteral("NULL"));
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("Ö"));
        m_page->onCurIndexChanged_Key(0);
        // A download running keeps its mark, not the form's text.
        child<QPushButton>("pushButton_Download")->click();
        // After retranslate, both labels keep the key caption, and the loading label keeps its
        // picture with no text.
        m_page->retranslate();
        QCOMPARE(keyLabel(), QStringLiteral("Ö"));
        QCOMPARE(resetPageKey(), QStringLiteral("Ö"));
        auto* loading = child<QLabel>("label_Loading");
        QVERIFY(loading->text().isEmpty());
        QVERIFY(loading->pixmap() && !loading->pixmap()->isNull());
        QCOMPARE(child<QPushButton>("pushButton_Download")->text(), QStringLiteral("Download"));
        m_page->stopDownloadAnimation();
    }

    void download()
    {
        QSignalSpy asked(m_page.get(), &DCustomKeysPage::sigTheKeyboardIntoDownloading);
        auto* loading = child<QLabel>("label_Loading");
        auto* movie = m_page->findChild<QMovie*>();
        QVERIFY(movie && movie->isValid());
        auto* button = child<QPushButton>("pushButton_Download");
        // The first click asks the keyboard once and starts the loading animation.
        button->click();
        QCOMPARE(asked.size(), 1);
        QVERIFY(!loading->isHidden());
        QCOMPARE(movie->state(), QMovie::Running);
        // Leaving the tab and coming back keeps the download's mark.
        m_page->initPageState(0);
        // A click while loading asks nothing more, even after initPageState.
        button->click();
        QCOMPARE(asked.size(), 1);
        m_page->stopDownloadAnimation();
        QVERIFY(loading->isHidden());
        QCOMPARE(movie->state(), QMovie::NotRunning);
        // Once the animation has stopped, a click asks again.
        button->click();
        QCOMPARE(asked.size(), 2);
    }

    // The download's mark lights its dots in the theme's accent, not in
    // another theme's, and they stand out from the page.
    void downloadMarkInTheThemeAccent_data() { ThemeUnderTest::addEveryThemeRow(); }
    void downloadMarkInTheThemeAccent()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope inUse(theme);
        const QColor accent = DDataManager::getInstance()->themeRoles().color(DThemeRoles::AccentText);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        auto* loading = child<QLabel>("label_Loading");
        child<QPushButton>("pushButton_Download")->click();
        QVERIFY(loading->isVisible());
        // The brightest coloured pixel of the frame on show.
        const auto lit = [loading] {
            QColor brightest;
            if (!loading->pixmap())
                return brightest;
            const QImage frame = loading->pixmap()->toImage();
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    const QColor pixel = frame.pixelColor(x, y);
                    // Only opaque pixels with an HSV saturation of at least 64 count, so grey and
                    // see-through pixels are never taken for the lit dots. The brightest of them
                    // by value wins.
                    if (pixel.alpha() == 255 && pixel.hsvSaturation() >= 64
                        && (!brightest.isValid() || pixel.value() > brightest.value()))
                        brightest = pixel;
                }
            }
            return brightest;
        };
        // Retried until a frame with a coloured pixel is on show.
        QTRY_VERIFY(lit().isValid());
        const QColor shown = lit();
        // Each channel may differ from the accent by up to 2.
        QVERIFY2(std::abs(shown.red() - accent.red()) <= 2 && std::abs(shown.green() - accent.green()) <= 2
                     && std::abs(shown.blue() - accent.blue()) <= 2,
                 qPrintable(QStringLiteral("lit in %1, the accent is %2").arg(shown.name(), accent.name())));
        const QColor page = RenderedLook::background(loading);
        // The dots must reach a contrast of at least 3 to 1 against the label's background.
        QVERIFY2(ContrastRatio::contrast(shown, page) >= 3.0,
                 qPrintable(QStringLiteral("%1 on %2").arg(shown.name(), page.name())));
        m_page->stopDownloadAnimation();
    }

    void functionTips()
    {
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        auto* macro = child<QToolButton>("toolButton_Macro");
        auto* mouse = child<QToolButton>("toolButton_Mouse");
        // What the page does half a second after it was made.
        m_page->onInstallEventFilterOpen();
        // Entering the macro button and then the mouse button must leave one bubble on show, the
        // mouse button's.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(macro, &enter);
        QApplication::sendEvent(mouse, &enter);
        const QList<ArrowWidget*> bubbles = [] {
            QList<ArrowWidget*> found;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* bubble = qobject_cast<ArrowWidget*>(window); bubble && bubble->isVisible())
                    found << bubble;
            }
            return found;
        }();
        QCOMPARE(bubbles.size(), 1);
        ArrowWidget* bubble = bubbles.first();
        QCOMPARE(bubble->size(), QSize(250, 70));
        QVERIFY(bubble->findChild<QLabel*>());
        QCOMPARE(bubble->findChild<QLabel*>()->text(), QStringLiteral("Mouse"));
        const QPoint bottomCentre = mouse->mapToGlobal(QPoint(mouse->width() / 2, mouse->height()));
        // The bubble sits at the button's bottom centre minus (38, height + 74). For a 50-high
        // button whose bottom centre is at (100, 200), that gives (62, 76): its top is 74 above
        // the button's top, so the 70-high bubble ends 4 above the button.
        QCOMPARE(bubble->pos(), bottomCentre - QPoint(38, mouse->height() + 74));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(mouse, &leave);
        // Leaving the button hides the bubble.
        QVERIFY(!bubble->isVisible());
    }

    // Each function button shows its selected picture while hovered, pressed
    // or checked, and exactly one is checked.
    void functionButtonPictures()
    {
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        QList<QToolButton*> buttons;
        for (QAbstractButton* button : m_page->findChild<QButtonGroup*>()->buttons())
            buttons << qobject_cast<QToolButton*>(button);
        // Fifteen buttons, one for each function id in functionTable.
        QCOMPARE(buttons.size(), 15);
        // The pictures are the tab's part of the sheet: a resting one, and a
        // selected one shared by hover, press and check.
        const QString sheet = m_page->styleSheet();
        for (QToolButton* button : buttons) {
            // No button carries its own sheet; its pictures come from the page's sheet.
            QVERIFY2(button->styleSheet().isEmpty(), qPrintable(button->objectName()));
            const QString name = QRegularExpression::escape(button->objectName());
            // The first capture is the path of the resting picture, ending in Def.png. The second
            // pattern needs the selector list starting with :hover and ending with :checked, and a
            // path ending in Sel.png.
            const QRegularExpression rest(
                QStringLiteral("QToolButton#%1,?[^{]*\\{\\s*border-image: url\\(\"?([^\")]*Def\\.png)").arg(name));
            const QRegularExpression picked(
                QStringLiteral("QToolButton#%1:hover,[^{]*:checked \\{\\s*border-image: url\\(\"?([^\")]*Sel\\.png)")
                    .arg(name));
            const QRegularExpressionMatch restMatch = rest.match(sheet);
            const QRegularExpressionMatch pickedMatch = picked.match(sheet);
            QVERIFY2(restMatch.hasMatch() && pickedMatch.hasMatch(), qPrintable(button->objectName()));
            // Both pictures must load as pixmaps.
            QVERIFY2(!QPixmap(restMatch.captured(1)).isNull(), qPrintable(restMatch.captured(1)));
            QVERIFY2(!QPixmap(pickedMatch.captured(1)).isNull(), qPrintable(pickedMatch.captured(1)));
            button->click();
            int checked = 0;
            for (QToolButton* other : buttons)
                checked += other->isChecked() ? 1 : 0;
            // Clicking any button leaves it as the only checked one.
            QCOMPARE(checked, 1);
            QVERIFY(button->isChecked());
        }
        // The selected light-down picture must be among the resources.
        QVERIFY(!QPixmap(QStringLiteral(":/images/deviceLed/LightDownSel.png")).isNull());
    }

    // The function pages not on show come one an event-loop turn after the
    // tab, so that no turn of the window's holds it for all fifteen; a page
    // chosen before its turn is built there and then. Either way it takes
    // the layer the tab was given before it existed.
    void functionPagesComeAfterTheTab_data()
    {
        QTest::addColumn<int>("chosenFirst");
        QTest::addColumn<int>("chosenLater");
        // Key combination before its turn, then remap after all came.
        QTest::newRow("combination, then remap") << 7 << 2;
        QTest::newRow("remap, then combination") << 2 << 7;
    }
    void functionPagesComeAfterTheTab()
    {
        QFETCH(int, chosenFirst);
        QFETCH(int, chosenLater);
        // True when the page holding the given function has a frame_Top2 (the press choice) and it
        // is hidden.
        const auto pressChoiceHidden = [](const DCustomKeysPage& page, int id) {
            const char* holder = id == 2 ? "page_RemapKey" : "page_CombinationKey";
            auto* frame
                = page.findChild<QWidget*>(QLatin1String(holder))->findChild<QWidget*>(QStringLiteral("frame_Top2"));
            return frame && frame->isHidden();
        };
        DDataManager* data = DDataManager::getInstance();
        // A magnetic keyboard offers the press choice where the layer allows it.
        data->setMagneticKeyboard(true);
        DCustomKeysPage page;
        // At construction, only one function page is built.
        QCOMPARE(DevicePageProbe::builtFunctionPages(page), 1);
        page.setProfileIndex(1);
        page.setProfilePath(m_default);
        // Layer 999 is given while most pages do not exist yet. Both pages must still hide the
        // press choice, which shows that each took the layer.
        page.setCurrentLayer(999);
        page.initPageState(0);
        data->setCurrentKey(kKeyA, QStringLiteral("A"));

        page.onCurIndexChanged_Key(chosenFirst);
        // The first choice comes before the other pages' turns and builds its own page at once.
        QVERIFY(DevicePageProbe::builtFunctionPages(page) < 15);
        QCOMPARE(shownPageOf(page), QLatin1String(chosenFirst == 2 ? "page_RemapKey" : "page_CombinationKey"));
        QVERIFY(pressChoiceHidden(page, chosenFirst));

        // The rest arrive on later turns until all fifteen exist.
        QTRY_COMPARE(DevicePageProbe::builtFunctionPages(page), 15);
        page.onCurIndexChanged_Key(chosenLater);
        QCOMPARE(shownPageOf(page), QLatin1String(chosenLater == 2 ? "page_RemapKey" : "page_CombinationKey"));
        QVERIFY(pressChoiceHidden(page, chosenLater));
    }

    // The page keeps no colour of its own: a theme change repaints it from
    // the tab's part of the sheet.
    void backgroundFollowsTheTheme()
    {
        auto* frame = child<QFrame>("frame_Bg01");
        // Empty, because the frame has no sheet of its own.
        QCOMPARE(frame->styleSheet(), QString());
        QStringList seen;
        for (int theme : {1, 0}) {
            // Themes 1 and 0 are each loaded, applied and given to the page before the frame's
            // background is compared with that theme's panel colour.
            DDataManager::getInstance()->loadTheme(theme);
            DAppStyle::apply(theme);
            m_page->setTheme();
            const QColor panel = DDataManager::getInstance()->themeRoles().color(DThemeRoles::DevicePanel);
            QCOMPARE(RenderedLook::background(frame).rgb(), panel.rgb());
            seen << panel.name();
        }
        // The two panel colours differ, so matching both shows that the page follows the theme.
        QVERIFY(seen.at(0) != seen.at(1));
        // The function buttons keep their pictures, drawn.
        auto* macro = child<QToolButton>("toolButton_Macro");
        // Unchecked, so the resting picture is drawn.
        macro->setChecked(false);
        const QImage drawn = macro->grab().toImage();
        bool inked = false;
        // Any pixel unlike the top-left one shows that the picture has ink.
        for (int i = 0; i < drawn.width() * drawn.height() && !inked; ++i)
            inked = drawn.pixelColor(i % drawn.width(), i / drawn.width()) != drawn.pixelColor(0, 0);
        QVERIFY(inked);
    }
};

ORVANE_TEST_MAIN(tst_DCustomKeysPage)
#include "tst_DCustomKeysPage.moc"
