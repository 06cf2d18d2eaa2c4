/*
 * Converts macro events between the store's fixed-size macroEventItem records and DMacroEvent
 * values, and builds the key and mouse events a recording adds. Mouse events store window-system
 * button messages from kMouseButtons, and mouseButton() maps a stored code back through the same
 * table. toItem() checks that every field fits before it writes any. nextEventMark() and the other
 * static helpers each work over a whole list.
 */
#include "profiles/DMacroEvent.h"

#include "core/DFixedText.h"

#include <QByteArray>

#include <climits>
#include <cstring>

namespace {

const char kKey[] = "key";
const char kMouse[] = "mouse";
const char kDown[] = "down";
const char kUp[] = "up";

// kMouseButtons is indexed by MouseButton values in both mouse() and mouseButton(), so each
// entry's position must equal its button's value.
struct MouseButtonCodes
{
    const char* name;
    int downMessage;
    int upMessage;
};

// The window-system button messages a macro stores for the three buttons.
constexpr MouseButtonCodes kMouseButtons[] = {
    {"Left Click", 0x201, 0x202},
    {"Center Click", 0x207, 0x208},
    {"Right Click", 0x204, 0x205},
};

template<std::size_t N>
bool fits(const QByteArray& text)
{
    // The text fits only with room left for a terminating zero and no zero inside it: a 16-byte
    // field takes at most 15 bytes.
    return text.size() < int(N) && !text.contains('\0');
}

template<std::size_t N>
void copyField(char (&field)[N], const QByteArray& text)
{
    // The whole field is zeroed first, so the copied text is terminated and no earlier bytes
    // follow it.
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), std::size_t(text.size()));
}

bool isAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return false;
    }
    return true;
}

// What a C integer conversion of the text gives: optional spaces and sign,
// then the leading digits; no digits is 0. Held within int.
qint64 leadingInteger(const QByteArray& text)
{
    int at = 0;
    // Skips spaces and the characters \t through \r, as C's isspace does in the C locale.
    while (at < text.size() && (text.at(at) == ' ' || (text.at(at) >= '\t' && text.at(at) <= '\r')))
        ++at;
    bool negative = false;
    if (at < text.size() && (text.at(at) == '+' || text.at(at) == '-'))
        negative = text.at(at++) == '-';
    qint64 value = 0;
    for (; at < text.size() && text.at(at) >= '0' && text.at(at) <= '9'; ++at) {
        value = value * 10 + (text.at(at) - '0');
        // The running value is capped at INT_MAX + 1, so long digit runs cannot overflow, and
        // "-2147483648" still gives INT_MIN after negation.
        if (value > qint64(INT_MAX) + 1)
            value = qint64(INT_MAX) + 1;
    }
    value = negative ? -value : value;
    // " -12x" gives -12, "99999999999" gives INT_MAX and "" gives 0.
    return qBound(qint64(INT_MIN), value, qint64(INT_MAX));
}

} // namespace

DMacroEvent DMacroEvent::key(int mark, int delay, int usage, const QString& label, bool down)
{
    DMacroEvent event;
    event.mark = QString::number(mark);
    event.delay = delay;
    event.type = QLatin1String(kKey);
    event.keyCode = usage;
    event.codeName = label;
    event.operateExplain = QLatin1String(down ? kDown : kUp);
    return event;
}

DMacroEvent DMacroEvent::mouse(int mark, int delay, MouseButton button, bool down)
{
    const MouseButtonCodes& codes = kMouseButtons[button];
    DMacroEvent event;
    event.mark = QString::number(mark);
    event.delay = delay;
    event.type = QLatin1String(kMouse);
    event.keyCode = down ? codes.downMessage : codes.upMessage;
    event.codeName = QLatin1String(codes.name);
    event.operateExplain = QLatin1String(down ? kDown : kUp);
    return event;
}

