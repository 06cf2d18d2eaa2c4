#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui_DDeviceListItem.h"

#include "app/DDataManager.h"
#include "sdk/models/ModelCatalogue.h"
#include "ui/mainwidget/devicePage/DDevicePictureCache.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"
#include "ui/widgets/DAppStyle.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

DDeviceListItem::DDeviceListItem(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(kRowWidth, kRowHeight);
}

DDeviceListItem::~DDeviceListItem()
{
    delete m_ui;
}

QString DDeviceListItem::pictureFile(const QString& modelCode)
{
    return keyboardImageFrameItem::picturePathFor(modelCode);
}

QSize DDeviceListItem::pictureBox(const QString& modelCode)
{
    const ModelInfo* model = ModelCatalogue::instance().find(modelCode);
    if (model && model->hasOwnPictureBox())
        return QSize(model->pictureBoxWidth, model->pictureBoxHeight);
    return QSize(kRowWidth - 4, kRowHeight - 4);
}

void DDeviceListItem::showPicture()
{
    const QImage picture = DDevicePictureCache::instance().picture(m_pictureModel, pictureFile(m_pictureModel),
                                                                   pictureBox(m_pictureModel));
    m_ui->label_DeviceImage->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

namespace {

QString withConnection(const hidStructInfoAll& info, const QString& name)
{
    if (info.isOnline != 1)
        return DDeviceListItem::tr("%1 (offline)").arg(name);
    return info.is24G ? DDeviceListItem::tr("%1 (2.4 GHz)").arg(name) : DDeviceListItem::tr("%1 (USB)").arg(name);
}

} // namespace

QString DDeviceListItem::displayName(const hidStructInfoAll& info)
{
    return withConnection(info, QString::fromLocal8Bit(info.likeName));
}

QString DDeviceListItem::displayName(const hidStructInfoAll& info, const QFontMetrics& metrics, int width)
{
    const QString name = QString::fromLocal8Bit(info.likeName);
    const QString whole = withConnection(info, name);
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    const int room = width - metrics.horizontalAdvance(withConnection(info, QString()));
    return withConnection(info, metrics.elidedText(name, Qt::ElideRight, std::max(0, room)));
}

void DDeviceListItem::setDeviceInfo(hidStructInfoAll info)
{
    m_info = info;
    m_pictureModel = QString::fromLatin1(m_info.modelName);
    showRecord();
    // A row of a list still hidden (the list starts folded) asks for its
    // picture when it is first shown: decoding every model's picture at
    // start would take the processor from the window's first paint.
    if (m_ui && isVisible())
        showPicture();
    setOnline(m_info.isOnline);
}

void DDeviceListItem::setOnline(int state)
{
    m_info.isOnline = state;
    m_onlineState = state;
    showOnlineLook();
    if (DDataManager::getInstance()->simpleDeviceListMode())
        setVisible(state != 0);
}

void DDeviceListItem::setSelected(bool selected)
{
    m_selected = selected;
    if (m_ui)
        DAppStyle::setState(m_ui->frame_DeviceImageBg, "selected", selected);
}

void DDeviceListItem::setTheme()
{
    if (!m_ui)
        return;
    DDataManager* data = DDataManager::getInstance();
    QFont productFont = data->getFont(0);
    productFont.setPointSize(11);
    m_ui->label_ProductName->setFont(productFont);
    QFont nameFont = data->getFont(1);
    nameFont.setPointSize(12);
    m_ui->label_DeviceName->setFont(nameFont);
}

// A row makes its widgets when it is first shown. The list holds a row for
// every supported model, and the rows of models with no keyboard stay hidden:
// making theirs at start cost the window a tenth of its start-up.
void DDeviceListItem::makeWidgets()
{
    m_ui = new Ui::DDeviceListItem;
    m_ui->setupUi(this);
    m_offlineOverlay = new QWidget(this, Qt::FramelessWindowHint);
    m_offlineOverlay->setObjectName(QStringLiteral("widget"));
    m_offlineOverlay->setAttribute(Qt::WA_StyledBackground, true);
    m_offlineOverlay->setGeometry(0, 0, kRowWidth, kRowHeight);
    m_offlineOverlay->hide();
    setTheme();
    // The picture comes a moment after the row when it is not decoded yet.
    connect(&DDevicePictureCache::instance(), &DDevicePictureCache::pictureReady, this, [this](const QString& model) {
        if (model == m_pictureModel)
            showPicture();
    });
    showRecord();
    if (m_onlineState != 0 && m_selected)
        DAppStyle::setState(m_ui->frame_DeviceImageBg, "selected", true);
    showOnlineLook();
    // Made inside a row already shown, the widgets would otherwise wait for
    // the event loop to show and lay themselves out, after the row's first
    // paint.
    m_ui->frame->show();
    layout()->activate();
    // Fitted again now that the name's label has its width.
    showRecord();
}

void DDeviceListItem::showRecord()
{
    if (!m_ui)
        return;
    const bool hasProduct = !QString::fromLocal8Bit(m_info.productName).isEmpty();
    if (hasProduct)
        m_ui->label_ProductName->setText(QString::fromUtf8(m_info.productName));
    m_ui->label_ProductName->setVisible(hasProduct);
    QLabel* name = m_ui->label_DeviceName;
    const QString whole = displayName(m_info);
    const QString fitted = displayName(m_info, name->fontMetrics(), name->contentsRect().width());
    name->setText(fitted);
    name->setToolTip(fitted == whole ? QString() : whole);
}

void DDeviceListItem::showOnlineLook()
{
    if (!m_ui)
        return;
    if (m_onlineState != 0) {
        m_offlineOverlay->hide();
        return;
    }
    m_offlineOverlay->show();
    m_offlineOverlay->raise();
    // Only the look of the border goes; the row stays the selected one.
    DAppStyle::setState(m_ui->frame_DeviceImageBg, "selected", false);
}

void DDeviceListItem::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_ui)
        makeWidgets();
    if (!m_pictureModel.isEmpty())
        showPicture();
}

void DDeviceListItem::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    emit sigHidItemMouseClicked(m_info);
}
