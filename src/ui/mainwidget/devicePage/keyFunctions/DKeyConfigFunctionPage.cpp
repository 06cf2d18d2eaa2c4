/*
 * Offers keyboard-level actions for the selected key as radio buttons: locking the keyboard, the
 * Win lock, layer choice, connection switches and a power query. The kActions table ties each
 * button's object name to a stored type, sub-function and value or channel. A DKeyActionChoice
 * built over that table loads the stored action and stores a clicked one, reporting failures under
 * the key-config function code. loadCurrentKeyInfo first decides which buttons the connected
 * keyboard can use and only then lets the choice load.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DKeyConfigFunctionPage.h"
#include "ui_DKeyConfigFunctionPage.h"

#include "app/DDataManager.h"
#include "core/DKeyFunctionType.h"
#include "sdk/models/ModelCatalogue.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyActionChoice.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyFunctionPages.h"

namespace {

using Action = DKeyAction;
using Type = DKeyFunctionType::Code;

// The device types (of the key-layout descriptions) whose keyboards offer no
// connection switch and no power query: the magnetic-switch models and OV68.
constexpr int kMagneticDeviceType = 4;
// Compared with the data manager's HID device type in loadCurrentKeyInfo; either value hides the
// connection and power buttons.
constexpr int kOV68DeviceType = 5;

// paramB is the sub-function; a connection switch stores "mode,channel"
// (mode 2 USB, 1 2.4 GHz, 0 Bluetooth), USB and 2.4 GHz shown whatever the
// channel.
constexpr DKeyAction kActions[] = {
    {"radioButton_LockKeyboard", Type::kKeyboardFunction, 0, 0, Action::kNoChannel, Action::kParamB},
    {"radioButton_SwitchLoopWin", Type::kKeyboardFunction, 2, 0, Action::kNoChannel, Action::kParamBAndValue},
    {"radioButton_LockWin", Type::kKeyboardFunction, 2, 1, Action::kNoChannel, Action::kParamBAndValue},
    {"radioButton_UnlockWin", Type::kKeyboardFunction, 2, 2, Action::kNoChannel, Action::kParamBAndValue},
    {"radioButton_DefaultLayer", Type::kKeyboardFunction, 8, 0, Action::kNoChannel, Action::kParamBAndValue},
    {"radioButton_FNLayer", Type::kKeyboardFunction, 8, 1, Action::kNoChannel, Action::kParamBAndValue},
    {"radioButton_FN1Layer", Type::kKeyboardFunction, 8, 2, Action::kNoChannel, Action::kParamBAndValue},
    {"radioButton_USB", Type::kKeyboardFunction, 11, 2, 0, Action::kConnectionMode},
    {"radioButton_24G", Type::kKeyboardFunction, 11, 1, 0, Action::kConnectionMode},
    {"radioButton_Pattern1", Type::kKeyboardFunction, 11, 0, 0, Action::kConnectionChannel},
    {"radioButton_Pattern2", Type::kKeyboardFunction, 11, 0, 1, Action::kConnectionChannel},
    {"radioButton_Pattern3", Type::kKeyboardFunction, 11, 0, 2, Action::kConnectionChannel},
    {"radioButton_PowerQuery", Type::kKeyboardFunction, 10, 0, Action::kNoChannel, Action::kParamB},
};

} // namespace

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DKeyConfigFunctionPage)
{
    m_ui->setupUi(this);
    // These five stay hidden whatever the device, since nothing in this page shows them again;
    // their kActions entries and click slots remain.
    for (QRadioButton* hidden : {m_ui->radioButton_DefaultLayer, m_ui->radioButton_FNLayer, m_ui->radioButton_FN1Layer,
                                 m_ui->radioButton_LockWin, m_ui->radioButton_UnlockWin})
        hidden->hide();
    // The choice works over kActions and reports save failures under function code 19.
    m_choice = new DKeyActionChoice(this, kActions, DKeyFunctionPages::kKeyConfigFunctionCode);
    m_choice->relayTo(this);
    // Sets the button texts from code, over those the form file gave.
    retranslate();
}

DKeyConfigFunctionPage::~DKeyConfigFunctionPage()
{
    delete m_ui;
}

void DKeyConfigFunctionPage::retranslate()
{
    // retranslateUi resets every text from the form file first; the lines after it then replace
    // the label and button texts with these strings.
    m_ui->retranslateUi(this);
    m_ui->label->setText(QObject::tr("Key Config"));
    m_ui->radioButton_LockKeyboard->setText(QObject::tr("Lock keyboard"));
    m_ui->radioButton_SwitchLoopWin->setText(QObject::tr("Lock/Unlock Win"));
    m_ui->radioButton_LockWin->setText(QObject::tr("Lock win"));
    m_ui->radioButton_UnlockWin->setText(QObject::tr("Unlock win"));
    m_ui->radioButton_DefaultLayer->setText(QObject::tr("Default layer"));
    m_ui->radioButton_FNLayer->setText(QObject::tr("FN layer"));
    m_ui->radioButton_FN1Layer->setText(QObject::tr("FN1 layer"));
    m_ui->radioButton_USB->setText(QObject::tr("USB switching"));
    m_ui->radioButton_24G->setText(QObject::tr("2.4G switching"));
    m_ui->radioButton_Pattern1->setText(QObject::tr("Bluetooth 1"));
    m_ui->radioButton_Pattern2->setText(QObject::tr("Bluetooth 2"));
    m_ui->radioButton_Pattern3->setText(QObject::tr("Bluetooth 3"));
    m_ui->radioButton_PowerQuery->setText(QObject::tr("Power query"));
}

void DKeyConfigFunctionPage::loadCurrentKeyInfo()
{
    DDataManager* data = DDataManager::getInstance();
    const int deviceType = data->hidDeviceType();
    // A keyboard the catalogue knows to have only its cable has no other
    // connection to switch to and no battery to ask about. Having no
    // receiver does not make one cable-only: it may have Bluetooth and a
    // battery, and an unknown model is given the benefit of the doubt.
    const ModelInfo* model = ModelCatalogue::instance().find(data->currentDeviceName());
    // Example: device type 4 or 5 gives false; any other type with no catalogue entry gives true;
    // a catalogue entry marked cableOnly gives false whatever the type.
    const bool hasConnections
        = deviceType != kMagneticDeviceType && deviceType != kOV68DeviceType && !(model && model->cableOnly);
    // The power query and all five connection buttons share one visibility.
    for (QRadioButton* button : {m_ui->radioButton_PowerQuery, m_ui->radioButton_USB, m_ui->radioButton_24G,
                                 m_ui->radioButton_Pattern1, m_ui->radioButton_Pattern2, m_ui->radioButton_Pattern3})
        button->setVisible(hasConnections);
    m_choice->load();
}

void DKeyConfigFunctionPage::on_radioButton_LockKeyboard_clicked()
{
    // Each slot hands its own button to store, and the matching kActions entry decides what is
    // written; here it is sub-function 0, matched on paramB alone.
    m_choice->store(m_ui->radioButton_LockKeyboard);
}

void DKeyConfigFunctionPage::on_radioButton_SwitchLoopWin_clicked()
{
    m_choice->store(m_ui->radioButton_SwitchLoopWin);
}

void DKeyConfigFunctionPage::on_radioButton_LockWin_clicked()
{
    m_choice->store(m_ui->radioButton_LockWin);
}

void DKeyConfigFunctionPage::on_radioButton_UnlockWin_clicked()
{
    m_choice->store(m_ui->radioButton_UnlockWin);
}

void DKeyConfigFunctionPage::on_radioButton_DefaultLayer_clicked()
{
    m_choice->store(m_ui->radioButton_DefaultLayer);
}

void DKeyConfigFunctionPage::on_radioButton_FNLayer_clicked()
{
    m_choice->store(m_ui->radioButton_FNLayer);
}

void DKeyConfigFunctionPage::on_radioButton_FN1Layer_clicked()
{
    m_choice->store(m_ui->radioButton_FN1Layer);
}

void DKeyConfigFunctionPage::on_radioButton_USB_clicked()
{
    // Per the table: sub-function 11, mode 2, channel 0, matched on the mode only, so a stored
    // channel of any number still selects this button.
    m_choice->store(m_ui->radioButton_USB);
}

void DKeyConfigFunctionPage::on_radioButton_24G_clicked()
{
    m_choice->store(m_ui->radioButton_24G);
}

void DKeyConfigFunctionPage::on_radioButton_Pattern1_clicked()
{
    // Bluetooth is mode 0 with channel 0; Pattern2 and Pattern3 use channels 1 and 2.
    m_choice->store(m_ui->radioButton_Pattern1);
}

void DKeyConfigFunctionPage::on_radioButton_Pattern2_clicked()
{
    m_choice->store(m_ui->radioButton_Pattern2);
}

void DKeyConfigFunctionPage::on_radioButton_Pattern3_clicked()
{
    m_choice->store(m_ui->radioButton_Pattern3);
}

void DKeyConfigFunctionPage::on_radioButton_PowerQuery_clicked()
{
    // Sub-function 10, matched on paramB alone; its button is hidden on keyboards without
    // connections.
    m_choice->store(m_ui->radioButton_PowerQuery);
}
