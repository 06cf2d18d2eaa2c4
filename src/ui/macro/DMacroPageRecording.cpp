// DMacroPage: recording through the input hooks, key capture in the two key
// fields, and the changes to single events (insert, change, move, delete).
// The rules live in DMacroRecorder and DMacroEventEditor; this file shows
// their results.
#include "ui/macro/DMacroPage.h"

#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/widgets/DAppStyle.h"
#include "ui_DMacroPage.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVariant>

namespace {

// Formats a total delay in milliseconds for label_TotalTime, the one text that toggleRecording,
// addRecordedRow and showEditedRows write there.
QString totalText(qint64 total)
{
    return QObject::tr("%1 MS").arg(total);
}

} // namespace

// Gives the recorder the key maps it needs to name keys and to turn them into the codes sent to
// the keyboard. It then routes the data manager's keyboard and mouse hook streams to the two
// stream handlers.
void DMacroPage::setUpRecording()
{
    DDataManager* data = DDataManager::getInstance();
    m_recorder.setKeyMaps(m_keyNameMap, m_virtualKeyToHidMap);
    connect(data, &DDataManager::sigRecviveStreamEX_MacroKeyboard, this, &DMacroPage::onKeyboardRecviveStream);
    connect(data, &DDataManager::sigRecviveStreamEX_MacroMouse, this, &DMacroPage::onMouseRecviveStream);
    // A typed text would be stored with the code of whatever key was
    // captured before it: the fields show captures only.
    for (QLineEdit* field : {ui->lineEdit_EnterKey, ui->lineEdit_PressKey})
        field->setReadOnly(true);

    // An empty notice leaves m_captureScopeLabel null: there is then no tooltip and no label.
    const QString scope = WindowsHookInterface::captureScopeNotice();
    if (scope.isEmpty())
        return;
    // The fields keep their short prompt: the notice is wider than them in
    // most languages, and a placeholder is elided. They tell it on hovering.
    for (QLineEdit* field : {ui->lineEdit_EnterKey, ui->lineEdit_PressKey})
        field->setToolTip(scope);
    // The label is inserted just below frame_Record only when that frame's parent uses a box
    // layout. In any other layout it is parented but placed nowhere.
    m_captureScopeLabel = new QLabel(scope, ui->frame_Record->parentWidget());
    m_captureScopeLabel->setObjectName(QStringLiteral("label_CaptureScope"));
    m_captureScopeLabel->setWordWrap(true);
    // As high as its lines at the width it is given (below).
    m_captureScopeLabel->installEventFilter(this);
    m_captureScopeLabel->setAlignment(Qt::AlignCenter);
    if (auto* box = qobject_cast<QBoxLayout*>(ui->frame_Record->parentWidget()->layout()))
        box->insertWidget(box->indexOf(ui->frame_Record) + 1, m_captureScopeLabel);
}

// Serves three kinds of watched object: the scope label (resize), the record frame (hover and
// click), and the two key fields (focus). It returns true only for a release on the record frame,
// which it consumes. Everything else goes on to its usual handling.
bool DMacroPage::filterRecordingEvent(QObject* watched, QEvent* event)
{
    if (watched == m_captureScopeLabel && event->type() == QEvent::Resize) {
        // With word wrap, heightForWidth gives the height of all its lines at this width. A notice
        // that wraps to three lines is kept at least three lines high. Otherwise the layout could
        // squeeze it to one. Returning false lets the label handle the resize itself.
        m_captureScopeLabel->setMinimumHeight(m_captureScopeLabel->heightForWidth(m_captureScopeLabel->width()));
        return false;
    }
    DDataManager* data = DDataManager::getInstance();
    if (watched == ui->frame_Record) {
        if (event->type() == QEvent::Enter) {
            // While the pointer is over the record button, onMouseRecviveStream drops every mouse
            // event.
            m_ignoreMouse = true;
        } else if (event->type() == QEvent::Leave) {
            m_ignoreMouse = false;
        } else if (event->type() == QEvent::MouseButtonRelease
                   && ui->frame_Record->rect().contains(static_cast<QMouseEvent*>(event)->pos())) {
            // The release counts only inside the frame's rect, so pressing on the button and
            // letting go outside it does nothing.
            toggleRecording();
            return true;
        }
        return false;
    }
    // Once the editor is finished the key page has the hook back (in
    // pass-through for a key-press effect); the focus leaving a field as the
    // window goes must not take it away again.
    if ((watched != ui->lineEdit_EnterKey && watched != ui->lineEdit_PressKey) || m_finished)
        return false;
    // While recording the hooks belong to the recording: a field losing the
    // focus when the panels are disabled must not stop them.
    if (event->type() == QEvent::FocusIn && !m_recorder.isRecording()) {
        // This flag is cleared again only by a Leave of the record frame.
        m_ignoreMouse = true;
        // With the hook on, keys reach onKeyboardRecviveStream. When not recording, it captures
        // them into whichever field has the focus.
        data->switchMacroRecordHook(true);
    } else if (event->type() == QEvent::FocusOut && !m_recorder.isRecording()) {
        data->switchMacroRecordHook(false);
    }
    return false;
}

