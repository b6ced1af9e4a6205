#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

class IDisplay;
class IKelDropManager;
class IKelDropSource;

// Somewhere a dragged source can be dropped.
class IKelDropTarget
{
public:
  virtual ~IKelDropTarget() = default;
  virtual IKelDropManager* GetDropManager() { return nullptr; }
  virtual bool CanDrop(IKelDropSource* source, const POINT& point) = 0;
  // Takes the drop; answers the source whose drag ended, or null.
  virtual IKelDropSource* Drop(IKelDropSource* source, const POINT& point) = 0;
  // The source was let go over the target, which does not take it: the
  // target may tell the player why. The drag is cancelled after.
  virtual void OnDropRefused(IKelDropSource*, const POINT&) {}
  virtual void Draw(IDisplay* display) = 0;
  virtual bool HitTest(const POINT& point) = 0;
};
