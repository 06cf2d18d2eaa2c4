/*
 * Drives the trigger page's question-mark buttons with synthetic Enter and Leave events and checks
 * the bubble each one raises: a single top-level bubble, its size, its place above the button kept
 * inside the page, the content inset within it, and the stacked page and label texts the button
 * selects. One page, built in initTestCase and deleted in cleanupTestCase, serves every test, so
 * each test must end with no bubble open for the next one to count. Further tests hover many times
 * to check that no widgets are left over, read the translated trigger-travel text, and look at the
 * placeholders shown for an unknown type.
 */
#include "support/ApplicationSetUp.h"
#include "support/CentredOnScreen.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/triggerSetting/DKeyCalibrationExplainDia.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"
#include "ui/widgets/ArrowWidget.h"

#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>

namespace {

// Hidden top-level widgets are listed too, so a bubble counts here for as long as it exists as a
// window, even after it is hidden.
QList<ArrowWidget*> bubbles()
{
    QList<ArrowWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* bubble = qobject_cast<ArrowWidget*>(widget))
            found << bubble;
    }
    return found;
}

// sendEvent delivers the event at once, so whatever the button's Enter or Leave handling creates
// or destroys is already done when this returns, with no real pointer and no turn of the event
// loop.
void hover(QWidget* button, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(button, &event);
}

} // namespace

// The explanation bubbles over the trigger page's question-mark buttons.
class tst_triggerExplainBubbles : public QObject
{
    Q_OBJECT

private:
    // Shared by every test, so a bubble one test leaves open would break the next test's count of
    // one.
    DTriggerSettingPage* m_page = nullptr;

    // A wrong name gives null, and only eachButtonShowsItsExplanation checks for that.
    QToolButton* button(const QString& name) const { return m_page->findChild<QToolButton*>(name); }

private slots:
    void initTestCase()
    {
        prepareApplicationTest();
        m_page = new DTriggerSettingPage;
        m_page->resize(1096, 251);
        // The page is its own window here, and its global rectangle is the bound the bubble is
        // clamped into, so this position and size shape the expected x.
        m_page->move(100, 400);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
    }

    void cleanupTestCase() { delete m_page; }

    void eachButtonShowsItsExplanation_data()
    {
        // Each row gives a button, its bubble's size, the stacked page it selects and that page's
        // label texts in the order findChildren returns them.
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("key calibration") << "toolButton_Explain" << QSize(360, 203) << "page_1"
                                         << QStringList{"1.Into key calibration mode first;", "2.Select one key;",
                                                        "3.Clicked \"Start calibration\";", "4.Press the selected key;",
                                                        "5.Return key calibration results;"};
        QTest::newRow("quick trigger")
            << "toolButton_QuickTriggerExplain" << QSize(310, 173) << "page_2"
            << QStringList{"When enabled, the quick trigger will only terminate when you completely release the "
                           "button.\nWhen disabled, the key is released until the axis triggers the travel and "
                           "terminates the quick trigger."};
        QTest::newRow("press duration") << "toolButton_MagneticKeyExplain" << QSize(310, 130) << "page_3"
                                        << QStringList{"Set the required press key duration for triggering."};
        QTest::newRow("all keys calibration")
            << "toolButton_Explain_2" << QSize(360, 173) << "page_4"
            << QStringList{"When all keys calibration is enabled, please press all keys to complete the calibration."};
    }

