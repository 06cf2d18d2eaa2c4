#pragma once

#include "sdk/include/orvanesdk_xml.h"

// A key's stored function read from a profile file, which the user may have
// brought from another keyboard or edited, checked before it is shown or
// sent. Every number of a key-map entry travels as one byte: a choice the
// keyboard does not number would reach it as whatever the byte wraps round
// to, and it would do something else than the page says. A count past its
// limits is brought to the nearest the keyboard takes; a function whose
// choice the keyboard does not have, or a type no page stores, becomes the
// key's own function. The file keeps what it holds; each change is logged
// once with the file it came from.
class DKeyFunctionRange
{
public:
    static keyOperateInfo checked(const keyOperateInfo& record, const char* file);
};
