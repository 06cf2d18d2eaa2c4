#pragma once

#include "ui/mainwidget/devicePage/keyboardView/LitOverPicture.h"
#include "ui/mainwidget/devicePage/keyboardView/PictureBackdrop.h"
#include "ui/mainwidget/devicePage/keyboardView/TintedCoverage.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QToolButton>

// A key cap of the keyboard picture: it draws only the markings of the key's
// state (hover, current key, stored function, not remappable, LED colour,
// calibration) over the picture. Given the part of the picture it covers
// (setBackdrop), it draws that part itself and is opaque, so a cap that
// changes colour repaints alone and the picture and page beneath stay as
// they are; without one it is see-through.
class keyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget* parent = nullptr);
    ~keyboardButCustom() override;

    void setFixedKeySize(int w, int h);
    void setKeyPosition(int x, int y);
    void setKeyInfo(int keyCode, QString label);
    void setGridIndex(int row, int column);
    int getRowIndex() const { return m_rowIndex; }
    int getColumnIndex() const { return m_columnIndex; }
    int keyCode() const { return m_keyCode; }
    QString keyLabel() const { return m_keyLabel; }
    // The names the device side and the application core use for the same two.
    int getKeyDec() const { return m_keyCode; }
    QString getKeyLabel() const { return m_keyLabel; }
    QPoint keyPosition() const { return m_position; }

    void setSpecialEnterShape(int shape);
    void setSpecialEnter(bool special);
    void setSpecialEnterNotch(int x, int y);

    void setHoverStatus(bool hover);
    void setSelectedStatus(bool selected);
    void setClickedStatus(bool clicked, bool repaint);
    void setCustomizedStatus(bool customized);
    bool isSelected() const { return m_selected; }

    void setCustomizedBackColor(QColor color);
    void setCustomizedBorderColor(QColor color);
    void setHoverBackColor(QColor color);
    void setHoverBorderColor(QColor color);
    void setClickedBackColor(QColor color);
    void setClickedBorderColor(QColor color);
    void setStateColors(QColor clickedColor, QColor accentColor);
    // The look of a key the keyboard keeps for itself (setRemapEnabled(false)).
    void setKeptColor(QColor color);

    void setRemapEnabled(bool enabled);
    bool isRemapEnabled() const { return m_remapEnabled; }
    void setSelectEnabled(bool enabled);
    void setColorShowMode(bool on);
    void setCalibrationShowMode(bool on);
    void setLightColorEnabled(bool enabled);
    void setLightColor(QColor color);
    QColor lightColor() const { return m_lightColor; }
    void setLightColorBackup(QColor color);
    QColor lightColorBackup() const { return m_lightColorBackup; }
    QColor getLightColorBackup() const { return m_lightColorBackup; }
    // The picture under the cap, as large as the cap; a null one, or one that
    // is not opaque all over, leaves the cap see-through.
    void setBackdrop(const QPixmap& picture);

public slots:
    void refresh(int);

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawState(QPainter& painter, const QColor& fill, const QColor& border);
    void drawPlainCap(QPainter& painter, const QColor& fill, const QColor& border);
    void drawNotchedEnter(QPainter& painter, const QColor& fill, const QColor& border);
    void drawKept(QPainter& painter);
    void drawSelectedCorner(QPainter& painter);
    bool hasNoLed() const;
    const QImage& frameIn(const QColor& colour);
    QImage frameInWhite(QSize size, qreal ratio) const;
    QRect inside() const;
    bool drawLitOverPicture(QPainter& painter, const QColor& colour);

    bool m_hover = false;
    bool m_selected = false;
    int m_width = 34;
    int m_height = 38;
    bool m_customized = false;
    bool m_clicked = false;
    int m_posX = 0;
    int m_posY = 0;
    int m_rowIndex = 0;
    int m_columnIndex = 0;
    int m_keyCode = 0;
    QString m_keyLabel;
    QPoint m_position;
    bool m_remapEnabled = true;
    int m_enterShape = 0;
    bool m_specialEnter = false;
    int m_notchX = 0;
    int m_notchY = 0;
    int m_notchRight = 0;
    int m_notchBottom = 0;
    QColor m_currentFill{0, 0, 0, 0};
    QColor m_currentBorder{0, 0, 0, 0};
    bool m_selectEnabled = true;
    bool m_colorShowMode = false;
    bool m_lightColorEnabled = false;
    QColor m_hoverFill{255, 49, 53, 50};
    QColor m_hoverBorder{255, 49, 53, 255};
    QColor m_clickedFill{255, 128, 0, 50};
    QColor m_clickedBorder{255, 128, 0, 255};
    QColor m_customizedFill{255, 49, 53, 50};
    QColor m_customizedBorder{255, 49, 53, 255};
    QColor m_lightColor{0, 0, 0, 0};
    QColor m_accentColor{255, 49, 53, 255};
    QColor m_keptColor{200, 200, 208, 255};
    QColor m_lightColorBackup;
    bool m_calibrationShowMode = false;
    PictureBackdrop m_backdrop;
    // The rounded frame of a plain cap, found once for the cap's size: the
    // lighting recolours the caps at every frame.
    TintedCoverage m_frame;
    // The cap lit in one colour over its picture, as the lighting shows it.
    LitOverPicture m_lit;
};
