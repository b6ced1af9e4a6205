#pragma once

#include "Base/CKelmoraID.h"
#include "ImgLib/City/CapitalLayer.h"

#include <memory>
#include <optional>
#include <vector>

// The layers of one building of a race's capital, or the race's base layers
// (no building).
class CapitalLayerGroup
{
public:
  explicit CapitalLayerGroup(std::optional<CKelmoraID> building);

  const std::optional<CKelmoraID>& GetBuilding() const { return m_building; }
  bool IsBase() const { return !m_building.has_value(); }
  // Takes the layer.
  void Add(std::unique_ptr<CapitalLayer> layer);
  const std::vector<std::unique_ptr<CapitalLayer>>& GetLayers() const { return m_layers; }

private:
  std::optional<CKelmoraID> m_building;
  std::vector<std::unique_ptr<CapitalLayer>> m_layers;
};
