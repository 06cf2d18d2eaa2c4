/*
 * Turns macro events into comparable "mark/delay/kind/code/name/direction" strings: from event
 * values, from the macro file through the same describe helper, or from the rows of an open
 * editor. The rows do not show the code, so withoutCodes() removes it from the other two before
 * they are compared with the rows.
 */
#include "support/MacroEditorSupport.h"

#include "support/StoreTestSupport.h"

#include "ui/macro/DCatchKeyAndMouseItem.h"

#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QWidget>

namespace MacroEditorSupport {

QStringList describeEvents(const QList<DMacroEvent>& events)
{
    std::list<macroEventItem> items;
    for (const DMacroEvent& event : events) {
        macroEventItem item{};
        // One event that cannot be converted turns the whole result into {"unstorable"}, never a
        // partial list.
        if (!event.toItem(&item))
            return {"unstorable"};
        items.push_back(item);
    }
    // Values are described by the same helper as stored events, so the two can be compared
    // directly.
    return StoreTestSupport::describe(items);
}

QStringList storedEvents(const QByteArray& path, const char* index)
{
    std::list<macroEventItem> events;
    if (!COrvaneXML_SelectAllKeyOrMouseEvent(path, index, &events))
        return {"unreadable"};
    return StoreTestSupport::describe(events);
}

QList<DCatchKeyAndMouseItem*> eventRowsOf(QWidget* editor)
{
    QList<DCatchKeyAndMouseItem*> rows;
    auto* list = editor->findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents_3"));
    if (!list || !list->layout())
        return rows;
    const QLayout* layout = list->layout();
    // Layout order is the top-to-bottom order on screen; items that are not event rows are
    // skipped.
    for (int i = 0; i < layout->count(); ++i) {
        if (auto* row = qobject_cast<DCatchKeyAndMouseItem*>(layout->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}

QStringList shownEvents(QWidget* editor)
{
    // A label such as "150 MS" yields "150", including negative numbers; any other text is kept
    // whole.
    static const QRegularExpression delayText(QStringLiteral("^(-?\\d+) MS$"));
    QStringList out;
    for (DCatchKeyAndMouseItem* row : eventRowsOf(editor)) {
        const QString delay = row->findChild<QLabel*>(QStringLiteral("label_DelayTime"))->text();
        const QRegularExpressionMatch number = delayText.match(delay);
        const QString kind
            = row->findChild<QWidget*>(QStringLiteral("pushButton_EventSelect"))->property("kind").toString();
        const QString name = row->findChild<QLabel*>(QStringLiteral("label_CatchEventExplain"))->text();
        const QString direction
            = row->findChild<QWidget*>(QStringLiteral("pushButton_EventStatus"))->property("operate").toString();
        // A row marked M with the label "150 MS" becomes "M/150/kind/name/direction", using the
        // kind and operate properties of its two buttons.
        out << QStringList{row->getMark(), number.hasMatch() ? number.captured(1) : delay, kind, name, direction}.join(
            QLatin1Char('/'));
    }
    return out;
}

QStringList withoutCodes(const QStringList& events)
{
    QStringList out;
    for (const QString& event : events) {
        QStringList parts = event.split(QLatin1Char('/'));
        // This drops the fourth field, the code: "m/10/k/30/A/d" becomes "m/10/k/A/d". Strings
        // with three or fewer fields, such as "unreadable", pass through unchanged.
        if (parts.size() > 3)
            parts.removeAt(3);
        out << parts.join(QLatin1Char('/'));
    }
    return out;
}

} // namespace MacroEditorSupport
