#pragma once

#include <QString>

// Whether the effect generator was last set up for a keyboard of `model`:
// the key area it lights is the model's own. An unknown model (and so a
// record without a name) would have it light the whole grid, which no model
// of the catalogue has.
bool generatorSetUpFor(const QString& model);
