#include "app/DThemeStyleSheet.h"

#include <QDir>
#include <QFile>

#include <array>
#include <functional>
#include <mutex>
#include <optional>

namespace DThemeStyleSheet {

namespace {

struct FilePart
{
    const char* file;
    Part part;
};

// The template files of the windows and tabs built on demand, and whose
// they are; every other file is the application's. The key tab and the
// key-function pages it hosts (with the on-screen keyboard that pops up
// over two of them) are built when a keyboard is chosen, as the other tabs
// are. A font set on a widget under a page's sheet gives way to the one the
// sheet names, where under the application's sheet alone it holds: where a
// page's rules name a font for a widget, the page sets none on it.
constexpr FilePart kFileParts[] = {
    {"20-settings.qss", Part::Settings},       {"31-device-keys.qss", Part::Keys},
    {"32-device-trigger.qss", Part::Trigger},  {"33-lights.qss", Part::Lights},
    {"34-performance.qss", Part::Performance}, {"40-keyfunctions.qss", Part::Keys},
    {"50-firmware.qss", Part::Firmware},       {"60-macro.qss", Part::Macro},
    {"70-seniorkeys.qss", Part::AdvancedKeys},
};

const char* const kPartNames[kPartCount]
    = {"application", "settings", "lights", "firmware", "macro", "performance", "trigger", "advancedKeys", "keys"};

Part partOf(const QString& file)
{
    for (const FilePart& row : kFileParts) {
        if (file == QLatin1String(row.file))
            return row.part;
    }
    return Part::Application;
}

// The template files, in file-name order.
const QStringList& templateFiles()
{
    static const QStringList kFiles = QDir(QStringLiteral(":/images/StyleQss/sheets"))
                                          .entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
    return kFiles;
}

QString readTemplates(const std::function<bool(const QString&)>& wanted)
{
    QString text;
    for (const QString& name : templateFiles()) {
        if (!wanted(name))
            continue;
        QFile file(QStringLiteral(":/images/StyleQss/sheets/") + name);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            text += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return text;
}

} // namespace

QString partName(Part part)
{
    return QLatin1String(kPartNames[int(part)]);
}

QString templates(Part part)
{
    // A first start fills the application's part before its window shows:
    // each part is read when it is first asked for, not the whole set.
    static std::array<std::optional<QString>, kPartCount> parts;
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    std::optional<QString>& text = parts[std::size_t(part)];
    if (!text)
        text = readTemplates([part](const QString& name) { return partOf(name) == part; });
    return *text;
}

QString templates()
{
    return readTemplates([](const QString&) { return true; });
}

static bool isNameStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

static bool isNamePart(QChar c)
{
    return isNameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

QString fill(const QString& text, const DThemeRoles& roles, const QHash<QString, QString>& extras, QStringList* unknown)
{
    // A first start fills the whole sheet before its window shows: a plain
    // scan and each role's colour written once cost a fraction of a pattern
    // match and a formatted colour for each of several hundred names.
    std::array<QString, DThemeRoles::RoleCount> css;
    QString out;
    out.reserve(text.size() + text.size() / 4);
    const int size = text.size();
    int last = 0;
    for (int at = text.indexOf(QLatin1Char('@')); at >= 0; at = text.indexOf(QLatin1Char('@'), at + 1)) {
        if (at + 1 >= size || !isNameStart(text.at(at + 1)))
            continue;
        int end = at + 2;
        while (end < size && isNamePart(text.at(end)))
            ++end;
        out += text.midRef(last, at - last);
        const QString name = text.mid(at + 1, end - at - 1);
        const DThemeRoles::Role role = DThemeRoles::byName(name);
        if (role != DThemeRoles::RoleCount) {
            QString& colour = css[role];
            if (colour.isNull())
                colour = roles.css(role);
            out += colour;
        } else if (const auto extra = extras.constFind(name); extra != extras.constEnd()) {
            out += *extra;
        } else {
            out += text.midRef(at, end - at);
            if (unknown)
                *unknown << name;
        }
        last = end;
        at = end - 1;
    }
    out += text.midRef(last);
    return out;
}

} // namespace DThemeStyleSheet
