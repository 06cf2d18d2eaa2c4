/*
 * Builds a key combination from keys given one at a time, with the modifiers first and then one
 * other key, and stores it as soon as that last key arrives. takeKey collects modifier bits into
 * m_mask and their names into m_chosenNames, which the key field shows joined by '+'. A named
 * non-modifier becomes m_usage, and store() writes "mask,usage" under the combination type.
 * m_composing marks a combination under way, so the first key after one has ended clears what was
 * chosen. showStored only displays a stored value and feeds nothing into the pending mask or
 * usage.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DKeyCombinationPage.h"
#include "ui_DKeyCombinationPage.h"

#include "app/DDataManager.h"
#include "app/DKeyCombinationText.h"
#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyFunctionPages.h"
#include "ui/mainwidget/devicePage/keyboardView/DVirtualKeyboardTool.h"

namespace {

// Clicked keys are marked, at most two modifiers among them.
constexpr int kMarkChosen = 1;
constexpr int kFirstModifier = 224;
constexpr int kLastModifier = 231;
constexpr int kMaxModifiers = 2;

// The modifier's bit in the stored mask; 0 for any other key.
int modifierBit(int keyDec)
{
    // Keys 224 to 231 map to bits 0 to 7: 225 gives 1 << 1 = 2, 231 gives 128, and 4 gives 0.
    return keyDec >= kFirstModifier && keyDec <= kLastModifier ? 1 << (keyDec - kFirstModifier) : 0;
}

} // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget* parent)
    : DKeyCapturePage(parent)
    , m_ui(new Ui::DKeyCombinationPage)
{
    m_ui->setupUi(this);
    // Mark mode 1 is nonzero, so clicks on the virtual keyboard mark the keys taken instead of
    // only naming them.
    setUpCapture({m_ui->lineEdit_keyCombination, m_ui->frame_7, m_ui->frame_Top2, m_ui->radioButton_LightPress,
                  m_ui->radioButton_HeavyPress},
                 kMarkChosen);
}

DKeyCombinationPage::~DKeyCombinationPage()
{
    delete m_ui;
}

void DKeyCombinationPage::retranslateForm()
{
    m_ui->retranslateUi(this);
    m_ui->label_5->setText(QObject::tr("Key Combination"));
    m_ui->lineEdit_keyCombination->setPlaceholderText(QObject::tr("Enter key?"));
}

void DKeyCombinationPage::showStored()
{
    m_ui->lineEdit_keyCombination->clear();
    clearChosen();
    keyOperateInfo info;
    if (!m_store.load(&info) || DKeyFunctionStore::typeOf(info) != DKeyFunctionType::kKeyCombination)
        return;
    // Values from imported profiles may lack the key or carry more than the
    // modifier byte: what can be read is shown, and nothing is taken over
    // into a combination that could be stored.
    DKeyFunctionPages::showInKeyField(m_ui->lineEdit_keyCombination,
                                      DKeyCombinationText::storedText(DFixedText::bytes(info.value), m_keyNames));
}

void DKeyCombinationPage::takeKey(int keyDec)
{
    if (!m_composing)
        clearChosen();
    m_composing = true;
    const int bit = modifierBit(keyDec);
    if (bit == 0) {
        // A non-modifier with no modifier chosen yet is dropped and its marks cleared, and the
        // combination stays under way.
        if (m_chosenCount == 0) {
            // A combination starts with a modifier.
            m_virtualKeyboard->clearMarkedKeys();
            return;
        }
        m_composing = false;
        // A non-modifier without a name ends the combination and stores nothing; the next key
        // starts afresh.
        if (m_keyNames.contains(keyDec)) {
            m_usage = keyDec;
            addChosenName(m_keyNames.value(keyDec));
            // The field keeps showing the whole combination; only the pending list and count are
            // emptied.
            m_chosenCount = 0;
            m_chosenNames.clear();
            m_virtualKeyboard->clearMarkedKeys();
            store();
            return;
        }
    }
    // Once two names are chosen, no further modifier joins the mask; the key goes to markKey and
    // nothing else changes.
    if (m_chosenCount == kMaxModifiers) {
        m_virtualKeyboard->markKey(keyDec);
        return;
    }
    if (bit != 0 && !(m_mask & bit)) {
        m_mask |= bit;
        addChosenName(DKeyCombinationText::modifierNames(bit).value(0));
    }
}

void DKeyCombinationPage::addChosenName(const QString& name)
{
    if (m_chosenNames.contains(name))
        return;
    m_chosenNames.append(name);
    m_chosenCount = m_chosenNames.size();
    DKeyFunctionPages::showInKeyField(m_ui->lineEdit_keyCombination, m_chosenNames.join(QLatin1Char('+')));
}

void DKeyCombinationPage::clearChosen()
{
    m_chosenNames.clear();
    m_chosenCount = 0;
    m_mask = 0;
    m_usage = 0;
}

void DKeyCombinationPage::store()
{
    if (m_mask == 0 || m_usage == 0)
        return;
    // Example: mask 3 with usage 4 is stored as "3,4". Both are cleared before the save, so a
    // failed save leaves nothing pending.
    const QByteArray value = QByteArray::number(m_mask) + ',' + QByteArray::number(m_usage);
    m_mask = 0;
    m_usage = 0;
    if (!m_store.save(DKeyFunctionType::kKeyCombination, QByteArrayLiteral("1"), QByteArrayLiteral("1"), value)) {
        emit sigCustomKeyInfoSaveFailed(DKeyFunctionPages::kCombinationFunctionCode,
                                        DKeyFunctionPages::kProfileNotSaved);
        return;
    }
    emit sigShoudUpdateKeyboard(m_store.keyCode());
    emit sigCustomKeyInfoSaveSuccessful();
}
