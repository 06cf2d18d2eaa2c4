#include "support/OnboardDownloadRun.h"

#include "support/DevicePageProbe.h"

#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/widgets/CbNotice.h"

#include <QDebug>
#include <QPushButton>
#include <QSignalSpy>

namespace OnboardDownloadRun {

namespace {
// Two attempts of a keyboard that never answers take about two seconds;
// this only keeps a download that never ends from holding the test.
constexpr int kEndTimeoutMs = 60000;

// The one finished() of a download that has started, and the download no
// longer running once it came.
bool endedOnce(const DOnboardDownload& download, QSignalSpy& finished)
{
    if (!finished.wait(kEndTimeoutMs) || finished.size() != 1) {
        qWarning() << "The on-board download did not end once:" << finished.size();
        return false;
    }
    if (download.isRunning()) {
        qWarning() << "The on-board download still says it runs after its end";
        return false;
    }
    return true;
}
} // namespace

DOnboardDownload::Outcome toEnd(DOnboardDownload& download, const QString& profileFolder, const QVector<int>& usages,
                                bool magnetic, const QByteArray& seniorKeyPath)
{
    QSignalSpy finished(&download, &DOnboardDownload::finished);
    if (!download.start(profileFolder, usages, magnetic, seniorKeyPath)) {
        qWarning() << "The on-board download did not start: one is running";
        return kNoEnd;
    }
    if (!endedOnce(download, finished))
        return kNoEnd;
    return finished.first().first().value<DOnboardDownload::Outcome>();
}

QString byButton(const DDevicePage& page, const std::function<bool()>& meanwhile)
{
    const DevicePageProbe probe(page);
    auto* download = page.findChild<DOnboardDownload*>();
    auto* button = probe.customKeysPage()->findChild<QPushButton*>(QStringLiteral("pushButton_Download"));
    if (!download || !button) {
        qWarning() << "The device page has no on-board download or no Download button";
        return {};
    }
    if (download->isRunning()) {
        qWarning() << "An on-board download runs already; the click would start none";
        return {};
    }
    // The page takes finished() before this spy, which connects later: the
    // toast is up by the time the spy has it.
    QSignalSpy finished(download, &DOnboardDownload::finished);
    button->click();
    // Its end never comes from inside the click, so a download the click
    // started runs now.
    if (!download->isRunning()) {
        qWarning() << "The Download button started no on-board download";
        return {};
    }
    if (meanwhile) {
        if (!meanwhile())
            return {};
        if (!download->isRunning()) {
            qWarning() << "The on-board download ended before what was done meanwhile was over";
            return {};
        }
    }
    if (!endedOnce(*download, finished))
        return {};
    return probe.toast()->text();
}

} // namespace OnboardDownloadRun
