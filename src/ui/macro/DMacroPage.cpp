/*
 * Runs the macro editor dialog. It has three columns: the macros of the macro file on the left,
 * the events of the shown macro in the middle, and panels to insert or change an event on the
 * right. Rows are built from what DMacroFile returns, and the slots here check that a row's signal
 * comes from a row still in m_macroRows or m_eventRows before acting on it. showMacro is the one
 * path that fills the event list, resets the counters and hands the events to m_editor; adding,
 * deleting and failed saves go back through loadMacroList or showMacro. finish ends a recording
 * and turns off the record hook once, however the dialog ends.
 */
#include "ui/macro/DMacroPage.h"

#include "app/DDataManager.h"
#include "app/DStartFolder.h"
#include "app/logCategories.h"
#include "devices/DSoftKeyboardKeys.h"
#include "profiles/DMacroBindings.h"
#include "profiles/DStoreRecoveryNotice.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/DMessageDialog.h"
#include "ui/widgets/DNoDefaultButton.h"
#include "ui/widgets/DPopupShape.h"
#include "ui/widgets/DScrollToNewRow.h"
#include "ui/widgets/DSleepTimeValidator.h"
#include "ui/widgets/DStoreMessage.h"
#include "ui_DMacroPage.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

// The fixed dialog size in pixels; resizeEvent splits its width 3:4:3 between the three columns.
constexpr int kWidth = 1050;
constexpr int kHeight = 690;
// The first list load waits this long on a timer, so a file path set by the caller right after
// construction is in place when the file is read.
constexpr int kStartDelayMs = 200;
// The largest delay the three delay fields accept, the top of an unsigned 16-bit value.
constexpr int kMaxDelay = 65535;
QString totalText(qint64 total)
{
    // The same "%1 MS" form each event row uses for its own delay.
    return QObject::tr("%1 MS").arg(total);
}

// Every row goes; the trailing stretch stays. Rows are deleted once control
// is back in the event loop, since one of them may be the sender.
void takeRows(QVBoxLayout* layout)
{
    // count() > 1 leaves the last item, the stretch, and takeAt(0) always takes from the front, so
    // the loop stops with only the stretch left; a layout with no items does not loop at all.
    while (layout->count() > 1) {
        QLayoutItem* item = layout->takeAt(0);
        // Spacers have no widget; the layout item is deleted now, but its widget is only deleted
        // later.
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

} // namespace

DMacroPage::DMacroPage(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DMacroPage)
{
    DAppStyle::style(this, DThemeStyleSheet::Part::Macro);
    ui->setupUi(this);
    setTexts();
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // A closed editor deletes itself, so its destructor calls finish() a second time; m_finished
    // makes that call return at once.
    setAttribute(Qt::WA_DeleteOnClose);
    DPopupShape::apply(this);
    setFixedSize(kWidth, kHeight);
    DNoDefaultButton::apply(this, ui->pushButton_Close);
    // The editor opens on its list of macros: the controls before it import
    // and create, which the first Enter or Space must not do unasked.
    ui->scrollArea_2->setFocus();
    ui->radioButton_Delay->hide();
    m_lastDir = DStartFolder::desktopOrHome();
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(14);
    // The lists take the boxes' colours from their style sheets. The
    // scroll area fills its viewport and its content from the palette, which
    // would paint them over in the window's colour (black where the window is
    // translucent), so neither fills itself.
    for (QScrollArea* area : {ui->scrollArea_2, ui->scrollArea_3}) {
        for (QWidget* layer : {area->viewport(), area->widget()}) {
            layer->setAutoFillBackground(false);
            QPalette clear = layer->palette();
            clear.setColor(QPalette::Window, Qt::transparent);
            clear.setColor(QPalette::Base, Qt::transparent);
            layer->setPalette(clear);
        }
    }
    m_macroListLayout = ui->verticalLayout_17;
    m_eventListLayout = ui->verticalLayout_20;

    // The ids 0, 1 and 2 stand for recorded delay, no delay and default delay, in that order.
    auto* delayGroup = new QButtonGroup(this);
    delayGroup->setExclusive(true);
    delayGroup->addButton(ui->radioButton_RecordDelay, 0);
    delayGroup->addButton(ui->radioButton_NoDelay, 1);
    delayGroup->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);

    DDataManager* data = DDataManager::getInstance();
    // The record label's font, font 0 at 13 points; setTheme sets the same font again.
    m_recordFont = data->getFont(0);
    m_recordFont.setPointSize(13);
    ui->label->setFont(m_recordFont);

    // Refuses 65536 while it is typed, as the sleep times refuse theirs.
    auto* delayValidator = new DSleepTimeValidator(0, kMaxDelay, this);
    // A single validator, owned by the dialog, serves all three delay fields.
    for (QLineEdit* edit : {ui->lineEdit_EnterDelayNum, ui->lineEdit_DelayNum, ui->lineEdit_DefaultDelayNum})
        edit->setValidator(delayValidator);
    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);

    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    // Events of these three widgets reach eventFilter, where filterRecordingEvent may consume
    // them.
    for (QObject* watched : {static_cast<QObject*>(ui->frame_Record), static_cast<QObject*>(ui->lineEdit_EnterKey),
                             static_cast<QObject*>(ui->lineEdit_PressKey)})
        watched->installEventFilter(this);

    DSoftKeyboardKeys::supplyDataManager();
    m_keyNameMap = data->keyNameMap();
    m_virtualKeyToHidMap = data->virtualKeyToHidMap();
    setUpRecording();
    // The connected slot ignores the value.
    connect(ui->scrollArea_3->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &DMacroPage::onScrollAreaValueChanged);

    setTheme();
    // The timer has this dialog as its context, so the load is dropped if the dialog is gone
    // first.
    QTimer::singleShot(kStartDelayMs, this, &DMacroPage::onLoadMacroList);
}

