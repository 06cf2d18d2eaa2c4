#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DCustomLightListItem;
}

// One custom light scheme of the lighting page's list: its name with the
// "Using" box, a rename in place written straight to the profile file, and
// a press reported to the page. The page keeps the list's order, selection
// and slots; the row only shows them.
class DCustomLightListItem : public QWidget
{
    Q_OBJECT

public:
    explicit DCustomLightListItem(QWidget* parent = nullptr);
    ~DCustomLightListItem() override;

    void setItemInfo(QString index, QString name, QString status);
    void setSelectedLook(bool selected);
    void setUsingChecked(bool checked);
    // The hover text of the "Using" box and a built-in name in the language
    // now chosen.
    void retranslate();

signals:
    void sigCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    // The profile file did not take the new name; the rename stays open.
    void sigModifyCustomLightItemNameFailed();
    void sigCustomLightUsingStatus(bool isUsing);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private slots:
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void onNameEdited(const QString& text);

private:
    QString shownName() const;

    Ui::DCustomLightListItem* m_ui;
    QString m_customLightIndex = QStringLiteral("-1");
    QString m_customLightName;
};
