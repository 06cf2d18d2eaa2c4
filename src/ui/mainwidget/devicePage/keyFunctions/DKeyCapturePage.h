#pragma once

#include "profiles/DKeyFunctionStore.h"

#include <QMap>
#include <QString>
#include <QWidget>

class ArrowWidget;
class DKeyCapturePopUp;
class DVirtualKeyboardTool;
class QButtonGroup;
class QLineEdit;
class QRadioButton;

// The remap and key-combination pages alike: a key field with the virtual
// keyboard bubble over it, the light/heavy press choice that only magnetic
// keyboards show, and the signals the key customisation page listens to. A
// page sets up its form, then hands its parts over with setUpCapture(); what
// a picked key means and how it is stored stays the page's own.
class DKeyCapturePage : public QWidget
{
    Q_OBJECT

public:
    ~DKeyCapturePage() override;

    void retranslate();
    void setTheme();
    void loadCurrentKeyInfo();
    // The light/heavy press choice stays hidden: the page works on the layer
    // shown only, whatever the argument.
    void setPressModeVisible(bool visible);
    // A key pressed while the keyboard bubble is open.
    void setCapturedKey(int keyDec);

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigCustomKeyInfoSaveFailed(int operateType, int errorIndex);
    void sigMesgStartOrStopHook(bool isStartHook);

protected:
    // The parts of a page's form the capture works with.
    struct Form
    {
        QLineEdit* keyField;
        QWidget* hintFrame;
        QWidget* pressModeFrame;
        QRadioButton* lightPress;
        QRadioButton* heavyPress;
    };

    explicit DKeyCapturePage(QWidget* parent);
    // Called once by the page, after its form is set up; markMode is the
    // virtual keyboard's (0: clicks only name a key).
    void setUpCapture(const Form& form, int markMode);
    // The form's own texts, the key field's title and placeholder among them;
    // what the key field shows is kept by the caller.
    virtual void retranslateForm() = 0;
    // Shows what the selected key holds, if it is this page's function.
    virtual void showStored() = 0;
    // A key given to the page: pressed while the bubble is open, or clicked.
    virtual void takeKey(int keyDec) = 0;
    // A click on the virtual keyboard; the page takes the key as it is.
    virtual void keyClicked(int keyDec);

    DVirtualKeyboardTool* m_virtualKeyboard = nullptr;
    DKeyFunctionStore m_store;
    QMap<int, QString> m_keyNames;

private:
    void onArrowWidgetHide();

    Form m_form{};
    DKeyCapturePopUp* m_capture = nullptr;
    ArrowWidget* m_popup = nullptr;
    QButtonGroup* m_pressModeGroup = nullptr;
    bool m_marksKeys = false;
    bool m_pressModeSelectable = true;
};
