/*
 * Base of the key-capture pages: setUpCapture wires a form's key field to a pop-up virtual
 * keyboard, and keys clicked there or captured reach the subclass through keyClicked and takeKey.
 * Opening the pop-up starts the key hook and, in marking mode, enables marks; hiding it reverses
 * both. setUpCapture has to run before retranslate, setTheme or loadCurrentKeyInfo, which use the
 * members it sets.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DKeyCapturePage.h"

#include "app/DDataManager.h"
#include "devices/DSoftKeyboardKeys.h"
#include "ui/mainwidget/devicePage/keyFunctions/DFieldHintColour.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyCapturePopUp.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyFunctionPages.h"
#include "ui/mainwidget/devicePage/keyboardView/DVirtualKeyboardTool.h"
#include "ui/widgets/ArrowWidget.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The keyboard's mark mode in which a click only names a key.
constexpr int kReportOnly = 0;

} // namespace

DKeyCapturePage::DKeyCapturePage(QWidget* parent)
    : QWidget(parent)
{
}

DKeyCapturePage::~DKeyCapturePage()
{
    // The page going away hides it: that is no end of a capture to report
    // to a page half destroyed.
    delete m_capture;
    disconnect(m_popup, nullptr, this, nullptr);
}

void DKeyCapturePage::setUpCapture(const Form& form, int markMode)
{
    m_form = form;
    // Any mode other than kReportOnly turns marking on while the pop-up is open.
    m_marksKeys = markMode != kReportOnly;
    DFieldHintColour::watchFields(m_form.hintFrame);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    m_capture = new DKeyCapturePopUp(this, m_form.keyField, markMode);
    m_virtualKeyboard = m_capture->keyboard();
    connect(m_virtualKeyboard, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB, this,
            &DKeyCapturePage::keyClicked);
    m_popup = m_capture->popup();
    connect(m_capture, &DKeyCapturePopUp::sigCaptureAsked, this, [this] {
        if (m_marksKeys)
            m_virtualKeyboard->setMarkEnabled(true);
        emit sigMesgStartOrStopHook(true);
    });
    connect(m_popup, &ArrowWidget::sigArrowWidgetHide, this, &DKeyCapturePage::onArrowWidgetHide);

    // Runs only now, because retranslate uses the keyboard created above.
    retranslate();
    m_pressModeGroup = DKeyFunctionPages::pressModeGroup(this, m_form.lightPress, m_form.heavyPress);
    // Only the layer shown is offered, so both choices read the same file.
    connect(m_pressModeGroup, &QButtonGroup::idClicked, this, &DKeyCapturePage::showStored);
}

void DKeyCapturePage::retranslate()
{
    // The shown text is saved and restored around retranslateForm, so a retranslation keeps the
    // key name in the field.
    const QString shown = m_form.keyField->text();
    retranslateForm();
    m_form.keyField->setText(shown);
    m_virtualKeyboard->retranslate();
    m_form.lightPress->setText(QObject::tr("Light Press"));
    m_form.heavyPress->setText(QObject::tr("Heavy Press"));
}

void DKeyCapturePage::setTheme()
{
    DKeyFunctionPages::setKeyboardPopupTheme(m_popup);
    m_virtualKeyboard->setTheme();
}

void DKeyCapturePage::loadCurrentKeyInfo()
{
    m_store.takeSelection();
    DSoftKeyboardKeys::supplyDataManager();
    m_keyNames = DDataManager::getInstance()->keyNameMap();
    // Each load resets to light press before showStored reads the key.
    m_form.lightPress->setChecked(true);
    showStored();
    // The press-mode choice shows only for a magnetic keyboard, and only while
    // m_pressModeSelectable still holds.
    m_form.pressModeFrame->setVisible(DDataManager::getInstance()->isMagneticKeyboard() && m_pressModeSelectable);
}

void DKeyCapturePage::setPressModeVisible(bool)
{
    m_form.pressModeFrame->hide();
    m_pressModeSelectable = false;
}

void DKeyCapturePage::onArrowWidgetHide()
{
    // The hook is stopped before marking is turned off and the pop-up closed, the reverse of the
    // order used when opening.
    emit sigMesgStartOrStopHook(false);
    if (m_marksKeys)
        m_virtualKeyboard->setMarkEnabled(false);
    m_popup->setPopupOpen(false);
    m_popup->hide();
}

void DKeyCapturePage::setCapturedKey(int keyDec)
{
    // Captured and clicked keys both end in the subclass's takeKey; DChangeKeyPage overrides
    // keyClicked to show the name first.
    takeKey(keyDec);
}

void DKeyCapturePage::keyClicked(int keyDec)
{
    takeKey(keyDec);
}
