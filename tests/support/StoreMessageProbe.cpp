/*
 * Checks that a damaged store file was set aside once and that the shown store message names it,
 * giving the first problem found, or an empty string when there is none.
 */
#include "support/StoreMessageProbe.h"

#include "ui/widgets/DMessageDialog.h"

#include <QDir>
#include <QFileInfo>

namespace StoreMessageProbe {

QString problemWith(QWidget* window, const QString& file, const QString& outcome)
{
    const QFileInfo info(file);
    const QStringList aside = info.dir().entryList({info.fileName() + QStringLiteral(".corrupt-*")});
    // None or several set-aside copies both fail, with the count.
    if (aside.size() != 1)
        return QStringLiteral("%1 damaged copies beside %2").arg(aside.size()).arg(file);
    auto* box = window->findChild<DMessageDialog*>(QStringLiteral("storeMessage"));
    if (!box || !box->isVisible())
        return QStringLiteral("no store message on show");
    const QString message = box->text();
    // The copy is named by its full path in the folder.
    for (const QString& part : {info.fileName(), outcome, info.dir().filePath(aside.first())}) {
        if (!message.contains(part))
            return QStringLiteral("\"%1\" is not in: %2").arg(part, message);
    }
    return QString();
}

} // namespace StoreMessageProbe
