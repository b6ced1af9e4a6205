#pragma once

#include "Terramaker/MapView/CIsoView.h"

class CToggleButton;

namespace terramaker
{
// The terrain panel: a radio group of the terrain tools, the brush's size
// and the grid. The chosen tool is the view's default task, made again
// whenever the current task has been cleared.
class CMapInterf : public CIsoView
{
public:
  explicit CMapInterf(IMapViewHost& host);
  ~CMapInterf() override;

  ITask* CreateDefaultTask() override;
  // Makes the tool of the index (the radio group's order) the current task.
  void SelectTool(int index);
  int GetTool() const { return m_tool; }
  // The brush radius the brush group gives the tool.
  int GetBrushRadius(int tool) const;

private:
  void OnBrush(int index);
  void OnGridToggle(bool checked, CToggleButton* button);

  int m_tool = 0;
};
}
