/*
 * A frameless dialog for editing advanced keys of three kinds (DKS, MT and TGL), stored in a file
 * whose path the data manager gives. DSeniorKeyRecords loads and writes the records, and the left
 * list shows one row per record. Selecting a row copies its record into m_currentInfo, which the
 * right-hand pages show. The key list, right clicks on slots, the hold slider, the DKS drawing and
 * the travel pop-up all change m_currentInfo; most edits are saved through storeCurrent, which
 * updates the row and writes the file. The drawing, the key list and the records are built shortly
 * after construction, and every way of closing calls finish.
 */
#include "ui/seniorKeys/DSeniorKeysPage.h"

#include "app/DDataManager.h"
#include "app/DKeySlotText.h"
#include "app/DUnitText.h"
#include "app/logCategories.h"
#include "core/DFixedText.h"
#include "profiles/DSeniorKeyBindings.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysRecordExplainDia.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/CbNotice.h"
#include "ui/widgets/DAppStyle.h"
#include "ui/widgets/DHoverTipWatch.h"
#include "ui/widgets/DMessageDialog.h"
#include "ui/widgets/DNoDefaultButton.h"
#include "ui/widgets/DPopupShape.h"
#include "ui/widgets/DScrollToNewRow.h"
#include "ui/widgets/DStoreMessage.h"
#include "ui/widgets/DThemeIcons.h"
#include "ui_DSeniorKeysPage.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

#include <cstring>

namespace {

// A slot shows as much of its combination as fits inside its border, the
// whole of it in the tip when some is left out.
constexpr int kSlotPadding = 8;

void showKey(QAbstractButton* button, const QString& text)
{
    DKeySlotText::showOn(button, text, kSlotPadding);
}

constexpr int kWidth = 930;
constexpr int kHeight = 590;
// This is the delay before the DKS drawing, the key list and the records are built. The
// constructor returns first.
constexpr int kStartDelayMs = 200;
// The hold slider runs from step 1 to step 100 at 10 ms per step, which covers 10 ms to 1000 ms.
// For example, a stored 250 ms shows as step 25.
constexpr int kHoldStepMs = 10;
constexpr int kHoldSteps = 100;
// What the first and last trigger points read until a record is shown.
constexpr int kPointBeforeARecord = 10;

// Hover ids of the key-slot buttons: 1 to 4 the DKS slots, then MT hold, MT
// click and the TGL key.
constexpr int kMtHoldSlot = 5;
constexpr int kMtClickSlot = 6;
constexpr int kTglSlot = 7;

// This is where an explanation bubble goes. offsetX is how far left of the button's bottom centre
// the bubble's left edge sits, and arrowX is the arrow's place inside the bubble. For kind 1, the
// edge is 360 px left of the centre and the arrow is at 353, so the arrow starts 7 px left of the
// centre.
struct ExplainPlace
{
    int arrowX;
    int offsetX;
};
// By bubble kind 1 and 2: the arrow sits under the button's centre.
constexpr ExplainPlace kExplainPlaces[] = {{353, 360}, {193, 200}};
constexpr int kExplainWidth = 395;
constexpr int kExplainHeight = 320;
// The move subtracts the button's height minus this value from the bottom centre. The bubble's top
// therefore lands 11 px below the button's top.
constexpr int kExplainBelowTop = 11;

// Writes text into one slot's fixed char field. The field is cleared first, and at most its size
// minus one bytes are copied, so the text always ends in a NUL and longer text is cut short. An
// empty array just clears the slot.
void setKeyText(seniorKeyInfoStu& record, int slot, const QByteArray& text)
{
    char* field = record.key[slot];
    std::memset(field, 0, sizeof record.key[slot]);
    std::memcpy(field, text.constData(), std::size_t(qMin(text.size(), int(sizeof record.key[slot]) - 1)));
}

} // namespace

