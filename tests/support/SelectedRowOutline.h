#pragma once

#include <functional>

class QWidget;

// How well a user tells the selected row of a list from the others: the
// row's frame is drawn selected and not, and the middle of its top edge,
// where a selected row's outline runs, is compared. The contrast ratio of
// the two colours drawn there.
namespace SelectedRowOutline {

double contrast(QWidget* frame, const std::function<void(bool selected)>& select);

} // namespace SelectedRowOutline
