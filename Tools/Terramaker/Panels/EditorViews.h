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
// Takes the editing screen shown off the interface manager's stack and
// gives it to the delete-later list (its own key or button may be asking
// for its successor); its grid leaves the map at once, for the next view to
// draw again.
void RetireEditorView(std::unique_ptr<CIsoView> view);
// The shown editing screen retired and a new one with the panel made and
// shown in its place.
void SwitchEditorView(std::unique_ptr<CIsoView>& shown, IMapViewHost& host, EditorPanel panel);
}
