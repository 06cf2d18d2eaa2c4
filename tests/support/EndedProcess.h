#pragma once

#include <QtGlobal>

// The id of a process that has ended and been waited for: what a program
// killed earlier left in its files' names. -1 when none could be started.
qint64 endedProcessId();
