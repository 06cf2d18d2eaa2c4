#pragma once

#include <QString>

// The text of a result about one keyboard (a write, a setting it took or
// refused). The user may have chosen another keyboard while it was asked, or
// it may have gone, and a result must not read as if it were about whatever
// the page shows now, so then it names the keyboard it is about.
class DKeyboardResultText
{
public:
    // keyboardPath and keyboardName: the keyboard the result is about, as
    // the device list shows it; shownPath: the keyboard the page shows,
    // empty when it shows none.
    static QString of(const QString& result, const QString& keyboardPath, const QString& keyboardName,
                      const QString& shownPath);
};