DMacroPage::~DMacroPage()
{
    // Torn down with the main window: the hooks must not outlive the editor.
    finish();
    // finish() runs before ui is deleted; if a close already ran it, it does nothing here.
    delete ui;
}

void DMacroPage::setMacroFilePath(const char* path)
{
    // A null path is treated as an empty one.
    const QByteArray text(path ? path : "");
    m_macroFile = DMacroFile(text);
    // The path copied is the one DMacroFile kept, not the one given, so each macro row opens the
    // same file this page reads; qstrncpy cuts it to the buffer and ends it with a null.
    const QByteArray kept = m_macroFile.path();
    qstrncpy(m_macroFilePath, kept.constData(), sizeof m_macroFilePath);
    // The editor panel works on the same file as the list.
    m_editor.setFile(m_macroFile);
}

void DMacroPage::setTexts()
{
    ui->pushButton_Import->setToolTip(QObject::tr("Import"));
    ui->pushButton_Add->setToolTip(QObject::tr("Create"));
    ui->pushButton_ClearMacroLst->setToolTip(QObject::tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(QObject::tr("Up"));
    ui->pushButton_MoveDown->setToolTip(QObject::tr("Down"));

    ui->label_Title->setText(QObject::tr("Macro Record"));
    ui->label_MacroGroup->setText(QObject::tr("Macro Group"));
    ui->label_10->setText(QObject::tr("Delay Setting"));
    ui->radioButton_RecordDelay->setText(QObject::tr("Recording delay"));
    ui->radioButton_NoDelay->setText(QObject::tr("No delay"));
    ui->radioButton_DefaultDelay->setText(QObject::tr("Default delay"));
    // The "MS" units beside the three delay fields.
    for (QLabel* label : {ui->label_11, ui->label_8, ui->label_9})
        label->setText(QObject::tr("MS"));
    ui->label->setText(QObject::tr("Start record"));
    ui->label_12->setText(QObject::tr("Event List"));
    ui->label_14->setText(QObject::tr("Record is empty"));
    ui->label_InsertMacro->setText(QObject::tr("Insert Event"));
    ui->label_5->setText(QObject::tr("Position"));
    ui->radioButton_InsertAfter->setText(QObject::tr("Insert event after"));
    ui->radioButton_InsertBefore->setText(QObject::tr("Insert event before"));
    ui->label_6->setText(QObject::tr("Event"));
    ui->label_4->setText(QObject::tr("Event"));
    ui->radioButton_Key->setText(QObject::tr("Keyboard Event"));
    ui->radioButton_KeyboardEvent->setText(QObject::tr("Keyboard Event"));
    ui->radioButton_Mouse->setText(QObject::tr("Mouse Event"));
    ui->radioButton_MouseEvent->setText(QObject::tr("Mouse Event"));
    ui->radioButton_Delay->setText(QObject::tr("Delay"));
    ui->label_2->setText(QObject::tr("Delay"));
    ui->label_7->setText(QObject::tr("Operate"));
    ui->lineEdit_EnterKey->setPlaceholderText(QObject::tr("Please enter a key"));
    ui->lineEdit_PressKey->setPlaceholderText(QObject::tr("Please enter a key"));
    ui->radioButton_MouseLeft->setText(QObject::tr("Left Click"));
    ui->radioButton_1left->setText(QObject::tr("Left Click"));
    ui->radioButton_MouseCenter->setText(QObject::tr("Center Click"));
    ui->radioButton_2center->setText(QObject::tr("Center Click"));
    ui->radioButton_MouseRight->setText(QObject::tr("Right Click"));
    ui->radioButton_3right->setText(QObject::tr("Right Click"));
    ui->lineEdit_EnterDelayNum->setPlaceholderText(QObject::tr("Please enter delay number"));
    ui->pushButton_InsertMacro->setText(QObject::tr("Insert"));
    ui->label_Property->setText(QObject::tr("Property"));
    ui->label_3->setText(QObject::tr("Press Key"));
    ui->label_13->setText(QObject::tr("Mouse"));
    ui->pushButton_ModifyMacro->setText(QObject::tr("Modify"));
}

void DMacroPage::setTheme()
{
    // The colours come from the editor's part of the sheet (60-macro.qss);
    // the fonts are the data manager's, which the sheet cannot name.
    DDataManager* data = DDataManager::getInstance();
    m_notice->setTheme(data->themeColors());
    // Reapplies the record look for the current recording state, so a theme change does not reset
    // it.
    setRecordLook(m_recorder.isRecording());
    // Font 0 or 1 of the data manager at the given point size.
    const auto font = [data](int which, int pointSize) {
        QFont f = data->getFont(which);
        f.setPointSize(pointSize);
        return f;
    };
    for (QWidget* w : {static_cast<QWidget*>(ui->label_Title), static_cast<QWidget*>(ui->label_MacroGroup),
                       static_cast<QWidget*>(ui->label_10), static_cast<QWidget*>(ui->label_12),
                       static_cast<QWidget*>(ui->label_InsertMacro), static_cast<QWidget*>(ui->label_Property)})
        w->setFont(font(0, 12));
    ui->pushButton_InsertMacro->setFont(font(0, 11));
    ui->pushButton_ModifyMacro->setFont(font(0, 11));
    ui->label->setFont(font(0, 13));
    ui->label_14->setFont(font(0, 18));
    for (QLabel* label : {ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4, ui->label_3, ui->label_13})
        label->setFont(font(1, 10));
}

void DMacroPage::onScrollAreaValueChanged(int value)
{
    Q_UNUSED(value)
}

bool DMacroPage::eventFilter(QObject* watched, QEvent* event)
{
    // A recording event the filter consumes goes no further.
    if (filterRecordingEvent(watched, event))
        return true;
    return QDialog::eventFilter(watched, event);
}

void DMacroPage::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Integer tenths of the width: for a width of 1047, the tenth is 104, giving 312, 416 and 312,
    // which is 1040 in all, with the 7-pixel remainder left unassigned.
    const int tenth = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(tenth * 3);
    ui->frame_Center->setMaximumWidth(tenth * 4);
    ui->frame_Right->setMaximumWidth(tenth * 3);
}

