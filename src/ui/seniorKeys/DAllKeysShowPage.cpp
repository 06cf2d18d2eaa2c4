/*
 * Builds the list of keys the user picks from, in three groups: combination keys, normal keys and
 * special keys. The constructor reads a bundled description through DKeyLayoutDescription, takes
 * three rows of it, and puts one button per usable entry into the flow layout of that row's group.
 * Each entry also goes into a map of key code to label. A click on a button leaves as a signal
 * carrying its code and label, and a signal after parsing tells listeners the map can be read.
 */
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui_DAllKeysShowPage.h"

#include "devices/DKeyLayoutDescription.h"
#include "ui/seniorKeys/DAllKeysItemKey.h"
#include "ui/widgets/FlowLayout.h"

DAllKeysShowPage::DAllKeysShowPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DAllKeysShowPage)
{
    m_ui->setupUi(this);
    // The page's own text: the heading over the modifier keys, not the
    // key type of the same source name.
    m_ui->label_15->setText(tr("Key Combination"));
    m_ui->label_16->setText(QObject::tr("Normal Keys"));
    m_ui->label_17->setText(QObject::tr("Special Keys"));

    // The layouts must exist before loadKeyboardInfo runs, because parsing adds the buttons to
    // them.
    m_keyCombinationLayout = new FlowLayout(m_ui->widget_KeyCombination, -1, -1, -1);
    m_normalKeysLayout = new FlowLayout(m_ui->widget_NormalKeys, -1, -1, -1);
    m_specialKeysLayout = new FlowLayout(m_ui->widget_SpecialKeys, -1, -1, -1);

    loadKeyboardInfo();
}

DAllKeysShowPage::~DAllKeysShowPage()
{
    delete m_ui;
}

void DAllKeysShowPage::loadKeyboardInfo()
{
    // Read straight from the bundle: the list is ours and never leaves it.
    const QByteArray text = DKeyLayoutDescription::readResource(
        QStringLiteral("AllKeysInfo.config"),
        "------------------------ loadKeyboardInfo => fp == NULL -------------------------");
    // A resource that cannot be read leaves every group empty and sends no loaded signal.
    if (text.isNull())
        return;
    parseKeyboardInfo(text);
}

void DAllKeysShowPage::parseKeyboardInfo(const QByteArray& text)
{
    FlowLayout* const groups[] = {m_keyCombinationLayout, m_normalKeysLayout, m_specialKeysLayout};
    constexpr int kFirstRow = 1;
    DKeyLayoutDescription list;
    // Rows 1 to 3 of the description feed the groups in order. A parse that fails still sends the
    // loaded signal, with an empty map.
    if (list.parse(text, kFirstRow, kFirstRow + 2)) {
        for (int group = 0; group < 3; ++group) {
            for (const DKeyLayoutEntry& entry : list.row(kFirstRow + group)) {
                // An entry lacking either its code or its label gets no button and no map entry.
                if (!entry.hasDec || !entry.hasCharacter)
                    continue;
                auto* button = new DAllKeysItemKey();
                connect(button, &QAbstractButton::clicked, this, &DAllKeysShowPage::onKeyButtonClicked);
                button->setMinimumSize(30, 30);
                button->setKeyInfo(entry.dec, entry.label);
                groups[group]->addWidget(button);
                // A code met twice gets a button for each entry, but the map keeps only the last
                // label.
                m_allKeysMap.insert(entry.dec, entry.label);
            }
        }
    }
    emit sigAllKeysInfoAlreadyLoadedA();
}

void DAllKeysShowPage::onKeyButtonClicked()
{
    // The slot knows the key only through the button that sent the click, so other senders are
    // ignored.
    if (auto* button = qobject_cast<DAllKeysItemKey*>(sender()))
        emit sigKeyListClicked(button->keyDec(), button->keyCharacter());
}
