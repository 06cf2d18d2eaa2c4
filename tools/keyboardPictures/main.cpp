// Draws the keyboard picture of one model from its key-layout description:
// a case with a well under every key and a cap with its legend in the well,
// at the picture size the description gives. The program lays its transparent
// key caps over exactly these places.
//
//   orvane-keyboard-picture <KeyInfo_model.config> <Keyboard_model.png> [mode]
//
// With a mode (0, 1, 2) the picture shows that keyboard mode lit on the
// case's mode indicator.

#include "devices/DKeyLayoutDescription.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// How far to the right of the key's left edge the lower, narrower part of a notched Enter cap
// starts, in pixels.
constexpr int kNotchX = 10;
// Pixels the well extends past the key rectangle on every side, so a 40×40 key sits in a 44×44
// well.
constexpr int kWellGrow = 2;

// One colour set per case style; the Top/Bottom pairs are the ends of vertical gradients, and
// modCap replaces the cap colours for keys that isModifier picks.
struct Palette
{
    QColor caseTop;
    QColor caseBottom;
    QColor caseEdge;
    QColor well;
    QColor capTop;
    QColor capBottom;
    QColor capEdge;
    QColor modCap;
    QColor legend;
};

// Magnetic-switch boards get the lighter shell of that series.
Palette paletteFor(int deviceType)
{
    if (deviceType == 4)
        return {QColor(214, 216, 224), QColor(186, 189, 200), QColor(150, 153, 166),
                QColor(58, 60, 70),    QColor(246, 246, 248), QColor(226, 227, 232),
                QColor(170, 172, 182), QColor(198, 201, 212), QColor(44, 46, 56)};
    return {QColor(52, 54, 66), QColor(34, 35, 44),  QColor(78, 81, 96), QColor(14, 15, 20),   QColor(70, 73, 88),
            QColor(52, 54, 66), QColor(92, 96, 114), QColor(44, 46, 58), QColor(222, 224, 234)};
}

bool isModifier(int usage)
{
    switch (usage) {
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 57:
    case 88:
    case -10:
        return true;
    default:
        return (usage >= 224 && usage <= 231) || usage == 101;
    }
}

