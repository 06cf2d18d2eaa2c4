#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QComboBox;

// Keeps the item texts of a combo box within the box. A text wider than the
// box is shown cut with "…", in the box and in its list alike, so neither
// the box cuts it off nor the list grows as wide as the screen; the whole
// text is the item's tooltip and stays in kFullTextRole. Items are found by
// their data, never by the text shown.
class DElidedComboItems : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFullTextRole = Qt::UserRole + 1;

    explicit DElidedComboItems(QComboBox* box);

    void addItem(const QString& text, const QVariant& data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int textRoom() const;
    void elide();

    QComboBox* m_box;
};
