// The text-entry page over the real profile store: what OK stores, what
// the editor takes in at its limits (and says when it refuses), what a load
// shows, Cancel, the hint and scroll bar in each theme, and a profile that
// cannot be written.
#include "support/ApplicationSetUp.h"
#include "support/ContrastRatio.h"
#include "support/CurrentProfileLayer.h"
#include "support/LockedFolder.h"
#include "support/RenderedLook.h"
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "app/DDataManager.h"
#include "app/DThemeRoles.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomKeysPage.h"
#include "ui/widgets/DAppStyle.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>

#include <memory>

using namespace StoreTestSupport;

namespace {

// The key code the tests make current as "A". The store calls name the same key by the string "4",
// and keyEntryOf reads it back by this number.
constexpr int kKeyA = 4;
// The page reports this text while an edit is being cut at the limit. edits compares messages word
// for word, so this must match the page's wording exactly.
const QString kCut = QStringLiteral("The text is too long, the part that does not fit was not added");

// The page's editor, found by its object name. Callers use the result without a check, so the name
// must stay in step with the page.
QTextEdit* editor(QWidget* page)
{
    return page->findChild<QTextEdit*>(QStringLiteral("textEdit_keyText"));
}

// Goes through the system clipboard and QTextEdit::paste, so the editor takes the text in by the
// same path as a user's paste. The clipboard's earlier content is replaced.
void paste(QTextEdit* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    edit->paste();
}

} // namespace

// Each test gets a new profile from init and drops it in cleanup. The theme is not reset by
// cleanup, so a test that changes it sets theme 0 again itself.
class tst_textPage : public QObject
{
    Q_OBJECT

private:
    // Made fresh in init and released in cleanup, so no test sees another's stored entries.
    std::unique_ptr<CurrentProfileLayer> m_profile;
    // The path of that profile's file. It is handed both to the page under test and to the store
    // calls that set up and read back entries.
    QByteArray m_default;

    // Builds the key page on profile 1 at m_default, makes key A current, then chooses function 4.
    // The key is made current before the function is chosen, and edits expects the editor that
    // opens to hold key A's stored text with the cursor at its end.
    std::unique_ptr<DCustomKeysPage> openHost()
    {
        auto host = std::make_unique<DCustomKeysPage>();
        host->setProfileIndex(1);
        host->setProfilePath(m_default);
        host->initPageState(0);
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        host->onCurIndexChanged_Key(4);
        host->show();
        return host;
    }
    // The page of the function now chosen, i.e. the current page of the customize stack.
    static QWidget* shown(DCustomKeysPage* host)
    {
        return host->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Customize"))->currentWidget();
    }

private slots:
    void initTestCase() { prepareApplicationTest(); }

    // QVERIFY stops the test before the path of a profile that is not ready is taken.
    void init()
    {
        m_profile = std::make_unique<CurrentProfileLayer>();
        QVERIFY(m_profile->ready());
        m_default = m_profile->path();
    }
    void cleanup() { m_profile.reset(); }

