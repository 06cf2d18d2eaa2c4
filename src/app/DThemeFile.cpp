/*
 * Reads a theme file's "ThemeColor" and "ThemeRoles" groups into a DThemeFile. Colour values have
 * their dot separators turned into commas, and lose a fourth component unless alpha is kept.
 */
#include "app/DThemeFile.h"

#include <QSettings>
#include <QStringList>

namespace {

QString colourValue(const QSettings& file, const QString& key, bool keepAlpha)
{
    QString value = file.value(key).toString();
    // The files separate the components with dots: written with commas,
    // QSettings would hand the value back as a list.
    value.replace(QLatin1Char('.'), QLatin1Char(','));
    return DThemeFile::normalizeColor(value, keepAlpha);
}

} // namespace

DThemeFile DThemeFile::read(const QString& path, bool keepAlpha)
{
    QSettings file(path, QSettings::IniFormat);
    file.setIniCodec("UTF_8");
    DThemeFile theme;
    file.beginGroup(QStringLiteral("ThemeColor"));
    for (int i = 0; i < themeColorData::kColorFieldCount; ++i)
        theme.colors.field(i) = colourValue(file, QLatin1String(kThemeColorKeys[i].key), keepAlpha);
    const int fontField = themeColorData::kFieldCount - 1;
    // The last field, the font, is read as written, without the dot-to-comma change or
    // normalizing.
    theme.colors.field(fontField) = file.value(QLatin1String(kThemeColorKeys[fontField].key)).toString();
    file.endGroup();

    file.beginGroup(QStringLiteral("ThemeRoles"));
    // Every key in the group is kept, including names no role has.
    for (const QString& key : file.childKeys())
        theme.roleOverrides.insert(key, colourValue(file, key, keepAlpha));
    file.endGroup();
    return theme;
}

QString DThemeFile::normalizeColor(const QString& value, bool keepAlpha)
{
    if (keepAlpha)
        return value;
    // Only a value with exactly three commas loses its alpha: "10,20,30,128" becomes "10,20,30".
    // Any other form passes through unchanged.
    if (value.count(QLatin1Char(',')) == 3)
        return value.left(value.lastIndexOf(QLatin1Char(',')));
    return value;
}
