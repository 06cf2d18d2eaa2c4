/*
 * Lists the key usage codes to which a profile gives a function of their own. All key entries of
 * the profile are read through the XML library. An entry is skipped when its range-checked
 * function is no function or its key code is not a number.
 */
#include "profiles/DStoredKeyFunctions.h"

#include "app/DKeyFunctionRange.h"
#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "sdk/include/orvanesdk_xml.h"

#include <QByteArray>

#include <list>

QList<int> DStoredKeyFunctions::customisedUsages(const char* profilePath, int profileIndex)
{
    std::list<keyOperateInfo> entries;
    // The profile index goes to the library as decimal text; for example, 3 becomes "3".
    COrvaneXML_ProFileKeyInfoSelectAll(profilePath, QByteArray::number(profileIndex).constData(), &entries);
    QList<int> usages;
    for (const keyOperateInfo& entry : entries) {
        // An entry the keyboard gets as the key's own function shows no mark.
        if (DKeyFunctionType::of(DKeyFunctionRange::checked(entry, profilePath)) == DKeyFunctionType::kNoFunction)
            continue;
        bool ok = false;
        const int usage = DFixedText::number(entry.keyCode, &ok);
        // A key code that does not parse is left out and does not stop the list.
        if (ok)
            usages << usage;
    }
    return usages;
}
