#include "ui/widgets/DToolTipExplain.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// Room between the text and the bubble's edge: a bubble widened for a long
// text would otherwise end exactly where the text does.
constexpr int kSidePadding = 12;
} // namespace

DToolTipExplain::DToolTipExplain(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(QStringLiteral("ABC66666666666"), this))
{
    m_label->setObjectName(QStringLiteral("label_explain"));
    m_label->setMinimumHeight(40);
    m_label->setAlignment(Qt::AlignCenter);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(kSidePadding, 0, kSidePadding, 0);
    box->addWidget(m_label);
}

void DToolTipExplain::setExplainText(QString text)
{
    m_label->setText(text);
}
