/*
 * Hands the remap page's form to the capture base and fills in the hooks the base calls.
 * showStored shows the key the selected key is remapped to. A key from the keyboard or from
 * capture is checked against the known names and saved at once as the remap target.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DChangeKeyPage.h"
#include "ui_DChangeKeyPage.h"

#include "app/DDataManager.h"
#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyFunctionPages.h"

namespace {

// Clicks on the remap page's keyboard only name a key; nothing is marked.
constexpr int kReportOnly = 0;

} // namespace

DChangeKeyPage::DChangeKeyPage(QWidget* parent)
    : DKeyCapturePage(parent)
    , m_ui(new Ui::DChangeKeyPage)
{
    m_ui->setupUi(this);
    // kReportOnly makes the capture base leave the keyboard's marking off.
    setUpCapture({m_ui->lineEdit_changForKey, m_ui->frame_6, m_ui->frame_Top2, m_ui->radioButton_LightPress,
                  m_ui->radioButton_HeavyPress},
                 kReportOnly);
}

DChangeKeyPage::~DChangeKeyPage()
{
    delete m_ui;
}

void DChangeKeyPage::retranslateForm()
{
    m_ui->retranslateUi(this);
    m_ui->label_44->setText(QObject::tr("Remap Key"));
    m_ui->lineEdit_changForKey->setPlaceholderText(QObject::tr("Remap with key?"));
}

void DChangeKeyPage::showStored()
{
    // Reset first, so a reload leaves no pending target and an empty field when the key holds no
    // remap.
    m_target = -1;
    m_ui->lineEdit_changForKey->clear();
    keyOperateInfo info;
    if (!m_store.load(&info) || DKeyFunctionStore::typeOf(info) != DKeyFunctionType::kRemap)
        return;
    // The stored value's leading number is the target key code; a code missing from m_keyNames
    // shows an empty name.
    DKeyFunctionPages::showInKeyField(m_ui->lineEdit_changForKey,
                                      m_keyNames.value(DFixedText::leadingNumber(DFixedText::bytes(info.value))));
}

void DChangeKeyPage::keyClicked(int keyDec)
{
    // The field shows the clicked key's name from the data manager's map before takeKey checks the
    // key.
    DKeyFunctionPages::showInKeyField(m_ui->lineEdit_changForKey,
                                      DDataManager::getInstance()->keyNameMap().value(keyDec));
    takeKey(keyDec);
}

void DChangeKeyPage::takeKey(int keyDec)
{
    // Only a key found in m_keyNames is stored; for any other key, just the name shown above
    // remains.
    if (!m_keyNames.contains(keyDec))
        return;
    DKeyFunctionPages::showInKeyField(m_ui->lineEdit_changForKey, m_keyNames.value(keyDec));
    m_target = keyDec;
    store();
}

void DChangeKeyPage::store()
{
    if (m_target == -1)
        return;
    const bool saved = m_store.save(DKeyFunctionType::kRemap, QByteArrayLiteral("1"), QByteArrayLiteral("1"),
                                    QByteArray::number(m_target));
    // The target is cleared whether or not the save worked, so each pick is saved once.
    m_target = -1;
    if (!saved) {
        // A failed save reports the remap function code with the not-saved error and skips the
        // keyboard refresh.
        emit sigCustomKeyInfoSaveFailed(DKeyFunctionPages::kRemapFunctionCode, DKeyFunctionPages::kProfileNotSaved);
        return;
    }
    emit sigShoudUpdateKeyboard(m_store.keyCode());
    emit sigCustomKeyInfoSaveSuccessful();
}
