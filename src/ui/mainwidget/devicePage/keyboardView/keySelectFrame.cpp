/*
 * Builds a keyboard's key caps and side-light segments from its KeyInfo_<model>.config description
 * and places them at their zoom 1.0 positions plus a margin. The caps are kept in a code map, a
 * list and a grid, alongside position records that the keyboard view reads back when it zooms.
 * Each rebuild deletes the old caps and withdraws the pointers handed to the data manager before
 * handing over the new ones; destruction withdraws them too. A click picks one key for remapping
 * or relays a calibration point. Hovering a cap opens a pop-up showing its stored function, and
 * the picture behind the caps is sliced per cap.
 */
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"

#include "app/DThemeColor.h"
#include "app/logCategories.h"
#include "ui_keySelectFrame.h"

#include "app/DDataManager.h"
#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "devices/DKeyLayoutDescription.h"
#include "devices/DSoftKeyboardKeys.h"
#include "profiles/DKeyFunctionStore.h"
#include "sdk/include/orvanesdk_records.h"
#include "sdk/include/orvanesdk_xml.h"
#include "sdk/models/ModelCatalogue.h"
#include "ui/mainwidget/devicePage/keyboardView/PictureBackdrop.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DCustomEventTipExplain.h"
#include "ui/widgets/DHoverTipWatch.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

const char kLoadFailure[]
    = "------------------------ NormalKeyboard loadKeyboardInfo => fp == NULL -------------------------";

// The first state colour of every cap, set after the caps are built.
const QColor kClickedColor(220, 40, 45, 255);

// The label used for key code 52 on a click and hover, and for entries with code 504 when the caps
// are built.
QString quoteKeyLabel()
{
    return QStringLiteral("' \"");
}

bool isFnLabel(const QString& label)
{
    return label == QLatin1String("fn") || label == QLatin1String("Fn") || label == QLatin1String("FN");
}

QString clickLabel(const keyboardButCustom* cap)
{
    // Every other label loses its double quotes, so a"b becomes ab.
    if (cap->keyCode() == 52)
        return quoteKeyLabel();
    QString label = cap->keyLabel();
    label.remove(QLatin1Char('"'));
    return label;
}

} // namespace

keySelectFrame::keySelectFrame(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::keySelectFrame)
{
    m_ui->setupUi(this);
    // The handler only logs what it receives.
    connect(DDataManager::getInstance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo, this,
            &keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo);
}

keySelectFrame::~keySelectFrame()
{
    // The pop-up watches a cap, so it is closed before the caps are destroyed along with this
    // widget. The data manager's pointers are withdrawn in the same way.
    onCustomButMouseLeave();
    forgetHandedOverCaps();
    delete m_ui;
}

void keySelectFrame::forgetHandedOverCaps()
{
    // The data manager outlives every picture; it must not keep pointers to
    // caps that die with this frame.
    DDataManager* data = DDataManager::getInstance();
    // Only the frame that is registered clears the registration, so a frame destroyed after
    // another has registered leaves that one's pointers in place.
    if (data->keySelectFrame() != this)
        return;
    data->setKeyButtonMap({});
    data->setKeyButtonList({});
    data->setKeySelectFrame(nullptr);
}

QColor keySelectFrame::accentColorFromTheme()
{
    return DThemeColor::fromText(DDataManager::getInstance()->themeColors().textCheckedColor);
}

int keySelectFrame::enterNotchDepth(const QString& model)
{
    const ModelInfo* info = ModelCatalogue::instance().find(model);
    // A model missing from the catalogue gets 30.
    return (info && info->deepEnterNotch) ? 35 : 30;
}

void keySelectFrame::loadKeyboard(hidInfoStu info)
{
    m_modelName = DFixedText::local8Bit(info.model);
    loadKeyboardInfo(m_modelName);
}

void keySelectFrame::loadKeyboardInfo(QString model)
{
    const QByteArray text = DKeyLayoutDescription::readResource(
        QStringLiteral("KeyInfo_") + model + QStringLiteral(".config"), kLoadFailure);
    // A failed read leaves the existing caps untouched.
    if (text.isNull())
        return;
    parseKeyboardInfo(text.constData());
}

void keySelectFrame::discardBuiltCaps()
{
    onCustomButMouseLeave();
    m_clickedKey = nullptr;
    // Only the caps are deleted here. The containers still hold dangling pointers until
    // parseKeyboardInfo clears them right after.
    qDeleteAll(m_keyButtonList);
    qDeleteAll(m_sideLightList);
    for (auto& row : m_capGrid)
        row.fill(nullptr);
}

