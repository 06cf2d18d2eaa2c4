// The style sheet in parts: a start puts on the application only the rules
// of what it shows, and each window or tab built later brings its own part,
// in the theme that is on when it is built and in each theme chosen after.
#include "support/ApplicationSetUp.h"
#include "support/RenderedLook.h"
#include "support/ShownMainWindow.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "app/DThemeRoles.h"
#include "app/DThemeStyleSheet.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"
#include "ui/widgets/DAppStyle.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The windows and tabs built on demand that bring their part of the sheet,
// and what only they hold: the key tab's function pages and the on-screen
// keyboard that pops up over two of them.
const char* const kLaterPages[]
    = {"DSettingsDia",       "DLightsConfigPage", "DPerformancePage",    "DTriggerSettingPage",
       "DUpdateFirmwareDia", "DFirwareInfoShow",  "DMacroPage",          "DSeniorKeysPage",
       "DCustomKeysPage",    "DChangeKeyPage",    "DKeyCombinationPage", "DVirtualKeyboardTool"};

// The property the key tab's function pages carry for their rules to
// select on.
const char* const kKeyFunctionPageMark = "keyFunctionPage";

QColor roleColour(DThemeRoles::Role role)
{
    return DDataManager::getInstance()->themeRoles().color(role);
}

enum class LaterPage { Performance, Trigger, AdvancedKeys };

QWidget* buildPage(LaterPage page)
{
    switch (page) {
    case LaterPage::Performance:
        return new DPerformancePage;
    case LaterPage::Trigger:
        return new DTriggerSettingPage;
    case LaterPage::AdvancedKeys:
        return new DSeniorKeysPage;
    }
    return nullptr;
}

// What the device page does to its tabs when the theme changes; the
// advanced-key editor takes its theme when it is built.
void setPageTheme(QWidget* page)
{
    if (auto* performance = qobject_cast<DPerformancePage*>(page))
        performance->setTheme();
    else if (auto* trigger = qobject_cast<DTriggerSettingPage*>(page))
        trigger->setTheme();
}

} // namespace

Q_DECLARE_METATYPE(LaterPage)

