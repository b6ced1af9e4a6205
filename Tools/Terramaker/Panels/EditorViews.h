#pragma once

#include <memory>

namespace terramaker
{
class CIsoView;
class IMapViewHost;

enum class EditorPanel
{
  kInfo,
  kMap,
  kObjects,
};

// The editing screen with the panel: the scenario panel (F1), the terrain
// panel (F2) or the object panel (F3).
std::unique_ptr<CIsoView> MakeEditorView(IMapViewHost& host, EditorPanel panel);
}
