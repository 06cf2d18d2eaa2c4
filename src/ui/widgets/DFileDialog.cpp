#include "ui/widgets/DFileDialog.h"

#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <QUrl>

namespace {

// Qt's dialog lists the files in this view; a desktop's own dialog has none.
const QString kDetailView = QStringLiteral("treeView");
constexpr int kNameColumn = 0;

} // namespace

DFileDialog::DFileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
    : QFileDialog(parent, caption, directory, filter)
{
}

QString DFileDialog::existingDirectory(QWidget* parent, const QString& caption, const QString& directory)
{
    DFileDialog dialog(parent, caption, directory, QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    return dialog.chosen();
}

QString DFileDialog::openFileName(QWidget* parent, const QString& caption, const QString& directory,
                                  const QString& filter)
{
    DFileDialog dialog(parent, caption, directory, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.chosen();
}

QString DFileDialog::chosen()
{
    if (exec() != QDialog::Accepted)
        return QString();
    return selectedUrls().value(0).toLocalFile();
}

void DFileDialog::showEvent(QShowEvent* event)
{
    if (!m_fitted && findChild<QTreeView*>(kDetailView)) {
        m_fitted = true;
        fitToScreen();
    }
    QFileDialog::showEvent(event);
}

void DFileDialog::fitToScreen()
{
    QTreeView* view = findChild<QTreeView*>(kDetailView);
    QHeaderView* header = view->header();
    // Size, type and date are as wide as what they show; the name takes the
    // rest, so no column leaves the view and the names get all the room
    // there is. (The dialog keeps this in Qt's own settings, like the rest
    // of its header.)
    header->setStretchLastSection(false);
    for (int column = 0; column < header->count(); ++column)
        header->setSectionResizeMode(column, column == kNameColumn ? QHeaderView::Stretch
                                                                   : QHeaderView::ResizeToContents);

    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* shownOn = over ? over->screen() : screen();
    const QRect available = shownOn->availableGeometry();
    const QSize wanted(qMax(sizeHint().width(), available.width() * 3 / 5),
                       qMax(sizeHint().height(), available.height() * 3 / 5));
    resize(wanted.boundedTo(available.size() * 9 / 10));
    // The dialog was placed for its first size: centred again, over the
    // window it belongs to, and kept on the screen.
    QRect frame(QPoint(), size());
    frame.moveCenter(over ? over->frameGeometry().center() : available.center());
    frame.moveLeft(qBound(available.left(), frame.left(), available.right() - frame.width()));
    frame.moveTop(qBound(available.top(), frame.top(), available.bottom() - frame.height()));
    move(frame.topLeft());
}
