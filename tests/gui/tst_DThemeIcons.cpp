#include "support/TestMain.h"

#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "app/DThemeFile.h"
#include "app/DThemeRoles.h"
#include "app/DThemeStyleSheet.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/DThemeIcons.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// Tinted copies of the one-colour icons in the user's cache.
class tst_DThemeIcons : public QObject
{
    Q_OBJECT

    static constexpr const char* kIcon = ":/images/listCtrlHideDef.png";

    // Every file in the cache but the filled application sheets, which the
    // program keeps there for every theme (DStyleSheetCache).
    static QStringList cacheFiles()
    {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        const QString sheets = cache + QStringLiteral("/orvane-keyboard/styleSheets/");
        QStringList files;
        QDirIterator it(cache, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.startsWith(sheets))
                files << file;
        }
        files.sort();
        return files;
    }

    // Every pixel the icon draws takes the colour; its shape is the icon's.
    // A faint edge pixel keeps its colour only as well as its alpha allows.
    static void verifyTinted(const QString& copy, const QColor& colour, const QString& icon = QLatin1String(kIcon))
    {
        const QImage original = QImage(icon).convertToFormat(QImage::Format_ARGB32);
        const QImage tinted = QImage(copy).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!original.isNull(), qPrintable(icon));
        QVERIFY2(!tinted.isNull(), qPrintable(copy));
        QCOMPARE(tinted.size(), original.size());
        int drawn = 0;
        for (int y = 0; y < tinted.height(); ++y) {
            for (int x = 0; x < tinted.width(); ++x) {
                const QColor pixel = tinted.pixelColor(x, y);
                QVERIFY(qAbs(pixel.alpha() - original.pixelColor(x, y).alpha()) <= 1);
                if (pixel.alpha() < 64)
                    continue;
                ++drawn;
                const int off = qMax(qMax(qAbs(pixel.red() - colour.red()), qAbs(pixel.green() - colour.green())),
                                     qAbs(pixel.blue() - colour.blue()));
                QVERIFY2(off <= 255 / pixel.alpha() + 1, qPrintable(QStringLiteral("%1 at %2,%3 is %4, not %5")
                                                                        .arg(copy)
                                                                        .arg(x)
                                                                        .arg(y)
                                                                        .arg(pixel.name(), colour.name())));
            }
        }
        QVERIFY2(drawn > 0, qPrintable(copy));
    }

    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    // Every one-colour icon of the bundle: "...Def.png" at rest, "...Sel.png"
    // selected.
    static QStringList oneColourIcons()
    {
        QStringList icons;
        QDirIterator it(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
        static const QRegularExpression kOneColour(QStringLiteral("(Def|Sel)\\.png$"));
        while (it.hasNext()) {
            const QString icon = it.next();
            if (kOneColour.match(icon).hasMatch())
                icons << icon;
        }
        return icons;
    }

    // The icons a sheet names, as (path, "Def" or "Sel" of the drawing it
    // stands for).
    static QVector<QPair<QString, QString>> namedIcons(const QString& sheet)
    {
        static const QRegularExpression kUrl(QStringLiteral("url\\(\"?([^\")]*(Def|Sel)\\.png)\"?\\)"));
        QVector<QPair<QString, QString>> out;
        for (auto it = kUrl.globalMatch(sheet); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out.append({m.captured(1), m.captured(2)});
        }
        return out;
    }

private slots:
    void shippedThemesComeWithTheirIcons_data() { ThemeUnderTest::addEveryThemeRow(); }

    // A shipped theme's icons are drawn at build time: the program finds each
    // one in its bundle in the theme's colours, and a first start writes none.
    void shippedThemesComeWithTheirIcons()
    {
        QFETCH(int, theme);
        const QStringList cachedBefore = cacheFiles();
        const ThemeUnderTest::Scope scope(theme);
        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        const QColor rest = roles.color(DThemeRoles::Text);
        const QColor accent = roles.color(DThemeRoles::AccentText);

        // The sheet as it is put on the program: the application's part and
        // those the pages built later bring.
        QString sheet = qApp->styleSheet();
        for (int part = int(DThemeStyleSheet::Part::Application) + 1; part < DThemeStyleSheet::kPartCount; ++part)
            sheet += DAppStyle::sheet(theme, DThemeStyleSheet::Part(part));
        const auto named = namedIcons(sheet);
        QVERIFY(named.size() > 50);
        int selected = 0;
        for (const auto& [path, kind] : named) {
            QVERIFY2(path.startsWith(QLatin1String(":/themeIcons/")), qPrintable(path));
            // :/themeIcons/<colour>/<icon>
            const QString drawing = QStringLiteral(":/images/") + path.section(QLatin1Char('/'), 3);
            selected += kind == QLatin1String("Sel");
            verifyTinted(path, kind == QLatin1String("Sel") ? accent : rest, drawing);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(selected > 0 && selected < named.size());

        // Every one-colour icon, whoever asks for it (the forms' own sheets,
        // the advanced-key editor's pictures).
        const QStringList icons = oneColourIcons();
        QVERIFY(icons.size() > 100);
        for (const QString& icon : icons) {
            const QColor colour = icon.endsWith(QLatin1String("Sel.png")) ? accent : rest;
            const QString copy = DThemeIcons::tinted(icon, colour);
            QVERIFY2(copy.startsWith(QLatin1String(":/themeIcons/")), qPrintable(icon + QLatin1String(" -> ") + copy));
            verifyTinted(copy, colour, icon);
            if (QTest::currentTestFailed())
                return;
        }
        const QString help = DThemeIcons::tinted(QStringLiteral(":/images/publicIco/question.png"), accent);
        QVERIFY2(help.startsWith(QLatin1String(":/themeIcons/")), qPrintable(help));
        verifyTinted(help, accent, QStringLiteral(":/images/publicIco/question.png"));
        QCOMPARE(cacheFiles(), cachedBefore);
    }

    // A theme file of the user's may set the text colours outright: the icons
    // follow it, drawn once into the cache as no shipped theme has them.
    void ownTextColoursDrawnIntoTheCache()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OwnThemeConfig.ini"));
        QVERIFY(QFile::copy(QStringLiteral(":/images/StyleQss/BlackThemeConfig.ini"), path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            QSettings file(path, QSettings::IniFormat);
            file.setValue(QStringLiteral("ThemeRoles/text"), QStringLiteral("11.122.133"));
            file.setValue(QStringLiteral("ThemeRoles/accentText"), QStringLiteral("201.32.43"));
        }
        const DThemeFile theme = DThemeFile::read(path, false);
        const DThemeRoles roles = DThemeRoles::fromTheme(theme.colors, theme.roleOverrides);
        const QColor rest(11, 122, 133);
        const QColor accent(201, 32, 43);
        QCOMPARE(roles.color(DThemeRoles::Text), rest);
        QCOMPARE(roles.color(DThemeRoles::AccentText), accent);

        const QString sheet = DThemeIcons::restyle(
            DThemeStyleSheet::fill(DThemeStyleSheet::templates(), roles, DAppStyle::extras(0)), rest, accent);
        const auto named = namedIcons(sheet);
        QVERIFY(!named.isEmpty());
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        for (const auto& [path, kind] : named) {
            QVERIFY2(path.startsWith(cache), qPrintable(path));
            // <cache>/orvane-keyboard/themeIcons/<colour>/<digest>/<icon>
            const QString drawing = QStringLiteral(":/images/") + path.mid(cache.size()).section(QLatin1Char('/'), 5);
            verifyTinted(path, kind == QLatin1String("Sel") ? accent : rest, drawing);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void copyDrawnOnceAndRedrawnWhenEmpty()
    {
        const QStringList before = cacheFiles();
        const QColor colour(12, 200, 90);
        const QString copy = DThemeIcons::tinted(QLatin1String(kIcon), colour);
        QVERIFY(copy.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)));
        verifyTinted(copy, colour);
        QCOMPARE(cacheFiles(), sorted(QStringList(before) << copy));
        const QDateTime written = QFileInfo(copy).lastModified();

        // Found again, not drawn again.
        QCOMPARE(DThemeIcons::tinted(QLatin1String(kIcon), colour), copy);
        QCOMPARE(QFileInfo(copy).lastModified(), written);

        // A copy a power cut left empty is drawn again, in its place.
        QFile empty(copy);
        QVERIFY(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
        empty.close();
        QCOMPARE(DThemeIcons::tinted(QLatin1String(kIcon), colour), copy);
        verifyTinted(copy, colour);
        QCOMPARE(cacheFiles(), sorted(QStringList(before) << copy));
    }

    void eachColourItsOwnCopy()
    {
        const QString red = DThemeIcons::tinted(QLatin1String(kIcon), Qt::red);
        const QString blue = DThemeIcons::tinted(QLatin1String(kIcon), Qt::blue);
        QVERIFY(red != blue);
        verifyTinted(red, Qt::red);
        verifyTinted(blue, Qt::blue);
    }

    void restyleNamesTheCopies()
    {
        const QString sheet = DThemeIcons::restyle(
            QStringLiteral("QPushButton{border-image: url(:/images/listCtrlHideDef.png);}"
                           "QPushButton:hover{border-image: url(:/images/listCtrlHideSel.png);}"),
            Qt::red, Qt::blue);
        QVERIFY(!sheet.contains(QLatin1String(":/images/")));
        QCOMPARE(sheet.count(QStringLiteral("url(")), 2);
    }

    // Only a plain "url(:/images/...Def.png)" or "...Sel.png)" outside the
    // advanced-key folder is a tinted icon; everything else stays as written.
    void restyleLeavesWhatIsNoIcon_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("advanced-key folder") << QStringLiteral("a{image: url(:/images/DKS/listCtrlHideDef.png);}");
        QTest::newRow("other ending") << QStringLiteral("a{image: url(:/images/listCtrlHide.png);}");
        QTest::newRow("ending not at the close") << QStringLiteral("a{image: url(:/images/listCtrlHideDef.png.x);}");
        QTest::newRow("bracket inside") << QStringLiteral("a{image: url(:/images/(listCtrlHideDef.png);}");
        QTest::newRow("never closed") << QStringLiteral("a{image: url(:/images/listCtrlHideDef.png");
        QTest::newRow("file on the disk") << QStringLiteral("a{image: url(/tmp/images/listCtrlHideDef.png);}");
        QTest::newRow("quoted") << QStringLiteral("a{image: url(\":/images/listCtrlHideDef.png\");}");
    }

    void restyleLeavesWhatIsNoIcon()
    {
        QFETCH(QString, text);
        bool builtIn = false;
        QCOMPARE(DThemeIcons::restyle(text, Qt::red, Qt::blue, &builtIn), text);
        QVERIFY(builtIn);
    }

    // An icon next to text that is none: each is judged on its own, and the
    // text around the icon is kept as it was.
    void restyleTintsOnlyTheIcon()
    {
        const QString before
            = QStringLiteral("a{image: url(:/images/DKS/xDef.png);} b{image: url(:/images/(Def.png);}");
        const QString icon = QStringLiteral("c{image: url(:/images/listCtrlHideSel.png);}");
        const QString sheet = DThemeIcons::restyle(before + icon + QStringLiteral(" d{}"), Qt::red, Qt::blue);
        QVERIFY(sheet.startsWith(before + QStringLiteral("c{image: url(")));
        QVERIFY(sheet.endsWith(QStringLiteral(");} d{}")));
        QVERIFY(!sheet.contains(QLatin1String(":/images/listCtrlHideSel.png")));
        QCOMPARE(sheet.count(QStringLiteral("url(")), 3);
    }
};

ORVANE_TEST_MAIN(tst_DThemeIcons)
#include "tst_DThemeIcons.moc"
