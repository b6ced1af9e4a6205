#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Interface/Screens/CFullScreenInterf.h"
#include "Scenario/Map/MapGeometry.h"

#include <memory>
#include <string>

class CDialogInterf;
class CIsoInterface;
class CPaletteCycling;
class IKelmoraObjectMap;

namespace terramaker
{
class CIsoGrid;
class CIsoPosDisplay;
class IMapViewHost;

// The editing screen: the scenario's map in the map control, the minimap,
// the buttons of the three panels (F1 to F3), the options button (F4) and
// a side panel of tools, whose task gets the input first. It shows the cell
// under the mouse, keeps the grid on or off for every view, and cycles the
// palette while it is active. One of the three panel views is shown at a
// time (CInfoInterf, CMapInterf, CObjectInterf).
class CIsoView : public CFullScreenInterf
{
public:
  // The panel dialog stands at (461, 215) of the 640 x 480 area centred on
  // the screen, the minimap's dialog at (461, 0).
  static constexpr POINT kPanelOffset{461, 215};
  static constexpr POINT kPaletteOffset{461, 0};

  CIsoView(IMapViewHost& host, const char* panelName);
  ~CIsoView() override;

  IMapViewHost& GetHost() const { return m_host; }
  IKelmoraObjectMap* GetObjectMap() const;
  CDialogInterf* GetIsoDialog() const { return m_isoDialog; }
  CDialogInterf* GetPaletteDialog() const { return m_paletteDialog; }
  CDialogInterf* GetPanelDialog() const { return m_panelDialog; }
  CIsoInterface* GetMapControl() const { return m_map; }
  const char* GetPanelName() const { return m_panelName.c_str(); }
  CIsoPosDisplay* GetPosDisplay() const { return m_position.get(); }

  // Puts the named dialog in the panel's place; the old one is deleted once
  // the current input is handled (its own button may be the caller).
  CDialogInterf* ReplacePanel(const char* name);
  // The grid over the map, for this view and every later one.
  void ShowGrid();
  void HideGrid();
  static bool IsGridOn();
  bool HasGridOverlay() const { return m_grid != nullptr; }
  // Takes this view's grid off the map and leaves the grid on for the view
  // that follows it: the grid's cells are the map's, and this view may be
  // deleted only after its successor has drawn them.
  void LeaveGridToNextView();

  // The map cell under a screen point inside the map control.
  bool CellAt(const POINT& point, MapPosition* cell) const;
  // The map object whose encyclopedia page the right button opens at the
  // cell (a road only where nothing else stands), invalid for none.
  static CKelmoraID EncyclopediaSubjectAt(const IKelmoraObjectMap* map, const MapPosition& cell);

  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnActivate(bool active, bool byApplication) override;

protected:
  // Clears the current task (which hides whatever popup it owns).
  void ClearTask();

private:
  void OnInfoButton();
  void OnMapButton();
  void OnObjectsButton();
  void OnOptionsButton();
  bool OnControlKey(std::uint16_t key);
  void ShowGridToggle();
  POINT Corner() const;

  IMapViewHost& m_host;
  std::string m_panelName;
  CDialogInterf* m_isoDialog = nullptr;
  CDialogInterf* m_paletteDialog = nullptr;
  CDialogInterf* m_panelDialog = nullptr;
  CIsoInterface* m_map = nullptr;
  SmartPtr<CPaletteCycling> m_cycling;
  bool m_cyclingStarted = false;
  std::unique_ptr<CIsoPosDisplay> m_position;
  std::unique_ptr<CIsoGrid> m_grid;
};
}
