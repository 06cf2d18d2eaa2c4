/*
 * Reads an open macro editor as text for tests: the macro list rows with their selection, the
 * event rows, the name of the page the centre stack shows, and the toast. openMacroEditor()
 * creates the page with no parent, so the caller must delete it.
 */
#include "support/MacroEditorProbe.h"
#include "support/MacroEditorSupport.h"

#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/widgets/CbNotice.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QTest>

namespace MacroEditorProbe {

namespace {

// Returns null when the named contents widget is absent or has no layout.
QLayout* listLayout(DMacroPage* page, const char* contents)
{
    QWidget* widget = page->findChild<QWidget*>(QLatin1String(contents));
    return widget ? widget->layout() : nullptr;
}

} // namespace

DMacroPage* openMacroEditor(const QByteArray& path)
{
    auto* page = new DMacroPage;
    page->setMacroFilePath(path.constData());
    page->show();
    // A page that never fills shows no rows, which the caller checks.
    static_cast<void>(QTest::qWaitFor(
        [page] { return !macroRows(page).isEmpty() || centre(page) == QLatin1String("page_isEmpty"); }, 10000));
    return page;
}

QStringList macroRows(DMacroPage* page)
{
    QStringList out;
    const QLayout* layout = listLayout(page, "scrollAreaWidgetContents_2");
    // A missing layout gives an empty list.
    for (int i = 0; layout && i < layout->count(); ++i) {
        // Layout items that are not macro rows, such as spacers, are skipped.
        if (auto* row = qobject_cast<DMacroListItem*>(layout->itemAt(i)->widget())) {
            // The state the sheet draws the selection from (tst_DMacroRows
            // checks the drawing follows it).
            const bool selected = row->findChild<QFrame*>(QStringLiteral("frame_5"))->property("selected").toBool();
            // A selected row with index "2" named "Copy" reads "*2:Copy"; unselected, it reads
            // "2:Copy".
            out << (selected ? QStringLiteral("*") : QString()) + row->macroIndex() + QLatin1Char(':')
                       + row->macroName();
        }
    }
    return out;
}

QStringList eventTexts(DMacroPage* page)
{
    QStringList out;
    // Each event reads as its delay label, a space, then its explanation label.
    for (DCatchKeyAndMouseItem* row : MacroEditorSupport::eventRowsOf(page))
        out << row->findChild<QLabel*>(QStringLiteral("label_DelayTime"))->text() + QLatin1Char(' ')
                   + row->findChild<QLabel*>(QStringLiteral("label_CatchEventExplain"))->text();
    return out;
}

QString centre(DMacroPage* page)
{
    const QStackedWidget* pages = page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_2"));
    // Empty when there is no stack or it shows no page.
    return pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
}

DMacroListItem* macroRow(DMacroPage* page, const QString& index)
{
    // This searches every descendant, not just the list layout, and returns the first row with
    // that index.
    for (DMacroListItem* row : page->findChildren<DMacroListItem*>()) {
        if (row->macroIndex() == index)
            return row;
    }
    return nullptr;
}

QString toast(DMacroPage* page)
{
    // The first CbNotice found under the page; empty text when the page has none.
    const CbNotice* notice = page->findChild<CbNotice*>();
    return notice ? notice->text() : QString();
}

} // namespace MacroEditorProbe
