/*
 * Sizes an icon-only push button from its icon and the style's button margins alone, and uses that
 * same size as its minimum.
 */
#include "ui/widgets/DIconButton.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>

DIconButton::DIconButton(QWidget* parent)
    : QPushButton(parent)
{
}

QSize DIconButton::sizeHint() const
{
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    // With no icon the contents are empty, so the size is the style's bare button.
    const QSize iconArea = icon().isNull() ? QSize(0, 0) : option.iconSize;
    return style()
        ->sizeFromContents(QStyle::CT_PushButton, &option, iconArea, this)
        .expandedTo(QApplication::globalStrut());
}

QSize DIconButton::minimumSizeHint() const
{
    return sizeHint();
}
