// The program's questions and notes: drawn in the theme's dialog colours in
// every theme, the answer Enter gives kept and Escape always the safe one,
// the buttons in the user's language, long texts wrapped whole.
#include "support/ApplicationSetUp.h"
#include "support/RenderedLook.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "ui/widgets/DMessageDialog.h"
#include "ui/widgets/DStoreMessage.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(DMessageDialog::Answer)

namespace {

// Once the next question is open, lets `answer` answer it.
void answerNextQuestion(QObject* owner, const std::function<void(DMessageDialog*)>& answer)
{
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* question = qobject_cast<DMessageDialog*>(QApplication::activeModalWidget());
        if (!question)
            return;
        poll->stop();
        poll->deleteLater();
        answer(question);
    });
    poll->start(20);
}

QPushButton* button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

QLabel* label(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLabel*>(QLatin1String(name));
}

} // namespace

class tst_DMessageDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    // Not the window system's grey box: the panel, caption, text and
    // buttons in the theme's own dialog colours.
    void takesItsColoursFromTheTheme_data() { ThemeUnderTest::addEveryThemeRow(); }
    void takesItsColoursFromTheTheme()
    {
        QFETCH(int, theme);
        const ThemeUnderTest::Scope inUse(theme);
        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        DMessageDialog question(nullptr, DMessageDialog::Kind::Question, QStringLiteral("Confirm"),
                                QStringLiteral("Whether to reset the current profile?"));
        question.show();
        QVERIFY(QTest::qWaitForWindowExposed(&question));
        QVERIFY(question.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(RenderedLook::background(&question), roles.color(DThemeRoles::DialogSurface));
        QCOMPARE(RenderedLook::text(label(&question, "label_Caption")), roles.color(DThemeRoles::AccentText));
        QCOMPARE(RenderedLook::text(label(&question, "label_Text")), roles.color(DThemeRoles::Text));
        for (const char* name : {"pushButton_Yes", "pushButton_No"}) {
            QCOMPARE(RenderedLook::background(button(&question, name)), roles.color(DThemeRoles::Control));
            QCOMPARE(RenderedLook::text(button(&question, name)), roles.color(DThemeRoles::Text));
        }
        const QStringList unreadable = ThemeUnderTest::unreadableTexts(&question);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    }

    // A store message that is open takes what follows below what it says;
    // a paragraph it says already, from a write that failed again, is not
    // said twice.
    void storeMessageSaysEachThingOnce_data()
    {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("expected");
        const QString a = QStringLiteral("The latest change to a.xml could not be saved");
        const QString b = QStringLiteral("The latest change to b.xml could not be saved");
        QTest::newRow("one") << QStringList{a} << a;
        QTest::newRow("two apart") << QStringList{a, b} << a + "\n\n" + b;
        QTest::newRow("the same again") << QStringList{a, a} << a;
        QTest::newRow("again among others") << QStringList{a + "\n\n" + b, b + "\n\n" + a} << a + "\n\n" + b;
        QTest::newRow("twice in one text") << QStringList{a + "\n\n" + a} << a;
    }
    void storeMessageSaysEachThingOnce()
    {
        QFETCH(QStringList, shown);
        QFETCH(QString, expected);
        QWidget window;
        DMessageDialog* box = nullptr;
        for (const QString& text : shown)
            box = DStoreMessage::show(&window, text);
        QCOMPARE(window.findChildren<DMessageDialog*>().size(), 1);
        QCOMPARE(box->text(), expected);
    }

    // Enter gives the answer the question offers first; Escape and the
    // close button give No whatever that is.
    void defaultAndEscape_data()
    {
        QTest::addColumn<DMessageDialog::Answer>("offered");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("yes");
        const struct
        {
            const char* name;
            DMessageDialog::Answer offered;
        } defaults[] = {{"Yes first", DMessageDialog::Answer::Yes}, {"No first", DMessageDialog::Answer::No}};
        for (const auto& offered : defaults) {
            const bool yesFirst = offered.offered == DMessageDialog::Answer::Yes;
            QTest::addRow("%s, Enter", offered.name) << offered.offered << int(Qt::Key_Return) << yesFirst;
            QTest::addRow("%s, Escape", offered.name) << offered.offered << int(Qt::Key_Escape) << false;
            QTest::addRow("%s, close button", offered.name) << offered.offered << 0 << false;
        }
    }
    void defaultAndEscape()
    {
        QFETCH(DMessageDialog::Answer, offered);
        QFETCH(int, key);
        QFETCH(bool, yes);
        QString defaultButton;
        answerNextQuestion(this, [&](DMessageDialog* question) {
            for (QPushButton* each : question->findChildren<QPushButton*>()) {
                if (each->isDefault())
                    defaultButton = each->objectName();
            }
            if (key == 0) {
                button(question, "pushButton_Close")->click();
                return;
            }
            // As the user presses it: to the widget with the focus.
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : question, Qt::Key(key));
        });
        QCOMPARE(DMessageDialog::ask(nullptr, QStringLiteral("Whether to reset the current profile?"), offered), yes);
        QCOMPARE(defaultButton, offered == DMessageDialog::Answer::Yes ? QStringLiteral("pushButton_Yes")
                                                                       : QStringLiteral("pushButton_No"));
    }

    // Our own catalogue names the buttons, so a program in German never
    // asks with English buttons, with or without Qt's catalogue.
    void buttonsInTheUserLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("question");
        QTest::addColumn<QString>("note");
        QTest::newRow("German") << "German" << QStringList{"Bestätigung", "Ja", "Nein"} << "OK";
        QTest::newRow("Russian") << "Russian" << QStringList{"Подтверждение", "Да", "Нет"} << "ОК";
    }
    void buttonsInTheUserLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, question);
        QFETCH(QString, note);
        QTranslator translator;
        QVERIFY(installTranslation(translator, language));
        QStringList shown;
        answerNextQuestion(this, [&](DMessageDialog* asked) {
            shown << label(asked, "label_Caption")->text() << button(asked, "pushButton_Yes")->text()
                  << button(asked, "pushButton_No")->text();
            asked->reject();
        });
        DMessageDialog::ask(nullptr, QStringLiteral("Whether to reset the current profile?"),
                            DMessageDialog::Answer::Yes);
        DMessageDialog told(nullptr, DMessageDialog::Kind::Note, QString(), QStringLiteral("Saved."));
        const QString ok = button(&told, "pushButton_Ok")->text();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, question);
        QCOMPARE(ok, note);
    }

    // The store's notes have no caption: their text starts at the top of
    // the panel beside the close button, under no empty row. A captioned
    // question keeps its text under the caption.
    void firstRowHoldsText_data()
    {
        QTest::addColumn<bool>("captioned");
        QTest::newRow("store note") << false;
        QTest::newRow("captioned question") << true;
    }
    void firstRowHoldsText()
    {
        QFETCH(bool, captioned);
        const QString text = QStringLiteral("The profile file appProfile_1.xml could not be read. It was set aside as "
                                            "appProfile_1.xml.damaged and a fresh one took its place.");
        QWidget window;
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<DMessageDialog> dialog
            = captioned ? new DMessageDialog(&window, DMessageDialog::Kind::Question, QStringLiteral("Tip"), text)
                        : DStoreMessage::show(&window, text);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        const QRect shown = label(dialog, "label_Text")->geometry();
        const QRect close = button(dialog, "pushButton_Close")->geometry();
        const int top = dialog->layout()->contentsMargins().top();
        QCOMPARE(close.top(), top);
        if (captioned) {
            QLabel* caption = label(dialog, "label_Caption");
            QVERIFY(caption->isVisible());
            QCOMPARE(caption->geometry().top(), top);
            QVERIFY(shown.top() > caption->geometry().bottom());
        } else {
            QCOMPARE(shown.top(), top);
            QVERIFY2(shown.right() < close.left(), "the text runs under the close button");
        }
        QVERIFY(dialog->rect().contains(shown));
        // All its lines on show.
        QLabel* textLabel = label(dialog, "label_Text");
        const QRect needed = textLabel->fontMetrics().boundingRect(
            QRect(0, 0, shown.width(), 10000), int(textLabel->alignment()) | Qt::TextWordWrap, text);
        QVERIFY(needed.height() < shown.height() + textLabel->fontMetrics().lineSpacing() / 2);
        delete dialog.data();
    }

    // The longest questions in the longest-worded languages: wrapped at a
    // width that fits beside the program, every line on show.
    void longTextsWrapWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("German") << "German";
        QTest::newRow("Russian") << "Russian";
    }
    void longTextsWrapWhole()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(installTranslation(translator, language));
        const QString text = QObject::tr(
            "%n keys are bound to this macro. Deleting the macro gives them back their default function. Delete it?",
            nullptr, 12);
        const QString programs
            = QObject::tr("Keys of the profile to import start these programs:\n\n%1\n\nImport the profile with these "
                          "keys? If not, nothing is imported.")
                  .arg(QStringLiteral("/usr/bin/one\n/usr/bin/two"));
        QCoreApplication::removeTranslator(&translator);
        // A note names files by their whole path, one long word.
        const QString note = QStringLiteral(
            "The profile file could not be read. It was set aside as "
            "/home/a-user-with-a-long-name/.local/share/orvane-keyboard/UserConfig/OV104M/0123456789ABCDEF/"
            "appProfile_Default.xml.corrupt-20261213-152233 and a fresh one took its place.");
        for (const QString& asked : {text, programs, note}) {
            DMessageDialog question(nullptr, DMessageDialog::Kind::Question, QStringLiteral("Tip"), asked);
            question.show();
            QVERIFY(QTest::qWaitForWindowExposed(&question));
            QLabel* shown = label(&question, "label_Text");
            QCOMPARE(shown->text(), asked);
            QVERIFY2(question.width() <= 560, qPrintable(QString::number(question.width())));
            // All of the text inside the panel, none of it cut below.
            QVERIFY(question.rect().contains(shown->geometry()));
            const QRect needed = shown->fontMetrics().boundingRect(QRect(0, 0, shown->width(), 10000),
                                                                   int(shown->alignment()) | Qt::TextWordWrap, asked);
            // The label lays lines out a pixel tighter than the metrics
            // measure them; a line left out is a whole line short.
            QVERIFY2(needed.width() <= shown->width()
                         && needed.height() < shown->height() + shown->fontMetrics().lineSpacing() / 2,
                     qPrintable(QStringLiteral("%1x%2 needed, %3x%4 shown")
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(shown->width())
                                    .arg(shown->height())));
            const QRect buttons = button(&question, "pushButton_No")->geometry();
            QVERIFY(question.rect().contains(buttons));
            QVERIFY(buttons.top() >= shown->geometry().bottom());
        }
    }
};

ORVANE_TEST_MAIN(tst_DMessageDialog)
#include "tst_DMessageDialog.moc"
