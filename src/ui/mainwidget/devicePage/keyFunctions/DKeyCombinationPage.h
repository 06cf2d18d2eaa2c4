#pragma once

#include "ui/mainwidget/devicePage/keyFunctions/DKeyCapturePage.h"

#include <QStringList>

namespace Ui {
class DKeyCombinationPage;
}

// The key-function page "Key Combination": the selected key sends one or two
// modifiers together with one other key. The user builds the combination on
// the virtual keyboard that pops up over the key field, which marks the keys
// taken, or by pressing them while it is open; it is stored as soon as its
// last key is chosen.
class DKeyCombinationPage : public DKeyCapturePage
{
    Q_OBJECT

public:
    explicit DKeyCombinationPage(QWidget* parent = nullptr);
    ~DKeyCombinationPage() override;

private:
    void retranslateForm() override;
    void showStored() override;
    void takeKey(int keyDec) override;
    void addChosenName(const QString& name);
    void clearChosen();
    void store();

    Ui::DKeyCombinationPage* m_ui = nullptr;
    bool m_composing = false;
    QStringList m_chosenNames;
    int m_chosenCount = 0;
    int m_mask = 0;
    int m_usage = 0;
};
