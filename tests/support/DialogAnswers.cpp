/*
 * Answers modal dialogs by polling QApplication::activeModalWidget() from a timer, so the code
 * under test can sit in a dialog's own event loop while the answer arrives through it. File
 * dialogs are answered by answerFileDialog. DMessageDialog questions go through
 * answerQuestionWith, which the two answerQuestion overloads feed with an answer: click a button
 * by its text, click one by its object name, or press Escape. Each poll does nothing on ticks with
 * no matching dialog up, and stops and deletes itself once its answer took.
 */
#include "support/DialogAnswers.h"

#include "ui/widgets/DMessageDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace DialogAnswers {

void answerFileDialog(const QString& path, FileDialogStart* start)
{
    // The timer has no parent: it deletes itself once the dialog has closed and keeps polling
    // until then.
    auto* poll = new QTimer;
    poll->setInterval(10);
    // The lambda is mutable so that `start` can be cleared after its first record: a dialog
    // answered again on a later tick does not overwrite what it first showed.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path, start]() mutable {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (start) {
            start->folder = dialog->directory().absolutePath();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            start->name = name ? name->text() : QString();
            start = nullptr;
        }
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            // selectFile() leaves the name field alone while it has the
            // focus, and accept() then finds no file and keeps the dialog
            // open; the field takes the whole path instead.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name)
                name->setText(path);
            else
                dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        }
        // A dialog that is still open is answered again on the next tick.
        if (dialog->isVisible())
            return;
        // deleteLater rather than delete, since this runs inside the timer's own timeout signal.
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
}

namespace {

using Answer = std::function<bool(DMessageDialog*)>;

// `answer` is tried on each poll until it could answer.
void answerQuestionWith(QObject* owner, const Answer& answer, QString* text, QString* defaultButton)
{
    // Parented to `owner`, so a poll whose question never comes ends with it.
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, text, defaultButton] {
        auto* question = qobject_cast<DMessageDialog*>(QApplication::activeModalWidget());
        if (!question)
            return;
        *text = question->text();
        if (defaultButton) {
            // Cleared first so that an empty string means no default button; should several report
            // isDefault(), the last in findChildren order wins.
            defaultButton->clear();
            for (QPushButton* button : question->findChildren<QPushButton*>()) {
                if (button->isDefault())
                    *defaultButton = button->text();
            }
        }
        // False keeps the poll running, e.g. while no button has the wanted text.
        if (!answer(question))
            return;
        poll->stop();
        poll->deleteLater();
    });
    poll->start(20);
}

// Clicks the first child button for which isIt holds; false when none does.
bool clickButton(DMessageDialog* question, const std::function<bool(QPushButton*)>& isIt)
{
    for (QPushButton* button : question->findChildren<QPushButton*>()) {
        if (isIt(button)) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace

void answerQuestion(QObject* owner, const QString& button, QString* text)
{
    answerQuestionWith(
        owner,
        [button](DMessageDialog* question) {
            return clickButton(question, [button](QPushButton* each) { return each->text() == button; });
        },
        text, nullptr);
}

void answerQuestion(QObject* owner, Reply reply, QString* text, QString* defaultButton)
{
    answerQuestionWith(
        owner,
        [reply](DMessageDialog* question) {
            if (reply == Reply::Escape) {
                // As the user presses it: to the widget with the focus.
                QWidget* focused = question->focusWidget();
                QTest::keyClick(focused ? focused : question, Qt::Key_Escape);
                // Escape counts as answered at once, whether or not the question closed.
                return true;
            }
            const QString name
                = reply == Reply::Yes ? QStringLiteral("pushButton_Yes") : QStringLiteral("pushButton_No");
            return clickButton(question, [name](QPushButton* each) { return each->objectName() == name; });
        },
        text, defaultButton);
}

} // namespace DialogAnswers
