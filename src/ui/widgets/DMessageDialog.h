#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;

// The program's questions and notes, drawn like its own dialogs: a
// frameless panel in the theme's dialog colours with a caption and a close
// button, the text wrapped at a readable width, and buttons in the user's
// language from our own catalogue (Qt's lacks some of our languages).
// Escape and the close button always give the safe answer.
class DMessageDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Answer { Yes, No };

    // A question (Yes and No, accepted on Yes) or a note (OK alone).
    enum class Kind { Question, Note };

    DMessageDialog(QWidget* parent, Kind kind, const QString& caption, const QString& text);

    // Asks `text` under the "Tip" caption and waits for the answer; true
    // only for Yes. `defaultAnswer` is what Enter gives.
    static bool ask(QWidget* parent, const QString& text, Answer defaultAnswer);

    QString text() const;
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* addButton(const QString& text, const char* name);
    // Wide enough for the text up to a limit, high enough for all its lines.
    void fitToText();

    QLabel* m_caption = nullptr;
    QPushButton* m_close = nullptr;
    // The caption and the close button; the text too when there is no
    // caption.
    QHBoxLayout* m_titleRow = nullptr;
    QLabel* m_text = nullptr;
    // Yes, or OK in a note.
    QPushButton* m_accept = nullptr;
    QPushButton* m_no = nullptr;
};
