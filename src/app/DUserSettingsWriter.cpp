#include "app/DUserSettingsWriter.h"

#include <QSettings>

namespace {

bool holds(const QSettings& settings, const QString& key, const QVariant& value)
{
    return settings.contains(key) && settings.value(key) == value;
}

// An invalid value stands for a key the file does not hold.
void put(QSettings& settings, const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().isValid())
            settings.setValue(it.key(), it.value());
        else
            settings.remove(it.key());
    }
}

// Every QSettings of the file in this process would see a value that was set
// but not written: when the file does not take the changes, what it holds
// goes back.
bool syncOrPutBack(QSettings& settings, const QVariantMap& previous)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    put(settings, previous);
    return false;
}

} // namespace

DUserSettingsWriter::DUserSettingsWriter(const QString& path)
    : m_path(path)
{
}

void DUserSettingsWriter::enqueue(Change change)
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_queue.size(); ++i) {
        if (m_queue.at(i).key != change.key)
            continue;
        // The entry still has to follow the latest value.
        if (!change.entry && m_queue.at(i).entry) {
            change.entry = m_queue.at(i).entry;
            change.programPath = m_queue.at(i).programPath;
        }
        m_queue.remove(i);
        break;
    }
    m_queue.append(std::move(change));
    if (m_writePosted)
        return;
    m_writePosted = true;
    QMetaObject::invokeMethod(this, &DUserSettingsWriter::writeQueued, Qt::QueuedConnection);
}

void DUserSettingsWriter::writeQueued()
{
    QVector<Change> changes;
    {
        QMutexLocker lock(&m_mutex);
        changes.swap(m_queue);
        m_writePosted = false;
    }
    QVector<Change> values;
    for (const Change& change : changes) {
        if (!change.entry) {
            values.append(change);
            continue;
        }
        writeValues(values);
        values.clear();
        writeFollowedByEntry(change);
    }
    writeValues(values);
}

// A QSettings object keeps the error of a failed sync for good, so each
// write opens its own: once the file takes writes again, so does the writer.
void DUserSettingsWriter::writeValues(const QVector<Change>& changes)
{
    if (changes.isEmpty())
        return;
    QSettings settings(m_path, QSettings::IniFormat);
    QVariantMap previous;
    for (const Change& change : changes) {
        if (holds(settings, change.key, change.value))
            continue;
        previous.insert(change.key, settings.value(change.key));
        settings.setValue(change.key, change.value);
    }
    const bool written = previous.isEmpty() || syncOrPutBack(settings, previous);
    for (const Change& change : changes)
        report(change, written);
}

void DUserSettingsWriter::writeFollowedByEntry(const Change& change)
{
    QSettings settings(m_path, QSettings::IniFormat);
    const QVariant previous = settings.value(change.key);
    const bool changesKey = !holds(settings, change.key, change.value);
    if (changesKey) {
        settings.setValue(change.key, change.value);
        if (!syncOrPutBack(settings, {{change.key, previous}})) {
            report(change, false);
            return;
        }
    }
    AutoStartEntry entry = *change.entry;
    if (entry.sync(change.value.toBool(), change.programPath)) {
        report(change, true);
        return;
    }
    if (changesKey) {
        put(settings, {{change.key, previous}});
        syncOrPutBack(settings, {{change.key, change.value}});
        entry.sync(settings.value(change.key).toBool(), change.programPath);
    }
    report(change, false);
}

void DUserSettingsWriter::report(const Change& change, bool written)
{
    emit changeWritten(change.key, change.ticket, written, change.value);
}
