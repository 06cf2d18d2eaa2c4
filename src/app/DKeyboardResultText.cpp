#include "app/DKeyboardResultText.h"

#include <QObject>

QString DKeyboardResultText::of(const QString& result, const QString& keyboardPath, const QString& keyboardName,
                                const QString& shownPath)
{
    if (result.isEmpty() || shownPath == keyboardPath || keyboardName.isEmpty())
        return result;
    //: A result about one keyboard shown while another is selected: %1 is the
    //: keyboard's name, %2 the result.
    return QObject::tr("%1: %2").arg(keyboardName, result);
}