DSeniorKeysPage::DSeniorKeysPage(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DSeniorKeysPage)
    , m_records(QByteArray())
{
    // m_currentInfo stays zeroed until a record is selected. Until then m_selectedRow is null,
    // which stops edits from being stored.
    std::memset(&m_currentInfo, 0, sizeof m_currentInfo);
    DAppStyle::style(this, DThemeStyleSheet::Part::AdvancedKeys);
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The dialog deletes itself when it closes, so its destructor is where the parentless bubbles
    // get freed.
    setAttribute(Qt::WA_DeleteOnClose);
    DPopupShape::apply(this);
    setFixedSize(kWidth, kHeight);
    DNoDefaultButton::apply(this, ui->pushButton_Close);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(14);
    setTexts();

    DDataManager::getInstance()->copySeniorKeyFilePath(m_seniorKeyFilePath);
    // Only the path is given to the store here. The records are read later, in loadSeniorKeyList.
    m_records = DSeniorKeyRecords(QByteArray(m_seniorKeyFilePath));

    // Each slot starts blank. The filter watches the slots for Enter and Leave, which set
    // m_hoveredKeySlot for right-click clearing.
    for (QAbstractButton* button : keyButtons()) {
        showKey(button, QString());
        button->installEventFilter(this);
    }
    // Hovering either question mark opens its explanation bubble, and leaving hides it.
    ui->toolButton_ExplainInfo->installEventFilter(this);
    ui->toolButton_ExplainInfo02->installEventFilter(this);
    ui->stackedWidget_2->setCurrentWidget(ui->page_DKS);

    // The label starts at one step to match the slider's starting value of 1.
    ui->horizontalSlider_HoldDuration->setRange(1, kHoldSteps);
    ui->horizontalSlider_HoldDuration->setValue(1);
    ui->horizontalSlider_HoldDuration->setPressTolerance(0, 15);
    connect(ui->horizontalSlider_HoldDuration, &QSlider::valueChanged, this,
            &DSeniorKeysPage::onSliderHoldDurationValue);
    connect(ui->horizontalSlider_HoldDuration, &QSlider::sliderReleased, this,
            &DSeniorKeysPage::onSliderHoldDurationReleased);
    ui->label_HoldDuration->setText(DUnitText::milliseconds(kHoldStepMs));

    // The lists take their boxes' colours from the style sheets; the scroll
    // areas would otherwise fill their viewports from the palette, black
    // where the dialog is translucent.
    for (QScrollArea* area : {ui->scrollArea_2, ui->scrollArea_3}) {
        for (QWidget* layer : {area->viewport(), area->widget()}) {
            layer->setAutoFillBackground(false);
            QPalette clear = layer->palette();
            clear.setColor(QPalette::Window, Qt::transparent);
            clear.setColor(QPalette::Base, Qt::transparent);
            layer->setPalette(clear);
        }
    }
    // Rows are inserted before this layout's last item. loadSeniorKeyList keeps that item when it
    // empties the list.
    m_listLayout = ui->verticalLayout_11;

    // The kind buttons' ids are the record kinds, so a click passes its kind straight to
    // onOperateTypeChanged.
    auto* kindGroup = new QButtonGroup(this);
    kindGroup->addButton(ui->radioButton_DKS, DSeniorKeyRecords::kDks);
    kindGroup->addButton(ui->radioButton_MT, DSeniorKeyRecords::kMt);
    kindGroup->addButton(ui->radioButton_TGL, DSeniorKeyRecords::kTgl);
    connect(kindGroup, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onOperateTypeChanged);
    // DKS slot ids 1 to 4 match m_selectedKeySlot and the first four hover ids. For MT, id 1 is
    // hold and id 2 is click.
    auto* dksGroup = new QButtonGroup(this);
    dksGroup->addButton(ui->toolButton_SeniorKey01, 1);
    dksGroup->addButton(ui->toolButton_SeniorKey02, 2);
    dksGroup->addButton(ui->toolButton_SeniorKey03, 3);
    dksGroup->addButton(ui->toolButton_SeniorKey04, 4);
    connect(dksGroup, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onSksSelKeyChanged);
    auto* mtGroup = new QButtonGroup(this);
    mtGroup->addButton(ui->toolButton_HoldKey, 1);
    mtGroup->addButton(ui->toolButton_ClickKey, 2);
    connect(mtGroup, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onMtSelKeyChanged);
    // The one TGL slot is always the one that takes the key: a click must
    // not take its mark away.
    connect(ui->radioButton_SingleKey, &QAbstractButton::toggled, this, &DSeniorKeysPage::abandonCombination);
    auto* tglGroup = new QButtonGroup(this);
    tglGroup->addButton(ui->toolButton_TglKey, 1);
    // Until a record is chosen, new records are DKS and keys go to the first DKS slot.
    m_operateType = DSeniorKeyRecords::kDks;
    m_currentKeyButton = ui->toolButton_SeniorKey01;
    m_selectedKeySlot = 1;

    setTheme();

    // The first and last trigger points are links that open the travel pop-up. Before a record is
    // shown, they read the default point.
    ui->label_Stroke01->setText(linkText(DSeniorKeyRecords::pointText(kPointBeforeARecord)));
    ui->label_Stroke04->setText(linkText(DSeniorKeyRecords::pointText(kPointBeforeARecord)));
    connect(ui->label_Stroke01, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke01,
            Qt::DirectConnection);
    connect(ui->label_Stroke04, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke04,
            Qt::DirectConnection);

    // Until this runs, m_dksShowWidget and m_allKeysPage are null. Every use of the drawing checks
    // for null.
    QTimer::singleShot(kStartDelayMs, this, &DSeniorKeysPage::onLoadDksPage);
}

DSeniorKeysPage::~DSeniorKeysPage()
{
    // The bubbles are windows of their own, without a parent.
    for (ArrowWidget* popup : m_explainPopups)
        delete popup;
    delete ui;
}

