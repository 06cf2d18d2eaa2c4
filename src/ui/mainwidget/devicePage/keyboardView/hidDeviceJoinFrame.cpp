/*
 * Builds the keyboard view and turns pointer reports into key selection. loadKeyboard sizes the
 * frame from the model's picture, stacks the cap frame over the picture and colour layers, and
 * gives the caps their slices of the picture. When the cap frame announces its caps, their
 * position records are copied into a fixed row-by-column grid, which the hover test walks row by
 * row. setScale resizes the frame and moves every cap and side-light segment with one rounding
 * rule. Hover, press-to-toggle and rectangle selection share m_currentKey and m_selectedKeys, and
 * a rebuild of the caps clears both.
 */
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui_hidDeviceJoinFrame.h"

#include "app/DDataManager.h"
#include "core/DFixedText.h"
#include "core/hidStructInfoAll.h"
#include "devices/DKeyLayoutDescription.h"
#include "sdk/include/orvanesdk_records.h"
#include "ui/mainwidget/devicePage/keyboardView/keyColorRgbFrameItem.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"

#include <QStackedLayout>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Shared with keySelectFrame, which places caps at their position plus this margin, so the frame
// sizes worked out here line up with the caps.
constexpr int kMargin = keySelectFrame::kMargin;

// Products with the zoom factor are taken in single precision and truncated,
// as the hover and rectangle hit tests have always done.
int truncated(float value)
{
    // Truncates toward zero: 12.9 gives 12 and -0.5 gives 0.
    return static_cast<int>(value);
}

// Cut to the field, the rest NUL-filled as the record is copied whole.
void copyText(char* dst, size_t size, const char* src)
{
    // size must be at least 1. n is at most size - 1, so at least one NUL always ends the field:
    // with size 8 and a 10-character source, 7 characters are copied and bytes 7 onward are
    // zeroed.
    const size_t n = strnlen(src, size - 1);
    std::memcpy(dst, src, n);
    std::memset(dst + n, 0, size - n);
}

} // namespace

hidDeviceJoinFrame::hidDeviceJoinFrame(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::hidDeviceJoinFrame)
{
    m_ui->setupUi(this);
    // No background of its own: the right column's theme colour, and the
    // background image when one is in use, show around the keyboard in
    // every theme. A colour painted here would sit over that column's
    // translucent one and mark out the view as a darker block.
}

hidDeviceJoinFrame::~hidDeviceJoinFrame()
{
    delete m_ui;
}

// Only the first decimal counts: 123.45 gives 1234 % 10 = 4, so 124, while 123.39 gives 3, so 123.
// For negative values the remainder is never positive, so they are only truncated: -2.5 gives -2.
int hidDeviceJoinFrame::scaled(float value)
{
    const int whole = static_cast<int>(value);
    const int firstDecimal = static_cast<int>(value * 10.0f) % 10;
    return firstDecimal >= 4 ? whole + 1 : whole;
}

QSize hidDeviceJoinFrame::pictureSize(const QString& model)
{
    // Reads the same KeyInfo_<model>.config resource that keySelectFrame builds its caps from, and
    // keeps only the header's picture size. A failed read or parse leaves the frame at just its
    // two margins.
    const QByteArray text
        = DKeyLayoutDescription::readResource(QStringLiteral("KeyInfo_") + model + QStringLiteral(".config"),
                                              "------------------------ picture size: no key layout");
    DKeyLayoutDescription layout;
    if (text.isNull() || !layout.parse(text, 0, -1))
        return QSize(0, 0);
    return QSize(layout.header().pictureWidth, layout.header().pictureHeight);
}