void DMacroPage::finish()
{
    // Reached from the destructor, the close button, reject and closeEvent; only the first call
    // does the work.
    if (m_finished)
        return;
    m_finished = true;
    // Nothing of a recording cut short by the closing is stored.
    m_recorder.cancel();
    DDataManager::getInstance()->switchMacroRecordHook(false);
    // Emitted once per editor, thanks to the guard above.
    emit sigMacroPageClose();
}

void DMacroPage::on_pushButton_Close_clicked()
{
    // close() then reaches closeEvent, whose own finish() returns at once.
    finish();
    close();
}

void DMacroPage::reject()
{
    finish();
    // Escape and other rejects end the editor in the same way.
    QDialog::reject();
}

void DMacroPage::closeEvent(QCloseEvent* event)
{
    qCDebug(lcUi) << "------------------------- *** [DMacroPage] closeEvent *** -------------------------";
    // A close asked for by the window system ends the editor as the close
    // button does, or the hooks would go on swallowing keys under the overlay.
    finish();
    QDialog::closeEvent(event);
}

void DMacroPage::showNotice(const QString& text)
{
    // In the lower third: an empty macro's "Record is empty" stands at the
    // dialog's centre, and a new or just recorded macro is often empty.
    m_notice->showNoticeTextAt(text, QPoint(width() / 2, height() * 2 / 3));
}

