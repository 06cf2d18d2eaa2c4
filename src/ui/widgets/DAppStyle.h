#pragma once

#include "app/DThemeStyleSheet.h"

#include <QHash>
#include <QString>

class QWidget;

// Puts the loaded theme (DDataManager::loadTheme) on the whole program: the
// style sheet filled with the theme's roles, its one-colour icons tinted to
// match, and the application palette. The sheet's application part goes on
// the application; each window or tab built on demand takes its own part
// when it is built (style) and every later theme's with the application's.
// Other than that, pages keep no style sheets of their own; a state a sheet
// shows differently (selected, marked, on) is a widget property the sheet
// selects on, set through setState.
namespace DAppStyle {

// The theme's name in image file names ("Black", "Light", "Blue", "Pink",
// "Other"); empty for an index out of range.
QString themeName(int themeIndex);

// What a template may name besides the roles: "@theme", "@font", and
// "@titleImage" and "@mainImage", the pictures of the theme's
// background-image look.
QHash<QString, QString> extras(int themeIndex);

// The filled part of the sheet for the loaded theme; what apply() and
// style() set.
QString sheet(int themeIndex, DThemeStyleSheet::Part part = DThemeStyleSheet::Part::Application);

// Sets the application part and the palette on the application, and the
// theme's part on each page given one; does nothing to what has its
// theme's sheet already.
void apply(int themeIndex);

// Gives `page`, a window or tab built on demand, its part of the sheet: for
// the theme applied last, and from then on for each theme applied. A part's
// rules reach only the page and what lies inside it (its children, and the
// windows made with it as their parent), and they come before the
// application's, so the templates keep every rule of a page in its part.
// Called before the page's form is set up, its widgets are styled once.
void style(QWidget* page, DThemeStyleSheet::Part part);

// While held, a sheet made is kept for the cache but written to it only at
// release: a start writes its sheets once its window's first frame is
// drawn, not before it.
void holdCacheWrites();
void releaseCacheWrites();

// Removes from the user's cache of filled sheets what no start reads: the
// one whole sheet per theme kept before the sheet came in parts, and the
// temporaries of a start killed while it kept a sheet (DCacheFile).
void removeCacheLeftovers();

// Sets `property` of `widget` and, when it changed, has the style read the
// widget's rules again so "[property=value]" selectors follow.
void setState(QWidget* widget, const char* property, const QVariant& value);

} // namespace DAppStyle
