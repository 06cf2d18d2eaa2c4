#include "ui/widgets/DStoreMessage.h"

#include "profiles/DStoreRecoveryNotice.h"
#include "ui/widgets/DMessageDialog.h"

DMessageDialog* DStoreMessage::show(QWidget* parent, const QString& text)
{
    const QString name = QStringLiteral("storeMessage");
    auto* box = parent->findChild<DMessageDialog*>(name, Qt::FindDirectChildrenOnly);
    QString shown = text;
    if (box) {
        shown = box->text() + QStringLiteral("\n\n") + text;
    } else {
        box = new DMessageDialog(parent, DMessageDialog::Kind::Note, QString(), QString());
        box->setObjectName(name);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
    }
    box->setText(shown);
    box->show();
    return box;
}

bool DStoreMessage::showRecoveryNotes(QWidget* parent)
{
    const QStringList notes = DStoreRecoveryNotice::takeMessages();
    if (notes.isEmpty())
        return false;
    show(parent, notes.join(QStringLiteral("\n\n")));
    return true;
}
