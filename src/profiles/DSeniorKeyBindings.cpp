/*
 * Finds the keys bound to an advanced key and deletes its record only once those bindings are
 * unbound on disk, so no key is left bound to a missing record.
 */
#include "profiles/DSeniorKeyBindings.h"

#include "core/DKeyFunctionType.h"
#include "profiles/DSeniorKeyRecords.h"

#include "sdk/include/StoreWriteBatch.h"

bool DSeniorKeyBindings::find(const QString& userConfigDir, int index, QList<Binding>* out)
{
    return DMacroBindings::findKeys(userConfigDir, DKeyFunctionType::kAdvancedKey, index, out);
}

bool DSeniorKeyBindings::removeRecord(DSeniorKeyRecords& records, const QString& userConfigDir, int type, int index)
{
    QList<Binding> bindings;
    if (!find(userConfigDir, index, &bindings))
        return false;
    // With no bindings, no batch is opened and the record is removed at once.
    if (!bindings.isEmpty()) {
        StoreWriteBatch batch;
        if (!DMacroBindings::unbind(bindings)) {
            batch.abandon();
            return false;
        }
        if (!batch.commitAndWait())
            return false;
    }
    return records.remove(type, index) == DSeniorKeyRecords::Result::Done;
}
