/*
 * Finds and removes key bindings to a macro across every layer file under a user configuration
 * directory. layerFiles() walks the model and serial subfolders and lists each existing layer
 * file. findKeys() reads every profile of each file and collects the keys whose type and value
 * match. removeMacro() deletes those bindings and each profile's copy of the macro in one batch,
 * waits for it, and only then removes the macro from the macro file. Any failing store call makes
 * the whole result false.
 */
#include "profiles/DMacroBindings.h"

#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "profiles/DBoundMacroRefresh.h"
#include "profiles/DMacroFile.h"
#include "profiles/DProfileFileSet.h"

#include "sdk/include/StoreWriteBatch.h"
#include "sdk/include/orvanesdk_xml.h"

#include <QDir>
#include <QFile>

#include <list>

namespace {

bool hasFunction(const keyOperateInfo& key, int functionType, int value)
{
    bool valueOk = false;
    // valueOk must be true, so a value field that is no number never matches, even when the number
    // read from it equals value.
    return DKeyFunctionType::of(key) == functionType && DFixedText::number(key.value, &valueOk) == value && valueOk;
}

} // namespace

bool DMacroBindings::profilesOf(const QByteArray& layerPath, QList<QByteArray>* out)
{
    std::list<profileNodeInfo> nodes;
    // When a file's profiles cannot be listed, false is returned and out is not touched.
    if (!COrvaneXML_SelectProFileAllNodes(layerPath.constData(), &nodes))
        return false;
    for (const profileNodeInfo& node : nodes)
        out->append(QByteArray::fromStdString(node.index));
    return true;
}

QList<QByteArray> DMacroBindings::layerFiles(const QString& userConfigDir)
{
    QList<QByteArray> files;
    const QDir top(userConfigDir);
    // Both directory levels are read in name order, so files, and the bindings found in them,
    // always come in the same order.
    for (const QString& model : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir modelDir(top.filePath(model));
        for (const QString& serial : modelDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QDir keyboardDir(modelDir.filePath(serial));
            // Every layer from DefaultLayer to MagneticLayer is tried by number. Its file name is
            // appended directly to the keyboard folder's path.
            for (int layer = DProfileFileSet::DefaultLayer; layer <= DProfileFileSet::MagneticLayer; ++layer) {
                const QString file = keyboardDir.path() + DProfileFileSet::layerFileName(layer);
                // The store makes no file under a longer path, so none is
                // skipped here that could hold a binding.
                const QByteArray path = QFile::encodeName(file);
                // A file is listed only when it exists and its encoded path is shorter than the
                // path buffer.
                if (QFile::exists(file) && path.size() < DProfileFileSet::kPathBufferSize)
                    files.append(path);
            }
        }
    }
    return files;
}

bool DMacroBindings::find(const QString& userConfigDir, int macroIndex, QList<Binding>* out)
{
    return findKeys(userConfigDir, DKeyFunctionType::kMacro, macroIndex, out);
}

bool DMacroBindings::findKeys(const QString& userConfigDir, int functionType, int value, QList<Binding>* out)
{
    // out is cleared first, so on false it holds only the bindings found before the failing call.
    out->clear();
    for (const QByteArray& layerPath : layerFiles(userConfigDir)) {
        QList<QByteArray> profiles;
        if (!profilesOf(layerPath, &profiles))
            return false;
        for (const QByteArray& profile : profiles) {
            std::list<keyOperateInfo> keys;
            if (!COrvaneXML_ProFileKeyInfoSelectAll(layerPath.constData(), profile.constData(), &keys))
                return false;
            for (const keyOperateInfo& key : keys) {
                if (hasFunction(key, functionType, value))
                    out->append({layerPath, profile, DFixedText::bytes(key.keyCode), DFixedText::bytes(key.keyName)});
            }
        }
    }
    return true;
}

bool DMacroBindings::unbind(const QList<Binding>& bindings)
{
    for (const Binding& binding : bindings) {
        // The loop stops at the first failing delete; the deletes before it have already been
        // requested.
        if (!COrvaneXML_DeleteProFileMacroWithKeyInfoItem(binding.layerPath.constData(),
                                                          binding.profileIndex.constData(), binding.keyCode.constData(),
                                                          binding.keyName.constData()))
            return false;
    }
    return true;
}

bool DMacroBindings::removeMacro(DMacroFile& macroFile, const QString& userConfigDir, int macroIndex)
{
    // An index below 1 or an unusable macro file fails the removal before any layer file is read.
    if (!macroFile.isUsable() || macroIndex < 1)
        return false;
    QList<Binding> bindings;
    if (!find(userConfigDir, macroIndex, &bindings))
        return false;
    const QByteArray macro = QByteArray::number(macroIndex);
    const QByteArray tag = DBoundMacroRefresh::tagOf(macro);
    bool unbound = true;
    {
        StoreWriteBatch batch;
        unbound = unbind(bindings);
        // A profile may keep a copy with no key left bound to it; every
        // copy goes, a delete of none writes nothing.
        for (const QByteArray& layerPath : layerFiles(userConfigDir)) {
            QList<QByteArray> profiles;
            // Once unbound is false, the && keeps further profiles from being listed and further
            // copies from being deleted.
            unbound = unbound && profilesOf(layerPath, &profiles);
            for (const QByteArray& profile : profiles) {
                unbound = unbound
                          && COrvaneXML_DeleteProFileBindMacroNode(layerPath.constData(), profile.constData(),
                                                                   macro.constData(), tag.constData());
            }
        }
        // The batch is committed and waited on even after a failed step, and its result is
        // combined with that step's.
        unbound = batch.commitAndWait() && unbound;
    }
    // The macro leaves the macro file only after the bindings and copies in the layer files are
    // gone and the write has finished.
    return unbound && macroFile.remove(macro);
}
