#pragma once

#include <QSlider>

// A slider that only answers presses on or near its handle, so a stray click
// on the groove never changes a trigger travel or a hold time, and that lets
// the wheel scroll neither itself nor the page beneath it. Its pages store a
// value when the handle is let go (sliderReleased); a step taken with the
// arrow, page, Home or End keys ends the same way once the key is let go.
class MySlider : public QSlider
{
    Q_OBJECT

public:
    // Sent synchronously to the parent after every press the slider accepts.
    static constexpr int kPressAcceptedEvent = 1001;

    explicit MySlider(QWidget* parent = nullptr);

    void setPressTolerance(int left, int right);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void endKeySteps();

    int m_pressToleranceLeft = 10;
    int m_pressToleranceRight = 5;
    // Keys have moved the handle since the last sliderReleased.
    bool m_keyStepsPending = false;
};
