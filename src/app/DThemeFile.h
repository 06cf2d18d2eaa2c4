#pragma once

#include "app/themeColorData.h"

#include <QHash>
#include <QString>

// A theme file as written: its base colours (group "ThemeColor") and the
// roles it sets outright (group "ThemeRoles"). Read by the program when a
// theme is chosen and by the build's icon tinter, so both see the same
// colours.
struct DThemeFile
{
    themeColorData colors;
    // Role name -> "r,g,b" or "r,g,b,a".
    QHash<QString, QString> roleOverrides;

    // `keepAlpha` keeps a fourth component; without it "r,g,b,a" reads as
    // "r,g,b" (only a background-picture theme shows through its panels).
    static DThemeFile read(const QString& path, bool keepAlpha);
    static QString normalizeColor(const QString& value, bool keepAlpha);
};