// Sets the button text and font, then a "recording" state on the three record widgets, so the
// style can draw them differently while recording.
void DMacroPage::setRecordLook(bool recording)
{
    ui->label->setText(recording ? QObject::tr("Stop record") : QObject::tr("Start record"));
    ui->label->setFont(m_recordFont);
    for (QWidget* part : {static_cast<QWidget*>(ui->label), static_cast<QWidget*>(ui->frame_Record),
                          static_cast<QWidget*>(ui->frame_RecordIco)})
        DAppStyle::setState(part, "recording", recording);
}

// Disabling these panels during recording keeps the macro list and the event editing from changing
// while the recorder is adding events.
void DMacroPage::setRecordingFramesEnabled(bool enabled)
{
    for (QWidget* frame : {ui->frame_29, ui->frame_34, ui->frame_Center, ui->frame_Right})
        frame->setEnabled(enabled);
}

// Read again on each hook event, so the recorder uses the mode the radios show at that moment. In
// Fixed mode, toInt turns empty or non-numeric text into 0.
void DMacroPage::readDelayMode()
{
    if (ui->radioButton_NoDelay->isChecked())
        m_recorder.setDelayMode(DMacroRecorder::DelayMode::None);
    else if (ui->radioButton_DefaultDelay->isChecked())
        m_recorder.setDelayMode(DMacroRecorder::DelayMode::Fixed, ui->lineEdit_DefaultDelayNum->text().toInt());
    else
        m_recorder.setDelayMode(DMacroRecorder::DelayMode::Recorded);
}

// Starting needs a macro on show, a next mark the file can give (negative means it could not, and
// that is reported as a failed write) and the hook switched on. If any of these fails, nothing
// changes. Stopping turns the hook off first; if that fails, the recording goes on.
void DMacroPage::toggleRecording()
{
    DDataManager* data = DDataManager::getInstance();
    if (!m_recorder.isRecording()) {
        if (!m_currentMacroRow)
            return;
        const int nextMark = m_macroFile.nextEventMark(m_currentMacroIndex);
        if (nextMark < 0) {
            reportSaveFailure();
            return;
        }
        if (!data->switchMacroRecordHook(true))
            return;
        ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
        // The recorder's counts start from the events and presses already in the macro on show.
        m_recorder.setShownMacro(m_editor.events().size(), m_editor.presses());
        m_recorder.start(nextMark);
        setRecordLook(true);
        showNotice(QObject::tr("Start record macro"));
        // The total starts from the macro's existing delay. addRecordedRow adds the recorded delay
        // on top.
        m_totalDelay = m_editor.totalDelay();
        ui->label_TotalTime->setText(totalText(m_totalDelay));
        setRecordingFramesEnabled(false);
        return;
    }
    if (!data->switchMacroRecordHook(false))
        return;
    const QList<DMacroEvent> recorded = m_recorder.stop();
    setRecordLook(false);
    showNotice(QObject::tr("Stop record macro"));
    setRecordingFramesEnabled(true);
    // The editor writes the recorded events to the file. Only a failed write is handled apart; the
    // rows are then read back from the file.
    const DMacroEventEditor::Result saved = m_editor.append(recorded);
    if (saved == DMacroEventEditor::Result::WriteFailed) {
        reportSaveFailure();
        return;
    }
    // The list as the file holds it now.
    showMacro(m_currentMacroRow, m_currentMacroIndex, m_currentMacroName);
    notifyMacroChanged();
}

// Adds one row during recording. The total is the macro's delay plus what has been recorded so
// far.
void DMacroPage::addRecordedRow(const DMacroEvent& event)
{
    addEventRow(event.mark)->setData(event.delay, event.type, event.keyCode, event.codeName, event.operateExplain);
    m_totalDelay = m_editor.totalDelay() + m_recorder.recordedDelay();
    ui->label_TotalTime->setText(totalText(m_totalDelay));
    QScrollBar* bar = ui->scrollArea_3->verticalScrollBar();
    // Scrolls to the end. QScrollBar clamps the value to its maximum.
    bar->setValue(bar->maximum() + 40);
}

