/*
 * Parses a store document from XML bytes: the root element's name and version are checked, then
 * profile, macro, senior-key and default-scheme sections are read in any order, and unknown
 * elements are skipped. Reader walks QXmlStreamReader depth-first, with each section method
 * consuming children up to its end tag. Every failed check records the first error with its line
 * number through fail(), after which ok() stops every loop. Index uniqueness is tracked per file,
 * so a repeated section merges into one list. read() fills the caller's document only when the
 * whole parse succeeded.
 */
#include "sdk/store/StoreXmlReader.h"

#include "sdk/include/StoreFileChecks.h"
#include "sdk/store/StoreText.h"
#include "sdk/store/StoreXmlNames.h"

#include <QXmlStreamReader>

#include <cstring>
#include <set>
#include <utility>

using namespace StoreXmlNames;

namespace {

// Holds the XML cursor and the first error; methods return false or leave early after fail(), and
// since every loop tests ok(), one error ends the whole parse.
class Reader
{
public:
    explicit Reader(const QByteArray& bytes)
        : m_xml(bytes)
    {
    }

    // After the sections it keeps reading to the end of the input, so anything malformed after the
    // root still fails the read.
    bool document(StoreDocument& doc)
    {
        // False here means empty input or an XML error before any element.
        if (!m_xml.readNextStartElement())
            return fail(m_xml.hasError() ? m_xml.errorString() : QStringLiteral("no root element"));
        if (m_xml.name() != QLatin1String(kRoot))
            return fail(QStringLiteral("root element is <%1>, not <%2>").arg(m_xml.name(), QLatin1String(kRoot)));
        int version = 0;
        if (!number(kVersion, &version))
            return false;
        if (version != StoreDocument::kVersion)
            return fail(QStringLiteral("version %1 is not %2").arg(version).arg(StoreDocument::kVersion));
        while (ok() && m_xml.readNextStartElement()) {
            const QStringRef name = m_xml.name();
            if (name == QLatin1String(kProfiles))
                profiles(doc);
            else if (name == QLatin1String(kMacros))
                macros(doc);
            else if (name == QLatin1String(kSeniorKeys))
                seniorKeys(doc);
            else if (name == QLatin1String(kCustomLights))
                schemeList(doc.defaultSchemes);
            else
                m_xml.skipCurrentElement();
        }
        if (m_xml.hasError())
            return fail(m_xml.errorString());
        if (!ok())
            return false;
        // Reads past the root's end tag so that trailing content the XML reader rejects is caught
        // rather than ignored.
        while (!m_xml.atEnd() && !m_xml.hasError())
            m_xml.readNext();
        if (m_xml.hasError())
            return fail(m_xml.errorString());
        return true;
    }

    QString error() const { return m_error; }

private:
    bool ok() const { return m_error.isEmpty() && !m_xml.hasError(); }

    bool fail(const QString& message)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("line %1: %2").arg(m_xml.lineNumber()).arg(message);
        return false;
    }

    bool has(const char* name) const { return m_xml.attributes().hasAttribute(QLatin1String(name)); }

    // A missing attribute gives empty text to StoreText::decimal; any value it refuses fails the
    // read, naming the element and attribute.
    bool number(const char* name, int* value)
    {
        const QStringRef text = m_xml.attributes().value(QLatin1String(name));
        const std::optional<int> parsed = StoreText::decimal(text.toUtf8().toStdString());
        if (!parsed)
            return fail(QStringLiteral("<%1> needs a decimal %2").arg(m_xml.name(), QLatin1String(name)));
        *value = *parsed;
        return true;
    }

    // An absent attribute leaves *value as it was; a present but bad one still fails.
    bool optionalNumber(const char* name, int* value) { return !has(name) || number(name, value); }

    // The next profile's index follows the highest: one near the top of the
    // number range would overflow it.
    bool inProfileRange(int index)
    {
        // Example: index 0, or anything above kStoreMaxProfileIndex, fails with the allowed range
        // in the message.
        if (index >= 1 && index <= kStoreMaxProfileIndex)
            return true;
        return fail(QStringLiteral("<%1> has an index outside 1..%2").arg(m_xml.name()).arg(kStoreMaxProfileIndex));
    }

    // A plain attribute wins over its base64 form named name plus kBase64Suffix. Neither present
    // gives an empty string, not an error. A broken encoding records an error even where the
    // caller ignores the return, so ok() still ends the parse.
    bool text(const char* name, std::string* value)
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        if (attributes.hasAttribute(QLatin1String(name))) {
            *value = attributes.value(QLatin1String(name)).toUtf8().toStdString();
            return true;
        }
        const QString encodedName = QLatin1String(name) + QLatin1String(kBase64Suffix);
        if (attributes.hasAttribute(encodedName)) {
            const auto decoded = QByteArray::fromBase64Encoding(attributes.value(encodedName).toLatin1(),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                return fail(QStringLiteral("<%1> has a broken %2").arg(m_xml.name(), encodedName));
            *value = decoded.decoded.toStdString();
            return true;
        }
        value->clear();
        return true;
    }

