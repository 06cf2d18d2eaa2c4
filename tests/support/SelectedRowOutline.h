#pragma once

#include <QRect>

#include <functional>

class QComboBox;
class QWidget;

// How well a user tells the selected row of a list from the others: the
// row is drawn selected and not, and the middle of its top edge, where a
// selected row's outline runs, is compared. The contrast ratio of the two
// colours drawn there.
namespace SelectedRowOutline {

// A row that is a widget of its own: its frame.
double contrast(QWidget* frame, const std::function<void(bool selected)>& select);

// A row drawn by `widget` (an item of a list view) within `row`, in the
// widget's coordinates.
double contrast(QWidget* widget, const QRect& row, const std::function<void(bool selected)>& select);

// Entry `entry` of `box`'s list, opened for the measure and closed after,
// under the pointer and with entry `other` under it instead; 0 when the
// list does not open.
double contrastInOpenList(QComboBox* box, int entry, int other);

} // namespace SelectedRowOutline
