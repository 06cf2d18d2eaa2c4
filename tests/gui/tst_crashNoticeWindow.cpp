// The notice after a crash: what it says, the report's path as a field the
// user can select and copy, readable in every theme, above other windows.
#include "support/ApplicationSetUp.h"
#include "support/ContrastRatio.h"
#include "support/RenderedLook.h"
#include "support/TestMain.h"
#include "support/ThemeUnderTest.h"

#include "app/DDataManager.h"
#include "ui/widgets/DCrashNotice.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Each private slot below runs as one Qt Test case, and the slots ending in _data supply the rows
// for the slot of the same name.
class tst_crashNoticeWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void saysWhereTheReportIs_data()
    {
        QTest::addColumn<QString>("dumpPath");
        QTest::newRow("a dump") << "/home/u/.local/share/Orvane/dump/2026-12-11.dmp";
        // A folder name is text, never markup.
        QTest::newRow("markup in a folder name") << "/tmp/<b>&/x.dmp";
        // An empty path stands for no report, and the notice must then show neither the place
        // label nor the path field.
        QTest::newRow("no dump named") << "";
    }
    void saysWhereTheReportIs()
    {
        QFETCH(QString, dumpPath);
        DCrashNotice notice(dumpPath);
        auto* heading = notice.findChild<QLabel*>(QStringLiteral("label_Heading"));
        QVERIFY(heading);
        QCOMPARE(heading->text(), QStringLiteral("Conflict, software out of operation!"));
        QCOMPARE(notice.windowTitle(), QStringLiteral("Software exit"));
        auto* place = notice.findChild<QLabel*>(QStringLiteral("label_DumpPlace"));
        auto* field = notice.findChild<QLineEdit*>(QStringLiteral("lineEdit_DumpPath"));
        // Comparing presence with non-emptiness fails both ways: a label shown without a path, or
        // a path given without a label.
        QCOMPARE(place != nullptr, !dumpPath.isEmpty());
        QCOMPARE(field != nullptr, !dumpPath.isEmpty());
        // The one field of the notice is the path's.
        QCOMPARE(notice.findChildren<QLineEdit*>().size(), dumpPath.isEmpty() ? 0 : 1);
        // Only the empty row returns here, because place and field are both null there and the
        // checks below would dereference them.
        if (!field)
            return;
        QCOMPARE(place->text(), QStringLiteral("A report of the crash was saved to:"));
        QCOMPARE(place->textFormat(), Qt::PlainText);
        QVERIFY(field->isReadOnly());
        // The expected text uses native separators, so on Windows "/tmp/x.dmp" must appear as
        // "\tmp\x.dmp".
        QCOMPARE(field->text(), QDir::toNativeSeparators(dumpPath));
        // Selecting everything on a read-only field proves the user can still select and copy the
        // whole path.
        field->selectAll();
        QCOMPARE(field->selectedText(), QDir::toNativeSeparators(dumpPath));
        // The whole path shows without scrolling the field.
        notice.show();
        // The field's width is measured only after the window is exposed, once layout has given it
        // its real size.
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        // The text's advance must be strictly below the field width, and the field's frame and
        // margins are not subtracted.
        QVERIFY(field->fontMetrics().horizontalAdvance(field->text()) < field->width());
    }

    void closesWithItsButton()
    {
        DCrashNotice notice(QStringLiteral("/tmp/x.dmp"));
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        auto* ok = notice.findChild<QPushButton*>(QStringLiteral("pushButton_Ok"));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // QTRY_VERIFY polls until its timeout, since the click may hide the dialog only after
        // events are processed.
        QTRY_VERIFY(!notice.isVisible());
        // Accepted rather than Rejected shows the button accepts the dialog instead of just
        // closing it.
        QCOMPARE(notice.result(), int(QDialog::Accepted));
    }

    // A program started again while the notice is open must not hide it.
    void staysAboveOtherWindows()
    {
        DCrashNotice notice(QString{});
        // The flag is checked before show, and an empty path is enough because no field is needed.
        QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(notice.isWindow());
    }

    void readableInEveryTheme_data()
    {
        ThemeUnderTest::addEveryThemeRow();
    }
    void readableInEveryTheme()
    {
        QFETCH(int, theme);
        // Declared before the notice is built, the scope spans the whole function.
        const ThemeUnderTest::Scope inUse(theme);
        DCrashNotice notice(QStringLiteral("/home/u/.local/share/Orvane/dump/2026-12-11.dmp"));
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
        // The theme's dialog colour, not the window system's grey.
        const QColor surface = RenderedLook::background(&notice);
        QCOMPARE(surface, roles.color(DThemeRoles::DialogSurface));
        for (QWidget* part : notice.findChildren<QWidget*>()) {
            // Only labels, line edits and push buttons carry text to read, so layout containers
            // and other children are skipped.
            if (!qobject_cast<QLabel*>(part) && !qobject_cast<QLineEdit*>(part) && !qobject_cast<QPushButton*>(part))
                continue;
            const QColor text = RenderedLook::text(part);
            const QColor behind = RenderedLook::background(part);
            const double ratio = ContrastRatio::contrast(text, behind);
            // On failure, the message names the widget, both colours and the ratio found.
            QVERIFY2(ratio >= ContrastRatio::kText,
                     qPrintable(QStringLiteral("%1: %2 on %3 is %4")
                                    .arg(part->objectName(), text.name(), behind.name())
                                    .arg(ratio)));
        }
    }
};

// The moc include is required because a Q_OBJECT class is declared in this .cpp file.
ORVANE_TEST_MAIN(tst_crashNoticeWindow)
#include "tst_crashNoticeWindow.moc"