    void eachButtonShowsItsExplanation()
    {
        QFETCH(QString, buttonName);
        QFETCH(QSize, size);
        QFETCH(QString, page);
        QFETCH(QStringList, texts);
        QToolButton* source = button(buttonName);
        QVERIFY(source);
        centreOnScreen(source);
        hover(source, QEvent::Enter);

        const QList<ArrowWidget*> shown = bubbles();
        // Exactly one, so an Enter must not leave an older bubble beside the new one.
        QCOMPARE(shown.size(), 1);
        ArrowWidget* bubble = shown.first();
        QVERIFY(bubble->isVisible());
        QCOMPARE(bubble->size(), size);
        // Left edge 38 px left of the button's centre, bottom edge 2 px above
        // it; moved sideways as far as it takes to stay inside the window
        // (the buttons of the right-hand column are close to its edge). Above
        // them the window has the keyboard's picture; this one is the page.
        const QPoint buttonTop = source->mapToGlobal(QPoint(source->width() / 2, 0));
        // A QRect built from a point and a size has right() = left + width - 1, hence the + 1
        // below: with the page's left edge at global x 100 and a 310 px bubble, x is at most 1196
        // - 310 = 886, whose last column is 1195, the page's right().
        const QRect window(m_page->mapToGlobal(QPoint(0, 0)), m_page->size());
        // For a button top at global y 500 and the 130 px press-duration bubble, y is 500 - 130 -
        // 2 = 368.
        QCOMPARE(bubble->y(), buttonTop.y() - size.height() - 2);
        QCOMPARE(bubble->x(), std::clamp(buttonTop.x() - 38, window.left(), window.right() + 1 - size.width()));
        QVERIFY2(bubble->geometry().left() >= window.left() && bubble->geometry().right() <= window.right(),
                 qPrintable(buttonName));

        auto* content = bubble->findChild<DKeyCalibrationExplainDia*>();
        QVERIFY(content);
        // The content is inset 15 px on every side, so a 360 by 203 bubble holds a 330 by 173
        // content.
        QCOMPARE(content->geometry(), QRect(15, 15, size.width() - 30, size.height() - 30));
        auto* stack = content->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QCOMPARE(stack->currentWidget()->objectName(), page);
        QStringList shownTexts;
        for (QLabel* label : stack->currentWidget()->findChildren<QLabel*>())
            shownTexts << label->text();
        // A list comparison, so the order of the labels matters as well as their texts.
        QCOMPARE(shownTexts, texts);

        hover(source, QEvent::Leave);
        // Leave must destroy the bubble and not merely hide it, since a hidden top-level widget
        // would still be listed.
        QVERIFY(bubbles().isEmpty());
    }

    // Moving straight from one button to another: the first bubble goes on
    // Leave, one new bubble comes on Enter; a Leave without a bubble is harmless.
    void oneBubbleAtATime()
    {
        hover(button("toolButton_Explain"), QEvent::Enter);
        hover(button("toolButton_Explain_2"), QEvent::Enter);
        QCOMPARE(bubbles().size(), 1);
        // 360 by 173 is the all-keys calibration bubble, so the second Enter replaced the first
        // bubble rather than being ignored.
        QCOMPARE(bubbles().first()->size(), QSize(360, 173));
        hover(button("toolButton_Explain_2"), QEvent::Leave);
        hover(button("toolButton_Explain"), QEvent::Leave);
        QVERIFY(bubbles().isEmpty());
    }

    void hoveringLeavesNothingBehind()
    {
        const int before = QApplication::allWidgets().size();
        // Alternates the two buttons 1000 times, starting with the press-duration one since i = 0
        // is even; an unchanged widget count means each Leave freed every widget its Enter built,
        // the content's children included.
        for (int i = 0; i < 1000; ++i) {
            QToolButton* source = button(i % 2 ? "toolButton_Explain" : "toolButton_MagneticKeyExplain");
            hover(source, QEvent::Enter);
            hover(source, QEvent::Leave);
        }
        QCOMPARE(QApplication::allWidgets().size(), before);
    }

    void triggerTravelIsADistance_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "English"
                                 << "Set how far a key must be pressed before it triggers.";
        QTest::newRow("German") << "German"
                                << "Legen Sie den Auslösepunkt fest: wie weit eine Taste zum Auslösen gedrückt "
                                   "werden muss.";
        QTest::newRow("Russian") << "Russian"
                                 << "Задайте точку срабатывания: насколько глубоко нужно нажать клавишу для "
                                    "срабатывания.";
    }

    // The trigger travel is how far a key goes down, not how long it is held.
    void triggerTravelIsADistance()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        QTranslator translator;
        QVERIFY(installTranslation(translator, language));
        DKeyCalibrationExplainDia content(DKeyCalibrationExplainDia::PressDuration);
        // The label is read after the translator is removed, so the row expects the text that was
        // fixed at construction; a failed installTranslation fails the row before anything is
        // built.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(content.findChild<QLabel*>(QStringLiteral("label_7"))->text(), shown);
    }

    void unknownTypeShowsThePlaceholders()
    {
        // A type that none of the other rows use falls back to the first page with its unset
        // labels.
        DKeyCalibrationExplainDia content(7);
        auto* stack = content.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_1"));
        QCOMPARE(content.findChild<QLabel*>(QStringLiteral("label_1"))->text(), QStringLiteral("1.Explain"));
        QCOMPARE(content.findChild<QLabel*>(QStringLiteral("label_5"))->text(), QStringLiteral("5.Explain"));
    }
};

ORVANE_TEST_MAIN(tst_triggerExplainBubbles)
#include "tst_triggerExplainBubbles.moc"
