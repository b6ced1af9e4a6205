#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Map/IsoCell.h"
#include "Interface/CInterface.h"

#include <cstdint>

class CIsoEngine;
class CUIManager;

// The control that shows the isometric engine's map in a screen and
// scrolls it: one step per arrow key message, and one step per scroll
// delay while the pointer rests within 3 pixels of a screen edge. The map
// is drawn by its engine-view child.
class CIsoInterface : public CInterface
{
public:
  // The isometric engine must exist.
  CIsoInterface(CInterface* parent, const RECT& rect);
  ~CIsoInterface() override;

  // The arrow keys scroll while the engine allows scrolling; always 0.
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  // Re-applies the rectangle, and with it the view and its bounds.
  void OnActivate(bool active, bool byApplication) override;
  // Aligns the rectangle through the child and gives it to the engine.
  bool SetRect(const RECT& rect) override;

  virtual bool ScreenToCell(SIsoCell& result, const POINT& screen);
  virtual bool CellToScreen(const SIsoCell& cell, POINT& result);
  virtual bool Scroll(int direction);
  virtual void CenterOn(const SIsoCell& cell);
  virtual SIsoCell GetViewCenter();

  // The edge-scroll step of the idle pass; true while it has work.
  bool OnEdgeScroll();

private:
  int EdgeDirection(const POINT& p) const;

  SmartPtr<CUIManager> m_shell;
  SmartPtr<CIsoEngine> m_engine;
  int32_t m_viewChild = -1;
  RECT m_leftZone;
  RECT m_rightZone;
  RECT m_topZone;
  RECT m_bottomZone;
  int m_idleHandler = 0;
  uint32_t m_lastScroll = 0;
};
