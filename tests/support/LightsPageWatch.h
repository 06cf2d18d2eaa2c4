#pragma once

class DLightsConfigPage;

// The lighting page starts watching its effect buttons and colour swatches
// (hover bubbles, swatch presses) a moment after it is made. True once it
// does: a hover over an effect button is seen to bring its bubble, which is
// hidden again. False when it did not start within the patience.
bool waitUntilLightsPageWatches(DLightsConfigPage& page, int patienceMs = 5000);
