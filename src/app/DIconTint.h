#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// A one-colour icon drawn in another colour, its shape and transparency
// kept. The build draws the icons of the shipped themes this way into the
// resource bundle; the program draws any other colour the same way when it
// first needs it.
namespace DIconTint {

QImage tint(const QImage& icon, const QColor& colour);

// A picture drawn in greys and one colour, with its coloured parts in
// `colour` instead: each as bright, against `colour`, as it was against the
// brightest the picture can hold. The greys and the transparency stay.
QImage tintColoured(const QImage& picture, const QColor& colour);

// Where the build put `resource` (":/images/<path>") drawn in `colour`:
// ":/themeIcons/<aarrggbb>/<path>". Nothing lies there for a colour no
// shipped theme uses.
QString builtInPath(const QString& resource, const QColor& colour);

// The part of `resource` below ":/images/", which names its copies.
QString relativePath(const QString& resource);

} // namespace DIconTint
