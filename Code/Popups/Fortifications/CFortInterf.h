#pragma once

#include "Base/CKelmoraID.h"
#include "Strategic/Views/CMainView.h"

class IKelmoraObjectMap;

// The base of the capital and city screens: the game's frame without its
// report and options buttons, a button to the fortification's units, the
// way back to the map (Esc), which sends the stack inside out of the gate,
// and the box of the leader visiting the fortification.
class CFortInterf : public CMainView
{
public:
  CFortInterf(CPhaseGame& phase, const char* screenDialog);
  ~CFortInterf() override;

  // The face and movement of the stack's leader, or an empty box.
  void ShowVisitingLeader(const IKelmoraObjectMap* map, const CKelmoraID* stack);
  virtual CKelmoraID GetFortificationId() const = 0;

  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  // Leaves the screen: the stack inside steps out to the first free cell
  // beside the gate, the map returns centred on the gate.
  void OnBack();

protected:
  // Opens the city stack screen (garrison, stack inside, hiring), the one
  // the map opens for the fortification.
  void OnUnits();
  // The visiting stack of the fortification, or null.
  const CKelmoraID* FindVisitingStack() const;
  // Where a picture of the size stands in the map's area: in its middle,
  // the leather even around it; the whole area for a picture of unknown
  // size, clipped to the area for a larger one.
  RECT PictureArea(const SIZE& picture) const;
};
