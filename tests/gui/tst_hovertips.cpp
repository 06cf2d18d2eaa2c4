/*
 * Checks how hover tips and their bubbles look and behave. It covers the built state of
 * DToolTipExplain and DCustomEventTipExplain, the text colours each is given against theme roles,
 * how a long detail widens or is elided, whether every translated category and detail fits,
 * whether bubbles read in every theme, and whether a shown bubble goes away when its control's
 * window changes. Each pair of slots named x_data and x feeds rows to the test through QFETCH.
 * Colours are compared as name() strings, so only red, green and blue count. initTestCase runs
 * before every other slot and prepares the application that the widgets need.
 */
#include "app/DKeyFunctionDescriber.h"
#include "app/QtLinguist.h"
#include "sdk/include/orvanesdk_xml.h"
#include "support/ApplicationSetUp.h"
#include "support/DevicePageProbe.h"
#include "support/RenderedLook.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/triggerSetting/DTriggerSettingPage.h"
#include "ui/seniorKeys/DSeniorKeysRecordExplainDia.h"
#include "ui/widgets/ArrowWidget.h"
#include "ui/widgets/DCustomEventTipExplain.h"
#include "ui/widgets/DToolTipExplain.h"

#include <QLabel>
#include <QLayout>
#include <QMetaEnum>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>

#include <cstring>
#include <memory>

// What happens to a window while the pointer rests on one of its controls
// and that control's hover tip shows.
enum class WhileHovered { Nothing, WindowResized, WindowMoved, WindowLeft, ControlMoved, ControlHidden };
// Registers WhileHovered with the meta-type system, which QTest::addColumn<WhileHovered> and
// QFETCH need before the enum can be a data column.
Q_DECLARE_METATYPE(WhileHovered)

