/*
 * Accepts text up to maxBytes UTF-8 bytes and refuses anything longer, so it never answers
 * Intermediate and leaves the cursor alone.
 */
#include "ui/widgets/DUtf8LengthValidator.h"

DUtf8LengthValidator::DUtf8LengthValidator(int maxBytes, QObject* parent)
    : QValidator(parent)
    , m_maxBytes(maxBytes)
{
}

QValidator::State DUtf8LengthValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    return input.toUtf8().size() <= m_maxBytes ? Acceptable : Invalid;
}