// Builds the outline of one cap or well; only usage 40 with notchedEnter gets the two-part shape,
// and every other key gets a plain rounded rectangle with the given corner radius.
QPainterPath capPath(const QRectF& rect, int usage, bool notchedEnter, qreal radius)
{
    QPainterPath path;
    if (usage == 40 && notchedEnter) {
        // ISO Enter: full width over the upper row, narrower below it.
        const qreal notchY = (rect.height() - 4) / 2;
        QPainterPath upper;
        upper.addRoundedRect(QRectF(rect.left(), rect.top(), rect.width(), notchY), radius, radius);
        QPainterPath lower;
        lower.addRoundedRect(QRectF(rect.left() + kNotchX, rect.top(), rect.width() - kNotchX, rect.height()), radius,
                             radius);
        return upper.united(lower);
    }
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Replaces the description's label for three key codes with fixed two-line legends, upper symbol
// first; every other key shows its label as given.
QString legendFor(const DKeyLayoutEntry& key)
{
    if (key.dec == 49 || key.dec == 100)
        return QStringLiteral("|\n\\");
    if (key.dec == 52)
        return QStringLiteral("\"\n'");
    return key.label;
}

void drawKeyboard(QImage& image, const DKeyLayoutDescription& layout, int mode)
{
    const DKeyLayoutDescription::Header& header = layout.header();
    const Palette colours = paletteFor(header.hidDeviceType);
    const bool notchedEnter = header.specialEnterKey == 1;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Inset by half a pixel so the 1-pixel edge pen falls on pixel centres and stays inside the
    // image; the corners outside the rounded rectangle stay transparent from the fill in main.
    const QRectF caseRect(0.5, 0.5, image.width() - 1.0, image.height() - 1.0);
    QLinearGradient caseFill(0, 0, 0, image.height());
    caseFill.setColorAt(0, colours.caseTop);
    caseFill.setColorAt(1, colours.caseBottom);
    painter.setPen(QPen(colours.caseEdge, 1.0));
    painter.setBrush(caseFill);
    painter.drawRoundedRect(caseRect, 12, 12);

    const DKeyLayoutDescription::Grid grid = layout.keyGrid();
    for (const auto& row : grid) {
        for (const DKeyLayoutEntry& key : row) {
            // Empty slots and keys without a positive size draw nothing, not even a well.
            if (DKeyLayoutDescription::isEmptySlot(key) || key.width <= 0 || key.height <= 0)
                continue;
            const QRectF rect(key.posX, key.posY, key.width, key.height);

            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.well);
            // The well is drawn first and larger, so the cap painted over it leaves a dark rim of
            // kWellGrow pixels around each key.
            painter.drawPath(
                capPath(rect.adjusted(-kWellGrow, -kWellGrow, kWellGrow, kWellGrow), key.dec, notchedEnter, 6));

            // The cap is inset more at the bottom (3 px) than at the top (1 px), which leaves a
            // thicker band of well showing below each cap.
            const QRectF capRect = rect.adjusted(1.5, 1, -1.5, -3);
            QColor top = colours.capTop;
            QColor bottom = colours.capBottom;
            // No cap stands out by its colour: on the picture a coloured cap
            // reads as a selected or lit key, whatever the theme.
            if (isModifier(key.dec)) {
                top = colours.modCap.lighter(108);
                bottom = colours.modCap;
            }
            QLinearGradient capFill(0, capRect.top(), 0, capRect.bottom());
            capFill.setColorAt(0, top);
            capFill.setColorAt(1, bottom);
            painter.setPen(QPen(colours.capEdge, 1.0));
            painter.setBrush(capFill);
            painter.drawPath(capPath(capRect, key.dec, notchedEnter, 5));

            const QString legend = legendFor(key);
            QFont font(QStringLiteral("Noto Sans CJK SC"));
            // Font size follows the smaller key side: a 40×40 key with a one-character legend gets
            // 40 × 0.32 = 12.8, truncated to 12 px; a three-character legend, such as the two-line
            // ones, gets 9.6, so 9 px; any result under 7 becomes 7.
            const qreal unit = std::min(key.width, key.height);
            const qreal size = unit * (legend.size() > 2 ? 0.24 : 0.32);
            font.setPixelSize(std::max(7, static_cast<int>(size)));
            font.setWeight(QFont::DemiBold);
            painter.setFont(font);
            painter.setPen(colours.legend);
            const QRectF textRect = capRect.adjusted(4, 2, -3, -2);
            // The legend sits in the top-left of the inset cap area, and the line break in the
            // two-line legends puts the second symbol below the first.
            painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, legend);
        }
    }

    // A negative mode, the default from main, draws no lamps; a mode of 3 or more draws all three
    // unlit.
    if (mode >= 0) {
        // Three mode lamps in the top border, the active one lit.
        const qreal radius = 2.5;
        for (int i = 0; i < 3; ++i) {
            // Lamp centres sit 40, 30 and 20 pixels left of the right edge and 6 pixels below the
            // top.
            const QPointF centre(image.width() - 40 + i * 10, 6);
            painter.setPen(Qt::NoPen);
            painter.setBrush(i == mode ? QColor(60, 220, 120) : colours.well);
            painter.drawEllipse(centre, radius, radius);
        }
    }
}

// Prints the message to standard error and returns exit status 1, so callers can return its result
// straight from main.
int fail(const QString& text)
{
    QTextStream(stderr) << "orvane-keyboard-picture: " << text << "\n";
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // A GUI application object is needed here, because drawing text with QFont and QPainter relies
    // on the font system it sets up.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return fail(QStringLiteral("usage: orvane-keyboard-picture <layout.config> <picture.png> [mode]"));

    QFile file(args.at(1));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(args.at(1)));
    DKeyLayoutDescription layout;
    if (!layout.parse(file.readAll(), 0, 6, true))
        return fail(QStringLiteral("%1 is not a key-layout description").arg(args.at(1)));
    const int width = layout.header().pictureWidth;
    const int height = layout.header().pictureHeight;
    // Sizes outside 1 to 4096 in either dimension are refused before the image is allocated.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return fail(QStringLiteral("%1 gives no picture size").arg(args.at(1)));

    // QString::toInt gives 0 for text that is not a number, so an unreadable mode argument lights
    // lamp 0.
    const int mode = args.size() > 3 ? args.at(3).toInt() : -1;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Starts fully transparent, so only the rounded case and what is drawn on it is opaque.
    image.fill(Qt::transparent);
    drawKeyboard(image, layout, mode);

    // The output folder is created first; a failed save still ends with exit status 1.
    QDir().mkpath(QFileInfo(args.at(2)).absolutePath());
    if (!image.save(args.at(2), "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(args.at(2)));
    return 0;
}