// One handler serves both recording and key capture. When not recording, the field with the focus
// decides the target: lineEdit_EnterKey means inserting, and anything else means changing.
void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    readDelayMode();
    // The key fields' captures count against the presses of the macro on
    // show, as it is now.
    const bool inserting = ui->lineEdit_EnterKey->hasFocus();
    if (!m_recorder.isRecording()) {
        m_recorder.setShownMacro(m_editor.events().size(), m_editor.presses());
        m_recorder.setCaptureFor(inserting ? DMacroRecorder::CaptureFor::Inserting
                                           : DMacroRecorder::CaptureFor::Changing);
    }
    const DMacroRecorder::Outcome outcome = m_recorder.keyEvent(keyCode, scCode, flag, hookFlag);
    switch (outcome.result) {
    case DMacroRecorder::Result::LimitReached:
        showNotice(QObject::tr("The record of events has reached the limit"));
        break;
    case DMacroRecorder::Result::Unsendable:
        showNotice(QObject::tr("This key cannot be sent to the keyboard"));
        break;
    case DMacroRecorder::Result::Captured: {
        (inserting ? m_insertKeyCode : m_changeKeyCode) = outcome.usage;
        QLineEdit* field = inserting ? ui->lineEdit_EnterKey : ui->lineEdit_PressKey;
        // QLineEdit cuts text longer than maxLength, so the limit is raised to the name's length
        // first, and never below 1.
        field->setMaxLength(qMax(1, outcome.name.size()));
        field->setText(outcome.name);
        break;
    }
    case DMacroRecorder::Result::Recorded:
        // The last recorded event is the one this key just produced.
        addRecordedRow(m_recorder.recorded().last());
        break;
    case DMacroRecorder::Result::Ignored:
        break;
    }
}

void DMacroPage::onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam)
{
    Q_UNUSED(nCode)
    Q_UNUSED(lParam)
    // The click that stops the recording lands on the record button.
    if (!m_recorder.isRecording() || m_ignoreMouse)
        return;
    readDelayMode();
    // Only the message code goes to the recorder. Of its results, only LimitReached and Recorded
    // show anything.
    const DMacroRecorder::Outcome outcome = m_recorder.mouseEvent(wParam);
    if (outcome.result == DMacroRecorder::Result::LimitReached)
        showNotice(QObject::tr("The record of events has reached the limit"));
    else if (outcome.result == DMacroRecorder::Result::Recorded)
        addRecordedRow(m_recorder.recorded().last());
}

// Rebuilds every row from the editor's list, then shows the selection again at the index the
// editor now reports.
void DMacroPage::showEditedRows()
{
    clearEventRows();
    for (const DMacroEvent& event : m_editor.events())
        addEventRow(event.mark)->setData(event.delay, event.type, event.keyCode, event.codeName, event.operateExplain);
    m_totalDelay = m_editor.totalDelay();
    m_downCount = m_editor.presses();
    ui->label_TotalTime->setText(totalText(m_totalDelay));
    showSelectedEvent();
    if (!m_eventSelected)
        return;
    m_selectedIndex = m_editor.selectedRow();
    // QList::value gives nullptr for an index outside the rows, so no row is marked instead of
    // reading past the list.
    m_selectedRow = m_eventRows.value(m_selectedIndex);
    applySelectionLooks(m_selectedRow);
}