void keySelectFrame::parseKeyboardInfo(const char* text)
{
    // Old caps go first, then the data manager forgets them, then the containers are emptied. A
    // failed parse below therefore leaves a frame with no caps and emits nothing.
    discardBuiltCaps();
    forgetHandedOverCaps();
    m_hasSideLight = false;
    m_specialEnterKey = false;
    m_sideLightList.clear();
    m_keyButtonMap.clear();
    m_keyButtonList.clear();
    m_keyPositionList.clear();
    m_sideLightPositionList.clear();
    m_sideLightButtonMap.clear();

    const QColor accent = accentColorFromTheme();

    DKeyLayoutDescription layout;
    if (!text || !layout.parse(QByteArray(text), 0, DKeyGrid::kRows, true))
        return;

    DDataManager* data = DDataManager::getInstance();
    const DKeyLayoutDescription::Header& header = layout.header();
    // Without a header, the side lights and the special Enter stay off and the data manager keeps
    // its earlier values.
    if (header.present) {
        m_hasSideLight = header.sideLightHave == 1;
        m_specialEnterKey = header.specialEnterKey == 1;
        if (m_specialEnterKey)
            m_specialEnterKeyShape = header.specialEnterKeyShape;
        data->setHasSpecialEnterKey(m_specialEnterKey);
        m_hidDeviceType = header.hidDeviceType;
        data->setHidDeviceType(m_hidDeviceType);
    }

    if (m_hasSideLight) {
        // Row 0 of the description holds the side-light LEDs, so key rows start at 1. Segments
        // stay hidden until setSideLightVisible. Their records keep the raw positions, so setScale
        // can work out every zoom from them.
        for (const DKeyLayoutEntry& led : layout.row(0)) {
            auto* segment = new sideLightButtonCustom(this);
            segment->setFixedKeySize(led.width, led.height);
            segment->setGeometry(led.posX + m_sideOffsetX, led.posY + m_sideOffsetY, std::max(led.width, 0),
                                 std::max(led.height, 0));
            segment->setKeyPosition(led.posX + m_sideOffsetX, led.posY + m_sideOffsetY);
            segment->setLedIndex(led.index, led.validStatus);
            segment->setRounded(false);
            segment->hide();
            segment->setLightColor(QColor(255, 0, 0, 255));
            m_sideLightList.append(segment);
            m_sideLightButtonMap.insert(led.index, segment);
            m_sideLightPositionList.append({led.index, led.posX, led.posY, led.width, led.height,
                                            keyPositionInfo::kSideLightMark, led.sidePosition});
        }
    }

    const int notchDepth = enterNotchDepth(m_modelName);
    // One cap per entry of the description: a row the description leaves out
    // has no caps, and a short row ends where its array ends.
    for (int r = 0; r < DKeyGrid::kRows; ++r) {
        const QVector<DKeyLayoutEntry>& entries = layout.row(r + 1);
        // A row longer than DKeyGrid::kColumns loses its extra entries.
        const int columns = std::min(entries.size(), DKeyGrid::kColumns);
        for (int c = 0; c < columns; ++c) {
            const DKeyLayoutEntry& key = entries[c];
            const QString label = key.dec == 504 ? quoteKeyLabel() : key.label;
            auto* cap = new keyboardButCustom(this);
            cap->setFixedKeySize(key.width, key.height);
            connect(cap, &keyboardButCustom::clicked, this, &keySelectFrame::onKeyButtonClicked);
            connect(cap, &keyboardButCustom::sigCustomButMouseEnter, this, &keySelectFrame::onCustomButMouseEnter);
            connect(cap, &keyboardButCustom::sigCustomButMouseLeave, this, &keySelectFrame::onCustomButMouseLeave);
            // Only key code 40 gets the notched shape: 10 wide and 30 or 35 deep at zoom 1.0.
            // hidDeviceJoinFrame::setScale scales it afterwards.
            if (key.dec == 40 && m_specialEnterKey) {
                cap->setSpecialEnter(true);
                cap->setSpecialEnterShape(1);
                cap->setSpecialEnterNotch(10, notchDepth);
            }
            // Negative sizes are clamped for the geometry, while setFixedKeySize receives them
            // unchanged.
            cap->setGeometry(key.posX + kMargin, key.posY + kMargin, std::max(key.width, 0), std::max(key.height, 0));
            cap->setKeyPosition(key.posX + kMargin, key.posY + kMargin);
            cap->setClickedStatus(false, false);
            cap->setKeyInfo(key.dec, label);
            cap->setGridIndex(r, c);
            cap->show();
            // If a code repeats, the later cap replaces the earlier one in the map. Both caps stay
            // in the list and the grid, so code-map loops reach only the later one.
            m_keyButtonMap.insert(key.dec, cap);
            m_capGrid[r][c] = cap;
            m_keyButtonList.append(cap);
            m_keyPositionList.append(
                {key.dec, key.posX, key.posY, key.width, key.height, keyPositionInfo::kKeyMark, 0});
        }
    }

    giveCapsTheirBackdrop();
    data->setKeyButtonMap(m_keyButtonMap);
    data->setKeyButtonList(m_keyButtonList);
    data->setKeySelectFrame(this);
    // Emitted once all caps and records exist, so a receiver reads complete lists. The state
    // colours below are set only after the receivers return.
    emit sigKeyboardAlreadyLoad();

    const QColor kept = data->themeRoles().color(DThemeRoles::KeyKept);
    for (const auto& row : m_capGrid) {
        for (keyboardButCustom* cap : row) {
            if (!cap)
                continue;
            cap->setStateColors(kClickedColor, accent);
            cap->setKeptColor(kept);
            cap->setLightColorEnabled(true);
        }
    }
}

