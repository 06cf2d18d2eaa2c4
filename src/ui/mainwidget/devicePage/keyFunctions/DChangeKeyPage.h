#pragma once

#include "ui/mainwidget/devicePage/keyFunctions/DKeyCapturePage.h"

namespace Ui {
class DChangeKeyPage;
}

// The key-function page "Remap Key": the selected key sends another key.
// Asking through the key field opens the virtual keyboard over it; each key
// picked there, or pressed while it is open, is stored at once and the
// keyboard stays open for the next pick.
class DChangeKeyPage : public DKeyCapturePage
{
    Q_OBJECT

public:
    explicit DChangeKeyPage(QWidget* parent = nullptr);
    ~DChangeKeyPage() override;

private:
    void retranslateForm() override;
    void showStored() override;
    void takeKey(int keyDec) override;
    void keyClicked(int keyDec) override;
    void store();

    Ui::DChangeKeyPage* m_ui = nullptr;
    int m_target = -1;
};
