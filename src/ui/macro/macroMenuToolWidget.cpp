/*
 * Sets up the macro row's menu form, labels its three entries and hands each to DMenuEntries,
 * which turns a click on an entry into that entry's signal and passes on its close request as
 * sigCloseMenuWidow.
 */
#include "ui/macro/macroMenuToolWidget.h"

#include "ui_macroMenuToolWidget.h"

#include "ui/widgets/DMenuEntries.h"

macroMenuToolWidget::macroMenuToolWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::macroMenuToolWidget)
{
    m_ui->setupUi(this);
    m_ui->label_Export->setText(QObject::tr("Export"));
    m_ui->label_Delete->setText(QObject::tr("Delete"));
    m_ui->label_ModifyNanme->setText(QObject::tr("Modify Name"));
    // Parented to this widget, so the entries helper is deleted along with the menu.
    auto* entries = new DMenuEntries(this);
    connect(entries, &DMenuEntries::sigCloseMenu, this, &macroMenuToolWidget::sigCloseMenuWidow);
    entries->add(m_ui->label_Export, [this] { emit sigMacroExport(); });
    entries->add(m_ui->label_Delete, [this] { emit sigMacroDelete(); });
    entries->add(m_ui->label_ModifyNanme, [this] { emit sigMacroModifyNanme(); });
}

macroMenuToolWidget::~macroMenuToolWidget()
{
    // The form object was made with new in the constructor and is owned only here.
    delete m_ui;
}
