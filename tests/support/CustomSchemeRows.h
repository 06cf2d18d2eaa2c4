#pragma once

#include <QList>
#include <QString>

class DCustomLightListItem;
class DLightsConfigPage;

// The lighting page's list of custom schemes as a user sees it: the rows in
// the order the list shows them, each with the name it shows, its "Using"
// box and whether it is drawn as the selected row.
namespace CustomSchemeRows {

QList<DCustomLightListItem*> rows(const DLightsConfigPage& page);
QString name(const DCustomLightListItem& row);
bool isUsing(const DCustomLightListItem& row);
// The state the style sheet draws the selected row by.
bool isSelected(const DCustomLightListItem& row);

} // namespace CustomSchemeRows