bool DMacroEvent::mouseButton(MouseButton* button) const
{
    if (type != QLatin1String(kMouse))
        return false;
    for (MouseButton each : {LeftButton, CenterButton, RightButton}) {
        // A code is matched against both its button's down and up messages; a code in neither
        // leaves *button unchanged and returns false.
        if (keyCode == kMouseButtons[each].downMessage || keyCode == kMouseButtons[each].upMessage) {
            *button = each;
            return true;
        }
    }
    return false;
}

DMacroEvent DMacroEvent::fromItem(const macroEventItem& item)
{
    DMacroEvent event;
    // Delay and key code are read as numbers from their text fields; the name is read as UTF-8 and
    // the other texts as Latin-1.
    event.mark = DFixedText::latin1(item.mark);
    event.delay = DFixedText::number(item.delay);
    event.type = DFixedText::latin1(item.type);
    event.keyCode = DFixedText::number(item.keyCode);
    event.codeName = DFixedText::utf8(item.codeName);
    event.operateExplain = DFixedText::latin1(item.operateExplain);
    return event;
}

QList<DMacroEvent> DMacroEvent::fromItems(const std::list<macroEventItem>& items)
{
    QList<DMacroEvent> events;
    for (const macroEventItem& item : items)
        events << fromItem(item);
    return events;
}

bool DMacroEvent::toItem(macroEventItem* item) const
{
    // Mark, type and explanation must be ASCII, so toLatin1() gives one byte per character. The
    // name goes as UTF-8 and is limited only by its field's size.
    if (!item || !isAscii(mark) || !isAscii(type) || !isAscii(operateExplain))
        return false;
    const QByteArray markText = mark.toLatin1();
    const QByteArray delayText = QByteArray::number(delay);
    const QByteArray typeText = type.toLatin1();
    const QByteArray keyCodeText = QByteArray::number(keyCode);
    const QByteArray nameText = codeName.toUtf8();
    const QByteArray explainText = operateExplain.toLatin1();
    // All six fields are checked before the first copy, so on false the item is left as it was.
    if (!fits<sizeof item->mark>(markText) || !fits<sizeof item->delay>(delayText) || !fits<sizeof item->type>(typeText)
        || !fits<sizeof item->keyCode>(keyCodeText) || !fits<sizeof item->codeName>(nameText)
        || !fits<sizeof item->operateExplain>(explainText))
        return false;
    copyField(item->mark, markText);
    copyField(item->delay, delayText);
    copyField(item->type, typeText);
    copyField(item->keyCode, keyCodeText);
    copyField(item->codeName, nameText);
    copyField(item->operateExplain, explainText);
    return true;
}

bool DMacroEvent::isPartnerOf(const DMacroEvent& other) const
{
    // Two events are partners when their marks are equal and their down/up texts differ, such as
    // mark "3" down and mark "3" up.
    return mark == other.mark && operateExplain != other.operateExplain;
}

int DMacroEvent::nextEventMark(const std::list<macroEventItem>& items)
{
    // Starting from -1 makes an empty list give mark 0. Marks "5" and "12" give 13, and a mark
    // with no leading digits counts as 0.
    qint64 largest = -1;
    for (const macroEventItem& item : items)
        largest = qMax(largest, leadingInteger(DFixedText::bytes(item.mark)));
    // When the largest mark is already INT_MAX, no next mark fits in an int, and -1 is returned.
    return largest >= INT_MAX ? -1 : int(largest + 1);
}

qint64 DMacroEvent::totalDelay(const QList<DMacroEvent>& events)
{
    // The delays are summed in qint64, so many large int delays cannot overflow the total.
    qint64 total = 0;
    for (const DMacroEvent& event : events)
        total += event.delay;
    return total;
}

int DMacroEvent::downCount(const QList<DMacroEvent>& events)
{
    int count = 0;
    for (const DMacroEvent& event : events)
        count += event.isDown() ? 1 : 0;
    return count;
}
