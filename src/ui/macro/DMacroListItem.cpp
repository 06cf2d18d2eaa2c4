#include "ui/macro/DMacroListItem.h"

#include "ui/macro/macroMenuToolWidget.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DAppStyle.h"
#include "ui_DMacroListItem.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVariant>

namespace {

constexpr int kPopupWidth = 160;
constexpr int kPopupHeight = 130;
constexpr int kPopupArrowX = 73;
// The arrow's tip lies this far right of and below the bubble's corner.
constexpr QPoint kPopupTipOffset(80, 20);

} // namespace

DMacroListItem::DMacroListItem(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DMacroListItem)
{
    m_ui->setupUi(this);
    setFixedHeight(46);
    // The name takes the room its row leaves beside the menu button, never
    // more: a long one is cut to it (below) rather than pushing the button
    // out of the row.
    QLabel* name = m_ui->label_MacroName;
    name->setSizePolicy(QSizePolicy::Ignored, name->sizePolicy().verticalPolicy());
    name->installEventFilter(this);
    m_ui->label_BindingStatus->hide();
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Default);
    // Enter keeps the name, as the tick beside the field does.
    connect(m_ui->lineEdit_MacroName, &QLineEdit::returnPressed, this, &DMacroListItem::on_pushButton_Save_clicked);

    setSelected(false);
}

DMacroListItem::~DMacroListItem()
{
    delete m_ui;
}

void DMacroListItem::setMacroFilePath(const char* path)
{
    m_macroFile = DMacroFile(QByteArray(path ? path : ""));
}

void DMacroListItem::setData(QString index, QString name)
{
    m_macroIndex = index;
    m_macroName = name;
    showName();
}

void DMacroListItem::showName()
{
    QLabel* label = m_ui->label_MacroName;
    const QString shown = label->fontMetrics().elidedText(m_macroName, Qt::ElideRight, label->contentsRect().width());
    label->setText(shown);
    label->setToolTip(shown == m_macroName ? QString() : m_macroName);
}

bool DMacroListItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->label_MacroName && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        showName();
    return QWidget::eventFilter(watched, event);
}

void DMacroListItem::setSelected(bool on)
{
    DAppStyle::setState(m_ui->frame_5, "selected", on);
}

void DMacroListItem::mousePressEvent(QMouseEvent* event)
{
    emit sigMacroItemMouseClicked(m_macroIndex, m_macroName);
    event->accept();
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The press of the double-click already reported a click.
    onMacroModifyNanme();
    event->accept();
}

void DMacroListItem::onCloseMenuWidow()
{
    if (m_menuPopup)
        m_menuPopup->hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroModifyNanme()
{
    m_ui->lineEdit_MacroName->setText(m_macroName);
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_ModifyName);
    m_ui->lineEdit_MacroName->setFocus();
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // One bubble per row, built on first use and shown again after.
    if (!m_menuPopup) {
        auto* menu = new macroMenuToolWidget(this);
        connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
        connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
        connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
        connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);
        m_menuPopup = new ArrowWidget(ArrowWidget::ArrowTop, this);
        m_menuPopup->setPopupSize(kPopupWidth, kPopupHeight);
        m_menuPopup->setArrowX(kPopupArrowX);
        m_menuPopup->setContentWidget(menu);
        // The menu never takes the keyboard from the editor, so the name
        // field its "Modify Name" opens, and every other field, takes typing
        // at once; a click elsewhere closes it.
        m_menuPopup->setClosesOnClickOutside(true);
    }
    const QPushButton* button = m_ui->pushButton_MacroOperate;
    const QPoint tip = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    m_menuPopup->move(tip - kPopupTipOffset);
    m_menuPopup->show();
}

void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString name = m_ui->lineEdit_MacroName->text();
    if (name.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    if (!m_macroFile.rename(m_macroIndex, name)) {
        emit sigModifyMacroItemNameFailed();
        return;
    }
    m_macroName = name;
    showName();
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::on_pushButton_Cancel_clicked()
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Default);
}