void hidDeviceJoinFrame::loadKeyboard(hidStructInfoAll record)
{
    m_modelName = DFixedText::local8Bit(record.modelName);
    const QSize picture = pictureSize(m_modelName);
    // The picture plus a margin on each side. A zero-sized picture leaves only 2 * kMargin.
    m_frameWidth = picture.width() + 2 * kMargin;
    m_frameHeight = picture.height() + 2 * kMargin;
    m_ui->frame_hidSpace->setFixedSize(m_frameWidth, m_frameHeight);

    m_layerHost = new QWidget(m_ui->frame_hidSpace);
    m_keyFrame = new keySelectFrame(m_layerHost);
    m_colorLayer = new keyColorRgbFrameItem(m_layerHost);
    m_pictureLayer = new keyboardImageFrameItem(m_layerHost);
    // This must be connected before m_keyFrame->loadKeyboard below. That call emits
    // sigKeyboardAlreadyLoad while it builds the caps, and the grid is filled only in answer to
    // it.
    connect(m_keyFrame, &keySelectFrame::sigKeyboardAlreadyLoad, this, &hidDeviceJoinFrame::onKeyboardAlreadyLoad);
    connect(m_pictureLayer, &keyboardImageFrameItem::pictureChanged, this, &hidDeviceJoinFrame::giveCapsThePicture);

    auto* stack = new QStackedLayout(m_layerHost);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_keyFrame);
    stack->addWidget(m_colorLayer);
    stack->addWidget(m_pictureLayer);
    m_ui->frame_hidSpace->layout()->addWidget(m_layerHost);
    // After these calls the colour layer is at the bottom, the picture is above it and the cap
    // frame is on top. The first lower() puts the picture under everything, and the second puts
    // the colour layer under the picture.
    m_pictureLayer->lower();
    m_colorLayer->lower();
    m_keyFrame->raise();

    // Zero-initialised, so unset fields are empty. Only the path and the model come from the
    // record; every other field gets a fixed value.
    hidInfoStu info{};
    info.vendorId = 0x1234;
    info.productId = 0x5678;
    copyText(info.path, sizeof(info.path), record.hidPath);
    copyText(info.manufacturer, sizeof(info.manufacturer), "hidStu_hidManufacturer");
    copyText(info.product, sizeof(info.product), "hidStu_hidProduct");
    copyText(info.model, sizeof(info.model), record.modelName);
    copyText(info.firmware, sizeof(info.firmware), "hidStu_hidFirmwareNUC");

    // The picture layer needs the device before the caps exist, and giveCapsThePicture runs last,
    // so the caps built just now get their slices.
    m_pictureLayer->setDeviceInfo(info);
    m_keyFrame->loadKeyboard(info);
    m_keyFrame->setKeysState(false, true);
    giveCapsThePicture();
}

// The caps draw their part of the picture at the size it is shown, which the
// zoom sets before the layout gets to resize the picture's frame.
void hidDeviceJoinFrame::giveCapsThePicture()
{
    if (!m_keyFrame || !m_pictureLayer)
        return;
    const QPoint origin = m_pictureLayer->pictureOrigin();
    // minimumSize is read rather than size, because setFixedSize sets the minimum at once while
    // the layout resizes later. With an 820 x 320 frame and origin (10, 10), the slice source is
    // 800 x 300.
    const QSize shown = m_ui->frame_hidSpace->minimumSize() - QSize(2 * origin.x(), 2 * origin.y());
    m_keyFrame->setBackdrop(m_pictureLayer->shownPicture(shown), origin);
}

void hidDeviceJoinFrame::onKeyboardAlreadyLoad()
{
    // Runs inside keySelectFrame::parseKeyboardInfo, after every cap exists.
    const QList<keyPositionInfo> records = m_keyFrame->keyPositionList();
    // A rebuilt frame has new caps; the old ones are gone.
    m_selectedKeys.clear();
    m_currentKey = nullptr;
    m_rowHeads.clear();
    for (auto& row : m_keyGrid)
        row.fill(keyPositionInfo());
    if (records.isEmpty())
        return;
    // Records are grouped into grid rows in chunks of DKeyGrid::kColumns, in list order, and each
    // chunk's first record becomes a row head. Records that do not fit in DKeyGrid::kRows rows are
    // dropped. Unfilled cells keep a default record, which the hover test skips when its code is
    // 0.
    m_rowHeads.append(records.first());
    int r = 0;
    int c = 0;
    for (const keyPositionInfo& record : records) {
        // The c != 0 test keeps the first record from opening a new row.
        if (c != 0 && c % DKeyGrid::kColumns == 0) {
            ++r;
            c = 0;
            if (r >= DKeyGrid::kRows)
                break;
            m_rowHeads.append(record);
        }
        m_keyGrid[r][c] = record;
        ++c;
    }
}

