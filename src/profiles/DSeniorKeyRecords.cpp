/*
 * Keeps an in-memory copy of the advanced-key file's records, keyed by index, and changes the file
 * through the store, updating the copy only after the store accepts a change. load() refills the
 * copy and lists each rule a read record breaks without altering that record. create(), modify()
 * and remove() report through Result, and fail() keeps the reason for lastError(). The static
 * helpers build default records, check records against the ranges of DSeniorKeyRange and turn key
 * text and trigger points into screen text.
 */
#include "profiles/DSeniorKeyRecords.h"

#include "app/DKeyCombinationText.h"
#include "app/DUnitText.h"
#include "app/logCategories.h"
#include "core/DFixedText.h"
#include "sdk/include/StoreWriteBatch.h"

#include <QDebug>

#include <cstring>
#include <iterator>
#include <list>

namespace {

// The record name's prefix for each type, indexed by type minus kDks, so types 1, 2 and 3 map to
// entries 0, 1 and 2.
constexpr const char* kTypeWords[] = {"DKS", "MT", "TGL"};

// True when a fixed-size char field holds a NUL within its N bytes, so reading it as a C string
// stays inside the field.
template<std::size_t N>
bool isTerminated(const char (&field)[N])
{
    return std::memchr(field, '\0', N) != nullptr;
}

} // namespace

DSeniorKeyRecords::DSeniorKeyRecords(const QByteArray& filePath)
    : m_filePath(filePath)
{
}

bool DSeniorKeyRecords::load()
{
    std::list<seniorKeyInfoStu> list;
    if (!COrvaneXML_SeniorKey_SelectAllInfoItem(m_filePath.constData(), &list)) {
        m_lastError
            = QStringLiteral("the advanced-key file %1 could not be read").arg(QString::fromLocal8Bit(m_filePath));
        return false;
    }
    // Cleared only after the read succeeded, so a failed load leaves the previous records and
    // problems in place.
    m_records.clear();
    m_loadProblems.clear();
    for (const seniorKeyInfoStu& record : list) {
        // Keyed by index: a later record with an index already read replaces the earlier one in
        // the map.
        m_records.insert(record.index, record);
        for (const QString& problem : problems(record)) {
            m_loadProblems << QStringLiteral("record %1: %2").arg(record.index).arg(problem);
            qCWarning(lcStore).noquote() << "Advanced-key file: record" << record.index << "kept as read," << problem;
        }
    }
    return true;
}

int DSeniorKeyRecords::nextIndex() const
{
    // One above the highest key, since QMap keeps its keys sorted: records 1, 2 and 5 give 6, and
    // an empty file gives 1.
    return m_records.isEmpty() ? 1 : m_records.lastKey() + 1;
}

DSeniorKeyRecords::Result DSeniorKeyRecords::create(int type, seniorKeyInfoStu* created)
{
    if (m_records.size() >= kMaxRecords)
        return fail(Result::LimitReached, QStringLiteral("the file already holds %1 advanced keys").arg(kMaxRecords));
    // Checked before anything is written, so a record of an unknown type never reaches the store.
    if (!DSeniorKeyRange::isKnownType(type))
        return fail(Result::Malformed, QStringLiteral("type %1 is not 1 (DKS), 2 (MT) or 3 (TGL)").arg(type));
    const seniorKeyInfoStu record = newRecord(type, nextIndex());
    if (!StoreWriteBatch::onDisk(
            [&] { return COrvaneXML_SeniorKey_AddInfoItem(m_filePath.constData(), type, record); }))
        return fail(Result::StoreFailed, QStringLiteral("the store did not add record %1").arg(record.index));
    // The record enters records() only after the store reports it written.
    m_records.insert(record.index, record);
    if (created)
        *created = record;
    m_lastError.clear();
    return Result::Done;
}

DSeniorKeyRecords::Result DSeniorKeyRecords::modify(const seniorKeyInfoStu& record)
{
    const QStringList faults = problems(record);
    if (!faults.isEmpty())
        return fail(Result::Malformed,
                    QStringLiteral("record %1 not written: %2").arg(record.index).arg(faults.join("; ")));
    if (!COrvaneXML_SeniorKey_ModifyInfoItem(m_filePath.constData(), record.type, record))
        return fail(Result::StoreFailed, QStringLiteral("the store did not replace record %1").arg(record.index));
    // insert replaces the mirrored record with the same index, or adds one when records() lacked
    // it.
    m_records.insert(record.index, record);
    m_lastError.clear();
    return Result::Done;
}

DSeniorKeyRecords::Result DSeniorKeyRecords::remove(int type, int index)
{
    if (!StoreWriteBatch::onDisk(
            [&] { return COrvaneXML_SeniorKey_DeleteInfoItem(m_filePath.constData(), type, index); }))
        return fail(Result::StoreFailed,
                    QStringLiteral("the store did not delete record %1 of type %2").arg(index).arg(type));
    // Removing an index that records() does not hold leaves the map unchanged.
    m_records.remove(index);
    m_lastError.clear();
    return Result::Done;
}

QByteArray DSeniorKeyRecords::nameFor(int type, int index)
{
    if (!DSeniorKeyRange::isKnownType(type))
        return QByteArray();
    // Type 2 with index 7 gives "MT7".
    return QByteArray(kTypeWords[type - kDks]) + QByteArray::number(index);
}

