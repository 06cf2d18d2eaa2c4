#pragma once

#include <QLoggingCategory>
#include <QString>

// A warning about something found in a file that is read again at every
// lookup (hovering a key reads its function many times a second): the same
// line said over and over hides every other one. Each distinct line goes
// out once per run; the line names the file, the record and the value, so
// another file, record or value still gets its own.
class DWarningOnce
{
public:
    using Category = const QLoggingCategory& (*)();

    static void warn(Category category, const QString& line);
};
