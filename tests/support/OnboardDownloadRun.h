#pragma once

#include "hid/download/DOnboardDownload.h"

#include <functional>

class DDevicePage;

// An on-board download run as the device page runs it: started, then the
// event loop until it has finished.
namespace OnboardDownloadRun {

// What toEnd() gives for a download that did not start or did not end.
constexpr DOnboardDownload::Outcome kNoEnd = DOnboardDownload::Outcome(-1);

DOnboardDownload::Outcome toEnd(DOnboardDownload& download, const QString& profileFolder, const QVector<int>& usages,
                                bool magnetic, const QByteArray& seniorKeyPath);

// The Download button of the page's key tab clicked, then the event loop
// until the page's download has finished and the page has said how: the
// toast's text. Empty when the click started no download or it never
// ended. meanwhile, when given, runs while the download runs, as what a
// user does before it ends; false from it ends the run (empty result).
QString byButton(const DDevicePage& page, const std::function<bool()>& meanwhile = {});

} // namespace OnboardDownloadRun
