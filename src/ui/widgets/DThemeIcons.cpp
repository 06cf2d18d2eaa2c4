#include "ui/widgets/DThemeIcons.h"

#include "app/DIconTint.h"
#include "app/DStyleSheetUrl.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QResource>
#include <QSet>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>

namespace {

const char kOwnSheet[] = "orvaneOwnStyleSheet";
const char kThemedSheet[] = "orvaneThemedStyleSheet";

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/orvane-keyboard/themeIcons");
}

// The tinted copies are small and made once: the quickest compression
// (zlib level 1) is worth more than the bytes the best one would save.
constexpr int kQuickPngQuality = 80;

// A copy is written whole or not at all; only a power cut can leave one
// empty (see tinted).
bool isWhole(const QString& path)
{
    return QFileInfo(path).size() > 0;
}

// Each folder of the cache is made once a run, not looked at for every icon.
bool makeFolderOf(const QString& path)
{
    static QSet<QString> made;
    const QString folder = QFileInfo(path).absolutePath();
    if (made.contains(folder))
        return true;
    if (!QDir().mkpath(folder))
        return false;
    made.insert(folder);
    return true;
}

} // namespace

namespace DThemeIcons {

QString tinted(const QString& resource, const QColor& colour)
{
    static QHash<QString, QString> madeThisRun; // resource and colour -> copy
    const QString colourName = colour.name(QColor::HexArgb).mid(1);
    const QString key = colourName + resource;
    const QString made = madeThisRun.value(key);
    if (!made.isEmpty() && (made.startsWith(QLatin1Char(':')) || isWhole(made)))
        return made;
    // The shipped themes' copies came with the program: nothing to draw,
    // nothing to write, nothing to look for on the disk.
    const QString builtIn = DIconTint::builtInPath(resource, colour);
    if (QFileInfo::exists(builtIn)) {
        madeThisRun.insert(key, builtIn);
        return builtIn;
    }
    // Any other colour (a theme file of the user's, or one that sets its own
    // text colours) is drawn once into the user's cache: one folder per
    // colour and digest of the drawing it was made from, the icon under its
    // own name and folder, so a later start finds its copy without drawing
    // it again and a newer build's icon gets a copy of its own.
    const QByteArray source = QResource(resource).uncompressedData();
    if (source.isEmpty())
        return resource;
    const QString digest
        = QString::fromLatin1(QCryptographicHash::hash(source, QCryptographicHash::Sha1).toHex().left(12));
    const QString path = cacheFolder() + QLatin1Char('/') + colourName + QLatin1Char('/') + digest + QLatin1Char('/')
                         + DIconTint::relativePath(resource);
    if (isWhole(path)) {
        madeThisRun.insert(key, path);
        return path;
    }
    QImage image = QImage::fromData(source);
    if (image.isNull() || !makeFolderOf(path))
        return resource;
    image = DIconTint::tint(image, colour);
    // Written under a name of this process and renamed into place, so a
    // second program start never reads half an icon. Not synced to the disk:
    // a copy that a power cut takes or leaves empty is only drawn again,
    // while syncing each of a hundred icons held the first start for as long
    // as the disk took.
    const QString part = path + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !image.save(&file, "PNG", kQuickPngQuality)) {
        file.remove();
        return resource;
    }
    file.close();
    // An empty copy left by a power cut gives way; a whole one that another
    // start made meanwhile is as good as ours.
    if (QFileInfo::exists(path) && !isWhole(path))
        QFile::remove(path);
    if (!QFile::rename(part, path)) {
        QFile::remove(part);
        if (!isWhole(path))
            return resource;
    }
    madeThisRun.insert(key, path);
    return path;
}

QString restyle(const QString& styleSheet, const QColor& rest, const QColor& accent, bool* builtIn)
{
    if (builtIn)
        *builtIn = true;
    // What is tinted is "url(:/images/...Def.png)" or "...Sel.png)"; the
    // advanced-key icons carry a second colour inside and keep theirs. Found
    // by a plain scan: a pattern over the whole sheet cost a first start as
    // much as tinting the icons it names.
    static const QLatin1String kOpen("url(:/images/");
    static const QLatin1String kKeepFolder("DKS/");
    QString out;
    int last = 0;
    for (int at = styleSheet.indexOf(kOpen); at >= 0; at = styleSheet.indexOf(kOpen, at + 1)) {
        const int pathStart = at + 4;
        const int nameStart = at + kOpen.size();
        if (styleSheet.midRef(nameStart, kKeepFolder.size()) == kKeepFolder)
            continue;
        int close = nameStart;
        while (close < styleSheet.size() && styleSheet.at(close) != QLatin1Char(')')
               && styleSheet.at(close) != QLatin1Char('('))
            ++close;
        if (close >= styleSheet.size() || styleSheet.at(close) != QLatin1Char(')'))
            continue;
        const QStringRef path = styleSheet.midRef(pathStart, close - pathStart);
        const bool selected = path.endsWith(QLatin1String("Sel.png"));
        if (!selected && !path.endsWith(QLatin1String("Def.png")))
            continue;
        out += styleSheet.midRef(last, at - last);
        const QString copy = tinted(path.toString(), selected ? accent : rest);
        if (builtIn && !copy.startsWith(QLatin1Char(':')))
            *builtIn = false;
        // The copy lies under the user's home, whose name may hold anything.
        out += DStyleSheetUrl::of(copy);
        last = close + 1;
        at = close;
    }
    out += styleSheet.midRef(last);
    return out;
}

void applyTo(QWidget* root, const QColor& rest, const QColor& accent)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QString current = widget->styleSheet();
        if (current.isEmpty())
            continue;
        QString own = widget->property(kOwnSheet).toString();
        if (own.isEmpty() || current != widget->property(kThemedSheet).toString())
            own = current;
        const QString themed = restyle(own, rest, accent);
        if (themed == own)
            continue;
        widget->setProperty(kOwnSheet, own);
        widget->setProperty(kThemedSheet, themed);
        widget->setStyleSheet(themed);
    }
}

} // namespace DThemeIcons
