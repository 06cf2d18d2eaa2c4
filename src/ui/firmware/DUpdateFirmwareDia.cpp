/*
 * Shows one row per keyboard or bootloader that can take new firmware, and runs the upgrade a row
 * asks for. A row's start signal makes this row the active one, limits the other rows' buttons,
 * and passes the device on to the main window through sigStartHidUpgrade. The main window reports
 * back through reportProgress, reportSuccess and reportFailure, and each of these emits a signal
 * that updates only the active row. followDevices maps existing rows onto the devices present now,
 * so a keyboard that restarts into its bootloader keeps its row. mayStart combines the hold flag
 * and the active-row rule for every button.
 */
#include "ui/firmware/DUpdateFirmwareDia.h"

#include "app/DDataManager.h"
#include "app/DThemeRoles.h"
#include "core/DFixedText.h"
#include "devices/DUpgradeRowTargets.h"
#include "devices/DUpgradeTimeLimit.h"
#include "hid/DDeviceKeyboardLink.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/DNoDefaultButton.h"
#include "ui/widgets/DPopupShape.h"
#include "ui_DUpdateFirmwareDia.h"

#include <algorithm>

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DUpdateFirmwareDia)
{
    DAppStyle::style(this, DThemeStyleSheet::Part::Firmware);
    ui->setupUi(this);
    // A frameless tool window; DPopupShape supplies the outline.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The dialog deletes itself once closed, so holders of a pointer to it must expect it to go
    // away; the relay's QPointer becomes null then.
    setAttribute(Qt::WA_DeleteOnClose);
    DPopupShape::apply(this);
    setFixedSize(740, 520);
    DNoDefaultButton::apply(this, ui->pushButton_Close);
    m_rowLayout = ui->verticalLayout_17;
    ui->label_Title->setText(QObject::tr("Update Firmware"));

    ui->widget_Tip->setText(QObject::tr("If the firmware is being updated, do not unplug the device!"));
    ui->label_TimeLimit->setText(DUpgradeTimeLimit::statement());

    // Created before applyTheme, which themes the notice.
    m_notice = new CbNotice(this);
    applyTheme();
    // Centred on the parent's size; for example, a 1000×700 parent gives (130, 90).
    if (parent)
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);

    // The report methods emit these signals, so the row updates run through the slots below.
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia()
{
    delete ui;
}

void DUpdateFirmwareDia::applyTheme()
{
    const DDataManager* data = DDataManager::getInstance();
    const themeColorData theme = data->themeColors();
    const DThemeRoles& roles = data->themeRoles();
    // The warning runs across the window's foot, painted, not styled.
    ui->widget_Tip->setTextFont(theme.textFont, 14);
    ui->widget_Tip->setBackground(roles.color(DThemeRoles::Transparent));
    ui->widget_Tip->setForeground(roles.color(DThemeRoles::UpgradeWarning));
    m_notice->setTheme(theme);
}