    bool numberList(const char* name, int* values, int count)
    {
        // The count must match exactly; for count 16, "1,2" fails, and so does every value decimal
        // rejects.
        const QVector<QStringRef> parts = m_xml.attributes().value(QLatin1String(name)).split(QLatin1Char(','));
        if (parts.size() != count)
            return fail(
                QStringLiteral("<%1> needs %2 values in %3").arg(m_xml.name()).arg(count).arg(QLatin1String(name)));
        for (int i = 0; i < count; ++i) {
            const std::optional<int> parsed = StoreText::decimal(parts[i].toUtf8().toStdString());
            if (!parsed)
                return fail(QStringLiteral("<%1> has a bad value in %2").arg(m_xml.name(), QLatin1String(name)));
            values[i] = *parsed;
        }
        return true;
    }

    // Calls child() for every child element named `element`; skips the others.
    template<typename Child>
    void children(const char* element, Child child)
    {
        // Stops at the parent's end tag, where readNextStartElement returns false, or as soon as
        // an error is recorded.
        while (ok() && m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String(element))
                child();
            else
                m_xml.skipCurrentElement();
        }
    }

    template<typename Key>
    bool unique(std::set<Key>& seen, const Key& key)
    {
        // insert() answers false for a key already seen, which becomes a "duplicate" error naming
        // the current element.
        if (seen.insert(key).second)
            return true;
        return fail(QStringLiteral("duplicate <%1>").arg(m_xml.name()));
    }

    // Moves to the current element's end so the parent loop finds the next sibling; once an error
    // is recorded it is skipped, as every loop stops anyway.
    void leaf()
    {
        if (ok())
            m_xml.skipCurrentElement();
    }

    void eventList(std::vector<StoreMacroEvent>& events)
    {
        children(kEvent, [&] {
            // Each event's text fields are set through the member pointers listed in kEventFields.
            StoreMacroEvent event;
            for (const auto& field : kEventFields)
                text(field.name, &(event.*field.member));
            events.push_back(std::move(event));
            leaf();
        });
    }

    void scheme(std::vector<StoreCustomScheme>& schemes, std::set<int>& seen)
    {
        // Data pushed after a later failure is harmless: read() discards the whole document on any
        // error.
        StoreCustomScheme scheme;
        if (!number("index", &scheme.index) || !unique(seen, scheme.index) || !text("name", &scheme.name)
            || !text("status", &scheme.status) || !optionalNumber("slot", &scheme.slot))
            return;
        children(kKeyColour, [&] {
            StoreSchemeKeyColour colour;
            if (!text("keyCode", &colour.keyCode) || !text("keyLabel", &colour.keyLabel))
                return;
            for (const auto& field : kKeyColourInts) {
                if (!number(field.name, &(colour.*field.member)))
                    return;
            }
            scheme.colours.push_back(std::move(colour));
            leaf();
        });
        schemes.push_back(std::move(scheme));
    }

    void schemeList(std::vector<StoreCustomScheme>& schemes)
    {
        // Default schemes share one index set across the file, whereas each profile's schemes get
        // a fresh set in profileContent.
        children(kCustomLight, [&] { scheme(schemes, m_defaultSchemeIndexes); });
    }

    void profiles(StoreDocument& doc)
    {
        // current is optional; when absent, doc.currentProfile keeps its default.
        if (has(kCurrent)) {
            int current = 0;
            if (!number(kCurrent, &current))
                return;
            doc.currentProfile = current;
        }
        children(kProfile, [&] {
            StoreProfile profile;
            // The index must be in range and unique in the file before the name is read.
            if (!number("index", &profile.index) || !inProfileRange(profile.index)
                || !unique(m_profileIndexes, profile.index)
                || !text("name", &profile.name) || !optionalNumber("fixed", &profile.fixed))
                return;
            // A longer name (an imported file, one written by hand) is held as
            // the store keeps every other: the list, the rename field and the
            // file then all show the same name.
            profile.name = StoreText::cut(profile.name, sizeof(profileNodeRecord::name) - 1);
            profileContent(profile);
            doc.profiles.push_back(std::move(profile));
        });
    }

    // Keys, bound macros, lights in use, schemes and lights each get a duplicate set local to this
    // profile, so another profile may reuse the same values. Lights are keyed by (lightPart,
    // ledType), so the same part with two LED types is allowed. Sync status, sleep and locks given
    // twice keep the last one.
    void profileContent(StoreProfile& profile)
    {
        std::set<int> keys, boundMacros, inUse, schemes;
        std::set<std::pair<int, int>> lights;
        while (ok() && m_xml.readNextStartElement()) {
            const QStringRef name = m_xml.name();
            if (name == QLatin1String(kKey)) {
                StoreKeyFunction key;
                if (!number("keyCode", &key.keyCode) || !unique(keys, key.keyCode))
                    return;
                for (const auto& field : kKeyFields)
                    text(field.name, &(key.*field.member));
                profile.keys.push_back(std::move(key));
                leaf();
            } else if (name == QLatin1String(kBoundMacro)) {
                StoreBoundMacro bound;
                if (!number("index", &bound.macroIndex) || !unique(boundMacros, bound.macroIndex)
                    || !text("tag", &bound.tag))
                    return;
                eventList(bound.events);
                profile.boundMacros.push_back(std::move(bound));
            } else if (name == QLatin1String(kLight)) {
                // Value-initialised, so fields not listed in kLightFields are zero.
                colorInfoData light{};
                for (const auto& field : kLightFields) {
                    if (!number(field.name, &(light.*field.member)))
                        return;
                }
                if (!unique(lights, std::make_pair(light.lightPart, light.ledType)))
                    return;
                profile.lights.push_back(light);
                leaf();
            } else if (name == QLatin1String(kLightInUse)) {
                StoreLightInUse entry;
                if (!number("part", &entry.part) || !unique(inUse, entry.part) || !number("effect", &entry.effect))
                    return;
                profile.lightInUse.push_back(entry);
                leaf();
            } else if (name == QLatin1String(kLightSynchronize)) {
                int status = 0;
                if (!number("status", &status))
                    return;
                profile.lightSynchronize = status;
                leaf();
            } else if (name == QLatin1String(kCustomLight)) {
                scheme(profile.schemes, schemes);
            } else if (name == QLatin1String(kSleep)) {
                StoreSleep sleep;
                if (!number("lightSeconds", &sleep.lightSeconds) || !number("keyboardMinutes", &sleep.keyboardMinutes))
                    return;
                profile.sleep = sleep;
                leaf();
            } else if (name == QLatin1String(kLocks)) {
                StoreLocks locks;
                for (const auto& field : kLockFields)
                    text(field.name, &(locks.*field.member));
                profile.locks = locks;
                leaf();
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

    void macros(StoreDocument& doc)
    {
        children(kMacro, [&] {
            StoreMacro macro;
            if (!number("index", &macro.index) || !unique(m_macroIndexes, macro.index) || !text("name", &macro.name))
                return;
            // Macro indexes are unique across the file, kept in m_macroIndexes.
            eventList(macro.events);
            doc.macros.push_back(std::move(macro));
        });
    }

    void seniorKeys(StoreDocument& doc)
    {
        // Set as soon as the section appears, even when it holds no entries.
        doc.hasSeniorKeyNode = true;
        children(kSeniorKey, [&] {
            seniorKeyInfoStu record;
            // Zeroed so every byte not assigned below, padding included, is zero.
            std::memset(&record, 0, sizeof record);
            std::string name;
            if (!number("index", &record.index) || !unique(m_seniorKeyIndexes, record.index) || !text("name", &name)
                || !number("type", &record.type) || !numberList("actions", record.action, 16)
                || !numberList("points", record.point, 4) || !number("holdDuration", &record.holdDuration)
                || !number("tglKeySet", &record.tglKeySet))
                return;
            // The name is copied into the fixed record field only after every numeric check has
            // passed.
            StoreText::toField(record.name, name);
            // Each of the four slots takes its key text from the attribute named in
            // kSeniorKeySlots.
            for (int slot = 0; slot < 4; ++slot) {
                std::string key;
                if (!text(kSeniorKeySlots[slot], &key))
                    return;
                StoreText::toField(record.key[slot], key);
            }
            doc.seniorKeys.push_back(record);
            leaf();
        });
    }

    QXmlStreamReader m_xml;
    QString m_error;
    // Per file, not per section: a section given twice is written back as
    // one, where an index it holds twice would make the file unreadable.
    std::set<int> m_profileIndexes, m_macroIndexes, m_seniorKeyIndexes, m_defaultSchemeIndexes;
};

} // namespace

// Parses into a local document and moves it into *document only on success; on failure *document
// is untouched and *error gets the first message.
bool StoreXmlReader::read(const QByteArray& bytes, StoreDocument* document, QString* error)
{
    StoreDocument parsed;
    Reader reader(bytes);
    if (!reader.document(parsed)) {
        if (error)
            *error = reader.error();
        return false;
    }
    *document = std::move(parsed);
    return true;
}
