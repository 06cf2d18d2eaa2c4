#pragma once

#include <QObject>
#include <QVector>

#include <functional>

class QEvent;

// The entries of a pop-up menu made of labels. An entry acts when the mouse
// button is released on it: the menu is asked to close first, then the
// entry's action runs. The release goes to the label the button went down
// on, so pressing on one entry and releasing over another acts on the first.
class DMenuEntries : public QObject
{
    Q_OBJECT

public:
    explicit DMenuEntries(QObject* parent);

    void add(QObject* entry, std::function<void()> action);

signals:
    void sigCloseMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry
    {
        QObject* object;
        std::function<void()> action;
    };
    QVector<Entry> m_entries;
};
