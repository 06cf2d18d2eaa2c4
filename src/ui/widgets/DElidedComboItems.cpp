#include "ui/widgets/DElidedComboItems.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>

namespace {

// The label of a combo box is drawn a pixel in from each side of its field.
constexpr int kLabelInsetPx = 2;

} // namespace

DElidedComboItems::DElidedComboItems(QComboBox* box)
    : QObject(box)
    , m_box(box)
{
    box->installEventFilter(this);
}

void DElidedComboItems::addItem(const QString& text, const QVariant& data)
{
    m_box->addItem(text, data);
    const int row = m_box->count() - 1;
    m_box->setItemData(row, text, kFullTextRole);
    elide();
}

bool DElidedComboItems::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            elide();
            break;
        case QEvent::ToolTip: {
            // The box itself tells the whole name of the item it shows cut.
            const QVariant whole = m_box->currentData(Qt::ToolTipRole);
            if (!whole.isValid())
                break;
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), whole.toString(), m_box);
            return true;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

int DElidedComboItems::textRoom() const
{
    QStyleOptionComboBox option;
    option.initFrom(m_box);
    option.editable = m_box->isEditable();
    option.frame = m_box->hasFrame();
    const QRect field
        = m_box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, m_box);
    return field.width() - kLabelInsetPx;
}

void DElidedComboItems::elide()
{
    // Before the box has its place its width says nothing; the whole texts
    // stay until it is shown.
    if (!m_box->isVisible())
        return;
    m_box->ensurePolished();
    const QFontMetrics metrics(m_box->font());
    const int room = textRoom();
    const QSignalBlocker blocker(m_box);
    for (int row = 0; row < m_box->count(); ++row) {
        const QString full = m_box->itemData(row, kFullTextRole).toString();
        if (full.isEmpty())
            continue;
        const QString shown = metrics.elidedText(full, Qt::ElideRight, room);
        if (m_box->itemText(row) != shown)
            m_box->setItemText(row, shown);
        m_box->setItemData(row, shown == full ? QVariant() : QVariant(full), Qt::ToolTipRole);
    }
}
