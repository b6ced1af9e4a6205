#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Interface/CInterfaceChilds.h"
#include "Interface/InterfaceState.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

class CInterfManager;
class CInterfCursor;
class CInterfToolTip;
class CTimerHandler;
class IDisplay;

// The base of every screen, dialog and control: a rectangle in screen
// coordinates, an optional parent, owned child slots, a state, optional
// cursor and tooltip descriptions and the timers it registered. Input and
// drawing travel down the tree through the virtual operations.
class CInterface
{
public:
  CInterface(CInterface* parent, const RECT& rect);
  virtual ~CInterface();
  CInterface(const CInterface&) = delete;
  CInterface& operator=(const CInterface&) = delete;

  // Draws the children in slot order.
  virtual void Draw(IDisplay* display);
  // The bitwise OR of the children's answers: nonzero when one changed its look.
  virtual int OnMouseMove(const POINT& point);
  // Messages 513, 514, 516, 517; the first enabled child that takes it.
  virtual int OnMouseButton(std::uint16_t message, const POINT& point);
  virtual int OnKey(std::uint16_t key, std::uint16_t keyData);
  virtual void OnActivate(bool active, bool byApplication);
  // The own cursor or tooltip, else the parent's; the result stays as the
  // caller preset it when none is found.
  virtual void FindCursor(CInterfCursor** result, const POINT& point);
  virtual void FindToolTip(CInterfToolTip** result, const POINT& point);
  // This interface is the manager's top interface or lies inside it.
  virtual bool IsActive();
  virtual const RECT& GetRect();
  // Accepts only an upright rectangle inside the screen.
  virtual bool SetRect(const RECT& rect);
  virtual bool HitTest(const POINT& point);
  // Redraws this interface when it is active.
  virtual void Invalidate();
  virtual void MoveTo(const POINT& point);
  virtual void CenterIn(const RECT* rect);
  virtual InterfaceState GetState();
  virtual InterfaceState SetState(InterfaceState state);
  virtual CInterface* GetParent();
  virtual void SetParent(CInterface* parent);
  virtual int GetChildCount();
  virtual CInterface* GetChild(const std::int32_t& index);
  virtual void GetChildIndex(std::int32_t& result, CInterface* child);
  virtual void AddChild(CInterface* child);
  virtual void AddChildWithIndex(std::int32_t& result, CInterface* child);
  virtual void DeleteChild(const std::int32_t& index);
  // Takes the child out of its slot without deleting it: the caller owns
  // it. Null for an empty slot.
  CInterface* ReleaseChild(std::int32_t index);
  // The deepest interface under the point, this one when no child is.
  virtual CInterface* GetChildAt(const POINT& point);
  virtual void SetCursor(CInterfCursor* cursor);
  virtual CInterfCursor* GetCursor();
  virtual void SetToolTip(CInterfToolTip* toolTip);
  virtual CInterfToolTip* GetToolTip();

  // Registers an owned timer handler with the shell; answers its id, 0 when
  // refused.
  int AddTimer(CTimerHandler* handler, std::uint32_t interval);
  // Unregisters the timer and sets the caller's id to 0; 0 does nothing.
  void RemoveTimer(int& timerId);

protected:
  CInterfManager* GetManager() const { return m_manager.Get(); }

private:
  SmartPtr<CInterfManager> m_manager;
  CInterface* m_parent = nullptr;
  RECT m_rect;
  InterfaceState m_state = IS_NORMAL;
  CInterfaceChilds m_children;
  std::vector<int> m_timers;
  std::unique_ptr<CInterfCursor> m_cursor;
  std::unique_ptr<CInterfToolTip> m_toolTip;
};
