// Texts of windows whose rules name each step down from the window (the
// help bubbles, the profile menu, the crash notice) take their rule's
// colour and size in every theme: a step named wrong leaves the text with
// the window's plain look.
#include "support/ApplicationSetUp.h"
#include "support/RenderedLook.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "app/DThemeRoles.h"
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include "ui/mainwidget/devicePage/triggerSetting/DKeyCalibrationExplainDia.h"
#include "ui/mainwidget/devicePage/triggerSetting/DMagneticCustomEventTipView.h"
#include "ui/seniorKeys/DSeniorKeysRecordExplainDia.h"
#include "ui/widgets/DCrashNotice.h"
#include "ui/widgets/DCustomEventTipExplain.h"

#include <QtTest>

#include <memory>

namespace {

// One value per window kind that build() makes; the data rows name their window by it.
enum class Window { Calibration, QuickTrigger, MagneticTip, RecordExplanation, KeyTip, ProfileMenu, CrashNotice };

// Returns a newly built window that the caller owns and that is never shown; the final nullptr is
// reached only for a value outside the enum.
std::unique_ptr<QWidget> build(Window window)
{
    switch (window) {
    case Window::Calibration:
        return std::make_unique<DKeyCalibrationExplainDia>(DKeyCalibrationExplainDia::KeyCalibration);
    case Window::QuickTrigger:
        return std::make_unique<DKeyCalibrationExplainDia>(DKeyCalibrationExplainDia::QuickTrigger);
    case Window::MagneticTip:
        return std::make_unique<DMagneticCustomEventTipView>();
    case Window::RecordExplanation:
        return std::make_unique<DSeniorKeysRecordExplainDia>(DSeniorKeysRecordExplainDia::kKinds, nullptr);
    case Window::KeyTip:
        return std::make_unique<DCustomEventTipExplain>();
    case Window::ProfileMenu:
        return std::make_unique<DProfileMenuToolWidget>();
    case Window::CrashNotice:
        return std::make_unique<DCrashNotice>(QStringLiteral("/tmp/crash.txt"));
    }
    return nullptr;
}

} // namespace

// Lets Window be a test data column and come back through QFETCH.
Q_DECLARE_METATYPE(Window)

class tst_windowTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void textTakesItsRule_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("theme");
        // The role is kept as the enum here, stored as an int column and cast back in the test.
        struct Row
        {
            const char* name;
            Window window;
            const char* text;
            DThemeRoles::Role role;
            int points;
        };
        const Row rows[] = {
            {"calibration step", Window::Calibration, "label_3", DThemeRoles::BubbleText, 10},
            {"quick trigger", Window::QuickTrigger, "label_6", DThemeRoles::BubbleText, 10},
            {"magnetic tip title", Window::MagneticTip, "label_1", DThemeRoles::BubbleText, 14},
            {"magnetic tip detail", Window::MagneticTip, "label_4", DThemeRoles::BubbleText, 12},
            {"record explanation", Window::RecordExplanation, "label_DksMtTglExplain", DThemeRoles::BubbleText, 10},
            {"key tip category", Window::KeyTip, "label_category", DThemeRoles::BubbleText, 12},
            {"key tip name", Window::KeyTip, "label_keyName", DThemeRoles::BubbleText, 14},
            {"profile menu entry", Window::ProfileMenu, "label_Delete", DThemeRoles::MacroRowText, 10},
            {"crash heading", Window::CrashNotice, "label_Heading", DThemeRoles::AccentText, 13},
            {"crash dump place", Window::CrashNotice, "label_DumpPlace", DThemeRoles::Text, 11},
        };
        // Each of the ten rows runs in themes 0 to 3, giving 40 rows in all, named like
        // "calibration step, theme 0".
        for (int theme : {0, 1, 2, 3}) {
            for (const Row& row : rows)
                QTest::addRow("%s, theme %d", row.name, theme)
                    << row.window << QString::fromLatin1(row.text) << int(row.role) << row.points << theme;
        }
    }
    void textTakesItsRule()
    {
        QFETCH(Window, window);
        QFETCH(QString, text);
        QFETCH(int, role);
        QFETCH(int, points);
        QFETCH(int, theme);
        const ThemeUnderTest::Scope themed(theme);
        // Built while the theme scope is in force, so the window takes that theme's look; declared
        // later, it is destroyed before the scope ends.
        const std::unique_ptr<QWidget> built = build(window);
        auto* shown = built->findChild<QWidget*>(text);
        QVERIFY(shown);
        // name() gives #rrggbb, so only red, green and blue are compared, and any alpha in either
        // colour is ignored.
        QCOMPARE(RenderedLook::text(shown).name(),
                 DDataManager::getInstance()->themeRoles().color(DThemeRoles::Role(role)).name());
        // Every row has a positive size, so the font is checked in each; a row with 0 would check
        // the colour alone.
        if (points > 0)
            QCOMPARE(shown->font().pointSize(), points);
    }
};

ORVANE_TEST_MAIN(tst_windowTexts)
#include "tst_windowTexts.moc"