void hidDeviceJoinFrame::setScale(float factor, bool)
{
    if (!m_keyFrame)
        return;
    // The zoom buttons step from 1.0 to 2.0; anything else would only make
    // caps vanish or grow past any screen.
    factor = std::clamp(factor, 1.0f, 2.0f);
    // Only the picture part is scaled; the margins stay fixed. An 801-pixel picture at 1.25 gives
    // 1001.25, which rounds to 1001, plus 2 * kMargin.
    const int width = scaled((m_frameWidth - 2 * kMargin) * factor) + 2 * kMargin;
    const int height = scaled((m_frameHeight - 2 * kMargin) * factor) + 2 * kMargin;
    m_ui->frame_hidSpace->setFixedSize(width, height);
    // cellRect and selectKeysInRect work from the records and this factor, not from cap geometry.
    m_scale = factor;

    const QMap<int, keyboardButCustom*> caps = m_keyFrame->keyButtonMap();
    for (const keyPositionInfo& record : m_keyFrame->keyPositionList()) {
        if (record.code == 0)
            continue;
        keyboardButCustom* cap = caps.value(record.code);
        if (!cap)
            continue;
        // Negative positions are treated as 0 before scaling. A key at 100 with a 40-pixel width
        // at zoom 1.5 gets x = 150 + kMargin and w = 60.
        const int x = scaled(std::max(record.posX, 0) * factor) + kMargin;
        const int y = scaled(std::max(record.posY, 0) * factor) + kMargin;
        const int w = scaled(record.width * factor);
        const int h = scaled(record.height * factor);
        cap->setGeometry(x, y, w, h);
        // The cap keeps its own copy of its position and size, and these calls update that copy
        // along with the geometry.
        cap->setKeyPosition(x, y);
        cap->setFixedKeySize(w, h);
        cap->repaint();
    }

    if (DDataManager::getInstance()->hasSpecialEnterKey()) {
        if (keyboardButCustom* enter = caps.value(40)) {
            const int depth = keySelectFrame::enterNotchDepth(m_modelName);
            // The notch is 10 pixels wide and 30 or 35 deep at zoom 1.0, so a depth of 30 at zoom
            // 1.5 becomes 45.
            enter->setSpecialEnterNotch(scaled(10 * factor), scaled(depth * factor));
        }
    }
    // The slices are cut by cap geometry, so they must be cut again after the caps move.
    giveCapsThePicture();

    if (!m_keyFrame->hasSideLight())
        return;
    const QMap<int, sideLightButtonCustom*> segments = m_keyFrame->sideLightButtonMap();
    for (const keyPositionInfo& record : m_keyFrame->sideLightPositionList()) {
        if (record.sidePosition == 0)
            continue;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        // sidePosition selects the edge. For 1 and 3, a negative offset lies in the margin and is
        // kept unscaled: -8 gives kMargin - 8 at any zoom. An offset of 0 goes to the frame edge
        // at 0, and its thickness stays unscaled. Cases 2 and 4 sit just past the scaled picture
        // at width - kMargin or height - kMargin, with an unscaled thickness. Any other value
        // leaves a 0 x 0 geometry.
        switch (record.sidePosition) {
        case 1:
            x = record.posX < 0 ? record.posX + kMargin
                                : (record.posX == 0 ? 0 : scaled(record.posX * factor) + kMargin);
            y = scaled(std::max(record.posY, 0) * factor) + kMargin;
            w = record.posX <= 0 ? record.width : scaled(record.width * factor);
            h = scaled(record.height * factor);
            break;
        case 2:
            x = width - kMargin;
            y = scaled(std::max(record.posY, 0) * factor) + kMargin;
            w = record.width;
            h = scaled(record.height * factor);
            break;
        case 3:
            x = scaled(std::max(record.posX, 0) * factor) + kMargin;
            y = record.posY < 0 ? record.posY + kMargin
                                : (record.posY == 0 ? 0 : scaled(record.posY * factor) + kMargin);
            w = scaled(record.width * factor);
            h = record.posY <= 0 ? record.height : scaled(record.height * factor);
            break;
        case 4:
            x = scaled(std::max(record.posX, 0) * factor) + kMargin;
            y = height - kMargin;
            w = scaled(record.width * factor);
            h = record.height;
            break;
        default:
            break;
        }
        // Geometry is worked out before the lookup, and a record whose segment is missing is
        // skipped.
        sideLightButtonCustom* segment = segments.value(record.code);
        if (!segment)
            continue;
        segment->setGeometry(x, y, w, h);
        segment->setKeyPosition(x, y);
        segment->setFixedKeySize(w, h);
    }
}

