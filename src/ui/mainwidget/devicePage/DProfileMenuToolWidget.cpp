/*
 * Builds the profile menu's five labels with translated texts and hands each label to a
 * DMenuEntries object, together with the signal its click should raise. The entries' close request
 * is forwarded as sigCloseMenuWidow.
 */
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"

#include "ui_DProfileMenuToolWidget.h"

#include "ui/widgets/DMenuEntries.h"

DProfileMenuToolWidget::DProfileMenuToolWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DProfileMenuToolWidget)
{
    m_ui->setupUi(this);
    m_ui->label_CreateNew->setText(tr("Create"));
    m_ui->label_Delete->setText(tr("Delete"));
    m_ui->label_Export->setText(tr("Export"));
    m_ui->label_Import->setText(tr("Import"));
    m_ui->label_ModifyNanme->setText(tr("Modify Name"));
    // The entries object is parented to the widget, so Qt deletes it with the menu; no pointer to
    // it is kept.
    auto* entries = new DMenuEntries(this);
    connect(entries, &DMenuEntries::sigCloseMenu, this, &DProfileMenuToolWidget::sigCloseMenuWidow);
    entries->add(m_ui->label_CreateNew, [this] { emit sigProfileCreate(); });
    entries->add(m_ui->label_Delete, [this] { emit sigProfileDelete(); });
    entries->add(m_ui->label_Export, [this] { emit sigProfileExport(); });
    entries->add(m_ui->label_Import, [this] { emit sigProfileImport(); });
    entries->add(m_ui->label_ModifyNanme, [this] { emit sigProfileModifyName(); });
}

DProfileMenuToolWidget::~DProfileMenuToolWidget()
{
    // m_ui is held by raw pointer and freed here; the widgets it set up belong to the QWidget
    // tree.
    delete m_ui;
}