bool DMacroPage::showRecoveryNotes()
{
    // Whole and until closed, as the device page tells it: the file, what
    // took its place and where the damaged copy went.
    return DStoreMessage::showRecoveryNotes(this);
}

void DMacroPage::notifyMacroChanged()
{
    // Carries the current index and name, which are empty after showNoMacro.
    emit sigMacroListHaveChanged(m_currentMacroIndex, m_currentMacroName);
}

DMacroListItem* DMacroPage::rowOf(const QString& index) const
{
    // Linear search for the first row with that index; returns nullptr when none matches.
    for (DMacroListItem* row : m_macroRows) {
        if (row->macroIndex() == index)
            return row;
    }
    return nullptr;
}

void DMacroPage::onLoadMacroList()
{
    loadMacroList();
}

void DMacroPage::clearMacroRows()
{
    takeRows(m_macroListLayout);
    m_macroRows.clear();
}

void DMacroPage::clearEventRows()
{
    // m_selectedRow is cleared because the row it points to is about to be deleted.
    takeRows(m_eventListLayout);
    m_eventRows.clear();
    m_selectedRow = nullptr;
}

void DMacroPage::showNoMacro()
{
    // Puts every piece of shown-macro state back to "nothing shown" and shows the empty page.
    m_currentMacroRow = nullptr;
    m_currentMacroIndex.clear();
    m_currentMacroName.clear();
    clearEventRows();
    m_pendingEvents.clear();
    m_eventSelected = false;
    m_totalDelay = 0;
    m_downCount = 0;
    m_editor.clear();
    showSelectedEvent();
    ui->label_TotalTime->setText(totalText(0));
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
}

