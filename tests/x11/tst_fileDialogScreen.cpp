#include "support/ApplicationSetUp.h"
#include "support/TestMain.h"

#include "app/QtLinguist.h"
#include "ui/widgets/DFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <functional>

// No GL integration: nothing here draws with OpenGL, and the GLX plug-in is
// unloaded before exit with an allocation LeakSanitizer cannot attribute.
static const bool kNoGlIntegration = qputenv("QT_XCB_GL_INTEGRATION", "none");

namespace {

// Names as users give their exports, in the long-worded languages.
const char* const kNames[] = {
    "Profil_Tastatur_Spielmodus_Abend_2026-12-01",
    "экспорт_профиль_игровой_вечерний_2026",
    "short",
};

enum class Chooser { File, Folder };

// What the dialog showed once its folder was listed and laid out.
struct Seen
{
    bool listed = false;
    QStringList cut;      // columns whose widest entry is wider than the column
    int columnsEnd = 0;   // where the last column ends in the view
    int viewWidth = 0;
    QRect frame;
    QRect screen;
};

// Measures the shown dialog until its rows are all listed and every column
// is as wide as its widest entry (the dialog lists a folder and lays out
// its columns in steps), then closes it. A dialog that never gets there is
// measured as it is after ten seconds.
void measureWhenListed(int rows, Seen* seen)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, rows, seen, tries] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* view = dialog ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
        if (!view || !view->isVisible())
            return;
        const QAbstractItemView* items = view;
        seen->listed = view->model()->rowCount(view->rootIndex()) == rows;
        seen->cut.clear();
        QHeaderView* header = view->header();
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const int needed = items->sizeHintForColumn(column);
            if (needed > view->columnWidth(column))
                seen->cut << QStringLiteral("%1 needs %2 px, has %3")
                                 .arg(view->model()->headerData(column, Qt::Horizontal).toString())
                                 .arg(needed)
                                 .arg(view->columnWidth(column));
        }
        const int last = header->logicalIndex(header->count() - 1);
        seen->columnsEnd = header->sectionViewportPosition(last) + header->sectionSize(last);
        seen->viewWidth = view->viewport()->width();
        seen->frame = dialog->frameGeometry();
        seen->screen = dialog->screen()->availableGeometry();
        if ((!seen->listed || !seen->cut.isEmpty()) && ++*tries < 500)
            return;
        poll->stop();
        poll->deleteLater();
        dialog->reject();
    });
    poll->start();
}

} // namespace

Q_DECLARE_METATYPE(Chooser)

// Qt's own file dialog, as a desktop without a dialog service shows it for
// profile and macro export and import and for a program to start: each
// name and each column shows whole, nothing runs off the dialog or the
// screen, in the long-worded languages too.
class tst_fileDialogScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplicationTest(); }

    void namesShowWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Chooser>("chooser");
        const std::pair<const char*, int> languages[] = {
            {"English", QtLinguist::English}, {"German", QtLinguist::German}, {"Russian", QtLinguist::Russian}};
        for (const auto& [name, language] : languages) {
            QTest::addRow("%s, file", name) << language << Chooser::File;
            QTest::addRow("%s, folder", name) << language << Chooser::Folder;
        }
    }
    void namesShowWhole()
    {
        QFETCH(int, language);
        QFETCH(Chooser, chooser);
        QtLinguist linguist(QStringLiteral(ORVANE_TEST_BIN_DIR "/translation"));
        QVERIFY(linguist.loadLanguage(language));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const char* name : kNames) {
            const QString path = folder.filePath(QString::fromUtf8(name));
            if (chooser == Chooser::Folder) {
                QVERIFY(QDir().mkdir(path));
            } else {
                QFile file(path + QStringLiteral(".xml"));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("<profile/>\n");
            }
        }
        QWidget window;
        window.resize(1280, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        Seen seen;
        measureWhenListed(int(std::size(kNames)), &seen);
        if (chooser == Chooser::Folder)
            DFileDialog::existingDirectory(&window, QStringLiteral("Save directory"), folder.path());
        else
            DFileDialog::openFileName(&window, QStringLiteral("Open profile file"), folder.path(),
                                      QStringLiteral("Profile files(*.xml)"));

        QVERIFY(seen.listed);
        QVERIFY2(seen.cut.isEmpty(), qPrintable(seen.cut.join(QStringLiteral("; "))));
        QVERIFY2(seen.columnsEnd <= seen.viewWidth,
                 qPrintable(QStringLiteral("columns end at %1 of %2").arg(seen.columnsEnd).arg(seen.viewWidth)));
        QVERIFY(seen.screen.contains(seen.frame));
    }
};

ORVANE_TEST_MAIN(tst_fileDialogScreen)
#include "tst_fileDialogScreen.moc"
