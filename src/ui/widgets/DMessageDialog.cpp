/*
 * Builds a frameless themed panel with a title row, wrapped plain text, and right-aligned Yes/No
 * or OK buttons. Its outline comes from DPopupShape and paintEvent. Each setText refits the fixed
 * size to the text, so the layout must be complete first. ask runs a question modally with the
 * chosen answer as default and focus.
 */
#include "ui/widgets/DMessageDialog.h"

#include "app/DDataManager.h"
#include "ui/widgets/DPopupShape.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The text wraps rather than stretch the panel across a wide screen; a
// short one still gives the buttons room.
constexpr int kMinimumWidth = 360;
constexpr int kMaximumWidth = 560;
constexpr int kRadius = 12;

} // namespace

DMessageDialog::DMessageDialog(QWidget* parent, Kind kind, const QString& caption, const QString& text)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // The rounded corners show either through a translucent window or, without a compositing
    // manager, through a mask cut to what paintEvent draws.
    DPopupShape::apply(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 14, 16, 20);
    layout->setSpacing(12);

    m_titleRow = new QHBoxLayout;
    m_caption = new QLabel(caption, this);
    m_caption->setObjectName(QStringLiteral("label_Caption"));
    m_caption->setTextFormat(Qt::PlainText);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("pushButton_Close"));
    m_close->setFixedSize(16, 16);
    // Enter never lands on it: it only takes the safe way out.
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("label_Text"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    if (caption.isEmpty()) {
        // Without a caption the text starts at the top, beside the close
        // button, not under an empty row.
        m_caption->hide();
        m_titleRow->addWidget(m_text, 1);
    } else {
        m_titleRow->addWidget(m_caption, 1);
    }
    m_titleRow->addWidget(m_close, 0, Qt::AlignTop);
    layout->addLayout(m_titleRow);
    if (!caption.isEmpty())
        layout->addWidget(m_text);
    layout->addSpacing(4);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 8, 0);
    buttons->setSpacing(12);
    // The stretch goes in first so the buttons sit at the right end.
    buttons->addStretch();
    layout->addLayout(buttons);
    if (kind == Kind::Question) {
        m_accept = addButton(QObject::tr("Yes"), "pushButton_Yes");
        m_no = addButton(QObject::tr("No"), "pushButton_No");
        connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
        connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(m_accept);
        buttons->addWidget(m_no);
    } else {
        m_accept = addButton(QObject::tr("OK"), "pushButton_Ok");
        connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
        buttons->addWidget(m_accept);
        // A note names files the user goes to find: the names can be copied.
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // OK or Yes is the default here; ask may make No the default instead.
    m_accept->setDefault(true);
    // Last, so fitToText measures the finished layout with every button in place.
    setText(text);
}

QPushButton* DMessageDialog::addButton(const QString& text, const char* name)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    return button;
}

bool DMessageDialog::ask(QWidget* parent, const QString& text, Answer defaultAnswer)
{
    DMessageDialog question(parent, Kind::Question, QObject::tr("Tip"), text);
    QPushButton* chosen = defaultAnswer == Answer::Yes ? question.m_accept : question.m_no;
    chosen->setDefault(true);
    // Where the focus is, Enter goes: on the default answer.
    chosen->setFocus(Qt::OtherFocusReason);
    return question.exec() == QDialog::Accepted;
}

QString DMessageDialog::text() const
{
    return m_text->text();
}

void DMessageDialog::setText(const QString& text)
{
    m_text->setText(text);
    fitToText();
}

void DMessageDialog::fitToText()
{
    ensurePolished();
    m_text->ensurePolished();
    const QMargins margins = layout()->contentsMargins();
    int widest = 0;
    // Only explicit newlines split the text; the widest line gives the width wanted before any
    // wrapping.
    for (const QString& line : m_text->text().split(QLatin1Char('\n')))
        widest = qMax(widest, m_text->fontMetrics().horizontalAdvance(line));
    // A text beside the close button shares its row with it.
    const int beside = m_caption->isHidden() ? m_close->width() + m_titleRow->spacing() : 0;
    // Worked numbers with margins 24 and 16: a widest line of 200 px with a caption gives 248,
    // raised to 360; one of 700 px gives 748, cut to 560, where the label wraps.
    const int width = qBound(kMinimumWidth, widest + beside + margins.left() + margins.right() + 8, kMaximumWidth);
    // Activated first so the height is taken from the current text and widgets.
    layout()->activate();
    // A word-wrapping label makes the layout height-for-width, so the height follows the chosen
    // width; otherwise the minimum height is used.
    const int height
        = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalMinimumSize().height();
    // Fixed, so the user cannot resize it; each setText sets it anew.
    setFixedSize(width, height);
}

void DMessageDialog::paintEvent(QPaintEvent* /*event*/)
{
    // Colours are read at each paint, so the panel follows the loaded theme on its next repaint.
    const DThemeRoles& roles = DDataManager::getInstance()->themeRoles();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath panel;
    // Inset by half a pixel so the 1 px outline falls on whole pixels inside the widget instead of
    // being half clipped at its edge.
    panel.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.fillPath(panel, roles.color(DThemeRoles::DialogSurface));
    painter.setPen(QPen(roles.color(DThemeRoles::AccentText), 1));
    painter.drawPath(panel);
}