void DMacroPage::loadMacroList()
{
    clearMacroRows();
    m_currentMacroRow = nullptr;
    QList<DMacroFile::Macro> macros;
    // The rows are rebuilt from scratch, so any rename made in a row has already been written to
    // the file.
    bool read = m_macroFile.macros(&macros);
    // The read that finds a damaged file fails; the store has put the
    // backup or an empty file in its place by then.
    if (showRecoveryNotes() && !read)
        read = m_macroFile.macros(&macros);
    // Even after a failed read, the loop runs on whatever macros holds; with nothing in it, the
    // page shows no macro.
    if (!read)
        showNotice(QObject::tr("The macro file could not be read"));
    if (macros.isEmpty()) {
        showNoMacro();
        return;
    }
    for (const DMacroFile::Macro& macro : macros) {
        auto* row = new DMacroListItem(ui->scrollAreaWidgetContents_2);
        connect(row, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
        connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this, &DMacroPage::onModifyMacroItemNameIsEmpty);
        connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this, &DMacroPage::onModifyMacroItemNameSuccess);
        connect(row, &DMacroListItem::sigModifyMacroItemNameFailed, this, &DMacroPage::onModifyMacroItemNameFailed);
        connect(row, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
        connect(row, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
        // Each row writes renames through its own DMacroFile, opened on the path kept above.
        row->setMacroFilePath(m_macroFilePath);
        row->setData(macro.index, macro.name);
        // Inserted just before the trailing stretch, so the rows stay in file order.
        m_macroListLayout->insertWidget(m_macroListLayout->count() - 1, row);
        // The first row built becomes the current one and is marked selected.
        if (m_macroRows.isEmpty()) {
            m_currentMacroRow = row;
            row->setSelected(true);
        }
        m_macroRows.append(row);
    }
    // The first row is already the current one: showing it keeps the look.
    showMacro(nullptr, macros.first().index, macros.first().name);
}

DCatchKeyAndMouseItem* DMacroPage::addEventRow(const QString& mark)
{
    // Appended in display order, so a row's position in m_eventRows matches its index in the
    // layout.
    auto* row = new DCatchKeyAndMouseItem(mark, ui->scrollAreaWidgetContents_3);
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(row, &DCatchKeyAndMouseItem::sigMouseEnter, this, &DMacroPage::onMouseEnter);
    connect(row, &DCatchKeyAndMouseItem::sigMouseLeave, this, &DMacroPage::onMouseLeave);
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this, &DMacroPage::onDeleteKeyAndMouseEvent);
    m_eventListLayout->insertWidget(m_eventListLayout->count() - 1, row);
    m_eventRows.append(row);
    return row;
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    auto* row = qobject_cast<DMacroListItem*>(sender());
    // A row already taken from the list, but not yet deleted, still shows its macro but moves no
    // selection.
    showMacro(m_macroRows.contains(row) ? row : nullptr, strMacroIndex, strMacroName);
}

