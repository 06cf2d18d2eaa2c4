#pragma once

#include <QPushButton>

// A push button that shows an icon and never text. Its size comes from its
// icon and its style alone: a plain push button without text measures a
// sample text in its font for its size, which loads that font even where no
// text on screen uses it (at start, the title bar's buttons loaded a whole
// font face that way).
class DIconButton : public QPushButton
{
    Q_OBJECT

public:
    explicit DIconButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
