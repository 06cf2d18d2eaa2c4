/*
 * Binds the selected key to typing a text. The text edit is the only input: every change passes
 * through on_textEdit_keyText_textChanged, which keeps m_text within DKeyTextLimit, and OK stores
 * m_text. loadCurrentKeyInfo fills the edit with a stored text and sets m_loading around that, so
 * a stored text that has to be cut raises no warning.
 */
#include "ui/mainwidget/devicePage/keyFunctions/DKeyWithTextPage.h"
#include "ui_DKeyWithTextPage.h"

#include "core/DFixedText.h"
#include "core/DKeyFunctionType.h"
#include "profiles/DKeyTextLimit.h"
#include "ui/mainwidget/devicePage/keyFunctions/DFieldHintColour.h"
#include "ui/mainwidget/devicePage/keyFunctions/DKeyFunctionPages.h"

#include <QSignalBlocker>
#include <QTextCursor>

DKeyWithTextPage::DKeyWithTextPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DKeyWithTextPage)
{
    m_ui->setupUi(this);
    DFieldHintColour::watchFields(this);
    setTexts();
}

DKeyWithTextPage::~DKeyWithTextPage()
{
    delete m_ui;
}

void DKeyWithTextPage::retranslate()
{
    m_ui->retranslateUi(this);
    setTexts();
}

void DKeyWithTextPage::setTexts()
{
    m_ui->label_8->setText(QObject::tr("Text"));
    m_ui->textEdit_keyText->setPlaceholderText(QObject::tr("Enter text ..."));
    m_ui->pushButton_OK->setText(QObject::tr("OK"));
    m_ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
}

void DKeyWithTextPage::loadCurrentKeyInfo()
{
    m_store.takeSelection();
    m_loading = true;
    m_ui->textEdit_keyText->clear();
    // Focus goes to the edit so the user can start typing at once.
    m_ui->textEdit_keyText->setFocus();
    keyOperateInfo info;
    if (m_store.load(&info) && DKeyFunctionStore::typeOf(info) == DKeyFunctionType::kText) {
        // Plain text: a stored text that looks like markup is what the key types.
        m_ui->textEdit_keyText->setPlainText(DFixedText::utf8(info.value));
        m_ui->textEdit_keyText->moveCursor(QTextCursor::End);
    }
    m_loading = false;
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    m_text = m_ui->textEdit_keyText->toPlainText();
    // Most edits fit and leave m_text exactly as typed.
    if (DKeyTextLimit::fits(m_text))
        return;
    const DKeyTextLimit::Fitted fitted = DKeyTextLimit::fit(m_text, m_ui->textEdit_keyText->textCursor().position());
    {
        // Blocking signals keeps setPlainText from re-entering this slot. The cursor is then put
        // where fit placed it, instead of where setPlainText left it.
        const QSignalBlocker blocker(m_ui->textEdit_keyText);
        m_ui->textEdit_keyText->setPlainText(fitted.text);
        QTextCursor cursor = m_ui->textEdit_keyText->textCursor();
        cursor.setPosition(fitted.cursor);
        m_ui->textEdit_keyText->setTextCursor(cursor);
    }
    m_text = fitted.text;
    // Only cuts made while the user edits are reported as kTextCut; the cut text is not stored
    // until OK.
    if (!m_loading)
        emit sigCustomKeyInfoSaveFailed(DKeyFunctionPages::kTextFunctionCode, DKeyFunctionPages::kTextCut);
}

void DKeyWithTextPage::on_pushButton_OK_clicked()
{
    // An empty text, such as after a load that found nothing stored, is refused by the page
    // itself.
    if (m_text.isEmpty()) {
        emit sigCustomKeyInfoSaveFailed(DKeyFunctionPages::kTextFunctionCode, DKeyFunctionPages::kRefusedByPage);
        return;
    }
    // What is saved is DKeyTextLimit::stored of the text, not the text itself.
    if (!m_store.save(DKeyFunctionType::kText, "1", "1", DKeyTextLimit::stored(m_text))) {
        emit sigCustomKeyInfoSaveFailed(DKeyFunctionPages::kTextFunctionCode, DKeyFunctionPages::kProfileNotSaved);
        return;
    }
    emit sigShoudUpdateKeyboard(m_store.keyCode());
    emit sigCustomKeyInfoSaveSuccessful();
}

void DKeyWithTextPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
