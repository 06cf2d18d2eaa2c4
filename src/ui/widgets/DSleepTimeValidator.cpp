/*
 * Adds two checks to QIntValidator's own: any plus sign is refused, and so is any value above top.
 */
#include "ui/widgets/DSleepTimeValidator.h"

DSleepTimeValidator::DSleepTimeValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State DSleepTimeValidator::validate(QString& input, int& pos) const
{
    const State state = QIntValidator::validate(input, pos);
    if (state == Invalid)
        return state;
    // A plus sign is never part of a number typed here.
    if (input.contains(locale().positiveSign()))
        return Invalid;
    bool ok = false;
    const qlonglong value = locale().toLongLong(input, &ok);
    // Against top 60000, the input 60001 becomes Invalid. Input that does not parse, such as an
    // empty field, keeps the base's state.
    if (ok && value > top())
        return Invalid;
    return state;
}
