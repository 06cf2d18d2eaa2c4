#pragma once

#include "devices/DKeyLayoutDescription.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

// The keys of the on-screen keyboard of a layout code as data: each key's
// place, the caption it shows and the name it reports, and the two tables
// key capture, the hooks, macro recording and the key-function texts
// translate with (virtual-key code to usage, usage to name). They are read
// from the layout's description, so whoever needs the tables has them
// without building the on-screen keyboard.
class DSoftKeyboardKeys
{
public:
    struct Key
    {
        DKeyLayoutEntry entry;
        // The description's label after the fix-ups of the layout code.
        QString label;
        // The name the key reports: the label, unless another key prints
        // the same (keypad, modifiers).
        QString name;
    };

    // The description a layout code names.
    static QString descriptionFileName(int layoutCode);
    // A key's label after the fix-ups for that layout code.
    static QString fixedUpLabel(int layoutCode, int keyDec, const QString& label);
    // The translated name of an international or input-method key, which
    // both caption and name use; null for any other key.
    static QString internationalKeyName(int keyDec);
    // The name a key with this label reports.
    static QString reportedName(int keyDec, const QString& label);

    // Reads the shipped description of the layout code; false, keeping
    // nothing, when it cannot be read.
    bool load(int layoutCode, const char* failureText);
    // Reads a description's text as the layout code's; false, keeping
    // nothing, when it is not one.
    bool parse(int layoutCode, const QByteArray& text);

    const QVector<Key>& keys() const { return m_keys; }
    // Every key's name by usage, and Fn.
    QMap<int, QString> keyNames() const;
    QMap<int, int> virtualKeyToHid() const;

    // Gives the data manager the tables of the on-screen keyboard the
    // program shows, unless it has them already.
    static void supplyDataManager();

private:
    QVector<Key> m_keys;
};
