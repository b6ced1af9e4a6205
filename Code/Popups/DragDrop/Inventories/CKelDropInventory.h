#pragma once

#include "Popups/DragDrop/Inventories/CDDListInventory.h"
#include "Popups/DragDrop/Inventories/CListPress.h"

// A list of things with one line per id (spells, item types, unit types,
// leaders) whose lines can be dragged out and onto which things can be
// dropped. Subclasses give the ids (GetContainerIds) and their pictures.
class CKelDropInventory : public CDDListInventory
{
public:
  CKelDropInventory(IKelDropManager* manager, CListBoxInterf* listBox, const CKelmoraID* ownerId,
                    IKelmoraObjectMap* map);
  ~CKelDropInventory() override;

  void OnDragCancelled() override;
  // A left press waits for the list to select a line (see TakeDragLine).
  void OnMouseButton(std::uint16_t message, const POINT& point) override;

  // The id of the line, or null.
  virtual const CKelmoraID* TakeLine(int line);
  virtual void RebuildPictures();
  virtual void RefillAll();
  virtual void AddThing(const CKelmoraID& id);
  virtual void ClearLinePicture(const CKelmoraID& id);
  virtual void RemoveThing(const CKelmoraID& id);
  virtual void AddThingQuiet(const CKelmoraID& id);
  virtual void FillLines();
  // The picture of one id; an item's icon by default.
  virtual ITransImage* MakeLinePicture(const CKelmoraID& id);
  // The ids the owner offers, in order; none by default.
  virtual std::vector<CKelmoraID> GetContainerIds();

  const std::vector<CKelmoraID>& GetIds() const { return m_ids; }
  int GetLineCount() const { return static_cast<int>(m_ids.size()); }
  // The line of an id, -1 when absent.
  int LineOf(const CKelmoraID& id) const;
  // The line's own id.
  const CKelmoraID* GetLineSubject(int line) const override;

protected:
  // A left press on the list, pending until the list selects a line; a
  // second press withdraws it.
  void TogglePress(std::uint16_t message, const POINT& point);
  // Whether the pending press lies on the line; it is used up when it does.
  bool TakePressOn(int line);
  // The pending press on the line makes the line's id the dragged one,
  // with its picture under the pointer; that id, or null when the press
  // is not on the line.
  const CKelmoraID* TakeDragLine(int line);
  // The drag of the line taken begins, and the list shows it gone.
  void StartLineDrag();

private:
  std::vector<CKelmoraID> m_ids;
  CListPress m_press;
};