class tst_styleSheetParts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void cleanup()
    {
        DDataManager::getInstance()->loadTheme(0);
        DAppStyle::apply(0);
    }

    // Qt's sheets read a number as a CSS weight and divide it by eight: the
    // 75 that Qt's own scale calls bold asks for the thinnest face there is.
    // With a font that has light faces the text then shows thin, so every
    // weight is named.
    void fontWeightsAreNamed()
    {
        const QRegularExpression numbered(QStringLiteral("font\\s*:\\s*\\d+\\s[^;]*;|font-weight\\s*:\\s*\\d+\\s*;"));
        QStringList numberedRules;
        for (int part = 0; part < DThemeStyleSheet::kPartCount; ++part) {
            const auto it = numbered.globalMatch(DThemeStyleSheet::templates(DThemeStyleSheet::Part(part)));
            for (auto match = it; match.hasNext();)
                numberedRules << DThemeStyleSheet::partName(DThemeStyleSheet::Part(part)) + QStringLiteral(": ")
                                     + match.next().captured();
        }
        QVERIFY2(numberedRules.isEmpty(), qPrintable(numberedRules.join(QLatin1Char('\n'))));

        // As a text takes it: the settings' captions.
        DSettingsDia dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* caption = dialog.findChild<QWidget*>(QStringLiteral("page_Settings"))->findChild<QLabel*>();
        QVERIFY(caption);
        QCOMPARE(caption->font().weight(), int(QFont::Normal));
    }

    // With no keyboard the window builds none of the later pages, and the
    // sheet it puts on the application has none of their rules.
    void startSheetHoldsNoLaterPage()
    {
        ShownMainWindow shown(QPoint(40, 30), QSize(40, 20));
        QVERIFY(shown.loaded());
        const QString sheet = qApp->styleSheet();
        QVERIFY(sheet.contains(QLatin1String("DDevicePage")));
        const QWidgetList widgets = QApplication::allWidgets();
        for (const char* page : kLaterPages) {
            QVERIFY2(!sheet.contains(QLatin1String(page)), page);
            const bool built
                = std::any_of(widgets.cbegin(), widgets.cend(), [page](QWidget* w) { return w->inherits(page); });
            QVERIFY2(!built, page);
        }
        QVERIFY(!sheet.contains(QLatin1String(kKeyFunctionPageMark)));
    }

    void pageBuiltLaterTakesTheThemeOn_data() { ThemeUnderTest::addEveryThemeRow(); }
    void pageBuiltLaterTakesTheThemeOn()
    {
        QFETCH(int, theme);
        ThemeUnderTest::Scope scope(theme);
        DSettingsDia dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.styleSheet(), DAppStyle::sheet(theme, DThemeStyleSheet::Part::Settings));
        const QColor surface = roleColour(DThemeRoles::DialogSurface);
        if (surface.alpha() == 255)
            QCOMPARE(RenderedLook::background(dialog.findChild<QFrame*>(QStringLiteral("frame_Bg"))), surface);
    }

    // A text of a page with a part of its own keeps the font the page has
    // for it, in the theme it was built in and in each one chosen after: a
    // font the page set itself would give way to one its part names.
    void textsKeepTheirFonts_data()
    {
        QTest::addColumn<LaterPage>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("performance title") << LaterPage::Performance << "label" << 11 << false;
        QTest::newRow("performance unit") << LaterPage::Performance << "label_4" << 10 << false;
        QTest::newRow("trigger explanation") << LaterPage::Trigger << "label_QuickExplain" << 10 << false;
        QTest::newRow("trigger read-out") << LaterPage::Trigger << "label_Rate" << 10 << false;
        QTest::newRow("DKS travel") << LaterPage::AdvancedKeys << "label_Stroke02" << 8 << false;
        QTest::newRow("record count") << LaterPage::AdvancedKeys << "label_EventTotalNum" << 12 << true;
        QTest::newRow("editor title") << LaterPage::AdvancedKeys << "label_Title" << 12 << true;
    }
    void textsKeepTheirFonts()
    {
        QFETCH(LaterPage, page);
        QFETCH(QString, label);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QScopedPointer<QWidget> built(buildPage(page));
        setPageTheme(built.data());
        built->show();
        QVERIFY(QTest::qWaitForWindowExposed(built.data()));
        auto* text = built->findChild<QLabel*>(label);
        QVERIFY(text);
        for (int theme : {0, 2, 1}) {
            DDataManager::getInstance()->loadTheme(theme);
            DAppStyle::apply(theme);
            setPageTheme(built.data());
            const QFont font = text->font();
            QCOMPARE(font.family(), DDataManager::getInstance()->themeColors().textFont.remove(QLatin1Char('"')));
            QCOMPARE(font.pointSize(), points);
            QCOMPARE(font.weight(), bold ? int(QFont::Bold) : int(QFont::Normal));
        }
    }

    // A page built in one theme follows every theme chosen while it is
    // open; one gone is let go.
    void builtPageFollowsThemeChanges()
    {
        QPointer<DMacroPage> page = new DMacroPage;
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.data()));
        auto* frame = page->findChild<QFrame*>(QStringLiteral("frame_Bg"));
        QVERIFY(frame);
        for (int theme : {1, 3, 2, 0}) {
            DDataManager::getInstance()->loadTheme(theme);
            DAppStyle::apply(theme);
            QCOMPARE(page->styleSheet(), DAppStyle::sheet(theme, DThemeStyleSheet::Part::Macro));
            const QColor title = roleColour(DThemeRoles::DialogTitle);
            if (title.alpha() == 255)
                QCOMPARE(RenderedLook::pixel(frame, QPoint(frame->width() / 2, 4)), title);
        }
        // Under the sanitizers, a page gone but not let go is written to by
        // the next theme.
        delete page.data();
        DDataManager::getInstance()->loadTheme(1);
        DAppStyle::apply(1);
    }

    // A page built and not shown yet, some of its widgets polished already
    // (a layout measured them), shows the theme chosen meanwhile.
    void pageShownAfterThemeChangeTakesIt()
    {
        DMacroPage page;
        auto* frame = page.findChild<QFrame*>(QStringLiteral("frame_Bg"));
        QVERIFY(frame);
        frame->ensurePolished();
        DDataManager::getInstance()->loadTheme(3);
        DAppStyle::apply(3);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QColor title = roleColour(DThemeRoles::DialogTitle);
        QVERIFY(title.alpha() == 255);
        QCOMPARE(RenderedLook::pixel(frame, QPoint(frame->width() / 2, 4)), title);
    }
};

ORVANE_TEST_MAIN(tst_styleSheetParts)
#include "tst_styleSheetParts.moc"