// The change field and m_changeKeyCode are cleared on every call, so a key captured for an earlier
// selection is never applied to this one. m_selectedIsUp is 0 for a press, 1 for a release and -1
// for none.
void DMacroPage::showSelectedEvent()
{
    m_eventSelected = m_editor.hasSelection();
    ui->lineEdit_PressKey->clear();
    m_changeKeyCode = -1;
    if (!m_eventSelected) {
        // What a change would act on: nothing, so the panel shows nothing
        // rather than an event no longer there.
        m_selectedRow = nullptr;
        m_selectedMark.clear();
        m_selectedOperate.clear();
        m_selectedIsUp = -1;
        ui->lineEdit_DelayNum->clear();
        ui->radioButton_KeyboardEvent->setChecked(true);
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        return;
    }
    const DMacroEvent& event = m_editor.events().at(m_editor.selectedRow());
    m_selectedMark = event.mark;
    m_selectedOperate = QLatin1String(event.isDown() ? "down" : "up");
    m_selectedIsUp = event.isDown() ? 0 : 1;
    ui->lineEdit_DelayNum->setText(QString::number(event.delay));
    // Any type other than "mouse" is shown as a keyboard event.
    if (event.type != QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
        ui->lineEdit_PressKey->setMaxLength(qMax(1, event.codeName.size()));
        ui->lineEdit_PressKey->setText(event.codeName);
        return;
    }
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
    ui->radioButton_MouseEvent->setChecked(true);
    DMacroEvent::MouseButton button = DMacroEvent::LeftButton;
    // When the event names no button mouseButton knows, the button radios keep their last state.
    if (!event.mouseButton(&button))
        return;
    QRadioButton* const shown[] = {ui->radioButton_1left, ui->radioButton_2center, ui->radioButton_3right};
    shown[button]->setChecked(true);
}

// Every result except Done stops the edit: each reason is toasted, except Unchanged, which stays
// silent. Done redraws the rows, toasts doneText unless it is empty, and reports the change to
// listeners.
bool DMacroPage::reportEdit(DMacroEventEditor::Result result, const QString& doneText)
{
    using Result = DMacroEventEditor::Result;
    switch (result) {
    case Result::NoSelection:
        showNotice(QObject::tr("Please select a specific location first"));
        return false;
    case Result::NoKey:
        showNotice(QObject::tr("Please enter a key"));
        return false;
    case Result::LimitReached:
        showNotice(QObject::tr("The record of events has reached the limit"));
        return false;
    case Result::Unchanged:
        return false;
    case Result::WriteFailed:
        reportSaveFailure();
        return false;
    case Result::Done:
        break;
    }
    showEditedRows();
    if (!doneText.isEmpty())
        showNotice(doneText);
    notifyMacroChanged();
    return true;
}

namespace {

// Centre wins over right, and neither checked means left. The insert panel and the change panel
// each pass their own pair of radios.
DMacroEvent::MouseButton checkedButton(const QRadioButton* center, const QRadioButton* right)
{
    if (center->isChecked())
        return DMacroEvent::CenterButton;
    return right->isChecked() ? DMacroEvent::RightButton : DMacroEvent::LeftButton;
}

} // namespace

void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    using Place = DMacroEventEditor::Place;
    // Anything but InsertBefore checked inserts after the selection.
    const Place place = ui->radioButton_InsertBefore->isChecked() ? Place::Before : Place::After;
    m_editor.setName(m_currentMacroName);
    // With neither the Key nor the Mouse radio checked, nothing is inserted.
    if (ui->radioButton_Key->isChecked()) {
        reportEdit(m_editor.insertKey(place, m_insertKeyCode, ui->lineEdit_EnterKey->text()),
                   QObject::tr("Insert successful"));
    } else if (ui->radioButton_Mouse->isChecked()) {
        reportEdit(m_editor.insertMouse(place, checkedButton(ui->radioButton_MouseCenter, ui->radioButton_MouseRight)),
                   QObject::tr("Insert successful"));
    }
}

void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    // An empty or non-numeric delay field gives 0.
    const int delay = ui->lineEdit_DelayNum->text().toInt();
    if (ui->radioButton_KeyboardEvent->isChecked()) {
        reportEdit(m_editor.changeToKey(ui->lineEdit_PressKey->text(), m_changeKeyCode, delay),
                   QObject::tr("Modify successful"));
    } else {
        reportEdit(m_editor.changeToMouse(checkedButton(ui->radioButton_2center, ui->radioButton_3right), delay),
                   QObject::tr("Modify successful"));
    }
}

// A successful move shows no toast. The rows are redrawn with the selection following the editor.
void DMacroPage::on_pushButton_MoveUp_clicked()
{
    reportEdit(m_editor.moveUp(), QString());
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    reportEdit(m_editor.moveDown(), QString());
}

void DMacroPage::onDeleteKeyAndMouseEvent()
{
    auto* row = qobject_cast<DCatchKeyAndMouseItem*>(sender());
    // Only a row of the macro on show can be removed, and not while recording.
    if (!row || !m_eventRows.contains(row) || m_recorder.isRecording())
        return;
    // The editor gets the row's position in the event layout. indexOf gives -1 for a widget not in
    // that layout.
    reportEdit(m_editor.removePair(m_eventListLayout->indexOf(row)), QString());
}
