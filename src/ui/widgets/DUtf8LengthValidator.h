#pragma once

#include <QValidator>

// QLineEdit's maxLength counts UTF-16 units, but the profile store keeps a
// name in a field of UTF-8 bytes: a Russian or Chinese name takes two or
// three bytes a letter and would be cut there when stored. This one refuses
// what would not fit, so what is typed is what is kept.
class DUtf8LengthValidator : public QValidator
{
    Q_OBJECT

public:
    DUtf8LengthValidator(int maxBytes, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    int m_maxBytes;
};
