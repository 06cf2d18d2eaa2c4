#pragma once

#include "platform/include/AutoStartEntry.h"

#include <QString>

class DUserSettings;

// The start-up keys of the user settings: the three the main window writes
// on the first run, the run-at-log-on entry that follows "AutoStart", and the
// language a start settled on.
class DStartupSettings
{
public:
    struct FirstRunWrites
    {
        bool autoStart = false;
        bool minimizeToTray = false;
        bool closeToTray = false;
    };

    // Writes each of the three keys as true when it is absent; a key that
    // exists keeps its value, whatever it is.
    static FirstRunWrites writeFirstRunKeys(DUserSettings& settings);

    // Absent keys count as false.
    static bool isAutoStart(const DUserSettings& settings);
    static bool isCloseToTray(const DUserSettings& settings);

    // The program's run-at-log-on entry, with the name, line and icon a
    // desktop's list of start-up programs shows. The start and the settings
    // dialog write the same one, or each start would find the dialog's entry
    // wanting and write it again. Puts the icon where the entry names it.
    static AutoStartEntry programEntry();

    // Makes the run-at-log-on entry agree with "AutoStart/isAutoStart".
    static void syncAutoStart(DUserSettings& settings, const AutoStartEntry& entry, const QString& programPath);

    // Keeps the language a start settled on. A file that holds it already is
    // left alone: rewriting it at every start would only wear the disk.
    static void storeLanguageIndex(DUserSettings& settings, int index);
};
