#include "platform/include/FontSubstitutes.h"

#include <QFont>
#include <QLocale>
#include <QStringList>

namespace {

// The rows' forms name the family in Chinese as well.
const char* const kWindowsFamilies[]
    = {"Microsoft YaHei", "Microsoft YaHei UI", "\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91"};

// The families share one Latin and Cyrillic design, but the Chinese and
// Traditional Chinese ones set curly quotes and apostrophes full-width, as
// Chinese does: in a German or French text „Taste“ or l’effet would stand
// apart from their words. The Japanese one sets them as Latin type does, so
// it comes first for the languages written without Han or Hangul; Chinese,
// Japanese and Korean texts keep the Chinese forms they always had.
QStringList notoFamiliesFor(const QLocale::Language language)
{
    const QString sc = QStringLiteral("Noto Sans CJK SC");
    const QString tc = QStringLiteral("Noto Sans CJK TC");
    const QString jp = QStringLiteral("Noto Sans CJK JP");
    const QString kr = QStringLiteral("Noto Sans CJK KR");
    switch (language) {
    case QLocale::Chinese:
    case QLocale::Japanese:
    case QLocale::Korean:
        return {sc, tc, jp, kr};
    default:
        return {jp, sc, tc, kr};
    }
}

void installFamilies(const QStringList& noto)
{
    bool changed = false;
    for (const char* family : kWindowsFamilies) {
        const QString name = QString::fromUtf8(family);
        if (QFont::substitutes(name) != noto) {
            QFont::removeSubstitutions(name);
            QFont::insertSubstitutions(name, noto);
            changed = true;
        }
    }
    // Fonts already in use keep the faces they were given until the cache
    // lets them go; after a language switch they take the new order.
    if (changed)
        QFont::cleanup();
}

} // namespace

void installWindowsFontSubstitutes()
{
    if (QFont::substitutes(QString::fromUtf8(kWindowsFamilies[0])).isEmpty())
        installFamilies(notoFamiliesFor(QLocale::Chinese));
}

void installWindowsFontSubstitutes(const QLocale& language)
{
    installFamilies(notoFamiliesFor(language.language()));
}
