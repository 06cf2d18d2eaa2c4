/*
 * Builds the '+'-joined text of a key combination from a modifier mask and an optional key usage,
 * either passed in or read from stored "mask,usage" bytes.
 */
#include "app/DKeyCombinationText.h"

#include "core/DFixedText.h"

#include <iterator>

namespace {

constexpr const char* kModifierNames[] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};

} // namespace

QStringList DKeyCombinationText::modifierNames(int mask)
{
    QStringList names;
    // Only the lowest eight bits are read. Example: mask 5 sets bits 0 and 2 and gives L_CTRL and
    // L_ALT.
    for (int bit = 0; bit < int(std::size(kModifierNames)); ++bit) {
        if (mask & (1 << bit))
            names << QLatin1String(kModifierNames[bit]);
    }
    return names;
}

QString DKeyCombinationText::text(int mask, const int* usage, const QMap<int, QString>& captions)
{
    QStringList parts = modifierNames(mask);
    // A usage missing from the captions adds nothing, so only the modifiers are named.
    if (usage && captions.contains(*usage))
        parts << captions.value(*usage);
    return parts.join(QLatin1Char('+'));
}

QString DKeyCombinationText::storedText(const QByteArray& value, const QMap<int, QString>& captions)
{
    const QList<QByteArray> parts = value.split(',');
    // With no comma the usage pointer is null. Example: "5,4" gives "L_CTRL+L_ALT+" followed by
    // the caption of 4.
    const int usage = parts.size() > 1 ? DFixedText::leadingNumber(parts.at(1)) : 0;
    return text(DFixedText::leadingNumber(parts.at(0)), parts.size() > 1 ? &usage : nullptr, captions);
}
