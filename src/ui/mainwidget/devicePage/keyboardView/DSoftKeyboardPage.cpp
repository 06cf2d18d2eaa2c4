#include "ui/mainwidget/devicePage/keyboardView/DSoftKeyboardPage.h"
#include "ui_DSoftKeyboardPage.h"

#include "app/DDataManager.h"
#include "devices/DSoftKeyboardKeys.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"

namespace {

constexpr int kFirstModifier = 224;
constexpr int kLastModifier = 231;
constexpr int kMaxMarkedModifiers = 2;

bool isModifier(int keyDec)
{
    return keyDec >= kFirstModifier && keyDec <= kLastModifier;
}

} // namespace

DSoftKeyboardPage::DSoftKeyboardPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DSoftKeyboardPage)
{
    m_ui->setupUi(this);
    setFixedSize(1000, 245);
    setTheme();
}

DSoftKeyboardPage::~DSoftKeyboardPage()
{
    delete m_ui;
}

void DSoftKeyboardPage::loadKeyboardInfo(const QString& layoutName)
{
    // Every key goes, also one a later entry had pushed out of the map, and
    // the marks go with them so nothing points at a deleted key.
    for (SoftKeyboardButCustom* key : findChildren<SoftKeyboardButCustom*>(QString(), Qt::FindDirectChildrenOnly)) {
        key->hide();
        key->disconnect(this);
        key->deleteLater();
    }
    m_keyButtons.clear();
    m_markedKeys.clear();
    m_modifierCount = 0;

    DSoftKeyboardKeys keys;
    if (!keys.load(DDataManager::getInstance()->softKeyboardLayoutCode(layoutName),
                   "------------------------ Softkeyboard loadKeyboardInfo => fp == NULL -------------------------"))
        return;
    for (const DSoftKeyboardKeys::Key& described : keys.keys()) {
        const DKeyLayoutEntry& entry = described.entry;
        auto* key = new SoftKeyboardButCustom(this);
        key->setFixedButtonSize(entry.width, entry.height);
        key->setGeometry(entry.posX, entry.posY, qMax(0, entry.width), qMax(0, entry.height));
        key->setKeyInfo(entry.dec, described.label);
        // Keys made before the keyboard is first shown appear with it;
        // showing each now would give it its looks long before anyone
        // opens the keyboard.
        if (isVisible())
            key->show();
        m_keyButtons.insert(entry.dec, key);
        connect(key, &SoftKeyboardButCustom::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
    }
    // The tables are the same whoever reads them first; a description read
    // here anew is the one they follow.
    DDataManager* data = DDataManager::getInstance();
    data->setKeyNameMap(keys.keyNames());
    data->setVirtualKeyToHidMap(keys.virtualKeyToHid());
    emit sigSoftKeyboardAlreadyLoad();
}

void DSoftKeyboardPage::setMarkMode(int markMode)
{
    m_markMode = markMode;
}

void DSoftKeyboardPage::setMarkEnabled(bool enabled)
{
    m_markEnabled = enabled;
}

void DSoftKeyboardPage::clearMarkedKeys()
{
    for (SoftKeyboardButCustom* key : qAsConst(m_markedKeys)) {
        key->setRestoreOnLeave(true);
        key->setButtonState(0);
    }
    m_markedKeys.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::markKey(int keyDec)
{
    if (m_markMode != 1 || !m_markEnabled)
        return;
    SoftKeyboardButCustom* key = m_keyButtons.value(keyDec);
    if (!key || m_markedKeys.contains(key))
        return;
    key->setRestoreOnLeave(true);
    key->setButtonState(0);
}

// The keys paint in the theme's colours as they are when drawn.
void DSoftKeyboardPage::setTheme()
{
    for (SoftKeyboardButCustom* key : qAsConst(m_keyButtons))
        key->update();
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    auto* key = qobject_cast<SoftKeyboardButCustom*>(sender());
    if (!key)
        return;
    if (m_markMode == 1 && m_markEnabled) {
        if (isModifier(key->keyDec()))
            ++m_modifierCount;
        if (m_modifierCount > kMaxMarkedModifiers) {
            --m_modifierCount;
        } else {
            key->setRestoreOnLeave(false);
            key->setButtonState(1);
            m_markedKeys.append(key);
        }
    }
    emit sigSoftKeyboardClicked(key->keyDec(), key->keyCharacter());
}
