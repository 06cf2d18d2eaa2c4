#include "app/DCopyrightNotice.h"

#include <QCoreApplication>
#include <QRegularExpression>

QString DCopyrightNotice::shown(const QString& stored)
{
    // An INI value cannot carry a plain comma unquoted.
    QString text = stored;
    text.replace(QLatin1Char('*'), QLatin1Char(','));
    static const QRegularExpression usualForm(
        QStringLiteral("^Copyright ©\\s*(\\d[\\d\\s,–-]*\\d|\\d)\\s+(.+?)\\.?\\s+All rights reserved\\.?$"));
    const QRegularExpressionMatch match = usualForm.match(text.trimmed());
    if (!match.hasMatch())
        return text;
    //: The About page's copyright line: %1 is the years, %2 the holder's name.
    return QCoreApplication::translate("DSettingsDia", "Copyright © %1 %2. All rights reserved.")
        .arg(match.captured(1), match.captured(2));
}
