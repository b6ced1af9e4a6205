/*
 * Stores a building's layers in the order added and drops null ones.
 */
#include "ImgLib/City/CapitalLayerGroup.h"

CapitalLayerGroup::CapitalLayerGroup(std::optional<CKelmoraID> building) : m_building(building) {}

void CapitalLayerGroup::Add(std::unique_ptr<CapitalLayer> layer)
{
  if (layer)
    m_layers.push_back(std::move(layer));
}
