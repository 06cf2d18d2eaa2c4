/*
 * Binds a macro from the macro file to the selected key, with one play mode and, in the count
 * mode, a repeat count. loadCurrentKeyInfo resets the fields to play once with count 1 and fills
 * the macro list from the file. It then reads the key's stored binding through m_store and shows
 * it while signals are blocked, so showing a binding stores nothing. Each mode click, valid count
 * edit or macro activation updates m_playMode, m_playCount or m_macroIndex, then goes through
 * applyPlayMode to saveMacroBinding, which reports the result by signal. These three members keep
 * the last good values between calls.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DMacroCmdPage.h"
#include "ui_DMacroCmdPage.h"

#include "app/DDataManager.h"
#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "profiles/DMacroKeyBinding.h"
#include "ui/mainwidget/devicePage/keyFunctions/DFieldHintColour.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyFunctionPages.h"
#include "ui/widgets/GridColumnFit.h"

#include <QIntValidator>
#include <QListView>
#include <QSignalBlocker>

#include <list>

namespace {

// A count text the keyboard can play: 1 to 255, nothing else; 0 otherwise.
int countOf(const QString& text)
{
    // ok stays false for empty or non-numeric text, so a result of 0 means the text was empty, not
    // a number, or outside kMinCount..kMaxCount. For example " 7 " trims to 7, while "" and "abc"
    // give 0.
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    return ok && count >= DMacroKeyBinding::kMinCount && count <= DMacroKeyBinding::kMaxCount ? count : 0;
}

} // namespace

DMacroCmdPage::DMacroCmdPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DMacroCmdPage)
{
    m_ui->setupUi(this);
    DFieldHintColour::watchFields(this);
    // The validator still lets intermediate text such as an empty field reach textChanged, so the
    // handlers check the text again with countOf.
    m_ui->lineEdit_playMany->setValidator(
        new QIntValidator(DMacroKeyBinding::kMinCount, DMacroKeyBinding::kMaxCount, m_ui->lineEdit_playMany));
    // A list view, so the list's rows take the height the style sheet gives.
    m_ui->comboBox_Macro->setView(new QListView(m_ui->comboBox_Macro));
    // activated is raised only by a user's choice, not by setCurrentIndex or clear. Because of
    // that, loadCurrentKeyInfo can select the bound macro without storing it again.
    connect(m_ui->comboBox_Macro, QOverload<int>::of(&QComboBox::activated), this, &DMacroCmdPage::onComboxActivated);
    // This must be created before the retranslate call below, which calls m_columnFit->refit().
    m_columnFit = new GridColumnFit(m_ui->gridLayout_2);
    retranslate();
}

DMacroCmdPage::~DMacroCmdPage()
{
    delete m_ui;
}

void DMacroCmdPage::retranslate()
{
    const QString count = m_ui->lineEdit_playMany->text();
    {
        const QSignalBlocker blocker(m_ui->lineEdit_playMany);
        // retranslateUi can replace the field's text. The typed count is read before it and put
        // back with textChanged blocked, so a language change does not run
        // on_lineEdit_playMany_textChanged and store a binding.
        m_ui->retranslateUi(this);
        m_ui->lineEdit_playMany->setText(count);
    }
    // These run after retranslateUi, so their texts replace whatever the form itself sets.
    m_ui->label->setText(QObject::tr("Play Type"));
    m_ui->radioButton_playOne->setText(QObject::tr("Play once"));
    m_ui->radioButton_playMany->setText(QObject::tr("Play multiple times"));
    m_ui->radioButton_playKeyPressRelStop->setText(QObject::tr("Continous playback on/off"));
    m_ui->radioButton_playWhellKeyPress->setText(QObject::tr("Play while assigned key is pressed"));
    m_ui->label_3->setText(QObject::tr("Play Number"));
    m_ui->lineEdit_playMany->setPlaceholderText(QObject::tr("Play Number 1,2,3..."));
    m_ui->label_2->setText(QObject::tr("Assign Macro"));
    // The new texts can change the columns' widths, so the grid is fitted again.
    m_columnFit->refit();
}

void DMacroCmdPage::setTheme()
{
    // A theme may bring another font, and with it other widths.
    m_columnFit->refit();
}

void DMacroCmdPage::loadCurrentKeyInfo()
{
    m_store.takeSelection();
    // The buffer is zero-filled, so if nothing is copied the QByteArray is empty and the file read
    // below is skipped.
    char macroPath[DDataManager::kPathBufferSize] = {};
    DDataManager::getInstance()->copyMacroFilePath(macroPath);
    m_macroFilePath = QByteArray(macroPath);
    // These defaults stay in place when the key has no macro binding or its binding cannot be
    // read.
    m_macroIndex = 0;
    m_playCount = 1;
    m_playMode = DMacroKeyBinding::kPlayOnce;

    // Both blockers last to the end of the function, including the early return. This keeps
    // setText, clear and addItem from triggering the text and combo handlers while the page is
    // filled.
    const QSignalBlocker comboBlocker(m_ui->comboBox_Macro);
    const QSignalBlocker countBlocker(m_ui->lineEdit_playMany);
    m_ui->radioButton_playOne->setChecked(true);
    m_ui->lineEdit_playMany->setText(QStringLiteral("1"));
    m_ui->lineEdit_playMany->setEnabled(false);

    m_ui->comboBox_Macro->clear();
    // The list and the name map are rebuilt together. If two entries share an index, the combo
    // shows both but QMap keeps only the later name.
    m_macroNames.clear();
    std::list<macroNodeInfo> macros;
    if (!m_macroFilePath.isEmpty() && COrvaneXML_SelectMacroAllNodes(m_macroFilePath.constData(), &macros)) {
        for (const macroNodeInfo& macro : macros) {
            const QString index = QString::fromStdString(macro.index);
            const QString name = QString::fromStdString(macro.name);
            m_ui->comboBox_Macro->addItem(name, index);
            // A non-numeric index string becomes 0 here, which saveMacroBinding later rejects.
            m_macroNames.insert(index.toInt(), name);
        }
    }
    // Nothing is bound until the user picks a macro: the list starts empty.
    m_ui->comboBox_Macro->setCurrentIndex(-1);

    keyOperateInfo info;
    // On a failed load, or a key bound to another function type, the page keeps the defaults set
    // above.
    if (!m_store.load(&info) || DKeyFunctionStore::typeOf(info) != DKeyFunctionType::kMacro)
        return;
    // The stored binding keeps the mode in paramB, the count in paramA and the macro index in
    // value.
    const int mode = DFixedText::number(info.paramB);
    const int count = DFixedText::number(info.paramA);
    const int macro = DFixedText::number(info.value);
    QRadioButton* const modeButtons[] = {m_ui->radioButton_playOne, m_ui->radioButton_playMany,
                                         m_ui->radioButton_playKeyPressRelStop, m_ui->radioButton_playWhellKeyPress};
    // The mode indexes modeButtons from 1. For example, kPlayCount, the second mode, checks
    // radioButton_playMany. A mode out of range leaves play once checked.
    if (mode >= DMacroKeyBinding::kPlayOnce && mode <= DMacroKeyBinding::kPlayWhileHeld)
        modeButtons[mode - 1]->setChecked(true);
    // Only the count mode shows the stored count and unlocks the field. Every other mode keeps "1"
    // and a disabled field.
    if (mode == DMacroKeyBinding::kPlayCount) {
        m_ui->lineEdit_playMany->setText(DFixedText::utf8(info.paramA));
        m_ui->lineEdit_playMany->setEnabled(true);
    }
    // Found by index, not by name: two macros may share a name.
    const int item = m_ui->comboBox_Macro->findData(QString::number(macro));
    // The item is selected only if the macro is both in the name map and in the list; otherwise
    // the list stays empty.
    if (m_macroNames.contains(macro) && item >= 0)
        m_ui->comboBox_Macro->setCurrentIndex(item);
    // A macro the file lacks stays bound: the profile plays its own copy.
    m_macroIndex = macro;
    // A count or mode out of range falls back to 1 or kPlayOnce, which matches what is shown. For
    // example, a stored count of 0 becomes 1.
    m_playCount = count >= DMacroKeyBinding::kMinCount && count <= DMacroKeyBinding::kMaxCount ? count : 1;
    m_playMode = mode >= DMacroKeyBinding::kPlayOnce && mode <= DMacroKeyBinding::kPlayWhileHeld
                     ? mode
                     : int(DMacroKeyBinding::kPlayOnce);
}

void DMacroCmdPage::on_radioButton_playOne_clicked()
{
    // Only the count mode unlocks the field. applyPlayMode then works out the mode again from the
    // checked button and stores it.
    m_ui->lineEdit_playMany->setEnabled(false);
    m_playMode = DMacroKeyBinding::kPlayOnce;
    applyPlayMode();
}

void DMacroCmdPage::on_radioButton_playMany_clicked()
{
    m_ui->lineEdit_playMany->setEnabled(true);
    m_playMode = DMacroKeyBinding::kPlayCount;
    applyPlayMode();
}

void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked()
{
    m_ui->lineEdit_playMany->setEnabled(false);
    m_playMode = DMacroKeyBinding::kPlayToggle;
    applyPlayMode();
}

void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked()
{
    m_ui->lineEdit_playMany->setEnabled(false);
    m_playMode = DMacroKeyBinding::kPlayWhileHeld;
    applyPlayMode();
}

void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString& text)
{
    // Half-typed counts (empty, 0, 256 to 999) are not stored; the last
    // count the keyboard can play stays.
    const int count = countOf(text);
    // Nothing is stored and m_playCount keeps its last value.
    if (count == 0)
        return;
    // textChanged fires on each keystroke. So with the count mode checked, typing "1" then "2"
    // stores count 1 and then count 12.
    m_playCount = count;
    applyPlayMode();
}

void DMacroCmdPage::on_comboBox_Macro_currentIndexChanged(const QString&) { }

void DMacroCmdPage::onComboxActivated(int)
{
    // The item data is the index string added in loadCurrentKeyInfo. If no item is current, the
    // result is 0, which saveMacroBinding turns down.
    m_macroIndex = m_ui->comboBox_Macro->currentData().toInt();
    applyPlayMode();
}

void DMacroCmdPage::applyPlayMode()
{
    // The mode is taken from the checked button, not from m_playMode, and m_playMode is set to
    // match it. Only the count mode passes m_playCount; the others pass 1. If no button is
    // checked, nothing is stored.
    if (m_ui->radioButton_playOne->isChecked()) {
        m_playMode = DMacroKeyBinding::kPlayOnce;
        saveMacroBinding(1, m_playMode, m_macroIndex);
    } else if (m_ui->radioButton_playMany->isChecked()) {
        m_playMode = DMacroKeyBinding::kPlayCount;
        // The field is read again, and an invalid text keeps the last good count.
        if (const int count = countOf(m_ui->lineEdit_playMany->text()))
            m_playCount = count;
        saveMacroBinding(m_playCount, m_playMode, m_macroIndex);
    } else if (m_ui->radioButton_playKeyPressRelStop->isChecked()) {
        m_playMode = DMacroKeyBinding::kPlayToggle;
        saveMacroBinding(1, m_playMode, m_macroIndex);
    } else if (m_ui->radioButton_playWhellKeyPress->isChecked()) {
        m_playMode = DMacroKeyBinding::kPlayWhileHeld;
        saveMacroBinding(1, m_playMode, m_macroIndex);
    }
}

void DMacroCmdPage::saveMacroBinding(int count, int mode, int macroIndex)
{
    // A play mode chosen before the macro waits for the macro: the first
    // macro of the list is no choice of the user's.
    if (macroIndex < 1) {
        // The error tells an empty macro list (kNoMacro) apart from a list where nothing has been
        // picked (kNoMacroChosen).
        emit sigCustomKeyInfoSaveFailed(DKeyFunctionPages::kMacroFunctionCode, m_ui->comboBox_Macro->count() > 0
                                                                                   ? DKeyFunctionPages::kNoMacroChosen
                                                                                   : DKeyFunctionPages::kNoMacro);
        return;
    }
    // On failure the member values stay as the page shows them, but the profile keeps its previous
    // binding.
    if (!DMacroKeyBinding::bind(m_store, m_macroFilePath, mode, count, macroIndex)) {
        emit sigCustomKeyInfoSaveFailed(DKeyFunctionPages::kMacroFunctionCode, DKeyFunctionPages::kProfileNotSaved);
        return;
    }
    m_macroIndex = macroIndex;
    // The keyboard update is signalled before success is reported.
    emit sigShoudUpdateKeyboard(m_store.keyCode());
    emit sigCustomKeyInfoSaveSuccessful();
}