void keySelectFrame::setBackdrop(const QPixmap& picture, const QPoint& origin)
{
    // Converted once here, so each cap's slice is a plain copy of this image.
    m_backdrop = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    m_backdropOrigin = origin;
    giveCapsTheirBackdrop();
}

void keySelectFrame::giveCapsTheirBackdrop()
{
    for (keyboardButCustom* cap : qAsConst(m_keyButtonList)) {
        const QRect area = cap->geometry().translated(-m_backdropOrigin);
        // A cap gets a slice only if its whole rectangle lies on the picture. With an 800 x 300
        // picture at origin (10, 10), a 20 x 20 cap at (805, 20) maps to x 795 to 814, which lies
        // past 799, so it gets an empty pixmap.
        const bool onPicture = !m_backdrop.isNull() && m_backdrop.rect().contains(area);
        cap->setBackdrop(onPicture ? PictureBackdrop::opaqueOrNone(m_backdrop.copy(area)) : QPixmap());
    }
}

void keySelectFrame::releaseClickedKey()
{
    if (!m_clickedKey)
        return;
    // The clicked state is reset before the pointer is dropped, so the cap is not left marked.
    m_clickedKey->setClickedStatus(false, true);
    m_clickedKey = nullptr;
}

void keySelectFrame::setKeysState(bool colorShow, bool selectEnabled)
{
    // Only caps reachable through the code map are changed.
    for (keyboardButCustom* cap : qAsConst(m_keyButtonMap)) {
        cap->setSelectEnabled(selectEnabled);
        cap->setColorShowMode(colorShow);
    }
    releaseClickedKey();
}

void keySelectFrame::setKeysSelectEnabled(bool enabled)
{
    for (keyboardButCustom* cap : qAsConst(m_keyButtonMap))
        cap->setSelectEnabled(enabled);
}

void keySelectFrame::setKeysColorShowMode(bool on)
{
    for (keyboardButCustom* cap : qAsConst(m_keyButtonMap)) {
        cap->setColorShowMode(on);
        cap->setSelectedStatus(false);
    }
    releaseClickedKey();
}

void keySelectFrame::setKeysCalibrationShowMode(bool on)
{
    for (keyboardButCustom* cap : qAsConst(m_keyButtonMap))
        cap->setCalibrationShowMode(on);
}

void keySelectFrame::setSideLightVisible(bool visible)
{
    if (!m_hasSideLight)
        return;
    for (sideLightButtonCustom* segment : qAsConst(m_sideLightList))
        segment->setVisible(visible && segment->validStatus() == 1);
}

void keySelectFrame::clearHoverKey()
{
    // The clicked key is forgotten without resetting its clicked state, unlike releaseClickedKey.
    m_clickedKey = nullptr;
    onCustomButMouseLeave();
}

void keySelectFrame::onKeyButtonClicked()
{
    auto* cap = qobject_cast<keyboardButCustom*>(sender());
    // Clicking the key that is already clicked does nothing.
    if (!cap || cap == m_clickedKey)
        return;
    const QString label = clickLabel(cap);
    DDataManager* data = DDataManager::getInstance();
    const bool calibrating = data->isCalibrating();
    // Outside calibration, Fn keys and caps with remapping disabled cannot be picked.
    if (!calibrating && (isFnLabel(label) || !cap->isRemapEnabled()))
        return;
    // With m_clickedKeyHeld set, calibration clicks are relayed while the clicked cap stays as it
    // is.
    if (calibrating && m_clickedKeyHeld) {
        data->relayCalibrationPoint(cap->getRowIndex(), cap->getColumnIndex());
        return;
    }

    releaseClickedKey();
    cap->setClickedStatus(true, true);
    m_clickedKey = cap;

    if (calibrating)
        data->relayCalibrationPoint(cap->getRowIndex(), cap->getColumnIndex());
    else
        data->setCurrentKey(cap->keyCode(), label);
}

