#include "ui/widgets/DAppStyle.h"

#include "app/DCacheFile.h"
#include "app/DDataManager.h"
#include "app/DStyleSheetCache.h"
#include "app/DStyleSheetUrl.h"
#include "app/DThemePalette.h"
#include "app/DThemeStyleSheet.h"
#include "app/logCategories.h"
#include "ui/widgets/DThemeIcons.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QVariant>
#include <QVector>
#include <QWidget>
#include <iterator>
#include <utility>

namespace DAppStyle {

QString themeName(int themeIndex)
{
    static const char* const kNames[] = {"Black", "Light", "Blue", "Pink", "Other"};
    if (themeIndex < 0 || themeIndex >= int(std::size(kNames)))
        return QString();
    return QLatin1String(kNames[themeIndex]);
}

QHash<QString, QString> extras(int themeIndex)
{
    const DDataManager* data = DDataManager::getInstance();
    QHash<QString, QString> extras;
    const QString name = themeName(themeIndex);
    extras.insert(QStringLiteral("theme"), name);
    QString family = data->themeColors().textFont;
    family.remove(QLatin1Char('"'));
    extras.insert(QStringLiteral("font"), QLatin1Char('"') + family + QLatin1Char('"'));
    // The pictures of a background-image theme lie beside the program.
    const QString pictures = DDataManager::applicationDirPath() + QStringLiteral("/images/");
    extras.insert(QStringLiteral("titleImage"),
                  DStyleSheetUrl::of(pictures + QStringLiteral("bgImageTitle_%1.png").arg(name)));
    extras.insert(QStringLiteral("mainImage"),
                  DStyleSheetUrl::of(pictures + QStringLiteral("bgImageMain_%1.png").arg(name)));
    return extras;
}

// What a theme's sheet is made from besides the templates, which come with
// the program: the program's own file stands for them.
static QStringList sheetSources(int themeIndex, DThemeStyleSheet::Part part, const DThemeRoles& roles,
                                const QHash<QString, QString>& fills)
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    QStringList sources{program.filePath(), QString::number(program.size()),
                        QString::number(program.lastModified().toMSecsSinceEpoch()), QString::number(themeIndex),
                        DThemeStyleSheet::partName(part)};
    for (int role = 0; role < DThemeRoles::RoleCount; ++role)
        sources << roles.css(DThemeRoles::Role(role));
    QStringList names = fills.keys();
    names.sort();
    for (const QString& name : qAsConst(names))
        sources << name << fills.value(name);
    return sources;
}

static QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/orvane-keyboard/styleSheets");
}

namespace {

struct HeldCacheWrite
{
    DStyleSheetCache cache;
    QByteArray digest;
    QString sheet;
};

bool g_cacheWritesHeld = false;

QVector<HeldCacheWrite>& heldCacheWrites()
{
    static QVector<HeldCacheWrite> writes;
    return writes;
}

} // namespace

void holdCacheWrites()
{
    g_cacheWritesHeld = true;
}

void releaseCacheWrites()
{
    g_cacheWritesHeld = false;
    const QVector<HeldCacheWrite> writes = std::exchange(heldCacheWrites(), {});
    for (const HeldCacheWrite& write : writes)
        write.cache.store(write.digest, write.sheet);
}

QString sheet(int themeIndex, DThemeStyleSheet::Part part)
{
    const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
    const QHash<QString, QString> fills = extras(themeIndex);
    const DStyleSheetCache cache(cacheFolder(),
                                 QStringLiteral("theme%1-%2").arg(themeIndex).arg(DThemeStyleSheet::partName(part)));
    const QByteArray digest = DStyleSheetCache::digest(sheetSources(themeIndex, part, roles, fills));
    const QString kept = cache.find(digest);
    if (!kept.isEmpty())
        return kept;

    QStringList unknown;
    const QString filled = DThemeStyleSheet::fill(DThemeStyleSheet::templates(part), roles, fills, &unknown);
    if (!unknown.isEmpty())
        qCWarning(lcUi) << "style sheet names unknown colours:" << unknown;
    bool builtIn = false;
    const QString themed
        = DThemeIcons::restyle(filled, roles.color(DThemeRoles::Text), roles.color(DThemeRoles::AccentText), &builtIn);
    // A sheet naming icon copies in the cache is made again each start: the
    // copies may have gone since, and making the sheet draws them again.
    // One naming an unknown colour is too, so its warning is not lost.
    if (builtIn && unknown.isEmpty()) {
        if (g_cacheWritesHeld)
            heldCacheWrites().append({cache, digest, themed});
        else
            cache.store(digest, themed);
    }
    return themed;
}

void removeCacheLeftovers()
{
    const QDir folder(cacheFolder());
    // "theme<N>.qss": one whole sheet per theme, before the sheet came in
    // parts. An older build that still runs only makes its sheet again.
    static const QRegularExpression whole(QStringLiteral("^theme[0-9]+\\.qss$"));
    for (const QString& name : folder.entryList({QStringLiteral("theme*.qss")}, QDir::Files)) {
        if (whole.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
    DCacheFile::removeLeftovers(folder.path(), {QStringLiteral("theme*.qss")});
}

namespace {

// The theme apply() put on last; none before the first.
int g_appliedTheme = -1;

// The pages given a part, until they go.
QHash<QWidget*, DThemeStyleSheet::Part>& styledPages()
{
    static QHash<QWidget*, DThemeStyleSheet::Part> pages;
    return pages;
}

void putPart(QWidget* page, DThemeStyleSheet::Part part)
{
    const QString filled = sheet(g_appliedTheme, part);
    if (page->styleSheet() == filled)
        return;
    // A new sheet restyles what a page holds only once the page itself is
    // polished: one not shown yet may hold widgets polished with the sheet
    // it had, and Qt keeps that sheet read until the page is polished.
    if (!page->styleSheet().isEmpty())
        page->ensurePolished();
    page->setStyleSheet(filled);
}

} // namespace

void apply(int themeIndex)
{
    const QString filled = sheet(themeIndex);
    QApplication::setPalette(DThemePalette::fromTheme(DDataManager::getInstance()->themeColors()));
    if (qApp->styleSheet() != filled)
        qApp->setStyleSheet(filled);
    g_appliedTheme = themeIndex;
    const QHash<QWidget*, DThemeStyleSheet::Part>& pages = styledPages();
    for (auto page = pages.cbegin(); page != pages.cend(); ++page)
        putPart(page.key(), page.value());
}

void style(QWidget* page, DThemeStyleSheet::Part part)
{
    if (!page)
        return;
    QHash<QWidget*, DThemeStyleSheet::Part>& pages = styledPages();
    if (!pages.contains(page))
        QObject::connect(page, &QObject::destroyed, [page] { styledPages().remove(page); });
    pages.insert(page, part);
    // Before any theme is on, the application has no sheet either; the
    // first apply() styles the page with it.
    if (g_appliedTheme >= 0)
        putPart(page, part);
}

void setState(QWidget* widget, const char* property, const QVariant& value)
{
    if (!widget)
        return;
    // A state never set is off as far as the sheet is concerned: turning it
    // off needs no new polish (rows are made with their state off).
    const QVariant current = widget->property(property);
    if (current == value || (!current.isValid() && value.userType() == QMetaType::Bool && !value.toBool()))
        return;
    widget->setProperty(property, value);
    // A widget not yet polished takes the state with its first polish; one
    // now would be done twice, and new rows are given their state at once.
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace DAppStyle