class tst_HoverTips : public QObject
{
    Q_OBJECT

private:
    // Scans every top-level widget and returns the one visible ArrowWidget. It returns nullptr
    // when none is visible, so a test that gets a bubble back knows that exactly one is showing.
    static ArrowWidget* shownBubble()
    {
        ArrowWidget* shown = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* bubble = qobject_cast<ArrowWidget*>(window); bubble && bubble->isVisible()) {
                // A second visible bubble makes the answer ambiguous, so the scan stops with
                // nullptr instead of picking one.
                if (shown)
                    return nullptr;
                shown = bubble;
            }
        }
        return shown;
    }

    // Looks a label up by object name. The result is nullptr when the tip has no such child, and
    // callers use it without checking, so the names must match the built tip.
    static QLabel* label(QWidget& tip, const char* name) { return tip.findChild<QLabel*>(QLatin1String(name)); }

    // QColor::name() gives "#rrggbb" without alpha, so a drawn text colour compares with a theme
    // role as a plain string.
    static QString colour(QWidget* widget) { return RenderedLook::text(widget).name(); }
    // Reads the current theme's colour for a role from the DDataManager singleton, in the same
    // "#rrggbb" form as colour(), so the two can be compared directly.
    static QString role(DThemeRoles::Role role) { return DDataManager::getInstance()->themeRoles().color(role).name(); }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    // Checks the default tip before any text is set: one centred label at least 40 high, drawn in
    // the bubble text colour, with no top or bottom margin. setExplainText must then replace that
    // label's text.
    void toolTipExplain()
    {
        DToolTipExplain tip;
        QLabel* text = tip.findChild<QLabel*>();
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("ABC66666666666"));
        QCOMPARE(text->minimumHeight(), 40);
        QCOMPARE(text->alignment(), Qt::AlignCenter);
        QCOMPARE(colour(text), role(DThemeRoles::BubbleText));
        QCOMPARE(tip.layout()->contentsMargins().top(), 0);
        QCOMPARE(tip.layout()->contentsMargins().bottom(), 0);
        tip.setExplainText(QStringLiteral("Light effect speed"));
        QCOMPARE(text->text(), QStringLiteral("Light effect speed"));
    }

    // A bubble widened for a long text keeps room on both sides of it, as a
    // short text in the bubble's usual width has.
    void longTipKeepsRoomAtItsEdges()
    {
        auto* tip = new DToolTipExplain;
        ArrowWidget bubble(ArrowWidget::ArrowBottom, nullptr);
        bubble.setPopupSize(250, 70);
        bubble.setContentWidget(tip);
        const QString text = QString::fromUtf8("Клавиатура/Боковая подсветка, переназначение клавиши");
        tip->setExplainText(text);
        // Widening is asked for after the text is set, so the bubble can measure the text it has
        // to hold.
        bubble.widenForContent(250);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        QLabel* label = tip->findChild<QLabel*>();
        const int advance = QFontMetrics(label->font()).horizontalAdvance(text);
        // A text that fits in 250 would never take the widening path, which would make the margin
        // checks below pass without testing anything.
        QVERIFY2(advance > 250, "the text must be long enough to widen the bubble");
        const QRect content = tip->geometry();
        // The label centres its text, so the text's left edge is the label centre in bubble
        // coordinates minus half the advance. For example, a centre at x 200 with an advance of
        // 300 gives a left edge of 50.
        const int textLeft = label->mapTo(&bubble, label->rect().center()).x() - advance / 2;
        // At least 8 pixels must separate the text from the content widget's edge, on the left
        // here and on the right below.
        QVERIFY2(textLeft - content.left() >= 8, qPrintable(QString::number(textLeft - content.left())));
        QVERIFY2(content.right() - (textLeft + advance) >= 8,
                 qPrintable(QString::number(content.right() - (textLeft + advance))));
    }

    // The tip starts with three centred 230x30 labels: the key name in 14 pt on top, then the
    // category, then the detail. Only the bottom margin of 12 is set.
    void keyTipStartsAsBuilt()
    {
        DCustomEventTipExplain tip;
        const QList<QLabel*> labels = tip.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 3);
        for (QLabel* l : labels) {
            QCOMPARE(l->size(), QSize(230, 30));
            QCOMPARE(l->alignment(), Qt::AlignCenter);
        }
        QCOMPARE(label(tip, "label_keyName")->text(), QStringLiteral("A"));
        // Polishing applies the style sheet, so the point size read next is the one the label is
        // drawn with.
        label(tip, "label_keyName")->ensurePolished();
        QCOMPARE(label(tip, "label_keyName")->font().pointSize(), 14);
        QCOMPARE(label(tip, "label_category")->text(), QStringLiteral("Default"));
        QCOMPARE(label(tip, "label_detail")->text(), QStringLiteral("ABC666666CFK"));
        QCOMPARE(tip.layout()->contentsMargins(), QMargins(0, 0, 0, 12));
        QCOMPARE(tip.layout()->indexOf(label(tip, "label_keyName")), 0);
        QCOMPARE(tip.layout()->indexOf(label(tip, "label_detail")), 2);
    }

    void categoryIsTranslated()
    {
        // The translator is installed only while the tip is constructed. The German text must
        // still be there after it is removed, so the category is translated when the tip is built.
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(ORVANE_TEST_BIN_DIR "/translation/German.qm")));
        QCoreApplication::installTranslator(&german);
        DCustomEventTipExplain tip;
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(label(tip, "label_category")->text(), QStringLiteral("Standard"));
    }

    void highlight_data()
    {
        // The key name and the detail are highlighted when the key cannot be remapped, or when the
        // name is "Fn", "fn" or "FN". The mixed spelling "fN" is not highlighted.
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<bool>("remappable");
        QTest::addColumn<bool>("highlighted");
        QTest::newRow("plain key") << QStringLiteral("A") << true << false;
        QTest::newRow("key that cannot be remapped") << QStringLiteral("A") << false << true;
        QTest::newRow("Fn") << QStringLiteral("Fn") << true << true;
        QTest::newRow("fn") << QStringLiteral("fn") << true << true;
        QTest::newRow("FN") << QStringLiteral("FN") << true << true;
        QTest::newRow("fN is not a spelling of Fn") << QStringLiteral("fN") << true << false;
    }
    void highlight()
    {
        QFETCH(QString, keyName);
        QFETCH(bool, remappable);
        QFETCH(bool, highlighted);
        DCustomEventTipExplain tip;
        // A highlighted tip after a plain one, and the other way round.
        tip.setTipInfo(keyName, QStringLiteral("Keyboard"), QStringLiteral("Media"), highlighted);
        tip.setTipInfo(keyName, QStringLiteral("Keyboard"), QStringLiteral("Media"), remappable);
        // Only the key name and the detail take the accent colour. The category keeps the plain
        // bubble text colour in every row.
        const QString expected = role(highlighted ? DThemeRoles::BubbleAccent : DThemeRoles::BubbleText);
        QCOMPARE(colour(label(tip, "label_keyName")), expected);
        QCOMPARE(colour(label(tip, "label_detail")), expected);
        QCOMPARE(colour(label(tip, "label_category")), role(DThemeRoles::BubbleText));
        QCOMPARE(label(tip, "label_keyName")->text(), keyName);
        QCOMPARE(label(tip, "label_category")->text(), QStringLiteral("Keyboard"));
    }

    // A detail wider than the built tip widens the whole tip instead of
    // losing its end; only one beyond the widest tip is elided.
    void detail_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("grows");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << QStringLiteral("Play/Pause") << false << false;
        QTest::newRow("wider than built") << QString::fromUtf8("Блокировка/разблокировка Win") << true << false;
        QTest::newRow("beyond the widest tip")
            << QStringLiteral("Macro: open the browser, wait, type the address and press Enter twice, then log in")
            << true << true;
        QTest::newRow("empty") << QString() << false << false;
    }
    void detail()
    {
        QFETCH(QString, detail);
        QFETCH(bool, grows);
        QFETCH(bool, elided);
        DCustomEventTipExplain tip;
        tip.setTipInfo(QStringLiteral("F1"), QStringLiteral("Macro"), detail, true);
        QLabel* shownLabel = label(tip, "label_detail");
        const QString shown = shownLabel->text();
        // The font the style sheet gives the label is the one drawn.
        const QFontMetrics metrics(shownLabel->font());
        // The detail label grows beyond kLabelWidth only for a detail that does not fit at the
        // built width. An empty detail keeps the built width.
        QCOMPARE(shownLabel->width() > DCustomEventTipExplain::kLabelWidth, grows);
        QCOMPARE(label(tip, "label_category")->width(), shownLabel->width());
        // The category label, the detail label and the whole tip share one width, so all three
        // lines stay centred over each other.
        QCOMPARE(tip.width(), shownLabel->width());
        // The comparison is strict: the shown text must be narrower than its label, so no pixel of
        // it is clipped.
        QVERIFY(metrics.horizontalAdvance(shown) < shownLabel->width());
        if (!elided) {
            QCOMPARE(shown, detail);
        } else {
            // An elided detail ends in U+2026 (the horizontal ellipsis), keeps the start of the
            // text as given, and is no wider than kMaxDetailWidth.
            QVERIFY(shown.endsWith(QChar(0x2026)));
            QVERIFY(shown.size() < detail.size());
            QVERIFY(detail.startsWith(shown.chopped(1)));
            QVERIFY(metrics.horizontalAdvance(shown) <= DCustomEventTipExplain::kMaxDetailWidth);
        }
        // A short text after a long one gives the built width back.
        tip.setTipInfo(QStringLiteral("F1"), QStringLiteral("Macro"), QStringLiteral("Mute"), true);
        // A short detail after a long one puts the label back at exactly kLabelWidth, so the width
        // does not only ever grow.
        QCOMPARE(shownLabel->width(), DCustomEventTipExplain::kLabelWidth);
    }

    // Every category and detail the key-function descriptions can show, in
    // every language, is shown whole in the tip.
    void everyTranslatedTipFits_data()
    {
        QTest::addColumn<int>("language");
        // One row per language value from Zh_SM to Czech, named by the enum key. This relies on
        // the enum values in that range being contiguous.
        for (int language = QtLinguist::Zh_SM; language <= QtLinguist::Czech; ++language)
            QTest::newRow(QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language)) << language;
    }
    void everyTranslatedTipFits()
    {
        QFETCH(int, language);
        QtLinguist linguist(QStringLiteral(ORVANE_TEST_BIN_DIR "/translation"));
        QVERIFY(linguist.loadLanguage(language));
        // The describer gets a one-entry key map, {4, "A"}, and empty strings for its other
        // arguments. That is enough for describe() to produce category and detail texts.
        const DKeyFunctionDescriber describer({{4, QStringLiteral("A")}}, "", "", "");
        QSet<QPair<QString, QString>> shown;
        // Tries type -1..41 × paramB 0..11 × 20 value strings, which is 43 × 12 × 20 = 10320
        // descriptions. The set keeps each distinct (category, detail) pair once, so each text is
        // laid out only once below.
        for (int type = -1; type <= 41; ++type) {
            for (int paramB = 0; paramB <= 11; ++paramB) {
                for (const char* value : {"0",  "1",  "2",  "3",  "4",  "5",  "6",   "7",   "8",   "9",
                                          "10", "11", "12", "13", "14", "15", "0,1", "0,2", "1,0", "2,0"}) {
                    keyOperateInfo info;
                    // Zeroing the whole struct leaves every field not set below empty. qstrncpy
                    // copies at most the field size and always ends the copy with a NUL.
                    std::memset(&info, 0, sizeof info);
                    qstrncpy(info.type, QByteArray::number(type).constData(), sizeof info.type);
                    qstrncpy(info.paramB, QByteArray::number(paramB).constData(), sizeof info.paramB);
                    qstrncpy(info.value, value, sizeof info.value);
                    const DKeyFunctionDescriber::Description d = describer.describe(info);
                    shown.insert({d.category, d.detail});
                }
            }
        }
        // Adds the texts a non-remappable key shows, tr() as the rest of the application uses it.
        shown.insert({QObject::tr("Default"), QObject::tr("Cannot remapped")});
        // A floor on the number of distinct pairs. If describe() yielded only a few texts, the fit
        // check would pass without covering the real ones.
        QVERIFY(shown.size() > 60);
        DCustomEventTipExplain tip;
        for (const auto& texts : shown) {
            // One tip is reused for every pair, so each text is also laid out after some other,
            // possibly longer or shorter, one.
            tip.setTipInfo(QStringLiteral("Esc"), texts.first, texts.second, true);
            for (const char* name : {"label_category", "label_detail"}) {
                QLabel* l = label(tip, name);
                const QString expected = QByteArray(name) == "label_detail" ? texts.second : texts.first;
                QCOMPARE(l->text(), expected);
                QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) < l->width(), qPrintable(expected));
            }
        }
    }

    // Every bubble reads in every theme: each text against the bubble as
    // drawn behind it, the highlighted key's too, and the bubble is the
    // theme's bubble colour (no colour of another theme left over).
    void bubblesReadInEveryTheme_data() { ThemeUnderTest::addEveryThemeRow(); }
    void bubblesReadInEveryTheme()
    {
        QFETCH(int, theme);
        // The Scope object selects the row's theme for the rest of this test.
        const ThemeUnderTest::Scope themed(theme);
        auto* hint = new DToolTipExplain;
        hint->setExplainText(QStringLiteral("Light effect speed"));
        auto* plain = new DCustomEventTipExplain;
        plain->setTipInfo(QStringLiteral("A"), QStringLiteral("Default"), QStringLiteral("A"), true);
        auto* fn = new DCustomEventTipExplain;
        fn->setTipInfo(QStringLiteral("Fn"), QStringLiteral("Default"), QStringLiteral("Cannot remapped"), false);
        auto* explanation = new DSeniorKeysRecordExplainDia(DSeniorKeysRecordExplainDia::kKinds, nullptr);
        QStringList failures;
        for (QWidget* content : {static_cast<QWidget*>(hint), static_cast<QWidget*>(plain), static_cast<QWidget*>(fn),
                                 static_cast<QWidget*>(explanation)}) {
            ArrowWidget bubble(ArrowWidget::ArrowBottom);
            bubble.setContentWidget(content);
            // The content is sized to its own hint first. The bubble then gets 30 more in width,
            // and the height heightFor gives for a bottom arrow.
            content->adjustSize();
            bubble.setPopupSize(content->width() + 30,
                                ArrowWidget::heightFor(ArrowWidget::ArrowBottom, content->height()));
            bubble.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bubble));
            const QImage drawn = bubble.grab().toImage();
            // One pixel in the horizontal middle, 16 down from the top, must be the theme's bubble
            // colour, as the bubble is drawn.
            QCOMPARE(drawn.pixelColor(bubble.width() / 2, 16).name(), role(DThemeRoles::Bubble));
            // Each visible, non-empty label must resolve to the bubble colour behind it, so no
            // label paints a background left over from another theme.
            for (QLabel* text : content->findChildren<QLabel*>()) {
                if (text->isVisible() && !text->text().isEmpty())
                    QCOMPARE(RenderedLook::background(text).name(), role(DThemeRoles::Bubble));
            }
            // Failures are gathered over all four contents, so one run reports every unreadable
            // text, not only the first.
            failures += ThemeUnderTest::unreadableTexts(content);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // Qt tells a control that the pointer left it only when the pointer
    // moves; a window resized, moved or left from the keyboard moves the
    // control away from under a still pointer, and its tip goes with it,
    // not stays standing where the control was. The profile menu, opened by
    // a click, is placed at its button the same way and goes the same way.
    void tipGoesWhenItsControlGoes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<WhileHovered>("change");
        QTest::addColumn<bool>("stays");
        // Each row pairs a page and a control with one change, 3 × 6 = 18 rows in all, named
        // "control, change". Only "nothing else" expects the bubble to stay.
        const struct
        {
            const char* name;
            const char* page;
            const char* control;
        } controls[] = {
            {"device page", "device page", "toolButton_LightConfig"},
            {"trigger page", "trigger page", "toolButton_Explain"},
            {"profile menu", "device page", "pushButton_ProfileOperate"},
        };
        const struct
        {
            const char* name;
            WhileHovered change;
            bool stays;
        } changes[] = {
            {"nothing else", WhileHovered::Nothing, true},
            {"window resized", WhileHovered::WindowResized, false},
            {"window moved", WhileHovered::WindowMoved, false},
            {"another window activated", WhileHovered::WindowLeft, false},
            {"control moved in the window", WhileHovered::ControlMoved, false},
            {"control hidden", WhileHovered::ControlHidden, false},
        };
        for (const auto& control : controls) {
            for (const auto& change : changes)
                QTest::addRow("%s, %s", control.name, change.name)
                    << QString::fromLatin1(control.page) << QString::fromLatin1(control.control) << change.change
                    << change.stays;
        }
    }
    void tipGoesWhenItsControlGoes()
    {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(WhileHovered, change);
        QFETCH(bool, stays);
        std::unique_ptr<QWidget> window;
        if (page == QLatin1String("device page")) {
            auto* devicePage = new DDevicePage;
            // The unique_ptr takes the page, so the window is destroyed at the end of every row,
            // including rows that fail early.
            window.reset(devicePage);
            // The page shows its no-keyboard half once its first look for
            // keyboards ends, which a busy machine may bring after the
            // window is up: the keyboard half is shown after it.
            QSignalSpy listLoaded(devicePage, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
            // Waits up to 30 seconds for the first keyboard scan to finish, and fails the row if
            // it never does.
            QVERIFY(listLoaded.wait(30000));
            DevicePageProbe(*devicePage).showKeyboardHalf();
        } else {
            window = std::make_unique<DTriggerSettingPage>();
        }
        // A known size and position make the later resize to 1400x800 and move to (300, 200) real
        // changes.
        window->resize(1280, 720);
        window->move(100, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The window must be active first, or activating another window would not take activation
        // away from it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* button = window->findChild<QAbstractButton*>(control);
        QVERIFY(button && button->isVisible());

        if (control == QLatin1String("pushButton_ProfileOperate")) {
            // The profile menu opens on a click. The other tips are opened by a synthetic Enter
            // event, which, like a pointer that has stopped, is never followed by a Leave.
            button->click();
        } else {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(button, &enter);
        }
        // QPointer turns null if the bubble is deleted, so below, both a deleted bubble and a
        // hidden one count as gone.
        QPointer<ArrowWidget> bubble = shownBubble();
        QVERIFY(bubble);

        // Declared outside the switch so that it lives to the end of the row. It is shown only for
        // WindowLeft.
        QWidget other;
        switch (change) {
        case WhileHovered::Nothing:
            break;
        case WhileHovered::WindowResized:
            window->resize(1400, 800);
            break;
        case WhileHovered::WindowMoved:
            window->move(300, 200);
            break;
        case WhileHovered::WindowLeft:
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            break;
        case WhileHovered::ControlMoved:
            button->move(button->pos() + QPoint(0, 40));
            break;
        case WhileHovered::ControlHidden:
            button->hide();
            break;
        }
        // Whatever the change sets off has happened: the window is laid
        // out for its new size.
        QApplication::processEvents();
        // Flushes pending LayoutRequest events between two passes of the event loop, so relayouts
        // set off by the change have been applied before the checks.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        if (stays) {
            QVERIFY(bubble && bubble->isVisible());
            return;
        }
        // QTRY_VERIFY keeps running the event loop until the bubble is gone, up to its default
        // timeout, so a tip that hides after a delay still passes.
        QTRY_VERIFY(!bubble || !bubble->isVisible());
    }
};

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
ORVANE_TEST_MAIN(tst_HoverTips)
#include "tst_hovertips.moc"
