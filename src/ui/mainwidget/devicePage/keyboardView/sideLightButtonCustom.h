#pragma once

#include "ui/mainwidget/devicePage/keyboardView/PictureBackdrop.h"
#include "ui/mainwidget/devicePage/keyboardView/TintedCoverage.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QToolButton>

// One LED of the side light bar, drawn as a soft gradient in its colour.
class sideLightButtonCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit sideLightButtonCustom(QWidget* parent = nullptr);
    ~sideLightButtonCustom() override;

    void setFixedKeySize(int w, int h);
    void setKeyPosition(int x, int y);
    QPoint keyPosition() const { return m_position; }
    void setLedIndex(int index, int validStatus);
    int ledIndex() const { return m_ledIndex; }
    int validStatus() const { return m_validStatus; }
    void setRounded(bool rounded);
    void setLightColor(QColor color);
    QColor lightColor() const { return m_lightColor; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QImage glowInWhite(QSize size, qreal ratio) const;
    QRect placeInWindow() const;
    void captureWhatLiesBeneath();
    void forgetWhatLiesBeneath();

    int m_width = 10;
    int m_height = 10;
    int m_posX = 0;
    int m_posY = 0;
    int m_ledIndex = 0;
    int m_validStatus = 0;
    QPoint m_position;
    QColor m_lightColor{0, 0, 0, 128};
    bool m_rounded = false;
    // The glow's shape, found once for the LED's size: the lighting
    // recolours it at every frame.
    TintedCoverage m_glow;
    // The page beneath the LED, drawn once where the LED sits in its window
    // (and for the window's size): the LED repaints at every frame of an
    // effect, and a see-through one would have the whole page beneath drawn
    // again with it.
    PictureBackdrop m_backdrop;
    QRect m_backdropPlace;
    QSize m_backdropWindowSize;
    bool m_captureQueued = false;
    static bool s_capturing;
};