    // Edits, then OK: the message of the host and what the file holds.
    void edits_data()
    {
        // U+5DE5 is one UTF-16 unit, but three bytes in UTF-8.
        const QString cjk = QString(QChar(0x5DE5));
        // Lies outside the basic plane, so it takes two UTF-16 units.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        // The text stored for key A before the page opens; it is only written when it is not
        // empty.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        // The cursor position the paste goes to; -1 means no paste.
        QTest::addColumn<int>("pasteAt");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursor");
        // The non-empty messages from the host, in order, counted from the first edit through OK.
        QTest::addColumn<QStringList>("messages");
        // OK on an empty editor is refused, and the file must stay byte for byte as it was.
        QTest::newRow("empty") << ""
                               << ""
                               << "" << -1 << "" << 0 << QStringList{"Setting failed because the text is empty"};
        // Spaces count as text and are stored as they are.
        QTest::newRow("three spaces") << ""
                                      << "   "
                                      << "" << -1 << "   " << 3 << QStringList{"Operate successful"};
        // Cursor 17: "Zeile 1\n" is 8 units and "строка 2\n" is 9.
        QTest::newRow("lines") << ""
                               << "" << QStringLiteral("Zeile 1\nстрока 2\n") << 0
                               << QStringLiteral("Zeile 1\nстрока 2\n") << 17 << QStringList{"Operate successful"};
        // The typed "b" would make 5001 and is refused. The cut message comes from the typing, the
        // success message from OK.
        QTest::newRow("5000 stay, one more refused")
            << QString(5000, 'a') << "b"
            << "" << -1 << QString(5000, 'a') << 5000 << QStringList{kCut, "Operate successful"};
        // Only the first 5000 of the 6000 go in, and the cursor ends at 5000.
        QTest::newRow("6000 pasted") << ""
                                     << "" << QString(6000, 'p') << 0 << QString(5000, 'p') << 5000
                                     << QStringList{kCut, "Operate successful"};
        // 4950 leaves room for 50. The first 50 p's go in at the front, and the cursor stops after
        // them at 50.
        QTest::newRow("100 pasted at 0 of 4950")
            << QString(4950, 'a') << "" << QString(100, 'p') << 0 << QString(50, 'p') + QString(4950, 'a') << 50
            << QStringList{kCut, "Operate successful"};
        // 4999 plus the emoji's two units would be 5001, so the emoji is refused whole and no half
        // of it is kept.
        QTest::newRow("emoji counts two") << QString(4999, 'a') << "" << emoji << 4999 << QString(4999, 'a') << 4999
                                          << QStringList{kCut, "Operate successful"};
        // 1706 characters are only 1706 UTF-16 units but 5118 UTF-8 bytes; the 1707th would make
        // 5121 bytes. The row expects it refused.
        QTest::newRow("1706 CJK stay, 1707th refused")
            << QString(1706, cjk[0]) << "" << cjk << 1706 << QString(1706, cjk[0]) << 1706
            << QStringList{kCut, "Operate successful"};
    }
    void edits()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(int, pasteAt);
        QFETCH(QString, kept);
        QFETCH(int, cursor);
        QFETCH(QStringList, messages);
        // Stored as function type "6", the type that is read back below after OK.
        if (!before.isEmpty())
            QVERIFY(
                COrvaneXML_AddProFileMacroWithKeyInfoItem(m_default, "1", "4", "A", "6", "1", "1", before.toUtf8()));
        auto host = openHost();
        // Set up before any edit, so a cut message sent while typing or pasting is caught as well
        // as the one after OK.
        QSignalSpy told(host.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        QTextEdit* edit = editor(shown(host.get()));
        QCOMPARE(edit->toPlainText(), before);
        QCOMPARE(edit->textCursor().position(), before.size());
        if (!typed.isEmpty())
            QTest::keyClicks(edit, typed);
        // The cursor is moved by hand because after loading it sits at the end of the text.
        if (pasteAt >= 0) {
            QTextCursor at = edit->textCursor();
            at.setPosition(pasteAt);
            edit->setTextCursor(at);
            paste(edit, pasted);
        }
        QCOMPARE(edit->toPlainText(), kept);
        QCOMPARE(edit->textCursor().position(), cursor);
        // Taken before OK, so the empty case can show that nothing was written.
        const QByteArray file = readFileBytes(m_default);
        shown(host.get())->findChild<QPushButton*>(QStringLiteral("pushButton_OK"))->click();
        QStringList said;
        for (const QList<QVariant>& message : told) {
            // Empty messages from the host are left out of the comparison.
            if (!message.at(0).toString().isEmpty())
                said << message.at(0).toString();
        }
        QCOMPARE(said, messages);
        if (kept.isEmpty()) {
            QCOMPARE(readFileBytes(m_default), file);
        } else {
            keyOperateInfo info;
            // The saved entry must be function type "6", and its UTF-8 value must decode to
            // exactly the text the editor kept.
            QVERIFY(COrvaneXML_SelectProFileKeyOperateInfo(m_default, "1", "4", &info));
            QCOMPARE(QByteArray(info.type), QByteArray("6"));
            QCOMPARE(QString::fromUtf8(info.value), kept);
        }
    }

