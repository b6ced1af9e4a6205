#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/DragDrop/IKelDropSource.h"
#include "Interface/DragDrop/IKelDropTarget.h"
#include "Interface/InterfaceState.h"

#include <memory>
#include <vector>

class CListBoxInterf;
class IKelmoraObjectMap;
class ITransImage;

// What the inventories shown in a list box share: the list box with its
// handlers bound to the list, one picture per line, the owner, the drop
// frame around the whole list and the hit tests of the list's rectangle.
class CDDListInventory : public IKelDropSource, public IKelDropTarget
{
public:
  CDDListInventory(IKelDropManager* manager, CListBoxInterf* listBox, const CKelmoraID* ownerId,
                   IKelmoraObjectMap* map);
  ~CDDListInventory() override;
  CDDListInventory(const CDDListInventory&) = delete;
  CDDListInventory& operator=(const CDDListInventory&) = delete;

  // IKelDropSource
  IKelDropManager* GetDropManager() override { return m_manager; }
  void GetDragCursor(bool targetAccepts, CInterfCursor** cursor) override;
  void UpdateCursor(const POINT&, CInterfCursor**) override {}
  void OnMouseButton(std::uint16_t, const POINT&) override {}
  bool HitTest(const POINT& point) override;
  void EndDrag(std::int32_t) override {}
  // The source and the target draw alike: the drop frame of the list.
  void Draw(IDisplay* display) override { DrawTargetFrame(display); }
  IKelDropSourceExt* GetExtension(std::int32_t) override { return nullptr; }

  // IKelDropTarget
  bool CanDrop(IKelDropSource*, const POINT&) override { return true; }
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;

  // A right press on a line opens the encyclopedia page of the line's
  // subject in the list's page mode.
  virtual bool OnListClick(unsigned message, int line, const POINT& point);
  // What a line is about (an item type, a unit type, a spell), or null.
  virtual const CKelmoraID* GetLineSubject(int line) const;
  // The page mode of the list's lines (a merchant's prices, a mage's costs).
  virtual int GetPageMode() const { return 0; }
  virtual bool OnListSelect(int line, bool select, POINT* point);
  virtual void DrawItemLine(IDisplay* display, const RECT* rect, InterfaceState state, int line,
                            bool selected);
  RECT GetListRect() const;
  // The line's picture at the origin of the line's own surface.
  void DrawLinePicture(int line, IDisplay* display);
  ITransImage* GetLinePicture(int line) const;
  // The frame of a taken drop around the whole lines of the list when the
  // dragged source may be dropped here.
  void DrawTargetFrame(IDisplay* display);
  // The filter of the ids shown.
  virtual bool Accepts(const CKelmoraID& id);
  const CKelmoraID* GetOwnerId() const { return m_owner.get(); }
  CListBoxInterf* GetListBox() const { return m_listBox; }
  IKelmoraObjectMap* GetObjectMap() const { return m_map; }
  // The id being dragged out of the list, or null.
  const CKelmoraID* GetDraggedId() const { return m_dragged.get(); }
  // Takes over the drag of the list this one replaces: the dragged id and
  // its cursors. False, nothing taken, when the other list drags nothing.
  bool CarryDragFrom(CDDListInventory& previous);
  int GetPictureCount() const { return static_cast<int>(m_pictures.size()); }
  // The spell's icon, or null.
  static ITransImage* MakeSpellIcon(const CKelmoraID& spellId);

protected:
  void SetDraggedId(const CKelmoraID* id);
  // The pictures, one per line; each taken.
  void SetPictures(std::vector<ITransImage*> pictures);
  void ClearPicture(int line);
  void ErasePicture(int line);
  void SetLineCount(int count);
  // The cursors of a drag of a picture, made from two copies of it.
  void SetDragPictures(ITransImage* acceptPicture, ITransImage* refusePicture);
  // The item type's icon, or null.
  static ITransImage* MakeItemTypeIcon(const CKelmoraID& typeId);

private:
  void OnRightClick(unsigned message, int line, const POINT& point);
  bool OnSelectLine(int line, bool select, POINT* point);
  void OnDisplayLine(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected);

  CListBoxInterf* m_listBox;
  IKelDropManager* m_manager;
  std::unique_ptr<CKelmoraID> m_owner;
  IKelmoraObjectMap* m_map;
  std::unique_ptr<CKelmoraID> m_dragged;
  std::vector<std::unique_ptr<ITransImage>> m_pictures;
  std::unique_ptr<CInterfCursor> m_accept;
  std::unique_ptr<CInterfCursor> m_refuse;
};
