#pragma once

#include <QtGlobal>

// Counts the QObjects alive in the process, through Qt's object hooks, from
// the moment one of these is made until it goes. Only one may exist at a
// time; the hooks it replaces are called on.
class LiveObjects
{
public:
    LiveObjects();
    ~LiveObjects();
    LiveObjects(const LiveObjects&) = delete;
    LiveObjects& operator=(const LiveObjects&) = delete;

    // Objects made since this counter began, less those destroyed since.
    qint64 count() const;
};

