// Draws the one-colour icons in the colours of the shipped themes, so the
// program finds every copy it needs in its resource bundle and a first start
// draws and writes none. The resting icons take the theme's text colour and
// the selected ones its accent, as the program asks for them.
//
//   orvane-theme-icons <out-dir> <out.qrc> <icon-dir> <theme.ini>...
//                      --text <icon>... --accent <icon>...
//
// An icon is named by its path under <icon-dir>, which is its path under
// ":/images/". The copies go to <out-dir>/<aarrggbb>/<icon>, listed in
// <out.qrc> under the names DIconTint::builtInPath gives.

#include "app/DIconTint.h"
#include "app/DThemeFile.h"
#include "app/DThemeRoles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "orvane-theme-icons: %s\n", qPrintable(message));
    return 1;
}

struct Arguments
{
    QString outDir;
    QString qrc;
    QString iconDir;
    QStringList themes;
    QStringList text;
    QStringList accent;
};

bool parse(const QStringList& args, Arguments& out)
{
    if (args.size() < 5)
        return false;
    out.outDir = args.at(1);
    out.qrc = args.at(2);
    out.iconDir = args.at(3);
    QStringList* list = &out.themes;
    for (int i = 4; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--text"))
            list = &out.text;
        else if (args.at(i) == QLatin1String("--accent"))
            list = &out.accent;
        else
            list->append(args.at(i));
    }
    return !out.themes.isEmpty();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Arguments args;
    if (!parse(app.arguments(), args))
        return fail(QStringLiteral("usage: orvane-theme-icons <out-dir> <out.qrc> <icon-dir> <theme.ini>... "
                                   "--text <icon>... --accent <icon>..."));

    // The shipped themes' colours as the program reads them; their text
    // colours have no alpha, so a background-picture theme asks for the same.
    QList<QColor> textColours, accentColours;
    for (const QString& theme : args.themes) {
        if (!QFileInfo::exists(theme))
            return fail(QStringLiteral("no theme file %1").arg(theme));
        const DThemeFile file = DThemeFile::read(theme, false);
        const DThemeRoles roles = DThemeRoles::fromTheme(file.colors, file.roleOverrides);
        textColours << roles.color(DThemeRoles::Text);
        accentColours << roles.color(DThemeRoles::AccentText);
    }

    QString qrc;
    QTextStream entries(&qrc);
    entries << "<RCC>\n  <qresource prefix=\"/\">\n";
    QSet<QString> written;
    const auto drawAll = [&](const QStringList& icons, const QList<QColor>& colours) -> bool {
        for (const QString& icon : icons) {
            const QImage source(args.iconDir + QLatin1Char('/') + icon);
            if (source.isNull()) {
                fail(QStringLiteral("cannot read icon %1").arg(icon));
                return false;
            }
            for (const QColor& colour : colours) {
                const QString name = DIconTint::builtInPath(QStringLiteral(":/images/") + icon, colour).mid(2);
                if (written.contains(name))
                    continue;
                const QString path = args.outDir + QLatin1Char('/') + name.section(QLatin1Char('/'), 1);
                QDir().mkpath(QFileInfo(path).absolutePath());
                QSaveFile file(path);
                if (!file.open(QIODevice::WriteOnly) || !DIconTint::tint(source, colour).save(&file, "PNG")
                    || !file.commit()) {
                    fail(QStringLiteral("cannot write %1").arg(path));
                    return false;
                }
                written.insert(name);
                entries << "    <file alias=\"" << name << "\">" << QFileInfo(path).absoluteFilePath() << "</file>\n";
            }
        }
        return true;
    };
    if (!drawAll(args.text, textColours) || !drawAll(args.accent, accentColours))
        return 1;
    entries << "  </qresource>\n</RCC>\n";
    entries.flush();

    QSaveFile list(args.qrc);
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc.toUtf8()) < 0 || !list.commit())
        return fail(QStringLiteral("cannot write %1").arg(args.qrc));
    return 0;
}
