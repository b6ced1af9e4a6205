#pragma once

#include "Interface/DragDrop/IKelDropSource.h"
#include "Interface/DragDrop/IKelDropTarget.h"

// The place of a group that does not exist yet (an empty place where a
// leader can be hired): one slot that takes the enrol probe and clicks.
class CDDUnitNoGroup : public IKelDropSource, public IKelDropTarget
{
public:
  static constexpr int kSlotGrowX = 59;
  static constexpr int kSlotGrowY = 142;
  // The slot reaches kSlotGrowX right and kSlotGrowY below the rectangle's
  // far edges.
  CDDUnitNoGroup(void* owner, IKelDropManager* manager, const RECT& rect);

  IKelDropManager* GetDropManager() override { return m_manager; }
  void GetDragCursor(bool, CInterfCursor**) override {}
  void UpdateCursor(const POINT&, CInterfCursor**) override {}
  void OnMouseButton(std::uint16_t message, const POINT& point) override;
  bool HitTest(const POINT& point) override;
  void EndDrag(std::int32_t) override {}
  void OnDragCancelled() override {}
  IKelDropSourceExt* GetExtension(std::int32_t) override { return nullptr; }

  bool CanDrop(IKelDropSource* source, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
  void Draw(IDisplay* display) override;

  const RECT& GetSlotRect() const { return m_slot; }

protected:
  virtual void DrawSlot(const RECT& slot, IDisplay* display) = 0;
  // A hire asked for the slot, by a click or the enrol probe.
  virtual void OnSlotAction(int position);
  void* GetOwner() const { return m_owner; }

private:
  void* m_owner;
  IKelDropManager* m_manager;
  RECT m_slot;
  RECT m_rect;
};