QRect hidDeviceJoinFrame::cellRect(const keyPositionInfo& cell, const QPoint& origin) const
{
    // Coordinates are in this widget's space. With posX 100, zoom 1.5 and origin.x 20, left is 170
    // + kMargin. right and bottom are added to the already truncated left and top, and the
    // two-point QRect constructor treats them as inclusive.
    const int left = truncated(cell.posX * m_scale + origin.x() + kMargin);
    const int top = truncated(cell.posY * m_scale + origin.y() + kMargin);
    const int right = truncated(left + cell.width * m_scale);
    const int bottom = truncated(top + cell.height * m_scale);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void hidDeviceJoinFrame::selectKeysInRect(int x1, int y1, int x2, int y2)
{
    // Every rectangle replaces the previous selection; it does not add to it.
    for (keyboardButCustom* cap : qAsConst(m_selectedKeys))
        cap->setSelectedStatus(false);
    m_selectedKeys.clear();

    if (m_keyFrame) {
        const QPoint origin = spaceOrigin();
        // The corners are normalised, so a drag in any direction gives the same rectangle.
        const int left = std::min(x1, x2);
        const int right = std::max(x1, x2);
        const int top = std::min(y1, y2);
        const int bottom = std::max(y1, y2);
        const QMap<int, keyboardButCustom*> caps = m_keyFrame->keyButtonMap();
        for (const keyPositionInfo& record : m_keyFrame->keyPositionList()) {
            if (record.code == 0)
                continue;
            const int x = truncated(record.posX * m_scale + origin.x() + kMargin);
            const int y = truncated(record.posY * m_scale + origin.y() + kMargin);
            // A key counts only when its top-left corner lies inside the rectangle, edges
            // included. A zero-sized rectangle catches only a key whose corner is exactly that
            // point.
            if (x < left || x > right || y < top || y > bottom)
                continue;
            keyboardButCustom* cap = caps.value(record.code);
            // The map holds one cap per code, so two records with the same code would reach the
            // same cap. The contains check keeps it from being listed twice.
            if (!cap || m_selectedKeys.contains(cap))
                continue;
            cap->setSelectedStatus(true);
            m_selectedKeys.append(cap);
        }
    }
    // Emitted even when nothing was selected.
    emit sigTheDragAreaHaveChanged(0, -1, -1, -1);
}

void hidDeviceJoinFrame::onMouseMovePoint(int x, int y, int pageMode)
{
    // While the button is down the hovered key is frozen, so the press and its release toggle the
    // same key.
    if (m_mousePressed)
        return;
    bool onKey = false;
    if (m_keyFrame) {
        const QPoint origin = spaceOrigin();
        const int spaceWidth = m_ui->frame_hidSpace->width();
        const QMap<int, keyboardButCustom*> caps = m_keyFrame->keyButtonMap();
        for (const auto& row : m_keyGrid) {
            // The band of a row spans all its keys, not only its first slot,
            // so a row that starts with an empty slot still finds its keys.
            int rowTop = INT_MAX;
            int rowBottom = INT_MIN;
            for (const keyPositionInfo& cell : row) {
                if (cell.code == 0)
                    continue;
                const QRect rect = cellRect(cell, origin);
                rowTop = std::min(rowTop, rect.top());
                rowBottom = std::max(rowBottom, rect.bottom());
            }
            // A row with no keys keeps INT_MAX and INT_MIN, so no point passes. A point such as
            // (-1, -1) also fails whenever the origin is not negative.
            if (!(origin.x() < x && x < origin.x() + spaceWidth && rowTop < y && y < rowBottom))
                continue;
            for (const keyPositionInfo& cell : row) {
                if (cell.code == 0)
                    continue;
                const QRect rect = cellRect(cell, origin);
                // The comparisons are strict, so a point on a cap's border counts as off the key.
                if (!(rect.left() < x && x < rect.right() && rect.top() < y && y < rect.bottom()))
                    continue;
                onKey = true;
                keyboardButCustom* cap = caps.value(cell.code);
                if (cap && cap != m_currentKey) {
                    if (m_currentKey)
                        m_currentKey->setHoverStatus(false);
                    cap->setHoverStatus(true);
                    m_currentKey = cap;
                }
                break;
            }
        }
    }
    if (!onKey && m_currentKey) {
        m_currentKey->setHoverStatus(false);
        m_currentKey = nullptr;
        // For pageMode 4, the cap frame's own hover state is also cleared. That closes its tip
        // pop-up and forgets its clicked key.
        if (pageMode == 4 && m_keyFrame)
            m_keyFrame->clearHoverKey();
    }
    // Emitted on every report, whether or not the hovered key changed.
    emit sigDragAreaMoveOneKey(onKey);
}

void hidDeviceJoinFrame::setMousePressed(bool pressed)
{
    // A release only unfreezes hover. A press toggles the hovered key: status 1 when it is added
    // and -1 when it is removed, reported with the cap's grid row and column.
    m_mousePressed = pressed;
    if (!pressed || !m_currentKey)
        return;
    int status = 1;
    if (m_selectedKeys.contains(m_currentKey)) {
        m_currentKey->setSelectedStatus(false);
        m_selectedKeys.removeAll(m_currentKey);
        status = -1;
    } else {
        m_currentKey->setSelectedStatus(true);
        m_selectedKeys.append(m_currentKey);
    }
    emit sigTheDragAreaHaveChanged(1, status, m_currentKey->getRowIndex(), m_currentKey->getColumnIndex());
}

void hidDeviceJoinFrame::dropHoveredKey()
{
    if (!m_currentKey)
        return;
    m_currentKey->setHoverStatus(false);
    m_currentKey = nullptr;
}

void hidDeviceJoinFrame::setColorShowMode(bool on)
{
    // Entering colour-show mode empties the selection here. setKeysColorShowMode also clears the
    // selected state on every cap in the map.
    if (on) {
        for (keyboardButCustom* cap : qAsConst(m_selectedKeys))
            cap->setSelectedStatus(false);
        m_selectedKeys.clear();
    }
    if (m_keyFrame)
        m_keyFrame->setKeysColorShowMode(on);
}

void hidDeviceJoinFrame::exitColorShowMode()
{
    if (m_keyFrame)
        m_keyFrame->setKeysColorShowMode(false);
}

void hidDeviceJoinFrame::setKeyboardImageMode(int mode)
{
    if (m_pictureLayer)
        m_pictureLayer->setKeyboardMode(mode);
}

int hidDeviceJoinFrame::keySelectFramePosY() const
{
    return spaceOrigin().y();
}

QPoint hidDeviceJoinFrame::spaceOrigin() const
{
    // The frame's top-left corner in this widget's coordinates, which is the origin for all the
    // hit tests above.
    return m_ui->frame_hidSpace->mapTo(this, QPoint(0, 0));
}