seniorKeyInfoStu DSeniorKeyRecords::newRecord(int type, int index)
{
    seniorKeyInfoStu record;
    // Zeroing first leaves every unset field at 0 and gives the name a terminating NUL.
    std::memset(&record, 0, sizeof record);
    record.index = index;
    const QByteArray name = nameFor(type, index);
    // At most sizeof name minus one bytes are copied, so a longer name is cut and the last byte
    // stays NUL.
    std::memcpy(record.name, name.constData(), std::size_t(qMin(name.size(), int(sizeof record.name) - 1)));
    record.type = type;
    std::copy(std::begin(kDefaultPoints), std::end(kDefaultPoints), record.point);
    // The shortest allowed hold duration, which problems() accepts because it is a multiple of
    // itself.
    record.holdDuration = kMinHoldDuration;
    return record;
}

QStringList DSeniorKeyRecords::problems(const seniorKeyInfoStu& record)
{
    QStringList found;
    if (record.index < 1)
        found << QStringLiteral("index %1 is below 1").arg(record.index);
    if (!DSeniorKeyRange::isKnownType(record.type))
        found << QStringLiteral("type %1 is not 1 (DKS), 2 (MT) or 3 (TGL)").arg(record.type);
    if (!isTerminated(record.name))
        found << QStringLiteral("the name does not end within its %1 bytes").arg(sizeof record.name);
    for (int slot = 0; slot < kKeySlots; ++slot) {
        // Termination is checked first; an unterminated key slot is reported without keyText()
        // reading it as text.
        if (!isTerminated(record.key[slot]))
            found << QStringLiteral("key %1 does not end within its %2 bytes").arg(slot).arg(sizeof record.key[slot]);
        else if (!isValidKeyText(keyText(record, slot)))
            found << QStringLiteral("key %1 \"%2\" is neither a usage nor mask,usage")
                         .arg(slot)
                         .arg(QString::fromLatin1(keyText(record, slot)));
    }
    // action holds one entry per slot and phase, kKeySlots times kPhases in all, each allowed from
    // 0 to kLastAction.
    for (int i = 0; i < kKeySlots * kPhases; ++i) {
        if (record.action[i] < 0 || record.action[i] > DSeniorKeyRange::kLastAction)
            found << QStringLiteral("action %1 is %2, not 0 to %3")
                         .arg(i)
                         .arg(record.action[i])
                         .arg(DSeniorKeyRange::kLastAction);
    }
    for (int i = 0; i < kPhases; ++i) {
        if (record.point[i] < kMinPoint || record.point[i] > kMaxPoint)
            found << QStringLiteral("trigger point %1 is %2, not %3 to %4")
                         .arg(i)
                         .arg(record.point[i])
                         .arg(kMinPoint)
                         .arg(kMaxPoint);
    }
    // Accepted only as a whole multiple of kMinHoldDuration within the range, so a value inside
    // the range but between steps is still reported.
    if (record.holdDuration < kMinHoldDuration || record.holdDuration > kMaxHoldDuration
        || record.holdDuration % kMinHoldDuration != 0)
        found << QStringLiteral("hold duration %1 ms is not a multiple of %2 from %2 to %3")
                     .arg(record.holdDuration)
                     .arg(kMinHoldDuration)
                     .arg(kMaxHoldDuration);
    if (record.tglKeySet != 0 && record.tglKeySet != 1)
        found << QStringLiteral("tglKeySet %1 is neither 0 nor 1").arg(record.tglKeySet);
    return found;
}

QByteArray DSeniorKeyRecords::keyText(const seniorKeyInfoStu& record, int slot)
{
    // A slot outside 0 to kKeySlots minus one gives empty text instead of reading past the key
    // array.
    if (slot < 0 || slot >= kKeySlots)
        return QByteArray();
    return DFixedText::bytes(record.key[slot]);
}

bool DSeniorKeyRecords::isValidKeyText(const QByteArray& text)
{
    return DSeniorKeyRange::isValidKeyText(text);
}

QString DSeniorKeyRecords::displayText(const QByteArray& keyText, const QMap<int, QString>& captions)
{
    const QString text = QString::fromUtf8(keyText);
    // A bare usage reads as its caption; QMap::value gives an empty string for a usage captions
    // lacks, and text that is not a number reads as usage 0.
    if (!text.contains(QLatin1Char(','))) {
        return captions.value(text.toInt());
    }
    // "2,4" gives mask 2 and usage 4; any part after the second is ignored, and an empty or
    // non-numeric part reads as 0.
    const QStringList parts = text.split(QLatin1Char(','));
    const int mask = parts.at(0).toInt();
    const int usage = parts.at(1).toInt();
    // A negative mask names no modifier rather than all of them.
    return DKeyCombinationText::text(mask < 0 ? 0 : mask, &usage, captions);
}

QString DSeniorKeyRecords::pointText(int point)
{
    return DUnitText::millimetres(point);
}

DSeniorKeyRecords::Result DSeniorKeyRecords::fail(Result result, const QString& error)
{
    // Keeps the reason for lastError() and logs it, then hands back result, so each failing path
    // can return fail(...) in one statement.
    m_lastError = error;
    qCDebug(lcStore).noquote() << "Advanced-key file:" << error;
    return result;
}
