#pragma once

class QLayout;
class QScrollArea;
class QWidget;

namespace DScrollToNewRow {

// Scrolls `row`, just added to `list` inside `area`, into sight. The new row
// is laid out only after the caller returns; once it is, the list takes its
// length at once instead of at the next layout pass, so the row can be
// reached.
void afterLayout(QScrollArea* area, QLayout* list, QWidget* row);

} // namespace DScrollToNewRow
