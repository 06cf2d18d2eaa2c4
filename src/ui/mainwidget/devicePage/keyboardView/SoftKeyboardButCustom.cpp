/*
 * One on-screen key that paints itself. setKeyInfo sets its code, reported name and caption. The
 * hover events and setButtonState switch one look flag, and paintEvent reads that flag together
 * with the theme's colours.
 */
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"

#include "app/DDataManager.h"
#include "app/DThemeRoles.h"
#include "devices/DSoftKeyboardKeys.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kCornerRadius = 3;
constexpr int kCaptionPointSize = 7;

} // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(QWidget* parent)
    : QToolButton(parent)
    , m_captionFont(QStringLiteral("Microsoft YaHei"))
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_captionFont.setPointSize(kCaptionPointSize);
    m_captionFont.setWeight(QFont::Normal);
    // What the caption is drawn in is also what measuring the key reads.
    setFont(m_captionFont);
}

void SoftKeyboardButCustom::setFixedButtonSize(int w, int h)
{
    setFixedSize(qMax(0, w), qMax(0, h));
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, const QString& keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = DSoftKeyboardKeys::reportedName(keyDec, keyCharacter);
    // A null result means there is no international name, so the description's text is used
    // instead.
    QString shown = DSoftKeyboardKeys::internationalKeyName(keyDec);
    if (shown.isNull())
        shown = keyCharacter;
    if (keyDec == 226 || keyDec == 230)
        shown = QStringLiteral("Alt");
    else if (keyDec == 36)
        shown = QStringLiteral("7&&");
    setText(shown);
}

void SoftKeyboardButCustom::setButtonState(int state)
{
    // Any state other than 1 counts as plain.
    m_marked = state == 1;
    if (m_marked)
        showMarkedLook();
    else
        showPlainLook();
}

void SoftKeyboardButCustom::setRestoreOnLeave(bool restore)
{
    m_restoreOnLeave = restore;
}

void SoftKeyboardButCustom::enterEvent(QEvent* event)
{
    // Every key shows the marked look under the pointer, and leaving clears it only when
    // restoreOnLeave is set; the page clears that flag for keys it marks.
    showMarkedLook();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent* event)
{
    if (m_restoreOnLeave)
        showPlainLook();
    QToolButton::leaveEvent(event);
}

void SoftKeyboardButCustom::showMarkedLook()
{
    // The flag guard skips a repaint when the look already matches.
    if (m_markedLook)
        return;
    m_markedLook = true;
    update();
}

void SoftKeyboardButCustom::showPlainLook()
{
    if (!m_markedLook)
        return;
    m_markedLook = false;
    update();
}

void SoftKeyboardButCustom::paintEvent(QPaintEvent*)
{
    const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath cap;
    cap.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(cap, roles.color(DThemeRoles::KeyCap));
    const QColor caption = roles.color(m_markedLook ? DThemeRoles::KeySelected : DThemeRoles::KeyCapText);
    if (m_markedLook) {
        painter.setClipPath(cap);
        // The one-pixel bottom line is clipped to the rounded cap so its corners stay rounded.
        painter.fillRect(QRect(0, height() - 1, width(), 1), caption);
        painter.setClipping(false);
    }
    painter.setFont(m_captionFont);
    painter.setPen(caption);
    // The rectangle ends one pixel short so the caption is centred above the bottom line.
    painter.drawText(rect().adjusted(0, 0, 0, -1), Qt::AlignCenter | Qt::TextHideMnemonic, text());
}
