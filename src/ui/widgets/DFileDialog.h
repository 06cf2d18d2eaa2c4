#pragma once

#include <QFileDialog>

// The folder and file choosers of the program. Where the desktop offers its
// own dialog, that one is shown as before. Qt's own dialog (a desktop
// without a dialog service, such as a bare window manager) opens at a size
// that cuts the file names and pushes the size and date columns off its
// edge: this one opens large enough for them, with the names taking the
// room the other columns leave.
class DFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // Empty when the user cancels, as QFileDialog's own functions.
    static QString existingDirectory(QWidget* parent, const QString& caption, const QString& directory);
    static QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter);

protected:
    void showEvent(QShowEvent* event) override;

private:
    DFileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter);

    QString chosen();
    void fitToScreen();

    bool m_fitted = false;
};
