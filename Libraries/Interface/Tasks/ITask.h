#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>

class CInterfCursor;
class CTaskManager;

// One mode of interaction of a screen: its input goes to the current task
// first, and only what the task declines reaches the screen's controls.
class ITask
{
public:
  virtual ~ITask() = default;
  // Sets the cursor the task wants at the point; true when it set one.
  virtual bool FindCursor(CInterfCursor** cursor, const POINT& point) = 0;
  virtual bool OnMouseMove(const POINT& point) = 0;
  // The window system's button messages (513 left down, 514 left up, ...).
  virtual bool OnMouseButton(std::uint16_t message, const POINT& point) = 0;
  virtual bool OnKey(std::uint16_t key, std::uint16_t keyData) = 0;
  virtual CTaskManager* GetTaskManager() = 0;
};
