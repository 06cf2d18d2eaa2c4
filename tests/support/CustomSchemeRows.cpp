#include "support/CustomSchemeRows.h"

#include "ui/mainwidget/devicePage/lightsConfig/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightsConfig/DLightsConfigPage.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>

namespace CustomSchemeRows {

QList<DCustomLightListItem*> rows(const DLightsConfigPage& page)
{
    // Rows kept for later or on their way out may still be children of the
    // list; only those its layout holds are shown, in its order.
    QList<DCustomLightListItem*> shown;
    const auto* list = page.findChild<QLayout*>(QStringLiteral("verticalLayout_39"));
    if (!list)
        return shown;
    for (int i = 0; i < list->count(); ++i) {
        if (auto* row = qobject_cast<DCustomLightListItem*>(list->itemAt(i)->widget()))
            shown << row;
    }
    return shown;
}

QString name(const DCustomLightListItem& row)
{
    const auto* label = row.findChild<QLabel*>(QStringLiteral("label_CustomItemName"));
    return label ? label->text() : QString();
}

bool isUsing(const DCustomLightListItem& row)
{
    const auto* box = row.findChild<QCheckBox*>(QStringLiteral("checkBox"));
    return box && box->isChecked();
}

bool isSelected(const DCustomLightListItem& row)
{
    const auto* frame = row.findChild<QFrame*>(QStringLiteral("frame_5"));
    return frame && frame->property("selected").toBool();
}

} // namespace CustomSchemeRows
