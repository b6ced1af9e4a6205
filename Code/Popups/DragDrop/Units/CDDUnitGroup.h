#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/DragDrop/IKelDropSource.h"
#include "Interface/DragDrop/IKelDropTarget.h"
#include "Popups/DragDrop/Extensions/IKelUnitExt.h"
#include "Popups/DragDrop/Frames/DropState.h"

#include <array>
#include <memory>

class CKelUnitGroup;
class IKelGlobalUnitExt;
class IKelItemExt;
class IKelTrainingExt;
class IKelmoraObjectMap;
class ITransImage;

// The six positions of one unit group (a stack, a garrison, a ruin's
// guards) on a drag-and-drop screen: units are dragged out of it and units,
// actions and items are dropped on it. It decides where a drop may land and
// hands what the drop does to its subclasses' hooks. The group is looked up
// by its owner on every use; the display never writes the scenario.
class CDDUnitGroup : public IKelDropSource, public IKelDropTarget, public IKelUnitExt
{
public:
  static constexpr int kPositionCount = 6;
  static constexpr int kPositionWidth = 55;
  static constexpr int kPositionHeight = 67;
  static constexpr int kRowStep = 74;
  static constexpr int kColumnStep = 60;
  // Kind 2 puts the even column right of the odd one, any other kind left
  // of it; kind 1 mirrors the faces.
  CDDUnitGroup(const CKelmoraID& ownerId, IKelmoraObjectMap* map, IKelDropManager* manager,
               const RECT& origin, int kind);
  ~CDDUnitGroup() override;
  CDDUnitGroup(const CDDUnitGroup&) = delete;
  CDDUnitGroup& operator=(const CDDUnitGroup&) = delete;

  // IKelDropSource
  IKelDropManager* GetDropManager() override { return m_manager; }
  void GetDragCursor(bool targetAccepts, CInterfCursor** cursor) override;
  void UpdateCursor(const POINT& point, CInterfCursor** cursor) override;
  void OnMouseButton(std::uint16_t message, const POINT& point) override;
  bool HitTest(const POINT& point) override;
  void EndDrag(std::int32_t value) override;
  void Draw(IDisplay* display) override;
  void OnDragCancelled() override;
  IKelDropSourceExt* GetExtension(std::int32_t type) override;

  // IKelDropTarget
  bool CanDrop(IKelDropSource* source, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;

  // IKelUnitExt
  int GetDragPosition() override { return m_dragPosition; }
  const CKelmoraID* GetDragUnitId() override { return m_dragUnit.get(); }
  const CKelmoraID* GetGroupId() override { return &m_ownerId; }
  CKelmoraID TakeUnit(int position) override;
  void PutUnit(const CKelmoraID* unitId, int position) override;

  // Takes over the drag of the display this one replaces: the dragged unit
  // where the group now holds it, and where it was grabbed. False, nothing
  // taken, when the other display drags nothing or the group no longer
  // holds the unit.
  bool CarryDragFrom(CDDUnitGroup& previous);
  // The ids and faces again from the group.
  void Rebuild();
  // The layout again from the origin and kind, then Rebuild.
  void Clear();
  RECT GetPositionRect(int position) const;
  // The position under the point, -1 when none.
  int PositionAt(const POINT& point) const;
  // The unit shown at a position, null when empty.
  const CKelmoraID* GetShownUnit(int position) const;
  const CKelmoraID& GetOwnerId() const { return m_ownerId; }
  IKelmoraObjectMap* GetObjectMap() const { return m_map; }
  int GetKind() const { return m_kind; }
  // The group of the owner, or null.
  CKelUnitGroup* FindGroup() const;

  virtual DropState CanDropUnit(IKelDropSource* source, const POINT& point);

protected:
  virtual void DrawEmptyPosition(int position, IDisplay* display) = 0;
  // Over a shown unit's face and frame, once per screen pass; rect is the
  // unit's whole place (two columns wide for a big unit). Nothing here.
  virtual void DrawUnitMarks(int position, const RECT& rect, IDisplay* display);
  virtual void MakeRefuseCursor(const CKelmoraID& unitId);
  virtual void MakeAcceptCursor(const CKelmoraID& unitId);
  virtual void OnEnrollUnit(int position);
  virtual void OnTrainUnit(int position, IKelTrainingExt* training);
  virtual void OnHireUnit(int position, IKelGlobalUnitExt* hire);
  virtual void OnMoveUnit(IKelUnitExt* from, int position, IKelmoraObjectMap* map);
  virtual void OnHealUnit(int position);
  virtual void OnReviveUnit(int position);
  virtual void OnDismissUnit(int position);
  // The source whose drag ended; the dragged one by default.
  virtual IKelDropSource* OnGiveItem(int position, IKelItemExt* item);

  // Whether the unit at the position leads stacks.
  bool IsLeaderAt(int position) const;
  // The unit's face as this group shows it; the caller's.
  ITransImage* MakeFaceImage(const CKelmoraID& unitId) const;
  // Where the unit was grabbed, from its place's top-left corner.
  POINT GetGrabOffset() const { return m_grabOffset; }
  // The left button went down on the group and has not come up.
  bool IsPressed() const { return m_pressed; }
  void ClearPressed() { m_pressed = false; }

private:
  void Layout();
  bool IsBigAt(int position) const;
  int FindPosition(const POINT& point) const;
  DropState UnitDropState(IKelUnitExt* from, int position);
  DropState DismissDropState(int position);
  void DrawPosition(IDisplay* display, int position, const RECT& rect);
  void StartDrag(const POINT& point);
  void DrawAll(IDisplay* display);

  CKelmoraID m_ownerId;
  IKelmoraObjectMap* m_map;
  IKelDropManager* m_manager;
  int m_kind;
  RECT m_origin;
  std::array<RECT, kPositionCount> m_rects{};
  std::array<std::unique_ptr<ITransImage>, kPositionCount> m_faces;
  std::array<std::unique_ptr<CKelmoraID>, kPositionCount> m_ids;
  bool m_pressed = false;
  int m_dragPosition = -1;
  std::unique_ptr<CKelmoraID> m_dragUnit;
  POINT m_grabOffset{0, 0};
  bool m_drawToggle = false;
};
