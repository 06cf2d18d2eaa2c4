/*
 * Fills the profile combo box from the active profile file and selects the profile the selected
 * key already switches to. A user pick saves a profile-switch function for that key, then emits
 * refresh and result signals. loadCurrentKeyInfo takes the store's selection and rebuilds the
 * list, so a pick saves for the key last loaded.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DChangProfilePage.h"
#include "ui_DChangProfilePage.h"

#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyFunctionPages.h"
#include "ui/widgets/DElidedComboItems.h"

#include <QListView>
#include <QSignalBlocker>

#include <list>

DChangProfilePage::DChangProfilePage(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DChangProfilePage)
{
    m_ui->setupUi(this);
    m_ui->label_2->setText(QObject::tr("Assign Profile"));
    // Every pick stores, also of the entry shown: a key whose target profile
    // is gone shows the first one, and picking it must mend the key.
    // A list view, so the list's rows take the height the style sheet gives.
    m_ui->comboBox_Profile->setView(new QListView(m_ui->comboBox_Profile));
    m_profileItems = new DElidedComboItems(m_ui->comboBox_Profile);
    connect(m_ui->comboBox_Profile, QOverload<int>::of(&QComboBox::activated), this,
            &DChangProfilePage::onComboxActivated);
}

DChangProfilePage::~DChangProfilePage()
{
    delete m_ui;
}

void DChangProfilePage::retranslate()
{
    m_ui->retranslateUi(this);
}

void DChangProfilePage::loadCurrentKeyInfo()
{
    m_store.takeSelection();
    // Signals are blocked while the list is rebuilt, so clearing and refilling it reach no slot.
    const QSignalBlocker blocker(m_ui->comboBox_Profile);
    m_ui->comboBox_Profile->clear();
    m_profileNames.clear();
    std::list<profileNodeInfo> profiles;
    // Without a file, or when reading fails, the box stays empty. Each profile's index is kept
    // twice: as item data in string form and as the map key in int form.
    if (m_store.hasFile() && COrvaneXML_SelectProFileAllNodes(m_store.path(), &profiles)) {
        for (const profileNodeInfo& profile : profiles) {
            const QString index = QString::fromStdString(profile.index);
            const QString name = QString::fromStdString(profile.name);
            m_profileItems->addItem(name, index);
            m_profileNames.insert(index.toInt(), name);
        }
    }
    m_ui->comboBox_Profile->setCurrentIndex(0);

    keyOperateInfo info;
    // A key storing another function type keeps the first entry shown.
    if (!m_store.load(&info) || DKeyFunctionStore::typeOf(info) != DKeyFunctionType::kProfileSwitch)
        return;
    const int target = DFixedText::number(info.value);
    // Item data are strings, so the target is looked up by its decimal text; for example, 3 is
    // found as "3".
    const int item = m_ui->comboBox_Profile->findData(QString::number(target));
    // Both lookups must succeed; otherwise the first entry stays selected.
    if (m_profileNames.contains(target) && item >= 0)
        m_ui->comboBox_Profile->setCurrentIndex(item);
}

void DChangProfilePage::on_comboBox_Profile_currentIndexChanged(const QString&) { }

void DChangProfilePage::onComboxActivated(int)
{
    saveProfileSwitch();
}

void DChangProfilePage::saveProfileSwitch()
{
    // toInt yields 0 for no data or non-numeric data, so this check rejects those along with zero
    // and negative indexes.
    const int target = m_ui->comboBox_Profile->currentData().toInt();
    if (target < 1)
        return;
    // The switch is stored with two fields of "1" and the target index as decimal text, for
    // example "3".
    if (!m_store.save(DKeyFunctionType::kProfileSwitch, "1", "1", QByteArray::number(target))) {
        emit sigCustomKeyInfoSaveFailed(DKeyFunctionPages::kProfileSwitchFunctionCode,
                                        DKeyFunctionPages::kProfileNotSaved);
        return;
    }
    // On success the keyboard view is asked to refresh this key before success is reported.
    emit sigShoudUpdateKeyboard(m_store.keyCode());
    emit sigCustomKeyInfoSaveSuccessful();
}
