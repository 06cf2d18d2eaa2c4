/*
 * Compares all four edges of the effect generator's current key area with the catalogue's key area
 * for the model; a model missing from the catalogue gives false.
 */
#include "support/GeneratorKeyArea.h"

#include "sdk/light/LightEffectGenerator.h"
#include "sdk/models/ModelCatalogue.h"

bool generatorSetUpFor(const QString& model)
{
    const ModelInfo* info = ModelCatalogue::instance().find(model);
    if (!info)
        return false;
    const KeyArea& area = LightEffectGenerator::instance().keyArea();
    return area.top == info->keyAreaTop && area.bottom == info->keyAreaBottom && area.left == info->keyAreaLeft
           && area.right == info->keyAreaRight;
}
