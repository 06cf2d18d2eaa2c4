// The colour roles a theme gives the program's one style sheet: every role has
// a name the sheet can use, the derived text roles read on their backgrounds
// in every shipped theme, a theme file can set a role outright, and the
// sheet's templates name only roles and extras that exist.
#include "support/ApplicationSetUp.h"
#include "support/ContrastRatio.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "app/DThemeRoles.h"
#include "app/DThemeStyleSheet.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/DThemeIcons.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cmath>

using R = DThemeRoles;

// The theme tests share one DDataManager instance, so those that read a theme's roles load the
// theme and set the background-image flag themselves first.
class tst_themeRoles : public QObject
{
    Q_OBJECT

private slots:
    // Sets up the application once, before any test slot runs.
    void initTestCase() { prepareApplicationTest(); }
    // Ends on theme 0 in the shared manager, whichever theme the last test loaded.
    void cleanupTestCase() { DDataManager::getInstance()->loadTheme(0); }

    void everyRoleHasItsOwnName()
    {
        QSet<QString> names;
        // Each index below RoleCount is a role; byName must give back the role its name came from.
        for (int i = 0; i < R::RoleCount; ++i) {
            const auto role = R::Role(i);
            const QString name = QLatin1String(R::name(role));
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(i)));
            QCOMPARE(R::byName(name), role);
            names.insert(name);
        }
        // N distinct names for N roles: the set only reaches RoleCount entries if no two roles
        // share a name.
        QCOMPARE(names.size(), int(R::RoleCount));
        // RoleCount doubles as byName's answer when no role matches, for an unknown name and an
        // empty one alike.
        QCOMPARE(R::byName(QStringLiteral("noSuchRole")), R::RoleCount);
        QCOMPARE(R::byName(QString()), R::RoleCount);
    }

    void derivedTextReadsOnItsBackground_data()
    {
        QTest::addColumn<int>("theme");
        // Themes 0 to 4; a theme at a higher index is not checked until this bound is raised.
        for (int theme = 0; theme < 5; ++theme)
            QTest::addRow("theme %d", theme) << theme;
    }
    void derivedTextReadsOnItsBackground()
    {
        QFETCH(int, theme);
        DDataManager* data = DDataManager::getInstance();
        // With background images off, the roles come from the plain variant of the theme.
        data->setBgImageIsUsing(false);
        data->loadTheme(theme);
        const DThemeRoles& roles = data->themeRoles();
        // A text role, the background it is drawn on, and the least contrast ratio it must reach
        // there (kText or kLarge).
        struct Pair
        {
            R::Role text;
            R::Role background;
            double minimum;
        };
        const Pair pairs[] = {
            {R::MutedText, R::DevicePanel, ContrastRatio::kText},
            {R::SelectionText, R::Selection, ContrastRatio::kText},
            {R::BubbleText, R::Bubble, ContrastRatio::kText},
            {R::ToastText, R::Toast, ContrastRatio::kText},
            {R::OnAccent, R::Accent, ContrastRatio::kText},
            {R::ErrorText, R::DevicePanel, ContrastRatio::kText},
            {R::SuccessText, R::DevicePanel, ContrastRatio::kText},
            {R::WarningText, R::DevicePanel, ContrastRatio::kText},
            {R::Indicator, R::DevicePanel, ContrastRatio::kLarge},
            {R::KeySelected, R::KeyCap, ContrastRatio::kLarge},
            {R::UpgradeWarning, R::UpgradeSurface, ContrastRatio::kText},
            {R::UpgradeDisabledText, R::UpgradeSurface, ContrastRatio::kLarge},
            {R::SwatchBorder, R::DevicePanel, ContrastRatio::kLarge},
            {R::SelectedRowBorder, R::MacroRowSelected, ContrastRatio::kLarge},
            {R::SelectedRowBorder, R::MacroRight, ContrastRatio::kLarge},
        };
        // Failures are collected, not asserted one at a time, so a single run reports every
        // failing pair of the theme as "name on name: ratio:1" with two decimals, e.g. 3.10:1.
        QStringList failures;
        for (const Pair& pair : pairs) {
            const double ratio = ContrastRatio::contrast(roles.color(pair.text), roles.color(pair.background));
            if (ratio < pair.minimum)
                failures << QStringLiteral("%1 on %2: %3:1")
                                .arg(QLatin1String(R::name(pair.text)), QLatin1String(R::name(pair.background)))
                                .arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A key the keyboard keeps for itself is drawn in a colour of its own,
    // far from the pressed, selected and marked keys' in every theme.
    void keptKeysHaveAColourOfTheirOwn_data() { derivedTextReadsOnItsBackground_data(); }
    // Uses the same five theme rows as the contrast test.
    void keptKeysHaveAColourOfTheirOwn()
    {
        QFETCH(int, theme);
        DDataManager* data = DDataManager::getInstance();
        data->setBgImageIsUsing(false);
        data->loadTheme(theme);
        const DThemeRoles& roles = data->themeRoles();
        const QColor kept = roles.color(R::KeyKept);
        for (R::Role state : {R::KeyPressed, R::KeySelected, R::KeyMarked}) {
            const QColor other = roles.color(state);
            // Straight-line distance in RGB, alpha ignored: kept (200,0,0) against (150,40,0) is
            // sqrt(2500+1600) ≈ 64, below 80, so it fails.
            const double apart
                = std::hypot(kept.red() - other.red(), kept.green() - other.green(), kept.blue() - other.blue());
            QVERIFY2(apart >= 80, qPrintable(QStringLiteral("%1 %2 is %3 from %4")
                                                 .arg(QLatin1String(R::name(state)), other.name())
                                                 .arg(apart, 0, 'f', 0)
                                                 .arg(kept.name())));
        }
    }

    void aThemeFileCanSetARole()
    {
        // Every colour field is the same grey, so a role that keeps its derived value reads as
        // 40,40,40 below.
        themeColorData theme;
        for (int i = 0; i < themeColorData::kColorFieldCount; ++i)
            theme.field(i) = QStringLiteral("40,40,40");
        theme.textDefaultColor = QStringLiteral("200,200,200");
        // Overrides map role names to "r,g,b" or "r,g,b,a"; the unknown name and the unreadable
        // value must not stop the other two from applying.
        const QHash<QString, QString> overrides{{QStringLiteral("mutedText"), QStringLiteral("1,2,3")},
                                                {QStringLiteral("bubble"), QStringLiteral("9,8,7,100")},
                                                {QStringLiteral("toast"), QStringLiteral("unreadable")},
                                                {QStringLiteral("noSuchRole"), QStringLiteral("5,5,5")}};
        const DThemeRoles roles = DThemeRoles::fromTheme(theme, overrides);
        // Set outright, even where the derivation would have made it readable.
        QCOMPARE(roles.color(R::MutedText), QColor(1, 2, 3));
        QCOMPARE(roles.color(R::Bubble), QColor(9, 8, 7, 100));
        // A role derived from an overridden one follows it.
        QVERIFY(ContrastRatio::contrast(roles.color(R::BubbleText), QColor(9, 8, 7)) >= ContrastRatio::kText);
        // An unreadable value leaves the derived colour.
        QCOMPARE(roles.color(R::Toast), QColor(40, 40, 40));
        // Text comes from textDefaultColor, which no override touches.
        QCOMPARE(roles.color(R::Text), QColor(200, 200, 200));
        // css writes alpha as the 0 to 255 integer, so 100 stays 100 rather than becoming a
        // fraction.
        QCOMPARE(roles.css(R::Bubble), QStringLiteral("rgba(9, 8, 7, 100)"));
    }

    void fillNamesRolesAndExtras()
    {
        themeColorData theme;
        // Only the text and hover fields are set; every expected value below comes from these two
        // roles and the "theme" extra.
        theme.textDefaultColor = QStringLiteral("1,2,3");
        theme.textHoverColor = QStringLiteral("4,5,6");
        const DThemeRoles roles = DThemeRoles::fromTheme(theme);
        QStringList unknown;
        // Each "@name" is replaced by a role's css or an extra's value; a name matching neither
        // stays as written and is added to the list passed last.
        const QString filled = DThemeStyleSheet::fill(
            QStringLiteral("a{color:@text;} a:hover{color:@textHover;} b{image:url(x_@theme.png);} c{color:@nope;}"),
            roles, {{QStringLiteral("theme"), QStringLiteral("Black")}}, &unknown);
        // A three-part colour gets full alpha: "1,2,3" fills in as rgba(1, 2, 3, 255).
        QCOMPARE(filled, QStringLiteral("a{color:rgba(1, 2, 3, 255);} a:hover{color:rgba(4, 5, 6, 255);} "
                                        "b{image:url(x_Black.png);} c{color:@nope;}"));
        QCOMPARE(unknown, QStringList{QStringLiteral("nope")});
    }

    // What counts as a name: "@" and a letter, then letters and digits.
    void fillReadsNamesAsWritten_data()
    {
        // Input text, the text after filling, and the names reported unknown.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QStringList>("unknown");
        const QString text = QStringLiteral("rgba(1, 2, 3, 255)");
        QTest::newRow("at the end") << QStringLiteral("a@") << QStringLiteral("a@") << QStringList();
        QTest::newRow("digit first") << QStringLiteral("@2x") << QStringLiteral("@2x") << QStringList();
        // The first "@" is followed by another "@", not a letter, so it stays literal and the
        // second one starts the name.
        QTest::newRow("doubled") << QStringLiteral("@@text;") << QStringLiteral("@") + text + QLatin1Char(';')
                                 << QStringList();
        // The name is the whole letter-and-digit run, "textHover2", which matches nothing, so it
        // is reported and left; it is not cut back to textHover.
        QTest::newRow("name runs on") << QStringLiteral("@textHover2;@text") << QStringLiteral("@textHover2;") + text
                                      << QStringList{QStringLiteral("textHover2")};
        QTest::newRow("back to back") << QStringLiteral("@text@theme") << text + QStringLiteral("Black")
                                      << QStringList();
        // A letter before "@" does not stop the name, and the hyphen ends it.
        QTest::newRow("after a word") << QStringLiteral("x@theme-y") << QStringLiteral("xBlack-y") << QStringList();
        // An accented letter counts as neither letter nor digit: "@ét" is no name at all, and
        // "@té" reads as the name "t", which is unknown.
        QTest::newRow("not ASCII") << QStringLiteral("@\u00e9t @t\u00e9") << QStringLiteral("@\u00e9t @t\u00e9")
                                   << QStringList{QStringLiteral("t")};
        QTest::newRow("same role twice") << QStringLiteral("@text @text") << text + QLatin1Char(' ') + text
                                         << QStringList();
    }

    void fillReadsNamesAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QString, filled);
        QFETCH(QStringList, unknown);
        themeColorData theme;
        // The text role is the only colour any row expects in its output.
        theme.textDefaultColor = QStringLiteral("1,2,3");
        QStringList found;
        QCOMPARE(DThemeStyleSheet::fill(text, DThemeRoles::fromTheme(theme),
                                        {{QStringLiteral("theme"), QStringLiteral("Black")}}, &found),
                 filled);
        QCOMPARE(found, unknown);
    }

    void theTemplatesNameOnlyWhatExists()
    {
        // With no part given, templates returns the whole sheet; a QToolTip rule shows it holds
        // real rules.
        const QString templates = DThemeStyleSheet::templates();
        QVERIFY(templates.contains(QLatin1String("QToolTip")));
        QStringList unknown;
        // Fills the whole sheet against the loaded roles and theme 0's extras; duplicates go so
        // each unknown name is listed once in the failure.
        DThemeStyleSheet::fill(templates, DDataManager::getInstance()->themeRoles(), DAppStyle::extras(0), &unknown);
        unknown.removeDuplicates();
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1String(", "))));
    }

    // A start takes the sheet an earlier one kept only while it is the sheet
    // the theme would make: switching themes, or a theme whose colours
    // changed (here the background-image variant), gets its own. Each part
    // of the sheet is kept apart.
    void keptSheetIsTheOneMadeAfresh()
    {
        DDataManager* data = DDataManager::getInstance();
        // The cache folder for kept sheets is emptied first, so the first step has nothing earlier
        // to take.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                               + QStringLiteral("/orvane-keyboard/styleSheets");
        QVERIFY(QDir(folder).removeRecursively());
        // Builds the expected sheet straight from the part's templates and the loaded roles, with
        // icons recoloured to Text and AccentText, never reading a kept file.
        const auto madeAfresh = [data](int theme, DThemeStyleSheet::Part part) {
            const DThemeRoles& roles = data->themeRoles();
            return DThemeIcons::restyle(
                DThemeStyleSheet::fill(DThemeStyleSheet::templates(part), roles, DAppStyle::extras(theme)),
                roles.color(R::Text), roles.color(R::AccentText));
        };
        const struct
        {
            int theme;
            bool pictures;
        } steps[] = {{0, false}, {0, false}, {1, false}, {0, true}, {0, false}, {3, false}, {1, false}, {3, false}};
        for (const auto& step : steps) {
            data->setBgImageIsUsing(step.pictures);
            data->loadTheme(step.theme);
            for (int index = 0; index < DThemeStyleSheet::kPartCount; ++index) {
                const auto part = DThemeStyleSheet::Part(index);
                // The sheet the style hands out for the part must match one built fresh from the
                // current roles.
                QCOMPARE(DAppStyle::sheet(step.theme, part), madeAfresh(step.theme, part));
                // Each part must also leave a non-empty kept file named theme<number>-<part
                // name>.qss.
                QVERIFY(
                    QFileInfo(folder
                              + QStringLiteral("/theme%1-%2.qss").arg(step.theme).arg(DThemeStyleSheet::partName(part)))
                        .size()
                    > 0);
            }
        }
        // Puts back the plain variant of theme 0 for the tests that follow.
        data->setBgImageIsUsing(false);
        data->loadTheme(0);
    }

    // Every template file is in exactly one part, and every part has rules.
    void thePartsMakeTheWholeSheet()
    {
        // The parts' lengths must add up to the whole sheet's length.
        int size = 0;
        for (int index = 0; index < DThemeStyleSheet::kPartCount; ++index) {
            const auto part = DThemeStyleSheet::Part(index);
            QVERIFY2(DThemeStyleSheet::templates(part).contains(QLatin1Char('{')),
                     qPrintable(DThemeStyleSheet::partName(part)));
            size += DThemeStyleSheet::templates(part).size();
        }
        QCOMPARE(size, DThemeStyleSheet::templates().size());
        // The template files as compiled into the resources.
        const QDir folder(QStringLiteral(":/images/StyleQss/sheets"));
        const QStringList files = folder.entryList({QStringLiteral("*.qss")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString& name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            const QString text = QString::fromUtf8(file.readAll());
            // Counts the parts whose text contains this whole file; it must be exactly one.
            int holding = 0;
            for (int index = 0; index < DThemeStyleSheet::kPartCount; ++index)
                holding += DThemeStyleSheet::templates(DThemeStyleSheet::Part(index)).contains(text) ? 1 : 0;
            QVERIFY2(holding == 1, qPrintable(name));
        }
    }
};

// Expands to the test program's entry point for this class.
ORVANE_TEST_MAIN(tst_themeRoles)
#include "tst_themeRoles.moc"