void DSeniorKeysPage::setTexts()
{
    // Most texts use the shared QObject translation context, so one translation serves every page
    // that uses the same text.
    ui->label_Title->setText(QObject::tr("Senior Keys"));
    ui->pushButton_NewCreate->setText(QObject::tr("Create"));
    ui->radioButton_SingleKey->setText(QObject::tr("Single Key"));
    // An option, in sentence case; the key-type tab of the same source
    // name keeps its title case.
    ui->radioButton_CombinationKeys->setText(tr("Key Combination"));
    ui->label_9->setText(QObject::tr("Hold"));
    ui->label_10->setText(QObject::tr("Click"));
    ui->label_13->setText(QObject::tr("Hold Duration"));
    ui->label_TipInfo->setText(QObject::tr("Senior keys is empty"));
    ui->label_MT_Explain->setText(
        QObject::tr("The key have two functions: holding down the key is one type, and clicking the key is one type."));
    ui->label_TGL_Explain->setText(QObject::tr("Click this key to switch continuous triggering on or off."));
}

void DSeniorKeysPage::setTheme()
{
    // The colours come from the page's part of the sheet (70-seniorkeys.qss),
    // and so do the fonts of what its rules give a font: under the page's
    // sheet a font set here would give way to theirs.
    DDataManager* data = DDataManager::getInstance();
    m_notice->setTheme(data->themeColors());
    // linkText reads this family, and the stroke links are rebuilt from it each time points are
    // shown.
    m_linkFontFamily = data->themeColors().textFont;
    QFont bold = data->getFont(0);
    bold.setPointSize(12);
    ui->label_Title->setFont(bold);
    // The question mark is one drawing in every theme, tinted to its accent.
    const QIcon help(DThemeIcons::tinted(QStringLiteral(":/images/publicIco/question.png"),
                                         data->themeRoles().color(DThemeRoles::AccentText)));
    for (QToolButton* button : {ui->toolButton_ExplainInfo, ui->toolButton_ExplainInfo02}) {
        button->setIcon(help);
        button->setIconSize(button->maximumSize());
    }
    // The pictures of the DKS points' travel are one colour, the text's: the
    // form's grey fades on the light themes.
    const std::pair<QToolButton*, const char*> travels[] = {
        {ui->toolButton_StrokeTip01, ":/images/DKS/Down02Def.png"},
        {ui->toolButton_StrokeTip02, ":/images/DKS/Down01Def.png"},
        {ui->toolButton_StrokeTip03, ":/images/DKS/Up02Def.png"},
        {ui->toolButton_StrokeTip04, ":/images/DKS/Up01Def.png"},
    };
    const QColor text = data->themeRoles().color(DThemeRoles::Text);
    for (const auto& [button, picture] : travels)
        button->setIcon(QIcon(DThemeIcons::tinted(QLatin1String(picture), text)));
}

QString DSeniorKeysPage::linkText(const QString& readout) const
{
    // The family is quoted with single quotes: double ones would end the
    // style attribute and leave the link in the document's default font.
    // Rich text cannot take the sheet's colours: the link names the theme's
    // accent itself. The family is quoted with single quotes: double ones
    // would end the style attribute and leave the link in the default font.
    const QColor accent = DDataManager::getInstance()->themeRoles().color(DThemeRoles::AccentText);
    // The readout is both the link's text and part of its href, underlined at 8 pt in the accent
    // colour. showPoints passes the plain readout it has just put in the label.
    return QStringLiteral("<span style=\"font-family:'%3';font-size:12pt;\"></span>"
                          "<a href=\"Company|%1|\"><span style=\"font-size:8pt; text-decoration:underline; "
                          "color:%2;\">%1</span>")
        .arg(readout, accent.name(), m_linkFontFamily);
}

void DSeniorKeysPage::onLoadDksPage()
{
    m_dksShowWidget = new DDksShowWidget(ui->widget_DksDrawPage);
    connect(m_dksShowWidget, &DDksShowWidget::sigDksPageMouseMovePointXY, this,
            &DSeniorKeysPage::onDksPageMouseMovePointXY);
    connect(m_dksShowWidget, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS, this,
            &DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS);
    ui->widget_DksDrawPage->layout()->addWidget(m_dksShowWidget);
    // The drawing is sized to its host as the host stands when this delayed call runs.
    m_dksShowWidget->setGridSize(ui->widget_DksDrawPage->width(), ui->widget_DksDrawPage->height());

    m_keyNameMap.clear();
    m_allKeysPage = new DAllKeysShowPage(ui->scrollAreaWidgetContents_3);
    connect(m_allKeysPage, &DAllKeysShowPage::sigKeyListClicked, this, &DSeniorKeysPage::onKeyListClicked);
    connect(m_allKeysPage, &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA, this,
            &DSeniorKeysPage::onAllKeysInfoAlreadyLoaded);
    ui->verticalLayout_16->addWidget(m_allKeysPage);
    // The key list parses its file inside its own constructor, before the connection above exists,
    // so its map is copied here. The rows built next need the map to name their keys.
    m_keyNameMap = m_allKeysPage->allKeysMap();

    // Records are loaded only now, once the keys can be named.
    loadSeniorKeyList();
}

void DSeniorKeysPage::onDksPageMouseMovePointXY(int posX, int posY)
{
    Q_UNUSED(posX)
    Q_UNUSED(posY)
}

