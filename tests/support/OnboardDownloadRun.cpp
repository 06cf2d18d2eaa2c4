#include "support/OnboardDownloadRun.h"

#include <QDebug>
#include <QSignalSpy>

namespace OnboardDownloadRun {

namespace {
// Two attempts of a keyboard that never answers take about two seconds;
// this only keeps a download that never ends from holding the test.
constexpr int kEndTimeoutMs = 60000;
} // namespace

DOnboardDownload::Outcome toEnd(DOnboardDownload& download, const QString& profileFolder, const QVector<int>& usages,
                                bool magnetic, const QByteArray& seniorKeyPath)
{
    QSignalSpy finished(&download, &DOnboardDownload::finished);
    if (!download.start(profileFolder, usages, magnetic, seniorKeyPath)) {
        qWarning() << "The on-board download did not start: one is running";
        return kNoEnd;
    }
    if (!finished.wait(kEndTimeoutMs) || finished.size() != 1) {
        qWarning() << "The on-board download did not end once:" << finished.size();
        return kNoEnd;
    }
    if (download.isRunning()) {
        qWarning() << "The on-board download still says it runs after its end";
        return kNoEnd;
    }
    return finished.first().first().value<DOnboardDownload::Outcome>();
}

} // namespace OnboardDownloadRun
