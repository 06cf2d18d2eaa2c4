#include "app/DUserSettings.h"

#include "app/DUserSettingsKeys.h"
#include "app/DUserSettingsWriter.h"
#include "app/logCategories.h"

#include <QDebug>
#include <QSettings>
#include <QThread>
#include <QTimer>

namespace {

// How long the writer waits after the first change before it starts. A start
// makes its few changes while it builds the window; written later, they leave
// the processor to the window and go to the disk together.
constexpr int kWriterStartDelayMs = 500;

} // namespace

DUserSettings::DUserSettings(const QString& path, QObject* parent, Access access)
    : QObject(parent)
    , m_path(path)
    , m_access(access)
{
    const QSettings file(path, QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        m_values.insert(key, file.value(key));
    m_written = m_values;
}

DUserSettings::~DUserSettings()
{
    if (!m_thread)
        return;
    flush();
    m_thread->quit();
    m_thread->wait();
    delete m_writer;
}

bool DUserSettings::contains(const QString& key) const
{
    return m_values.contains(key);
}

QVariant DUserSettings::value(const QString& key, const QVariant& fallback) const
{
    return m_values.value(key, fallback);
}

void DUserSettings::setValue(const QString& key, const QVariant& value)
{
    queue(key, value, nullptr, QString());
}

void DUserSettings::setAutoStart(bool on, const AutoStartEntry& entry, const QString& programPath)
{
    queue(DUserSettingsKeys::kAutoStart, on, &entry, programPath);
}

void DUserSettings::flush()
{
    if (!m_writer)
        return;
    startWriter();
    QMetaObject::invokeMethod(m_writer, &DUserSettingsWriter::writeQueued, Qt::BlockingQueuedConnection);
}

void DUserSettings::startWriter()
{
    if (!m_thread->isRunning())
        m_thread->start();
}

void DUserSettings::queue(const QString& key, const QVariant& value, const AutoStartEntry* entry,
                          const QString& programPath)
{
    m_values.insert(key, value);
    if (m_access == Access::ReadOnly)
        return;
    if (!m_thread) {
        // With the first change: a run that changes nothing starts no thread.
        m_thread = new QThread(this);
        m_thread->setObjectName(QStringLiteral("user settings writer"));
        m_writer = new DUserSettingsWriter(m_path);
        m_writer->moveToThread(m_thread);
        connect(m_writer, &DUserSettingsWriter::changeWritten, this, &DUserSettings::takeOutcome);
        QTimer::singleShot(kWriterStartDelayMs, this, &DUserSettings::startWriter);
    }
    DUserSettingsWriter::Change change;
    change.key = key;
    change.value = value;
    if (entry)
        change.entry = *entry;
    change.programPath = programPath;
    change.ticket = ++m_lastTicket;
    m_pendingTickets.insert(key, change.ticket);
    m_writer->enqueue(std::move(change));
}

void DUserSettings::takeOutcome(const QString& key, quint64 ticket, bool written, const QVariant& value)
{
    if (written)
        m_written.insert(key, value);
    // A later change of the key is on its way; its outcome is the one to tell.
    if (m_pendingTickets.value(key) != ticket)
        return;
    m_pendingTickets.remove(key);
    if (!written) {
        qCWarning(lcUi) << "Could not write" << key << "to" << m_path;
        if (m_written.contains(key))
            m_values.insert(key, m_written.value(key));
        else
            m_values.remove(key);
    }
    emit writeFinished(key, written);
}
