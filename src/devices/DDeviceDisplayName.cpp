/*
 * Trims both names, drops whichever one the other already contains, then joins what is left with a
 * single space.
 */
#include "devices/DDeviceDisplayName.h"

DDeviceDisplayName::Parts DDeviceDisplayName::parts(const QString& productName, const QString& likeName)
{
    Parts parts{productName.trimmed(), likeName.trimmed()};
    // The like name is tested first. With product "Swift 68 HE" and like "swift 68 he", like is
    // cleared and product is kept; product is only checked against like when like is not inside
    // it.
    if (parts.like.isEmpty() || parts.product.contains(parts.like, Qt::CaseInsensitive))
        parts.like.clear();
    else if (parts.product.isEmpty() || parts.like.contains(parts.product, Qt::CaseInsensitive))
        parts.product.clear();
    return parts;
}

QString DDeviceDisplayName::of(const QString& productName, const QString& likeName)
{
    const Parts shown = parts(productName, likeName);
    if (shown.product.isEmpty() || shown.like.isEmpty())
        return shown.product + shown.like;
    return shown.product + QLatin1Char(' ') + shown.like;
}
