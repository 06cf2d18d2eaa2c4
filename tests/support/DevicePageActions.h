#pragma once

class DDevicePage;
class DLightsConfigPage;
class QAbstractButton;
class keyboardButCustom;

// What users do most on the device page, as the long runs repeat it: each
// takes the round it is done in, so that repeating it varies what it touches.

// A cap of the picture, another one from one round to the next; null while
// the picture shows none.
keyboardButCustom* someCap(const DDevicePage& page, int round);

// A button of the page's largest group of buttons: the lighting effects.
QAbstractButton* effectButton(DLightsConfigPage& page, int round);

// A press on the picture, a drag across a third of it, and the release.
void dragOverPicture(const DDevicePage& page, int round);
