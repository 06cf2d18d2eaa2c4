/*
 * Holds the macro on show: its events in row order, the selected row, and running totals of delay
 * and presses. Every change first builds or checks the new state, writes it to the macro file
 * through the file's path and the store calls, and touches the list only once the write succeeded.
 * Insertions rewrite the whole macro in one batch. A change of kind updates the selected event and
 * its partner by mark. Moves, pair removal and appends each make a single store call. show (or
 * clear) sets the macro, and the other changes act on it.
 */
#include "profiles/DMacroEventEditor.h"

#include "sdk/include/StoreWriteBatch.h"
#include "sdk/include/orvanesdk_xml.h"

#include <list>

namespace {

const QString kDown = QStringLiteral("down");
const QString kUp = QStringLiteral("up");

// Stops at the first event that does not fit its record and returns false, with the earlier items
// already pushed, so callers drop the list on false.
bool toItems(const QList<DMacroEvent>& events, std::list<macroEventItem>* items)
{
    for (const DMacroEvent& event : events) {
        macroEventItem item{};
        if (!event.toItem(&item))
            return false;
        items->push_back(item);
    }
    return true;
}

} // namespace

DMacroEventEditor::DMacroEventEditor(const DMacroFile& file)
    : m_file(file)
{
}

void DMacroEventEditor::setFile(const DMacroFile& file)
{
    m_file = file;
    clear();
}

void DMacroEventEditor::show(const QString& index, const QString& name, const QList<DMacroEvent>& events)
{
    m_index = index;
    m_name = name;
    m_events = events;
    // A new macro never inherits a selection, and both totals are counted afresh from the given
    // events.
    m_selected = -1;
    m_totalDelay = DMacroEvent::totalDelay(events);
    m_presses = DMacroEvent::downCount(events);
}

void DMacroEventEditor::clear()
{
    show(QString(), QString(), {});
}

void DMacroEventEditor::select(int row)
{
    // An out-of-range row clears the selection: with 5 rows, select(5) or select(-2) both give -1.
    m_selected = row >= 0 && row < m_events.size() ? row : -1;
}

int DMacroEventEditor::partnerRow() const
{
    if (m_selected < 0)
        return -1;
    const DMacroEvent& selected = m_events.at(m_selected);
    // A linear scan that returns the first match. A pair has one row of each direction, so a match
    // is the other half.
    for (int row = 0; row < m_events.size(); ++row) {
        if (row != m_selected && m_events.at(row).isPartnerOf(selected))
            return row;
    }
    return -1;
}

DMacroEventEditor::Result DMacroEventEditor::insertKey(Place place, int usage, const QString& label)
{
    if (m_selected < 0)
        return Result::NoSelection;
    // The selection is tested before the label, so an empty label with no selection reports
    // NoSelection.
    if (label.isEmpty())
        return Result::NoKey;
    return insertPair(place, DMacroEvent::key(0, 0, usage, label, true), DMacroEvent::key(0, 0, usage, label, false));
}

DMacroEventEditor::Result DMacroEventEditor::insertMouse(Place place, DMacroEvent::MouseButton button)
{
    return insertPair(place, DMacroEvent::mouse(0, 0, button, true), DMacroEvent::mouse(0, 0, button, false));
}

DMacroEventEditor::Result DMacroEventEditor::insertPair(Place place, const DMacroEvent& down, const DMacroEvent& up)
{
    if (m_selected < 0)
        return Result::NoSelection;
    // The count is taken before the two rows are added, so 39 rows pass the check and become 41.
    if (m_events.size() >= kMaxRows)
        return Result::LimitReached;
    // The mark is read from the file's stored events, not from this list. The result is -1 when
    // they cannot be read or no larger mark exists, and both cases report WriteFailed.
    const int mark = m_file.nextEventMark(m_index);
    if (mark < 0)
        return Result::WriteFailed;
    // Inserting the release and then the press at the same index leaves the press first. Example:
    // selected 2, Before gives at = 2, so the rows become press 2, release 3, and the old row
    // moves to 4. After gives at = 3, and the selection stays 2.
    const int at = place == Place::Before ? m_selected : m_selected + 1;
    QList<DMacroEvent> events = m_events;
    DMacroEvent press = down;
    DMacroEvent release = up;
    // Both halves share the mark, which is how isPartnerOf, partnerRow and removePair find the
    // pair.
    press.mark = release.mark = QString::number(mark);
    events.insert(at, release);
    events.insert(at, press);
    if (!writeWhole(events))
        return Result::WriteFailed;
    m_events = events;
    if (place == Place::Before)
        m_selected += 2;
    // The total delay needs no update, since both new events carry delay 0.
    ++m_presses;
    return Result::Done;
}