void DSeniorKeysPage::onAllKeysInfoAlreadyLoaded()
{
    // Later loads of the key list refresh the names. Rows already built keep the map they were
    // given.
    m_keyNameMap = m_allKeysPage->allKeysMap();
}

void DSeniorKeysPage::loadSeniorKeyList()
{
    // Every row is removed except the layout's last item, since new rows go in before it. Rows are
    // deleted later rather than at once.
    while (m_listLayout->count() > 1) {
        QLayoutItem* item = m_listLayout->takeAt(0);
        // A row may be the sender of the signal that brought us here.
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    // The selection is cleared even if the load fails. With nothing selected, no edit is stored
    // against a deleted row.
    m_selectedRow = nullptr;
    m_rowMap.clear();

    bool loaded = m_records.load();
    // The read that finds a damaged file fails; the store has put the backup
    // or an empty file in its place by then, and the user learns which and
    // where the damaged copy went.
    if (DStoreMessage::showRecoveryNotes(this)) {
        if (!loaded)
            loaded = m_records.load();
    }
    if (!loaded) {
        qCDebug(lcStore) << "SelectAllInfo faliled" << m_records.lastError();
        // A failed load leaves the list empty and shows a count of zero.
        ui->label_EventTotalNum->setText(QStringLiteral("0/40"));
        return;
    }
    const QMap<int, seniorKeyInfoStu>& records = m_records.records();
    // With no records, an empty tip replaces the whole left page.
    ui->stackedWidget_Left->setCurrentWidget(records.isEmpty() ? ui->page_EmptyTipAll : ui->page_SeniorKesOperate);
    // The map's keys are the record indices, so rows appear in ascending index order and m_rowMap
    // uses the same keys.
    for (const seniorKeyInfoStu& record : records) {
        auto* row = new DSeniorKeyEventListItem(ui->scrollAreaWidgetContents_2);
        row->setKeyNameMap(m_keyNameMap);
        row->setData(record);
        connect(row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem, this,
                &DSeniorKeysPage::onDeleteSeniorKeyEventItem);
        connect(row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick, this,
                &DSeniorKeysPage::onSeniorKeyEventItemClick);
        m_listLayout->insertWidget(m_listLayout->count() - 1, row);
        m_rowMap.insert(record.index, row);
    }
    // Each load selects the first row. A caller that wants another record must select it
    // afterwards, as the create and failure paths do.
    if (!m_rowMap.isEmpty())
        selectRecord(m_rowMap.first(), m_rowMap.firstKey());
    qCDebug(lcStore) << "SelectAllInfo successful";
    ui->label_EventTotalNum->setText(QString::number(records.size()) + QStringLiteral("/40"));
}

void DSeniorKeysPage::onSeniorKeyEventItemClick(int bindingIndex)
{
    auto* row = qobject_cast<DSeniorKeyEventListItem*>(sender());
    // A press is ignored if it comes from a row that is no longer the one mapped to its index,
    // such as a row removed by a reload but not yet destroyed.
    if (!row || m_rowMap.value(bindingIndex) != row)
        return;
    selectRecord(row, bindingIndex);
}

void DSeniorKeysPage::selectRecord(DSeniorKeyEventListItem* row, int index)
{
    m_selectedRow = row;
    // Selecting drops any half-built combination, marks only this row as selected and blanks every
    // slot. The slots of other kinds then hold nothing from an earlier record.
    m_combination.abandon();
    for (DSeniorKeyEventListItem* each : qAsConst(m_rowMap))
        each->setSelected(each == m_selectedRow);
    for (QAbstractButton* button : keyButtons())
        showKey(button, QString());
    // The record is taken from the store, not from the row.
    m_currentInfo = m_records.records().value(index);
    showSeniorKeyInfo();

    // Key entry restarts at the first slot of the record's kind, and that kind's page is shown.
    // Any kind other than MT or TGL gets the DKS page.
    m_selectedKeySlot = 1;
    switch (m_currentInfo.type) {
    case DSeniorKeyRecords::kMt:
        ui->toolButton_HoldKey->setChecked(true);
        m_currentKeyButton = ui->toolButton_HoldKey;
        ui->stackedWidget_2->setCurrentWidget(ui->page_MT);
        break;
    case DSeniorKeyRecords::kTgl:
        ui->toolButton_TglKey->setChecked(true);
        m_currentKeyButton = ui->toolButton_TglKey;
        ui->stackedWidget_2->setCurrentWidget(ui->page_TGL);
        break;
    default:
        ui->toolButton_SeniorKey01->setChecked(true);
        m_currentKeyButton = ui->toolButton_SeniorKey01;
        ui->stackedWidget_2->setCurrentWidget(ui->page_DKS);
        break;
    }
}

QList<QAbstractButton*> DSeniorKeysPage::keyButtons() const
{
    // The order sets the hover ids (place plus one: 1 to 4 DKS, 5 MT hold, 6 MT click, 7 TGL).
    // onSksSelKeyChanged also picks the first four by DKS slot, so the order must stay.
    return {ui->toolButton_SeniorKey01, ui->toolButton_SeniorKey02, ui->toolButton_SeniorKey03,
            ui->toolButton_SeniorKey04, ui->toolButton_HoldKey,     ui->toolButton_ClickKey,
            ui->toolButton_TglKey};
}

QString DSeniorKeysPage::keyDisplay(int slot) const
{
    // Turns one slot's stored text into key names through the key-name map.
    return DSeniorKeyRecords::displayText(DSeniorKeyRecords::keyText(m_currentInfo, slot), m_keyNameMap);
}

void DSeniorKeysPage::showSeniorKeyInfo()
{
    switch (m_currentInfo.type) {
    case DSeniorKeyRecords::kDks:
        showKey(ui->toolButton_SeniorKey01, keyDisplay(0));
        showKey(ui->toolButton_SeniorKey02, keyDisplay(1));
        showKey(ui->toolButton_SeniorKey03, keyDisplay(2));
        showKey(ui->toolButton_SeniorKey04, keyDisplay(3));
        showPoints();
        if (m_dksShowWidget)
            m_dksShowWidget->setSeniorKeyInfo(m_currentInfo);
        break;
    case DSeniorKeyRecords::kMt:
        showKey(ui->toolButton_HoldKey, keyDisplay(0));
        showKey(ui->toolButton_ClickKey, keyDisplay(1));
        // Integer division drops any remainder: 255 ms gives step 25. setValue rewrites the label
        // through valueChanged as 250 ms, so the next line then shows the exact 255 ms.
        ui->horizontalSlider_HoldDuration->setValue(m_currentInfo.holdDuration / kHoldStepMs);
        ui->label_HoldDuration->setText(DUnitText::milliseconds(m_currentInfo.holdDuration));
        break;
    case DSeniorKeyRecords::kTgl:
        // A TGL record whose key is unset shows a blank slot.
        showKey(ui->toolButton_TglKey, m_currentInfo.tglKeySet == 1 ? keyDisplay(0) : QString());
        break;
    default:
        break;
    }
}

void DSeniorKeysPage::showPoints()
{
    QLabel* const readouts[] = {ui->label_Stroke01, ui->label_Stroke02, ui->label_Stroke03, ui->label_Stroke04};
    // Each phase's readout shows its trigger point. The first and last readouts are then rebuilt
    // as links from the text just set.
    for (int phase = 0; phase < DSeniorKeyRecords::kPhases; ++phase)
        readouts[phase]->setText(DSeniorKeyRecords::pointText(m_currentInfo.point[phase]));
    for (QLabel* link : {ui->label_Stroke01, ui->label_Stroke04}) {
        link->setText(linkText(link->text()));
        link->setAlignment(Qt::AlignCenter);
    }
}

void DSeniorKeysPage::onOperateTypeChanged(int index)
{
    // This sets only the kind of the next record created. The record on show keeps its own kind.
    m_operateType = index;
}

void DSeniorKeysPage::on_pushButton_NewCreate_clicked()
{
    seniorKeyInfoStu created{};
    // The store fills created with the new record. Its index finds the new row after the reload.
    switch (m_records.create(m_operateType, &created)) {
    case DSeniorKeyRecords::Result::Done:
        m_listChanged = true;
        showNotice(QObject::tr("Create senior keys successful"));
        qCDebug(lcStore) << "Add successful";
        loadSeniorKeyList();
        // The user goes on with the record just made: left on the first one,
        // the next key picked would change a record they did not mean to.
        if (DSeniorKeyEventListItem* row = m_rowMap.value(created.index)) {
            selectRecord(row, created.index);
            DScrollToNewRow::afterLayout(ui->scrollArea_2, m_listLayout, row);
        }
        return;
    case DSeniorKeyRecords::Result::LimitReached:
        showNotice(QObject::tr("The number of senior keys has reached the maximum"));
        return;
    default:
        qCDebug(lcStore) << "Add faliled" << m_records.lastError();
        // Any other result reloads the list and tells the user the file was not saved.
        reportSaveFailure();
        return;
    }
}

void DSeniorKeysPage::onDeleteSeniorKeyEventItem(int keyType, int bindingIndex)
{
    auto* row = qobject_cast<DSeniorKeyEventListItem*>(sender());
    // A stale row is ignored. A call whose sender is not a row goes ahead.
    if (row && m_rowMap.value(bindingIndex) != row)
        return;
    const QString configDir = DDataManager::getInstance()->userConfigDir();
    QList<DSeniorKeyBindings::Binding> bindings;
    // The keys bound to this record are read from the user's configuration first. If they cannot
    // be read, nothing is deleted.
    if (!DSeniorKeyBindings::find(configDir, bindingIndex, &bindings)) {
        qCDebug(lcStore) << "Delete faliled: the keys bound to advanced key" << bindingIndex << "cannot be read";
        reportSaveFailure();
        return;
    }
    // The user confirms only when keys are bound, and No is the default answer.
    if (!bindings.isEmpty()) {
        const bool yes = DMessageDialog::ask(
            this,
            QObject::tr("%n keys are bound to this advanced key. Deleting it gives them back their default function. "
                        "Delete it?",
                        nullptr, bindings.size()),
            DMessageDialog::Answer::No);
        if (!yes)
            return;
    }
    // The record goes through DSeniorKeyBindings, with the same configuration directory the
    // bindings were read from.
    if (!DSeniorKeyBindings::removeRecord(m_records, configDir, keyType, bindingIndex)) {
        qCDebug(lcStore) << "Delete faliled" << m_records.lastError();
        reportSaveFailure();
        return;
    }
    m_listChanged = true;
    showNotice(QObject::tr("Delete senior keys successful"));
    qCDebug(lcStore) << "Delete successful";
    // The reload selects the first remaining record.
    loadSeniorKeyList();
}

void DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS()
{
    // Changes on the DKS drawing are stored only while a row is selected and the drawing exists.
    if (!m_selectedRow || !m_dksShowWidget)
        return;
    m_currentInfo = m_dksShowWidget->seniorKeyInfo();
    storeCurrent("DKS");
}

bool DSeniorKeysPage::storeCurrent(const char* what)
{
    // The row shows the new record before the write. A failed write goes to reportSaveFailure,
    // which reloads the list from the file, so the row and slots return to what is stored. The
    // result is true only when the write succeeded.
    if (m_selectedRow)
        m_selectedRow->setData(m_currentInfo);
    if (m_records.modify(m_currentInfo) == DSeniorKeyRecords::Result::Done) {
        qCDebug(lcStore) << what << "Modify successful";
        return true;
    }
    qCDebug(lcStore) << what << "Modify faliled" << m_records.lastError();
    reportSaveFailure();
    return false;
}

void DSeniorKeysPage::reportSaveFailure()
{
    // The shown record's index is kept because the reload selects the first row; it lets the same
    // record be selected again. With nothing selected, -1 finds no row and the first row stays
    // selected.
    const int shown = m_selectedRow ? m_currentInfo.index : -1;
    loadSeniorKeyList();
    if (DSeniorKeyEventListItem* row = m_rowMap.value(shown))
        selectRecord(row, shown);
    showNotice(QObject::tr("The advanced-key file could not be saved"));
}

void DSeniorKeysPage::showNotice(const QString& text)
{
    // The notice is centred on the dialog.
    m_notice->showNoticeTextAt(text, rect().center());
}

// Key entry ---------------------------------------------------------------

void DSeniorKeysPage::onSksSelKeyChanged(int index)
{
    // An id outside the DKS slots is ignored. A valid id drops any half-built combination and
    // takes the button at id minus one in keyButtons.
    if (index < 1 || index > DSeniorKeyRecords::kKeySlots)
        return;
    abandonCombination();
    m_selectedKeySlot = index;
    m_currentKeyButton = keyButtons().at(index - 1);
}

void DSeniorKeysPage::onMtSelKeyChanged(int index)
{
    abandonCombination();
    m_selectedKeySlot = index;
    // For MT, id 2 is the click key and any other id is hold. enterKey maps the slot the same way.
    m_currentKeyButton = index == 2 ? static_cast<QAbstractButton*>(ui->toolButton_ClickKey)
                                    : static_cast<QAbstractButton*>(ui->toolButton_HoldKey);
}

void DSeniorKeysPage::onKeyListClicked(int keyDec, QString keyCharacter)
{
    // No key is entered until a record is selected.
    if (!m_selectedRow)
        return;
    // In single-key mode, the key code is stored as decimal text; for example, code 65 becomes
    // "65".
    if (ui->radioButton_SingleKey->isChecked()) {
        showKey(m_currentKeyButton, keyCharacter);
        enterKey(QByteArray::number(keyDec), "DKS [SingleKey] K1K2K3K4");
        return;
    }
    if (!ui->radioButton_CombinationKeys->isChecked())
        return;
    // In combination mode, DSeniorKeyCombination gathers the picks. Collecting only shows the keys
    // so far, and only Committed stores the combination's text.
    switch (m_combination.pick(keyDec, m_keyNameMap)) {
    case DSeniorKeyCombination::Step::Collecting:
        showKey(m_currentKeyButton, m_combination.shownText());
        break;
    case DSeniorKeyCombination::Step::Committed:
        showKey(m_currentKeyButton, m_combination.shownText());
        enterKey(m_combination.keyText(), "DKS [CombinationKeys] K1K2K3K4");
        break;
    case DSeniorKeyCombination::Step::Abandoned:
        // The modifiers shown were never stored: the slot shows what is.
        showSeniorKeyInfo();
        break;
    case DSeniorKeyCombination::Step::Ignored:
        break;
    }
}

void DSeniorKeysPage::abandonCombination()
{
    // Modifiers picked for one slot must not close on a key picked for
    // another slot or in the other entry mode, and the slot they were shown
    // on goes back to what the file holds.
    if (!m_combination.isCollecting())
        return;
    m_combination.abandon();
    showSeniorKeyInfo();
}

void DSeniorKeysPage::enterKey(const QByteArray& keyText, const char* what)
{
    switch (m_currentInfo.type) {
    case DSeniorKeyRecords::kDks:
        // DKS slots 1 to 4 go to fields 0 to 3. The slot is clamped so the write stays inside the
        // record, and the drawing is refreshed with the new key.
        setKeyText(m_currentInfo, qBound(1, m_selectedKeySlot, 4) - 1, keyText);
        if (m_dksShowWidget)
            m_dksShowWidget->setSeniorKeyInfo(m_currentInfo);
        break;
    case DSeniorKeyRecords::kMt:
        // MT slot 2 writes field 1 (click), and any other slot writes field 0 (hold).
        setKeyText(m_currentInfo, m_selectedKeySlot == 2 ? 1 : 0, keyText);
        break;
    case DSeniorKeyRecords::kTgl:
        // Setting a TGL key also marks it as set, which the row and the slot need in order to show
        // it.
        m_currentInfo.tglKeySet = 1;
        setKeyText(m_currentInfo, 0, keyText);
        break;
    default:
        // A record of unknown kind stores nothing.
        return;
    }
    storeCurrent(what);
}

void DSeniorKeysPage::mousePressEvent(QMouseEvent* event)
{
    QDialog::mousePressEvent(event);
    // A right click on a slot button reaches the dialog, because a button takes only left clicks.
    // m_hoveredKeySlot, set in eventFilter, then says which slot to clear. Nothing happens without
    // a selected record.
    if (event->button() != Qt::RightButton || m_hoveredKeySlot == -1 || !m_selectedRow)
        return;
    // Any half-built combination is dropped first, so its modifiers do not stay shown on a slot
    // being cleared.
    abandonCombination();
    const int slot = m_hoveredKeySlot;
    if (slot >= 1 && slot <= 4) {
        // A slot is cleared only when it belongs to the shown record's kind. Otherwise nothing is
        // stored.
        if (m_currentInfo.type != DSeniorKeyRecords::kDks)
            return;
        setKeyText(m_currentInfo, slot - 1, QByteArray());
        showKey(keyButtons().at(slot - 1), QString());
        if (m_dksShowWidget)
            m_dksShowWidget->setSeniorKeyInfo(m_currentInfo);
    } else if (slot == kMtHoldSlot || slot == kMtClickSlot) {
        if (m_currentInfo.type != DSeniorKeyRecords::kMt)
            return;
        setKeyText(m_currentInfo, slot == kMtHoldSlot ? 0 : 1, QByteArray());
        showKey(slot == kMtHoldSlot ? ui->toolButton_HoldKey : ui->toolButton_ClickKey, QString());
    } else if (slot == kTglSlot) {
        if (m_currentInfo.type != DSeniorKeyRecords::kTgl)
            return;
        setKeyText(m_currentInfo, 0, QByteArray());
        // Clearing the TGL key also marks it unset, so rows and slots show it blank.
        m_currentInfo.tglKeySet = 0;
        showKey(ui->toolButton_TglKey, QString());
    } else {
        return;
    }
    storeCurrent("DKS [SingleKey Qt::RightButton] K1K2K3K4");
}

void DSeniorKeysPage::onSliderHoldDurationValue(int HoldDurationValue)
{
    // While dragging, only the label follows the slider. The value is stored on release.
    ui->label_HoldDuration->setText(DUnitText::milliseconds(HoldDurationValue * kHoldStepMs));
}

void DSeniorKeysPage::onSliderHoldDurationReleased()
{
    const int value = ui->horizontalSlider_HoldDuration->value();
    qCDebug(lcUi) << "-------------------------------- [Mouse Released] sliderCurVal:" << value;
    if (!m_selectedRow || m_currentInfo.type != DSeniorKeyRecords::kMt)
        return;
    // Steps are stored as milliseconds; for example, step 25 becomes 250 ms. Only an MT record
    // with a selected row takes the value.
    m_currentInfo.holdDuration = value * kHoldStepMs;
    storeCurrent("DKS [SingleKey SliderHoldDurationReleased] stu.ValueTime");
}

// Pop-ups -----------------------------------------------------------------

bool DSeniorKeysPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const bool enter = event->type() == QEvent::Enter;
        // The hover id is the button's place in keyButtons plus one. Leaving any key button sets
        // it back to -1, which turns off right-click clearing.
        const int slot = keyButtons().indexOf(qobject_cast<QAbstractButton*>(watched));
        if (slot != -1)
            m_hoveredKeySlot = enter ? slot + 1 : -1;
        if (watched == ui->toolButton_ExplainInfo || watched == ui->toolButton_ExplainInfo02) {
            if (!enter) {
                if (m_explainPopup)
                    m_explainPopup->hide();
            } else {
                // The first question mark explains key entry and the second explains the kinds.
                showExplanation(static_cast<QWidget*>(watched), watched == ui->toolButton_ExplainInfo
                                                                    ? DSeniorKeysRecordExplainDia::kKeyEntry
                                                                    : DSeniorKeysRecordExplainDia::kKinds);
            }
        }
    }
    // Events are only watched here, never consumed.
    return QDialog::eventFilter(watched, event);
}

