#pragma once

#include "Terramaker/MapView/CIsoView.h"

class CToggleButton;

namespace terramaker
{
// The object panel: a radio group of the object tools (properties, move,
// erase and the placement tools), the buttons of the landmark, crystal and
// player tools, and the grid. The chosen tool is the view's default task.
class CObjectInterf : public CIsoView
{
public:
  // The radio group's order.
  enum Tool
  {
    kProperties,
    kMove,
    kErase,
    kVillage,
    kMerchant,
    kMageTower,
    kRuin,
    kRoad,
    kStack,
    kBag,
    kMercenaries,
    kTrainer,
    kToolCount
  };

  explicit CObjectInterf(IMapViewHost& host);
  ~CObjectInterf() override;

  ITask* CreateDefaultTask() override;

  void SelectTool(int index);
  int GetTool() const { return m_tool; }
  // After a tool ended by itself: a new move tool when move is chosen, else
  // the properties tool, with the radio group showing it.
  void ResetTool();
  // The panel's own dialog again, after the crystal or landmark tool's list;
  // the chosen tool follows.
  void RestorePanel();

private:
  void BindPanel();
  void OnLandmarkButton();
  void OnCrystalButton();
  void OnPlayerButton();
  void OnGridToggle(bool checked, CToggleButton* button);
  void SelectRadio(int index);

  int m_tool = kProperties;
};
}