void DUpdateFirmwareDia::clearRows()
{
    // The trailing spacer stays; rows go with deferred deletion, since a
    // row's own signal may be what leads here.
    while (m_rowLayout->count() > 1) {
        // Takes the layout's first item each time until only the trailing spacer remains.
        QLayoutItem* item = m_rowLayout->takeAt(0);
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_rows.clear();
    // With no active row, later progress and outcome reports change no row.
    m_activeRow = nullptr;
}

void DUpdateFirmwareDia::setDeviceList(const QList<hidStructInfoAll>& records,
                                       const QMap<QString, DDeviceKeyboardLink*>& links)
{
    clearRows();
    for (const hidStructInfoAll& record : records)
        addRow(record, links.value(QString::fromLatin1(record.hidPath)));
    // Aligns once, after every row has reported its width.
    alignColumns();
}

void DUpdateFirmwareDia::alignColumns()
{
    // Each row lays out its own labels; a longer name would push that row's
    // progress and version columns to the right of the others'.
    int widest = 0;
    // For example, rows needing 120 and 180 pixels all get 180, which setNameColumnWidth widens by
    // its 6-pixel gap.
    for (const UpdateFirmwareInfoItem* row : qAsConst(m_rows))
        widest = std::max(widest, row->nameColumnNeed());
    for (UpdateFirmwareInfoItem* row : qAsConst(m_rows))
        row->setNameColumnWidth(widest);
}

void DUpdateFirmwareDia::addRow(const hidStructInfoAll& record, DDeviceKeyboardLink* link)
{
    auto* row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
    row->setInfo(record, link ? link->hidInterface() : nullptr, link ? link->currentSN() : QString());
    row->setUpdateEnabled(mayStart(row));
    connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
    m_rowLayout->insertWidget(m_rowLayout->count() - 1, row);
    m_rows.append(row);
}

void DUpdateFirmwareDia::followDevices(const QMap<QString, hidStructInfoAll>& keyboards,
                                       const QMap<QString, DDeviceKeyboardLink*>& links,
                                       const QList<hidStructInfoAll>& bootloaders)
{
    // Gives an empty serial number for a path without a link.
    const auto serialOf = [&links](const QString& path) {
        const DDeviceKeyboardLink* link = links.value(path);
        return link ? link->currentSN() : QString();
    };
    QList<DUpgradeRowTargets::Row> rows;
    // Each row is described by what it last showed, plus whether it was first made for a
    // bootloader. The plan returns one target per row, in m_rows order.
    for (const UpdateFirmwareInfoItem* row : qAsConst(m_rows))
        rows.append({{row->hidPath(), row->modelName(), row->usbOrDongle() != 0, row->serialNumber()},
                     row->madeForBootloader()});
    QList<DUpgradeRowTargets::Device> present;
    for (const hidStructInfoAll& record : keyboards) {
        const QString path = DFixedText::latin1(record.hidPath);
        // A nonzero is24G marks the dongle connection.
        present.append({path, DFixedText::latin1(record.modelName), record.is24G != 0, serialOf(path)});
    }
    QMap<QString, hidStructInfoAll> bootloaderRecords;
    QList<DUpgradeRowTargets::Device> waiting;
    for (const hidStructInfoAll& record : bootloaders) {
        const QString path = DFixedText::latin1(record.hidPath);
        bootloaderRecords.insert(path, record);
        // A bootloader is listed without a connection flag or serial number, because its record
        // gives neither.
        waiting.append({path, DFixedText::latin1(record.modelName), false, QString()});
    }

    const DUpgradeRowTargets::Plan plan = DUpgradeRowTargets::plan(rows, present, waiting);
    for (int i = 0; i < m_rows.size(); ++i) {
        UpdateFirmwareInfoItem* row = m_rows.at(i);
        // Relies on plan.rows having an entry for each row in m_rows; it is indexed by i.
        const DUpgradeRowTargets::Target& target = plan.rows.at(i);
        switch (target.kind) {
        case DUpgradeRowTargets::Kind::Keyboard: {
            DDeviceKeyboardLink* link = links.value(target.path);
            row->followDevice(keyboards.value(target.path), link ? link->hidInterface() : nullptr,
                              serialOf(target.path));
            break;
        }
        case DUpgradeRowTargets::Kind::Bootloader:
            // A bootloader gets no HID interface. An empty serial number leaves the one the row
            // already shows.
            row->followDevice(bootloaderRecords.value(target.path), nullptr, QString());
            break;
        case DUpgradeRowTargets::Kind::None:
            // The row stays, with its button disabled until a device matches it again.
            row->detachDevice();
            break;
        }
    }
    // New rows are added after the index loop, so that loop covers only the rows the plan was made
    // for. addRow applies mayStart, so a new row respects a current hold.
    for (const QString& path : plan.newBootloaders)
        addRow(bootloaderRecords.value(path), nullptr);
    alignColumns();
}

bool DUpdateFirmwareDia::mayStart(const UpdateFirmwareInfoItem* row) const
{
    // A hold disables every button. Outside a hold, once an upgrade has started, only the active
    // row is enabled until a success clears m_othersDisabled.
    return !m_startsHeld && (!m_othersDisabled || row == m_activeRow);
}

void DUpdateFirmwareDia::holdStarts(bool held)
{
    m_startsHeld = held;
    for (UpdateFirmwareInfoItem* row : qAsConst(m_rows))
        row->setUpdateEnabled(mayStart(row));
}

void DUpdateFirmwareDia::onStartUpgradeing()
{
    // Reset so the new upgrade's percentages are not measured against the previous one's.
    m_progressMax.reset();
    auto* row = qobject_cast<UpdateFirmwareInfoItem*>(sender());
    // Only a row's own signal can start an upgrade; any other sender is ignored.
    if (!row)
        return;
    m_activeRow = row;
    // Only a success clears this flag. After a failure, only the active row can try again.
    m_othersDisabled = true;
    for (UpdateFirmwareInfoItem* each : qAsConst(m_rows))
        each->setUpdateEnabled(mayStart(each));
    // The row's path, serial number, model and connection go to the main window, which runs the
    // write.
    emit sigStartHidUpgrade(row->hidPath(), row->serialNumber(), row->modelName(), row->usbOrDongle());
}

void DUpdateFirmwareDia::reportProgress(int total, int done)
{
    const int percent = m_progressMax.next(total, done);
    // A negative result from the progress mark means there is no percent to show, so nothing is
    // emitted.
    if (percent >= 0)
        emit sigUpgradeProgress(percent);
}

void DUpdateFirmwareDia::reportSuccess()
{
    emit sigUpgradeFirmwareSuc();
}

void DUpdateFirmwareDia::reportFailure()
{
    emit sigUpgradeFirmwareFailed();
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    // Progress is dropped when the rows have been cleared since the start.
    if (m_activeRow)
        m_activeRow->setProgress(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (m_activeRow)
        m_activeRow->showCompletePage();
    // The upgrade is over, so every row may start again unless starts are held.
    m_othersDisabled = false;
    for (UpdateFirmwareInfoItem* row : qAsConst(m_rows))
        row->setUpdateEnabled(mayStart(row));
    showToast(QObject::tr("Update successful"));
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    if (m_activeRow)
        m_activeRow->showUpdatePage();
    showToast(QObject::tr("Update failed"));
}

void DUpdateFirmwareDia::showToast(const QString& text)
{
    // The notice is shown at the dialog's centre.
    m_notice->showNoticeTextAt(text, rect().center());
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    // close() ends in done() through QDialog's close handling, like every other way of closing.
    close();
}

void DUpdateFirmwareDia::done(int result)
{
    // done() can run more than once, for instance a reject after a close, but the main window is
    // told only the first time.
    if (!m_closeTold) {
        m_closeTold = true;
        emit sigUpdateFirmwareWindowClose();
    }
    QDialog::done(result);
}