    // A load shows only a stored text, as plain text, with the editor's
    // focus; a stored text past the limit shows its beginning and stores
    // nothing.
    void load_data()
    {
        // The function type stored for the key. "6" is the type edits saves text as; "8" stands
        // for another function.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // A rich-text tag must show as its own characters, not be rendered.
        QTest::newRow("markup stays text") << "6"
                                           << "<b>x</b>"
                                           << "<b>x</b>";
        // An entry of another function shows an empty editor.
        QTest::newRow("another function") << "8"
                                          << "/bin/true"
                                          << "";
        // A stored text over the limit shows only its first 5000 characters.
        QTest::newRow("5100 stored") << "6" << QString(5100, 'z') << QString(5000, 'z');
    }
    void load()
    {
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(m_default, "1", "4", "A", type.toLatin1(), "1", "1",
                                                          value.toUtf8()));
        // Taken before the load, to show that loading, even one that shortens the text, writes
        // nothing.
        const QByteArray file = readFileBytes(m_default);
        DKeyWithTextPage page;
        QSignalSpy failed(&page, &DKeyWithTextPage::sigCustomKeyInfoSaveFailed);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The window must be active for the editor's focus to become real; QTRY_VERIFY then waits
        // for it.
        page.activateWindow();
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        page.loadCurrentKeyInfo();
        QCOMPARE(editor(&page)->toPlainText(), shown);
        QTRY_VERIFY(editor(&page)->hasFocus());
        QCOMPARE(failed.size(), 0);
        QCOMPARE(readFileBytes(m_default), file);
    }

    // Cancel stores nothing and says nothing but Cancel.
    void cancel()
    {
        // The key is made current before loading, so the page loads key A.
        DDataManager::getInstance()->setCurrentKey(kKeyA, QStringLiteral("A"));
        DKeyWithTextPage page;
        page.loadCurrentKeyInfo();
        QTest::keyClicks(editor(&page), QStringLiteral("typed"));
        // The spies are set up after the typing, so they count only what the Cancel click sends.
        QSignalSpy cancelled(&page, &DKeyWithTextPage::sigClickedCancel);
        QSignalSpy saved(&page, &DKeyWithTextPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy updated(&page, &DKeyWithTextPage::sigShoudUpdateKeyboard);
        QSignalSpy failed(&page, &DKeyWithTextPage::sigCustomKeyInfoSaveFailed);
        const QByteArray file = readFileBytes(m_default);
        page.findChild<QPushButton*>(QStringLiteral("pushButton_Cancel"))->click();
        QCOMPARE(cancelled.size(), 1);
        // None of save success, keyboard update or save failure may fire.
        QCOMPARE(saved.size() + updated.size() + failed.size(), 0);
        QCOMPARE(readFileBytes(m_default), file);
    }

    // Whichever theme follows the page's first, the empty editor's hint
    // reads on the editor as drawn, and the hint's palette leaves the scroll
    // bar its sheet: the handle is drawn in the theme's handle colour on its
    // track.
    void themeReachesEditor_data()
    {
        // One row for each of the themes 0 to 3.
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < 4; ++theme)
            QTest::addRow("theme %d", theme) << theme;
    }
    void themeReachesEditor()
    {
        QFETCH(int, theme);
        // Built and shown in the theme on at the start; the row's theme is chosen only after it is
        // shown.
        DKeyWithTextPage page;
        // The page lies in the key tab, whose part of the sheet styles it.
        DAppStyle::style(&page, DThemeStyleSheet::Part::Keys);
        page.resize(500, 250);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        DDataManager* data = DDataManager::getInstance();
        data->loadTheme(theme);
        DAppStyle::apply(theme);
        const DThemeRoles& roles = data->themeRoles();
        QTextEdit* edit = editor(&page);
        // The hint takes the theme's muted text colour.
        QCOMPARE(edit->palette().color(QPalette::PlaceholderText), roles.color(DThemeRoles::MutedText));
        // The background as actually drawn, so the contrast is measured against what the user
        // sees.
        const QColor ground = RenderedLook::background(edit->viewport());
        const double ratio = ContrastRatio::contrast(edit->palette().color(QPalette::PlaceholderText), ground);
        QVERIFY2(ratio >= ContrastRatio::kText, qPrintable(QString::number(ratio)));

        // Forty lines are more than the 250-pixel page can show, so the vertical bar must appear.
        // QTRY_VERIFY waits for the layout to show it.
        edit->setPlainText(QStringLiteral("line\n").repeated(40));
        QScrollBar* bar = edit->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        // With the bar at the top, 6 pixels from its top lie on the handle and 6 from its bottom
        // on the track.
        bar->setValue(0);
        // The width of 4 comes from the sheet; a different width means the hint's palette pushed
        // the sheet aside.
        QCOMPARE(bar->width(), 4);
        const QColor handle = RenderedLook::pixel(bar, QPoint(bar->width() / 2, 6));
        const QColor track = RenderedLook::pixel(bar, QPoint(bar->width() / 2, bar->height() - 6));
        QVERIFY(handle != track);
        const QColor expected = roles.color(DThemeRoles::ScrollHandle);
        // A colour with transparency is drawn blended with what lies behind it, so only an opaque
        // one can be compared pixel for pixel.
        if (expected.alpha() == 255)
            QCOMPARE(handle, expected);
        // The class's cleanup does not reset the theme, so the test sets theme 0 again.
        data->loadTheme(0);
        DAppStyle::apply(0);
    }

    // A profile that cannot be written: the failure message, the entry kept.
    void failedStore()
    {
        // The stored entry the failed save must leave as it was.
        QVERIFY(COrvaneXML_AddProFileMacroWithKeyInfoItem(m_default, "1", "4", "A", "6", "1", "1", "old"));
        auto host = openHost();
        QSignalSpy told(host.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        // The typing goes to the end of the loaded text, making "old and new".
        QTest::keyClicks(editor(shown(host.get())), QStringLiteral(" and new"));
        const QByteArray file = readFileBytes(m_default);
        {
            // The inner scope holds the lock only around the click, so the folder can be written
            // again before the checks and after a skip.
            LockedFolder lock(m_profile->folder());
            if (!lock.locked())
                QSKIP("This file system cannot lock a folder");
            shown(host.get())->findChild<QPushButton*>(QStringLiteral("pushButton_OK"))->click();
        }
        QCOMPARE(told.last().at(0).toString(), QStringLiteral("Setting failed because the profile could not be saved"));
        QCOMPARE(readFileBytes(m_default), file);
        // The entry still reads type 6, the two flags and "old", as stored before the edit.
        QCOMPARE(keyEntryOf(m_default, kKeyA), QStringLiteral("6/1/1/old"));
    }
};

ORVANE_TEST_MAIN(tst_textPage)
#include "tst_textPage.moc"
