/*
 * Reads a key record's decimal type field, giving kNoFunction whenever it does not parse.
 */
#include "core/DKeyFunctionType.h"

#include "core/DFixedText.h"
#include "sdk/include/orvanesdk_xml.h"

int DKeyFunctionType::of(const keyOperateInfo& record)
{
    bool ok = false;
    const int type = DFixedText::number(record.type, &ok);
    return ok ? type : kNoFunction;
}