void keySelectFrame::onCustomButMouseEnter()
{
    auto* cap = qobject_cast<keyboardButCustom*>(sender());
    if (!cap)
        return;
    // Any open pop-up is closed first, so at most one exists.
    onCustomButMouseLeave();
    const QString label = clickLabel(cap);
    m_tipWidget = new DCustomEventTipExplain(nullptr);

    // Calibration touches keys, not their functions: nothing is looked up then.
    DDataManager* data = DDataManager::getInstance();
    auto record = std::make_unique<keyOperateInfo>();
    // The default record reads as no function. When calibrating, or when the store finds nothing
    // for the key, the tip shows that default.
    std::memset(record.get(), 0, sizeof(keyOperateInfo));
    std::strcpy(record->keyCode, "-1");
    qstrncpy(record->type, QByteArray::number(DKeyFunctionType::kNoFunction).constData(), sizeof record->type);
    if (!data->isCalibrating()) {
        char path[DDataManager::kPathBufferSize] = {};
        data->copyCurrentProfilePath(path);
        DKeyFunctionStore::lookUp(path, data->currentProfileIndex(), cap->keyCode(), record.get());
    }
    const bool nothingStored = DKeyFunctionType::of(*record) == DKeyFunctionType::kNoFunction;
    // The key names of a function's text.
    DSoftKeyboardKeys::supplyDataManager();
    const QString category = data->keyFunctionTypeName(*record);
    // Key code -10 and caps with remapping disabled show the "Cannot remapped" text when nothing
    // is stored. Other keys with nothing stored repeat their own label.
    if (nothingStored && (cap->keyCode() == -10 || !cap->isRemapEnabled()))
        m_tipWidget->setTipInfo(label, category, QObject::tr("Cannot remapped"), false);
    else if (nothingStored)
        m_tipWidget->setTipInfo(label, category, label, true);
    else
        m_tipWidget->setTipInfo(label, category, data->keyFunctionDetailText(), true);

    // The bubble is as wide as the tip grew for its texts, the arrow in its
    // middle over the key; the 15-pixel shadow band lies on both sides.
    // Its height holds all three lines.
    const int width = m_tipWidget->width() + 30;
    const int height = ArrowWidget::heightFor(ArrowWidget::ArrowBottom, m_tipWidget->sizeHint().height());
    m_arrowPopup = new ArrowWidget(ArrowWidget::ArrowBottom, nullptr);
    m_arrowPopup->setPopupSize(width, height);
    // A 200-pixel tip gives a width of 230 and the arrow at 108. The pop-up is moved up by the cap
    // height plus its own height from the cap's bottom centre, so its bottom meets the cap's top
    // edge.
    m_arrowPopup->setArrowX(width / 2 - 7);
    m_arrowPopup->setContentWidget(m_tipWidget);
    const QPoint anchor = cap->mapToGlobal(QPoint(cap->width() / 2, cap->height()));
    m_arrowPopup->move(anchor - QPoint(width / 2, cap->height() + height));
    DHoverTipWatch::watch(m_arrowPopup, cap);
    m_arrowPopup->show();
}

void keySelectFrame::onCustomButMouseLeave()
{
    if (!m_arrowPopup)
        return;
    // The pop-up took the tip as its content, so it goes with the pop-up.
    m_arrowPopup->hide();
    // Deleting the pop-up destroys the tip as well, so the tip pointer is only cleared, never
    // deleted.
    delete m_arrowPopup;
    m_arrowPopup = nullptr;
    m_tipWidget = nullptr;
}

void keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum)
{
    qCDebug(lcUi) << "----------------------------------- BackInfo type:" << type << "  pressNum:" << pressNum
                  << " releaseNum:" << releaseNum;
}

void keySelectFrame::onArrowWidgetMouseEnter()
{
    // this is the timer's context, so the timer is dropped if the frame is destroyed within the
    // 100 ms.
    QTimer::singleShot(100, this, &keySelectFrame::ontheArrowWillHide);
}

void keySelectFrame::ontheArrowWillHide()
{
    clearHoverKey();
}