void DSeniorKeysPage::showExplanation(QWidget* button, int kind)
{
    // kind must be 1 or 2, because it indexes the two-entry place table and the two bubbles.
    const ExplainPlace& place = kExplainPlaces[kind - 1];
    ArrowWidget*& popup = m_explainPopups[kind - 1];
    // Each kind's bubble is built on first use and then reused. Its content has the dialog as
    // parent, but the arrow window has none, so the destructor deletes it.
    if (!popup) {
        auto* bubble = new DSeniorKeysRecordExplainDia(kind, this);
        bubble->setWindowOpacity(1);
        popup = new ArrowWidget(ArrowWidget::ArrowTop, nullptr);
        popup->setPopupSize(kExplainWidth, kExplainHeight);
        popup->setArrowX(place.arrowX);
        popup->setContentWidget(bubble);
    }
    // Only one bubble shows at a time.
    if (m_explainPopup && m_explainPopup != popup)
        m_explainPopup->hide();
    m_explainPopup = popup;
    const QPoint bottomCentre = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    popup->move(bottomCentre - QPoint(place.offsetX, button->height() - kExplainBelowTop));
    DHoverTipWatch::watch(popup, button);
    popup->show();
}

void DSeniorKeysPage::onLickActivited_Stroke01(QString str)
{
    // The link's target is not used, because both point links open the same pop-up.
    Q_UNUSED(str)
    openStrokeConfig();
}

