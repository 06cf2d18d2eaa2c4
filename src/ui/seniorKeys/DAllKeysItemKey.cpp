/*
 * A push button for one entry of the all-keys list that keeps the entry's key code and character
 * and shows the character as slot text.
 */
#include "ui/seniorKeys/DAllKeysItemKey.h"

#include "app/DKeySlotText.h"

DAllKeysItemKey::DAllKeysItemKey()
    : QPushButton(nullptr)
{
}

void DAllKeysItemKey::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    setText(DKeySlotText::onButton(m_keyCharacter));
}
