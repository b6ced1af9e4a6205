#pragma once

#include "Popups/DragDrop/Units/CDDUnitGroup.h"

#include <memory>
#include <vector>

class CKelmoraMsgBox;
class ITransImage;
class IResetStackExt;

namespace terramaker
{
class CEnrollUnitInterf;
class IDialogHost;

// A unit group in the editor's stack, reinforcement and ruin dialogs:
// units are moved between places, enrolled into empty places and
// dismissed, each at once in the edited scenario through the visitors.
// Nothing costs anything and nothing is trained, hired, healed or given.
class CDDStackGroup : public ::CDDUnitGroup
{
public:
  // kind 1 lays a garrison out, 2 a stack or a ruin's guards.
  CDDStackGroup(const CKelmoraID& ownerId, IKelmoraObjectMap* map, IKelDropManager* manager,
                const RECT& origin, int kind, IDialogHost* host, IResetStackExt* hooks);
  ~CDDStackGroup() override;

  void GetDragCursor(bool targetAccepts, CInterfCursor** cursor) override;
  void OnMouseButton(std::uint16_t message, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
  DropState CanDropUnit(IKelDropSource* source, const POINT& point) override;

  int GetPendingPosition() const { return m_position; }
  // The enrol dialog's last race and order, handed to the next one.
  int GetRaceChoice() const { return m_raceChoice; }
  int GetSortChoice() const { return m_sortChoice; }
  // The places the look of an empty place at the position marks for
  // enrolment, in drawing order: a big unit's partner place first (when it
  // refuses, none), then the position itself when it takes a new unit.
  std::vector<int> MarkedPlaces(int position);

protected:
  void DrawEmptyPosition(int position, IDisplay* display) override;
  void MakeRefuseCursor(const CKelmoraID& unitId) override;
  void MakeAcceptCursor(const CKelmoraID& unitId) override;
  void OnEnrollUnit(int position) override;
  void OnMoveUnit(IKelUnitExt* from, int position, IKelmoraObjectMap* map) override;
  void OnDismissUnit(int position) override;

  IDialogHost* GetHost() const { return m_host; }
  IResetStackExt* GetHooks() const { return m_hooks; }
  // The unit at the position, null when none.
  const CKelmoraID* UnitAt(int position) const;
  bool IsGuardianAt(int position) const;
  // Shows the text of the identifier in the dialog's box and ends the drag.
  void Tell(const char* textId);

private:
  void AnswerEnroll(bool ok, CEnrollUnitInterf* dialog);
  void AnswerDismiss(CKelmoraMsgBox* box, bool yes);
  bool AcceptsProbe(const RECT& rect);
  // The place a big unit at the position shares; -1 for a small unit or
  // none.
  int PartnerPosition(int position) const;
  void DrawMarker(IDisplay* display, const RECT& rect);
  int UnitCount() const;

  IDialogHost* m_host;
  IResetStackExt* m_hooks;
  int m_position = -1;
  int m_raceChoice = 4;
  int m_sortChoice = 1;
  std::unique_ptr<CInterfCursor> m_accept;
  std::unique_ptr<CInterfCursor> m_refuse;
  std::unique_ptr<ITransImage> m_marker;
};
}
