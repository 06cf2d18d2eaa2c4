// The program's application object tells the keyboard and mouse hooks how
// their source is made before it builds its windows; the source is made
// when first asked for and kept for as long as the application lives. The source given here taps the whole desktop, where
// the offscreen platform's own would reach the program's windows only.
#include "support/DevicePageProbe.h"
#include "support/FakeInputHookSource.h"
#include "support/ProgramMainWindow.h"
#include "support/StyleSheetWarnings.h"
#include "support/TestEnvironment.h"

#include "app/DAppllication.h"
#include "app/WindowsHookInterface.h"
#include "app/resourceInit.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

QPointer<FakeInputHookSource> s_given;

InputHookSource* makeDesktopSource(QObject* parent)
{
    s_given = new FakeInputHookSource(InputHookSource::Reach::WholeDesktop, parent);
    return s_given;
}

} // namespace

class tst_applicationHookSource : public QObject
{
    Q_OBJECT

private slots:
    void theApplicationKeepsTheSource()
    {
        InputHookSource* source = WindowsHookInterface::hookSource();
        QVERIFY(s_given);
        QCOMPARE(source, s_given.data());
        QCOMPARE(s_given->parent(), QCoreApplication::instance());
        QCOMPARE(WindowsHookInterface::hookSource(), source);
    }

    // The key pages tell that capture reaches the whole desktop: no notice
    // says otherwise.
    void theKeyPagesTellNoNarrowerReach()
    {
        DMainWidget* window = programMainWindow();
        QVERIFY(window);
        QVERIFY(DevicePageProbe(*window->devicePage()).customKeysPage());
        // The pages that capture keys come in the turns after the key page.
        QTRY_VERIFY(window->findChild<DChangeKeyPage*>() && window->findChild<DKeyCombinationPage*>());
        const QList<QLabel*> notices = window->findChildren<QLabel*>(QStringLiteral("label_CaptureScope"));
        QVERIFY(!notices.isEmpty());
        for (QLabel* notice : notices)
            QVERIFY2(notice->text().isEmpty(), qPrintable(notice->text()));
    }

    void keysTypedComeFromTheSource()
    {
        DMainWidget* window = programMainWindow();
        QVERIFY(window);
        DCustomKeysPage* keys = DevicePageProbe(*window->devicePage()).customKeysPage();
        QVERIFY(keys);
        keys->setKeyboardHookEnabled(true);
        QVERIFY(s_given->passThroughRuns());
        keys->setKeyboardHookEnabled(false);
        QVERIFY(!s_given->hasKeyboardHook());
    }
};

int main(int argc, char* argv[])
{
    TestEnvironment environment;
    initOrvaneResources();
    DAppllication app(QStringLiteral("tst_applicationHookSource"), argc, argv, false, nullptr, nullptr,
                      &makeDesktopSource);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_applicationHookSource tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return StyleSheetWarnings::exec(&tc, argc, argv);
}

#include "tst_applicationHookSource.moc"
