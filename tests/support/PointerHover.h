#pragma once

class QWidget;

// Qt's word to a widget that the pointer came over it, and that it left:
// what hover looks and hint bubbles answer, without a pointer to move.
void pointerEnters(QWidget* widget);
void pointerLeaves(QWidget* widget);
