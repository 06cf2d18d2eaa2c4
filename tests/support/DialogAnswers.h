#pragma once

#include <QMetaType>
#include <QString>

class QObject;

// Answers to the modal dialogs a widget opens, given from a timer as a user
// would give them, so the widget's call returns and nothing hangs.
namespace DialogAnswers {

// What a file dialog showed before it was answered: the folder it lists and
// what its name field held.
struct FileDialogStart
{
    QString folder;
    QString name;
};

// Answers the next file dialog: picks `path` (a file or a folder), or
// cancels when it is empty. It keeps answering until the dialog has closed.
// With `start`, what the dialog showed first lands there.
void answerFileDialog(const QString& path, FileDialogStart* start = nullptr);
// How a user answers a question: with one of its buttons, or with Escape.
enum class Reply { Yes, No, Escape };

// Answers the next question with the button of that text, or as `reply`
// says; the question's text lands in *text and, when asked for, the text of
// the button Enter would have pressed in *defaultButton. The poll lives
// with `owner`.
void answerQuestion(QObject* owner, const QString& button, QString* text);
void answerQuestion(QObject* owner, Reply reply, QString* text, QString* defaultButton = nullptr);

} // namespace DialogAnswers

Q_DECLARE_METATYPE(DialogAnswers::Reply)
