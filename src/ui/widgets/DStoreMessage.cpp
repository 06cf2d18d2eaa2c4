#include "ui/widgets/DStoreMessage.h"

#include "profiles/DStoreRecoveryNotice.h"
#include "ui/widgets/DMessageDialog.h"

#include <QStringList>

DMessageDialog* DStoreMessage::show(QWidget* parent, const QString& text)
{
    const QString name = QStringLiteral("storeMessage");
    auto* box = parent->findChild<DMessageDialog*>(name, Qt::FindDirectChildrenOnly);
    const QString gap = QStringLiteral("\n\n");
    QStringList paragraphs;
    if (box)
        paragraphs = box->text().split(gap);
    // The same write can fail again while the box is open (a file written
    // twice in a row, a retry): what it already says is not said twice.
    for (const QString& paragraph : text.split(gap)) {
        if (!paragraphs.contains(paragraph))
            paragraphs << paragraph;
    }
    if (!box) {
        box = new DMessageDialog(parent, DMessageDialog::Kind::Note, QString(), QString());
        box->setObjectName(name);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
    }
    box->setText(paragraphs.join(gap));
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
