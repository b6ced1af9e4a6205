#pragma once

#include "Popups/DragDrop/Inventories/CDDListInventory.h"
#include "Popups/DragDrop/Inventories/CInventoryCounter.h"

class CKelInventory;
class CKelStack;

// An item inventory in a list box that folds the items of one type into one
// line with their count. A drag takes one item out of the counts; a
// cancelled drag puts it back, one taken by a target forgets it. The
// counts leave out what the owning stack's leader has equipped.
class CDDFoldedInv : public CDDListInventory
{
public:
  CDDFoldedInv(IKelDropManager* manager, CListBoxInterf* listBox, const CKelmoraID* ownerId,
               IKelmoraObjectMap* map);
  ~CDDFoldedInv() override;

  void OnDragCancelled() override;

  // Counts again from the container; a given stack is remembered.
  void Refill(CKelStack* stack);
  // Counts the listed items in place of the container's.
  void FillFromList(const std::vector<CKelmoraID>& items);
  // The drag was taken by a target.
  bool MarkTaken();
  int GetLineCount() const;
  const CInventoryCounter* GetCounter() const { return m_counter.get(); }

  void DrawItemLine(IDisplay* display, const RECT* rect, InterfaceState state, int line,
                    bool selected) override;
  // One item of the line's group out of the counts; its id, or null.
  virtual const CKelmoraID* TakeLine(int line);
  virtual void RebuildPictures();
  virtual void RefillAll();
  virtual void AddThing(const CKelmoraID& id);
  virtual void ClearLinePicture(const CKelmoraID& id);
  virtual void RemoveThing(const CKelmoraID& id);
  virtual void AddThingQuiet(const CKelmoraID& id);
  virtual void FillLines();
  // The inventory counted; none here.
  virtual CKelInventory* GetContainer();
  // The item type of the line.
  const CKelmoraID* GetLineSubject(int line) const override;

protected:
  CKelStack* GetStack() const { return m_stack; }
  // One item of the line leaves the counts and its drag begins with the
  // item type's icon under the pointer; false when the line holds none.
  bool DragLine(int line);

private:
  // The leader's two equipped items when the owner is a stack.
  void GetEquipped(const CKelmoraID** first, const CKelmoraID** second) const;
  void MakeCounter(const std::vector<CKelmoraID>& items);

  std::unique_ptr<CInventoryCounter> m_counter;
  CKelStack* m_stack = nullptr;
  bool m_taken = false;
};
