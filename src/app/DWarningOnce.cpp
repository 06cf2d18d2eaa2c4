#include "app/DWarningOnce.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

void DWarningOnce::warn(Category category, const QString& line)
{
    // Records are checked on the GUI thread and on download threads alike.
    static QMutex mutex;
    static QSet<QString> said;
    {
        QMutexLocker lock(&mutex);
        if (said.contains(line))
            return;
        said.insert(line);
    }
    qCWarning(category).noquote() << line;
}