void DSeniorKeysPage::onLickActivited_Stroke04(QString str)
{
    Q_UNUSED(str)
    openStrokeConfig();
}

void DSeniorKeysPage::openStrokeConfig()
{
    // An overlay the size of the dialog covers it while the pop-up is open. It is built once and
    // hidden again on the pop-up's close signal.
    if (!m_strokeOverlay) {
        m_strokeOverlay = new QWidget(this, Qt::FramelessWindowHint);
        m_strokeOverlay->setObjectName(QStringLiteral("widget"));
        // The attribute lets style-sheet rules for the overlay's object name paint its background.
        m_strokeOverlay->setAttribute(Qt::WA_StyledBackground);
    }
    m_strokeOverlay->resize(size());
    m_strokeOverlay->raise();
    m_strokeOverlay->show();

    // A new pop-up is made for each opening and given the current record.
    auto* view = new DStrokeConfigView(this);
    view->setSeniorKeyInfo(m_currentInfo);
    connect(view, &DStrokeConfigView::sigTheStrokeConfigViewClose, this, &DSeniorKeysPage::onTheStrokeConfigViewClose);
    connect(view, &DStrokeConfigView::sigTheDKSStrokeStuChanged, this, &DSeniorKeysPage::onTheDKSStrokeStuChanged);
    // The pop-up is centred over the dialog's position and size, and window modality blocks the
    // dialog while it is open.
    view->move(x() + (width() - view->width()) / 2, y() + (height() - view->height()) / 2);
    view->setWindowModality(Qt::WindowModal);
    view->show();
}