void DMacroPage::showMacro(DMacroListItem* from, const QString& strMacroIndex, const QString& strMacroName)
{
    // Clicks on macros are ignored while recording.
    if (m_recorder.isRecording())
        return;
    DMacroListItem* row = from;
    // A one-shot request set by onDeleteMacro: whatever row was asked for, the first row is shown.
    if (m_selectFirstRow && !m_macroRows.isEmpty()) {
        row = m_macroRows.first();
        m_selectFirstRow = false;
    }
    // Selection, the selected index and pending events are reset only when the row changes;
    // clicking the current row again keeps them.
    if (row && row != m_currentMacroRow) {
        m_lastDelay = 0;
        m_totalDelay = 0;
        for (DMacroListItem* each : qAsConst(m_macroRows))
            each->setSelected(each == row);
        m_selectedIndex = 0;
        m_currentMacroRow = row;
        m_pendingEvents.clear();
    }
    m_eventSelected = false;
    m_currentMacroIndex = strMacroIndex;
    // The name the row shows, which follows a rename made there.
    m_currentMacroName = m_currentMacroRow && m_currentMacroRow->macroIndex() == strMacroIndex
                             ? m_currentMacroRow->macroName()
                             : strMacroName;
    m_downCount = 0;
    m_lastEventTick = 0;
    m_lastDelay = 0;
    m_totalDelay = 0;
    clearEventRows();
    ui->label_TotalTime->setText(totalText(0));

    QList<DMacroEvent> events;
    // On a failed read, the editor gets an empty list and the empty page is shown.
    const bool read = m_macroFile.events(strMacroIndex, &events);
    showRecoveryNotes();
    m_editor.show(strMacroIndex, m_currentMacroName, read ? events : QList<DMacroEvent>());
    showSelectedEvent();
    if (!read || events.isEmpty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    for (const DMacroEvent& event : qAsConst(events)) {
        // m_downCount counts the events for which isDown() is true; m_lastDelay ends as the delay
        // of the last event.
        if (event.isDown())
            ++m_downCount;
        addEventRow(event.mark)->setData(event.delay, event.type, event.keyCode, event.codeName, event.operateExplain);
        m_lastDelay = event.delay;
    }
    // The shown total comes from DMacroEvent::totalDelay, not from the rows built here.
    m_totalDelay = DMacroEvent::totalDelay(events);
    ui->label_TotalTime->setText(totalText(m_totalDelay));
    // A newly shown macro opens at the top of its events.
    ui->scrollArea_3->verticalScrollBar()->setValue(0);
}

void DMacroPage::on_pushButton_Add_clicked()
{
    DMacroFile::Macro created;
    if (!m_macroFile.add(&created)) {
        reportSaveFailure();
        return;
    }
    // Reloading shows the first macro, so the new one is shown next.
    loadMacroList();
    // The user goes on with the macro just made: left on the first one, a
    // recording would go into a macro they did not mean to change.
    if (DMacroListItem* row = rowOf(created.index)) {
        showMacro(row, row->macroIndex(), row->macroName());
        DScrollToNewRow::afterLayout(ui->scrollArea_2, m_macroListLayout, row);
    }
    showNotice(QObject::tr("Add macro successful"));
}

void DMacroPage::reportSaveFailure()
{
    // Kept before the reload, which moves the view to the first macro. For example, with macro "3"
    // shown, the reload selects "1" and the view then returns to "3" if "3" still exists.
    const QString shown = m_currentMacroIndex;
    loadMacroList();
    if (DMacroListItem* row = rowOf(shown); row && row != m_currentMacroRow)
        showMacro(row, row->macroIndex(), row->macroName());
    // The generic save notice appears only when there were no recovery notes to show.
    if (!showRecoveryNotes())
        showNotice(DStoreRecoveryNotice::saveFailure(QObject::tr("The macro file could not be saved")));
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName)
    auto* row = qobject_cast<DMacroListItem*>(sender());
    // Ignored while recording, and for a sender that is no longer in the list.
    if (m_recorder.isRecording() || !row || !m_macroRows.contains(row))
        return;
    bool isNumber = false;
    // The index must parse in base 10; one that does not, like a failed bindings lookup, takes the
    // save-failure path.
    const int macroIndex = strMacroIndex.toInt(&isNumber, 10);
    const QString configDir = DDataManager::getInstance()->userConfigDir();
    QList<DMacroBindings::Binding> bindings;
    if (!isNumber || !DMacroBindings::find(configDir, macroIndex, &bindings)) {
        reportSaveFailure();
        return;
    }
    if (!bindings.isEmpty()) {
        // The %n form picks the plural by the count of bindings; the question's default answer is
        // No.
        const bool yes = DMessageDialog::ask(
            this,
            QObject::tr("%n keys are bound to this macro. Deleting the macro gives them back their default function. "
                        "Delete it?",
                        nullptr, bindings.size()),
            DMessageDialog::Answer::No);
        if (!yes)
            return;
    }
    if (!DMacroBindings::removeMacro(m_macroFile, configDir, macroIndex)) {
        reportSaveFailure();
        return;
    }
    m_macroListLayout->removeWidget(row);
    // Deleted later, because this row is the sender of the current signal.
    row->deleteLater();
    m_macroRows.removeOne(row);
    showNotice(QObject::tr("Delete macro successful"));
    // Deleting a macro other than the shown one leaves the view as it is.
    if (strMacroIndex != m_currentMacroIndex)
        return;
    m_currentMacroRow = nullptr;
    QList<DMacroFile::Macro> remaining;
    // The return value of the re-read is not checked; an empty result leads to showNoMacro.
    m_macroFile.macros(&remaining);
    if (!remaining.isEmpty()) {
        // With m_currentMacroRow cleared, showMacro sees a change of row and selects the first row
        // afresh.
        m_selectFirstRow = true;
        showMacro(nullptr, remaining.first().index, remaining.first().name);
        return;
    }
    showNoMacro();
    // Sent after showNoMacro, so it carries an empty index and name.
    notifyMacroChanged();
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    showNotice(QObject::tr("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameSuccess()
{
    // Only a rename of the current row updates the current name.
    if (sender() == m_currentMacroRow && m_currentMacroRow)
        m_currentMacroName = m_currentMacroRow->macroName();
    showNotice(QObject::tr("Modify macro name successful"));
}

void DMacroPage::onModifyMacroItemNameFailed()
{
    if (!showRecoveryNotes())
        showNotice(DStoreRecoveryNotice::saveFailure(QObject::tr("The macro file could not be saved")));
}

void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    // An empty current name is taken to mean that no macro is shown.
    if (m_currentMacroName.isEmpty()) {
        showNotice(QObject::tr("Please select a macro first"));
        return;
    }
    // Picks up a rename made in the row since the macro was shown.
    if (m_currentMacroRow && m_currentMacroRow->macroIndex() == m_currentMacroIndex)
        m_currentMacroName = m_currentMacroRow->macroName();
    if (!m_macroFile.clear(m_currentMacroIndex, m_currentMacroName)) {
        reportSaveFailure();
        return;
    }
    clearEventRows();
    m_pendingEvents.clear();
    m_eventSelected = false;
    m_totalDelay = 0;
    m_editor.show(m_currentMacroIndex, m_currentMacroName, {});
    showSelectedEvent();
    ui->label_TotalTime->setText(totalText(0));
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    showNotice(QObject::tr("Clear record macro successful"));
    notifyMacroChanged();
    m_downCount = 0;
}

void DMacroPage::onKeyOrMouseEventClick()
{
    auto* row = qobject_cast<DCatchKeyAndMouseItem*>(sender());
    if (!row || !m_eventRows.contains(row))
        return;
    // The layout index counts from the top of the list; the stretch is last, so it never shifts
    // this index.
    m_selectedIndex = m_eventListLayout->indexOf(row);
    m_editor.select(m_selectedIndex);
    showSelectedEvent();
    // m_eventSelected is read after showSelectedEvent has run.
    if (m_eventSelected)
        applySelectionLooks(row);
}

void DMacroPage::applySelectionLooks(DCatchKeyAndMouseItem* clicked)
{
    for (DCatchKeyAndMouseItem* each : qAsConst(m_eventRows))
        each->setHighlighted(each->getMark() == m_selectedMark && each->getOperateExplain() != m_selectedOperate);
    if (!clicked)
        return;
    clicked->setHighlighted(true);
    for (DCatchKeyAndMouseItem* each : qAsConst(m_eventRows)) {
        // Each look call replaces the last, so a row matched here ends "selected" even if it was
        // highlighted above.
        if (each->getMark() == m_selectedMark && each->getOperateExplain() == clicked->getOperateExplain())
            each->setSelected(true);
    }
}

void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem* each : qAsConst(m_eventRows)) {
        // Only the first row sharing the mark, with another operation, is highlighted.
        if (each->getMark() == selectMark && each->getOperateExplain() != selectOperateExplain) {
            each->setHighlighted(true);
            return;
        }
    }
}

void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem* each : qAsConst(m_eventRows)) {
        // As on entering the row, only the first such row is looked at.
        if (each->getMark() == selectMark && each->getOperateExplain() != selectOperateExplain) {
            // The partner of the selected event keeps its highlight.
            if (!(m_eventSelected && each->getMark() == m_selectedMark))
                each->setHighlighted(false);
            return;
        }
    }
}

void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    // Switching to a keyboard property clears the key typed so far.
    ui->lineEdit_PressKey->clear();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    // Switching to a mouse property resets the choice to the left button.
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}
