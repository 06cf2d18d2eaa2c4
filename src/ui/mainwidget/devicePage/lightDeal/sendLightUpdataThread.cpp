/*
 * A named ticker thread that emits the send-all-key-colours signal on each stream-interval tick;
 * the destructor stops it and waits for it.
 */
#include "ui/mainwidget/devicePage/lightDeal/sendLightUpdataThread.h"

#include "ui/mainwidget/devicePage/lightDeal/DLightTickInterval.h"

sendLightUpdataThread::sendLightUpdataThread(QObject* parent)
    : DLightTickerThread("light-stream", DLightTickInterval::kStreamMs, parent)
{
}

sendLightUpdataThread::~sendLightUpdataThread()
{
    stopAndWait();
}

void sendLightUpdataThread::run()
{
    runTicks([this] { emit sigDviceUpdateAllKeyColorSendKeyboardHid(); });
}
