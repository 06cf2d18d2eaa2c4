/*
 * Binds the selected key to launching a program picked in a file dialog. Choosing a file stores it
 * at once, with no OK step. loadCurrentKeyInfo shows the stored path only when the key holds this
 * function; otherwise the field stays empty.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DKeyWithAppPage.h"
#include "ui_DKeyWithAppPage.h"

#include "app/DStartFolder.h"
#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "ui/mainwidget/devicePage/keyFunctions/DFieldHintColour.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyFunctionPages.h"
#include "ui/widgets/DFileDialog.h"

#include <QDir>
#include <QFileInfo>

DKeyWithAppPage::DKeyWithAppPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DKeyWithAppPage)
{
    m_ui->setupUi(this);
    DFieldHintColour::watchFields(this);
    setTexts();
}

DKeyWithAppPage::~DKeyWithAppPage()
{
    delete m_ui;
}

void DKeyWithAppPage::retranslate()
{
    m_ui->retranslateUi(this);
    setTexts();
}

void DKeyWithAppPage::setTexts()
{
    m_ui->label_10->setText(QObject::tr("Select App"));
    m_ui->textEdit_appPath->setPlaceholderText(QObject::tr("Please select the path where your app is located"));
    m_ui->pushButton_selectAppPath->setText(QObject::tr("Select application"));
}

void DKeyWithAppPage::loadCurrentKeyInfo()
{
    m_store.takeSelection();
    m_ui->textEdit_appPath->clear();
    keyOperateInfo info;
    if (m_store.load(&info) && DKeyFunctionStore::typeOf(info) == DKeyFunctionType::kLaunchApplication)
        m_ui->textEdit_appPath->setPlainText(DFixedText::utf8(info.value));
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    // Linux programs have no common extension: any file may be chosen.
    const QString chosen = DFileDialog::openFileName(this, tr("Select App"), DStartFolder::desktopOrHome(),
                                                     QObject::tr("All files (*)"));
    const QFileInfo file(chosen);
    // A cancelled dialog gives an empty name, and a path that does not exist is ignored as well;
    // in both cases the stored function stays as it was.
    if (chosen.isEmpty() || !file.exists())
        return;
    // Stored as an absolute path with forward slashes, encoded as UTF-8.
    m_appPath = QDir::fromNativeSeparators(file.absoluteFilePath());
    m_appFileInfo = file;
    if (!m_store.save(DKeyFunctionType::kLaunchApplication, "1", "1", m_appPath.toUtf8())) {
        emit sigCustomKeyInfoSaveFailed(DKeyFunctionPages::kLaunchFunctionCode, DKeyFunctionPages::kProfileNotSaved);
        return;
    }
    // The field is filled only after a successful save, so after a failed save it keeps what it
    // showed before.
    m_ui->textEdit_appPath->setPlainText(m_appPath);
    emit sigShoudUpdateKeyboard(m_store.keyCode());
    emit sigCustomKeyInfoSaveSuccessful();
}