bool DMacroEventEditor::writeWhole(const QList<DMacroEvent>& events)
{
    std::list<macroEventItem> items;
    // Every event is converted before any store call, so one value that does not fit refuses the
    // write before the file is touched.
    if (!m_file.isUsable() || !toItems(events, &items))
        return false;
    const QByteArray path = m_file.path();
    const QByteArray index = indexText();
    // Delete, create and add reach the file as one write, so a failure
    // between them never leaves the macro missing or half filled, and the
    // macro keeps the name on show.
    StoreWriteBatch batch;
    // The calls short-circuit, so a failed delete skips the create and the add. An empty list
    // skips only the add and leaves the macro created but empty.
    const bool changed
        = COrvaneXML_DeleteMacroNode(path.constData(), index.constData())
          && COrvaneXML_CreateMacroXmlParentNode(path.constData(), index.constData(), m_name.toUtf8().constData())
          && (items.empty() || COrvaneXML_AddKeyOrMouseEventItem(path.constData(), items, index.constData()));
    if (!changed) {
        batch.abandon();
        return false;
    }
    // An insertion is told done at once: only once it is on disk.
    return batch.commitAndWait();
}

DMacroEventEditor::Result DMacroEventEditor::changeToKey(const QString& label, int capturedUsage, int delay)
{
    if (m_selected < 0)
        return Result::NoSelection;
    if (label.isEmpty())
        return Result::NoKey;
    const DMacroEvent& row = m_events.at(m_selected);
    // A macro stored before two keys got names of their own (keypad 1 and
    // the main 1 both read "1") shows the old label: the key pressed decides.
    const bool sameKey = row.type == QLatin1String("key") && label == row.codeName;
    // A capture (usage 0 or more) always wins. Example: the row is key "1" with its stored code,
    // the label reads "1", and capturedUsage is -1, so the row's own keyCode is kept.
    const int usage = sameKey && capturedUsage < 0 ? row.keyCode : capturedUsage;
    // Only the kind, code and label of this event are used. change() replaces its mark, delay and
    // direction for each row.
    return change(DMacroEvent::key(0, 0, usage, label, true), delay);
}

DMacroEventEditor::Result DMacroEventEditor::changeToMouse(DMacroEvent::MouseButton button, int delay)
{
    if (m_selected < 0)
        return Result::NoSelection;
    return change(DMacroEvent::mouse(0, 0, button, true), delay);
}

