#pragma once

#include "platform/include/AutoStartEntry.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <optional>

class QSettings;

// Writes changes of the user settings file on the thread it lives on, through
// QSettings objects of its own (one is never shared between threads), so the
// thread that made a change never waits for the disk.
//
// Changes are queued from any thread and written in the order they were
// queued. A key queued again before its earlier change was written is
// written once, with the latest value, in the place of that latest change.
// Changes that follow one another go to the disk together, with one sync; a
// value the file holds already is not written again.
class DUserSettingsWriter : public QObject
{
    Q_OBJECT

public:
    struct Change
    {
        QString key;
        QVariant value;
        // The run-at-log-on entry that follows this key: there when the key
        // is true, gone otherwise. Key and entry never disagree: when the
        // entry cannot follow, the key gets its earlier value back.
        std::optional<AutoStartEntry> entry;
        QString programPath;
        quint64 ticket = 0;
    };

    explicit DUserSettingsWriter(const QString& path);

    // From any thread; the write follows on the writer's thread.
    void enqueue(Change change);

public slots:
    // Writes everything queued so far.
    void writeQueued();

signals:
    // The change `ticket` of `key`, to `value`, has ended: in the file, or
    // not written at all.
    void changeWritten(const QString& key, quint64 ticket, bool written, const QVariant& value);

private:
    void writeValues(const QVector<Change>& changes);
    void writeFollowedByEntry(const Change& change);
    void report(const Change& change, bool written);

    const QString m_path;
    QMutex m_mutex;
    QVector<Change> m_queue;
    bool m_writePosted = false;
};
