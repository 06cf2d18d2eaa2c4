/*
 * Builds the shortcuts page from a table of radio buttons and the values stored for each;
 * DKeyActionChoice uses that table to load the selected key's shortcut and to store a new pick.
 * Every button's click slot stores whichever button is checked, so the slots differ only in name.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DHotKeyPage.h"
#include "ui_DHotKeyPage.h"

#include "core/DKeyFunctionType.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyActionChoice.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyFunctionPages.h"

namespace {

using Action = DKeyAction;
// Every row of the table below uses this type, with the third column 1 and the fourth running 0,
// then 2 to 11, in row order.
constexpr int kShortcut = DKeyFunctionType::kShortcut;

// New is 9 and Print 10 although Print stands first in the grid.
constexpr DKeyAction kShortcuts[] = {
    {"radioButton_CloseWindow", kShortcut, 1, 0, Action::kNoChannel, Action::kValue},
    {"radioButton_ShowDesktop", kShortcut, 1, 2, Action::kNoChannel, Action::kValue},
    {"radioButton_OpenMyComputer", kShortcut, 1, 3, Action::kNoChannel, Action::kValue},
    {"radioButton_LockingComputer", kShortcut, 1, 4, Action::kNoChannel, Action::kValue},
    {"radioButton_Copy", kShortcut, 1, 5, Action::kNoChannel, Action::kValue},
    {"radioButton_Cut", kShortcut, 1, 6, Action::kNoChannel, Action::kValue},
    {"radioButton_Paste", kShortcut, 1, 7, Action::kNoChannel, Action::kValue},
    {"radioButton_Find", kShortcut, 1, 8, Action::kNoChannel, Action::kValue},
    {"radioButton_CreateNew", kShortcut, 1, 9, Action::kNoChannel, Action::kValue},
    {"radioButton_Print", kShortcut, 1, 10, Action::kNoChannel, Action::kValue},
    {"radioButton_Save", kShortcut, 1, 11, Action::kNoChannel, Action::kValue},
};

} // namespace

DHotKeyPage::DHotKeyPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DHotKeyPage)
{
    m_ui->setupUi(this);
    // The table and the shortcut function code go to the choice object, which does the loading and
    // storing for this page.
    m_choice = new DKeyActionChoice(this, kShortcuts, DKeyFunctionPages::kShortcutFunctionCode);
    m_choice->relayTo(this);
    // Texts are set once at construction, after setupUi has built the buttons they name.
    retranslate();
}

DHotKeyPage::~DHotKeyPage()
{
    delete m_ui;
}

void DHotKeyPage::retranslate()
{
    // retranslateUi runs first, so the texts set below override the form's own.
    m_ui->retranslateUi(this);
    m_ui->label->setText(QObject::tr("Shortcuts"));
    m_ui->radioButton_CloseWindow->setText(QObject::tr("Close window"));
    m_ui->radioButton_ShowDesktop->setText(QObject::tr("Show desktop"));
    m_ui->radioButton_OpenMyComputer->setText(QObject::tr("My computer"));
    m_ui->radioButton_LockingComputer->setText(QObject::tr("Lock computer"));
    m_ui->radioButton_Copy->setText(QObject::tr("Copy"));
    m_ui->radioButton_Cut->setText(QObject::tr("Cut"));
    m_ui->radioButton_Paste->setText(QObject::tr("Paste"));
    m_ui->radioButton_Find->setText(QObject::tr("Find"));
    m_ui->radioButton_CreateNew->setText(QObject::tr("New"));
    m_ui->radioButton_Print->setText(QObject::tr("Print"));
    m_ui->radioButton_Save->setText(QObject::tr("Save"));
}

void DHotKeyPage::loadCurrentKeyInfo()
{
    // Loading is left wholly to the choice object.
    m_choice->load();
}

void DHotKeyPage::storeCheckedShortcut()
{
    // Nothing is stored while no button is checked.
    if (QAbstractButton* button = m_choice->checkedButton())
        m_choice->store(button);
}

void DHotKeyPage::on_radioButton_CloseWindow_clicked()
{
    // clicked fires on every press, even of a button already checked, so re-picking the same
    // shortcut stores it again.
    storeCheckedShortcut();
}

void DHotKeyPage::on_radioButton_ShowDesktop_clicked()
{
    storeCheckedShortcut();
}

void DHotKeyPage::on_radioButton_OpenMyComputer_clicked()
{
    storeCheckedShortcut();
}

void DHotKeyPage::on_radioButton_LockingComputer_clicked()
{
    storeCheckedShortcut();
}

void DHotKeyPage::on_radioButton_Copy_clicked()
{
    storeCheckedShortcut();
}

void DHotKeyPage::on_radioButton_Cut_clicked()
{
    storeCheckedShortcut();
}

void DHotKeyPage::on_radioButton_Paste_clicked()
{
    storeCheckedShortcut();
}

void DHotKeyPage::on_radioButton_Find_clicked()
{
    storeCheckedShortcut();
}

void DHotKeyPage::on_radioButton_CreateNew_clicked()
{
    storeCheckedShortcut();
}

void DHotKeyPage::on_radioButton_Print_clicked()
{
    storeCheckedShortcut();
}

void DHotKeyPage::on_radioButton_Save_clicked()
{
    // Like the slots above, this one does not use the sender; the stored shortcut comes from the
    // checked button.
    storeCheckedShortcut();
}
