#pragma once

#include "app/DThemeRoles.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The program's one style sheet. Each part of the program writes its look in
// a template file of the resource folder ":/images/StyleQss/sheets/" (read in
// file-name order), naming colours by role ("color: @text;",
// "background: @devicePanel;") and never by value; the theme fills the roles
// in. Besides the roles a template may name "@theme" (the theme's name in
// image file names, as "Black") and "@font" (the theme's font family), and
// whatever else the caller hands in as `extras`.
//
// The sheet comes in parts (DAppStyle puts them on). The application's part
// styles what a start shows and what has no page of its own to hang on: the
// main window, the device page with its keyboard list, messages and bubbles.
// The settings dialog, the key, lighting, performance and trigger tabs, the
// firmware windows, the macro editor and the advanced-key editor each have a
// part of their own, set on them when they are built: a start parsed their
// rules and matched every widget it polished against them, for pages it had
// not built.
namespace DThemeStyleSheet {

enum class Part { Application, Settings, Lights, Firmware, Macro, Performance, Trigger, AdvancedKeys, Keys };
constexpr int kPartCount = int(Part::Keys) + 1;

// The part's name in file names ("application", "settings").
QString partName(Part part);

// The text of the part's template files, joined in file-name order; read
// once. A file the program does not know the page of is the application's.
QString templates(Part part);

// Every part's text, in file-name order.
QString templates();

// `text` with every "@name" replaced by its role's colour or its extra.
// A name that is neither is left as written and listed in `unknown`.
QString fill(const QString& text, const DThemeRoles& roles, const QHash<QString, QString>& extras,
             QStringList* unknown = nullptr);

} // namespace DThemeStyleSheet
