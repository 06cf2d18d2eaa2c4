#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class AutoStartEntry;
class DUserSettingsWriter;
class QThread;

// The user settings file as the GUI thread sees it: read once when this is
// made, answered from memory since, and changed through a writer on a thread
// of its own, so no choice waits for the disk. A change shows at once; should
// the file not take it, writeFinished() says so a moment later, and the value
// is the last one written again by then. Everything queued is written before
// this goes and whenever flush() is called.
class DUserSettings : public QObject
{
    Q_OBJECT

public:
    // ReadOnly: changes are seen here but never written (a run that must
    // leave the file as it found it).
    enum class Access { ReadWrite, ReadOnly };

    explicit DUserSettings(const QString& path, QObject* parent = nullptr, Access access = Access::ReadWrite);
    ~DUserSettings() override;

    QString fileName() const { return m_path; }
    bool contains(const QString& key) const;
    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);

    // Stores "AutoStart/isAutoStart" and has the run-at-log-on entry follow
    // it, after every change queued before. With the value the file holds
    // already, only the entry is made to agree. Should the entry not follow,
    // the key keeps its earlier value.
    void setAutoStart(bool on, const AutoStartEntry& entry, const QString& programPath);

    // Returns once everything queued so far is in the file (or has failed);
    // for whatever reads the file itself next, and at the end of the program.
    void flush();

signals:
    // The latest change of `key` reached the file, or could not: the value
    // held then is the last one that did. Queued from the writer.
    void writeFinished(const QString& key, bool written);

private:
    void queue(const QString& key, const QVariant& value, const AutoStartEntry* entry, const QString& programPath);
    void startWriter();
    void takeOutcome(const QString& key, quint64 ticket, bool written, const QVariant& value);

    const QString m_path;
    const Access m_access;
    QVariantMap m_values;
    // What the file holds as far as this object knows: what it read, and
    // every change written since. A change that fails goes back to it.
    QVariantMap m_written;
    // The last change queued of each key whose outcome is still to come.
    QHash<QString, quint64> m_pendingTickets;
    quint64 m_lastTicket = 0;
    QThread* m_thread = nullptr;
    DUserSettingsWriter* m_writer = nullptr;
};