void DSeniorKeysPage::onTheStrokeConfigViewClose()
{
    if (m_strokeOverlay)
        m_strokeOverlay->hide();
}

void DSeniorKeysPage::onTheDKSStrokeStuChanged()
{
    auto* view = qobject_cast<DStrokeConfigView*>(sender());
    if (!view)
        return;
    // Only a stroke pop-up is accepted as sender. Its record replaces the current one and
    // refreshes the drawing.
    m_currentInfo = view->seniorKeyInfo();
    if (m_dksShowWidget)
        m_dksShowWidget->setSeniorKeyInfo(m_currentInfo);
    // The pop-up has stored the record; the list's copy is read back.
    m_records.load();
    // After the reload, the row and the point readouts show the record the pop-up saved.
    if (DSeniorKeyEventListItem* row = m_rowMap.value(m_currentInfo.index))
        row->setData(m_currentInfo);
    showPoints();
}

// Closing -----------------------------------------------------------------

void DSeniorKeysPage::finish()
{
    // Closing by button, by reject or by the window system all call finish, and the flag makes its
    // notice and signal go out only once.
    if (m_finished)
        return;
    m_finished = true;
    // Other parts of the program are told about the list only when a record was created or deleted
    // here.
    if (m_listChanged)
        DDataManager::getInstance()->notifySeniorKeysListChanged();
    emit sigSeniorKeysPageClose();
}

void DSeniorKeysPage::on_pushButton_Close_clicked()
{
    finish();
    // close() leads to closeEvent, which calls finish again; by then that call does nothing.
    close();
}

void DSeniorKeysPage::reject()
{
    // Escape and other rejects go through finish as well.
    finish();
    QDialog::reject();
}

void DSeniorKeysPage::closeEvent(QCloseEvent* event)
{
    qCDebug(lcUi) << "------------------------- *** [DSeniorKeysPage] closeEvent *** -------------------------";
    // A close asked for by the window system must take the overlay away and
    // tell the key pages too, as the close button does.
    finish();
    QDialog::closeEvent(event);
}
