#pragma once

#include "hid/download/DOnboardDownload.h"

// An on-board download run as the device page runs it: started, then the
// event loop until it has finished.
namespace OnboardDownloadRun {

// What toEnd() gives for a download that did not start or did not end.
constexpr DOnboardDownload::Outcome kNoEnd = DOnboardDownload::Outcome(-1);

DOnboardDownload::Outcome toEnd(DOnboardDownload& download, const QString& profileFolder, const QVector<int>& usages,
                                bool magnetic, const QByteArray& seniorKeyPath);

} // namespace OnboardDownloadRun
