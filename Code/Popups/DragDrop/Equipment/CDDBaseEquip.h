#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/DragDrop/IKelDropSource.h"
#include "Interface/DragDrop/IKelDropTarget.h"
#include "Popups/DragDrop/Extensions/IKelItemEqpExt.h"
#include "Popups/DragDrop/Frames/DropState.h"

#include <memory>

class CInterfCursor;
class IKelmoraObjectMap;
class ITransImage;

// One item place on a drag-and-drop screen (a leader's equipment slot): it
// holds one item, draws it inside its drop frame, is dragged from with a
// cursor of the item's picture and takes items dropped on it.
class CDDBaseEquip : public IKelDropSource, public IKelDropTarget, public IKelItemEqpExt
{
public:
  CDDBaseEquip(IKelDropManager* manager, const CKelmoraID* ownerId, const RECT& rect, IKelmoraObjectMap* map,
               std::uint8_t slot);
  ~CDDBaseEquip() override;
  CDDBaseEquip(const CDDBaseEquip&) = delete;
  CDDBaseEquip& operator=(const CDDBaseEquip&) = delete;

  // IKelDropSource
  IKelDropManager* GetDropManager() override { return m_manager; }
  void GetDragCursor(bool targetAccepts, CInterfCursor** cursor) override;
  void UpdateCursor(const POINT&, CInterfCursor**) override {}
  void OnMouseButton(std::uint16_t message, const POINT& point) override;
  bool HitTest(const POINT& point) override;
  void EndDrag(std::int32_t value) override;
  void Draw(IDisplay* display) override;
  void OnDragCancelled() override;
  IKelDropSourceExt* GetExtension(std::int32_t type) override;

  // IKelItemEqpExt
  const CKelmoraID* GetItem() override { return m_item.get(); }
  const CKelmoraID* GetOwnerId() override { return m_owner.get(); }
  int GetSlotNumber() override { return m_slot; }
  void SetItem(const CKelmoraID* itemId) override;
  void HideItem() override;

  virtual DropState GetDropState(IKelDropSource* source, const POINT& point) = 0;
  // A slot shown anew while its item is dragged (a refresh of the stack)
  // takes the drag over when it holds the same item: the same cursors, the
  // item hidden. False, taking nothing, otherwise.
  bool CarryDragFrom(CDDBaseEquip& previous);
  const RECT& GetRect() const { return m_rect; }
  IKelmoraObjectMap* GetObjectMap() const { return m_map; }

protected:
  virtual ITransImage* MakePicture(const CKelmoraID& itemId) = 0;
  virtual void MakeAcceptCursor(const CKelmoraID& itemId) = 0;
  virtual void MakeRefuseCursor(const CKelmoraID& itemId) = 0;
  // The picture shown while empty; taken.
  void SetEmptyPicture(ITransImage* picture);
  // The cursors of the drag: a fresh pair of the picture given twice.
  void SetDragPictures(ITransImage* acceptPicture, ITransImage* refusePicture);
  bool HasPicture() const { return static_cast<bool>(m_picture); }

private:
  std::unique_ptr<CInterfCursor> m_accept;
  std::unique_ptr<CInterfCursor> m_refuse;
  IKelDropManager* m_manager;
  std::unique_ptr<CKelmoraID> m_owner;
  RECT m_rect;
  IKelmoraObjectMap* m_map;
  std::unique_ptr<ITransImage> m_picture;
  std::unique_ptr<ITransImage> m_emptyPicture;
  std::unique_ptr<CKelmoraID> m_item;
  std::uint8_t m_slot;
};