DMacroEventEditor::Result DMacroEventEditor::change(const DMacroEvent& kindOfDown, int delay)
{
    // The partner is found in the list as it stands, before any row is rebuilt.
    const int partner = partnerRow();
    QList<DMacroEvent> events = m_events;
    // The kind and key go to both halves of the pair, each with the code of
    // its own direction; the delay only to the selected one.
    const auto remade = [&](const DMacroEvent& old, int newDelay) {
        DMacroEvent event = kindOfDown;
        event.mark = old.mark;
        event.delay = newDelay;
        event.operateExplain = old.operateExplain;
        // A key keeps the same code in both directions, while a mouse release takes the press code
        // plus one, matching what the recorder stores.
        if (!old.isDown() && event.type == QLatin1String("mouse"))
            ++event.keyCode; // a button's release message follows its press
        return event;
    };
    // The new delay is clamped: 70000 becomes 65535 and -5 becomes 0. The partner keeps its own
    // delay.
    events[m_selected] = remade(m_events.at(m_selected), qBound(0, delay, 65535));
    if (partner >= 0)
        events[partner] = remade(m_events.at(partner), m_events.at(partner).delay);

    const QByteArray path = m_file.path();
    const QByteArray index = indexText();
    StoreWriteBatch batch;
    bool changed = m_file.isUsable();
    // The selected row is written first, then the partner. A failure stops the rest, and a missing
    // partner (-1) is skipped. Each store update finds its record by mark and by direction, 0 for
    // down and 1 for up.
    for (int row : {m_selected, partner}) {
        if (!changed || row < 0)
            continue;
        macroEventItem item{};
        const DMacroEvent& event = events.at(row);
        changed = event.toItem(&item)
                  && COrvaneXML_UpdateEventItem(path.constData(), index.constData(), event.mark.toLatin1().constData(),
                                                event.isDown() ? 0 : 1, item);
    }
    if (!changed) {
        batch.abandon();
        return Result::WriteFailed;
    }
    if (!batch.commitAndWait())
        return Result::WriteFailed;
    // Only the selected row's delay can change, so the total moves by its difference. The press
    // count is unchanged because no row is added or removed.
    m_totalDelay += events.at(m_selected).delay - m_events.at(m_selected).delay;
    m_events = events;
    return Result::Done;
}

DMacroEventEditor::Result DMacroEventEditor::move(int step)
{
    if (m_selected < 0)
        return Result::NoSelection;
    const int neighbour = m_selected + step;
    // At either end of the list the move does nothing and reports Unchanged.
    if (neighbour < 0 || neighbour >= m_events.size())
        return Result::Unchanged;
    const DMacroEvent& moved = m_events.at(m_selected);
    // A press never passes its own release.
    if (m_events.at(neighbour).isPartnerOf(moved))
        return Result::Unchanged;
    const QByteArray path = m_file.path();
    // The store moves the event found by mark and direction: 1 for up (toward the start) and 0 for
    // down.
    if (!m_file.isUsable()
        || !COrvaneXML_MacroEventItemUpOrDownOperate(path.constData(), indexText().constData(),
                                                     moved.mark.toLatin1().constData(), step < 0 ? 1 : 0,
                                                     moved.isDown() ? 0 : 1))
        return Result::WriteFailed;
    // The selection follows the moved event.
    m_events.swapItemsAt(m_selected, neighbour);
    m_selected = neighbour;
    return Result::Done;
}

DMacroEventEditor::Result DMacroEventEditor::removePair(int row)
{
    if (row < 0 || row >= m_events.size())
        return Result::Unchanged;
    // The mark is copied by value because the rows that hold it are removed below.
    const QString mark = m_events.at(row).mark;
    const QByteArray path = m_file.path();
    if (!m_file.isUsable()
        || !COrvaneXML_DeleteEventItem(path.constData(), indexText().constData(), mark.toLatin1().constData()))
        return Result::WriteFailed;
    // The store removes every event of the mark; so does the list. A
    // selected event of another pair stays selected where it moves to.
    for (int at = m_events.size() - 1; at >= 0; --at) {
        if (m_events.at(at).mark != mark)
            continue;
        m_totalDelay -= m_events.at(at).delay;
        if (m_events.at(at).isDown())
            --m_presses;
        m_events.removeAt(at);
        if (m_selected == at)
            m_selected = -1;
        else if (m_selected > at)
            --m_selected;
    }
    return Result::Done;
}

DMacroEventEditor::Result DMacroEventEditor::append(const QList<DMacroEvent>& recorded)
{
    // An empty recording returns before the file is checked or written.
    if (recorded.isEmpty())
        return Result::Unchanged;
    std::list<macroEventItem> items;
    if (!m_file.isUsable() || !toItems(recorded, &items))
        return Result::WriteFailed;
    // The items are added after the macro's stored events, the same end the list grows at.
    if (!COrvaneXML_AddKeyOrMouseEventItem(m_file.path().constData(), items, indexText().constData()))
        return Result::WriteFailed;
    m_events += recorded;
    m_totalDelay += DMacroEvent::totalDelay(recorded);
    // The press count is recounted over the whole list, while the delay total only adds the
    // recording's sum.
    m_presses = DMacroEvent::downCount(m_events);
    return Result::Done;
}
