#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

#include <vector>

class CScrollBarInterf;
class CToggleButton;

namespace terramaker
{
// The relations between the players' races: the race chosen by the radio
// group, and for each of up to three other players a relation scroll bar
// (20 steps of 5) and an alliance toggle, each written at once.
class CScenDiploInterf : public CScenBaseInterf
{
public:
  static constexpr int kSlots = 3;
  static constexpr int kPositions = 20;

  explicit CScenDiploInterf(IDialogHost* host);

  void Refresh();
  // The player of the chosen race button, and the other player of a slot
  // (0..2); invalid when none.
  CKelmoraID ChosenPlayer();
  CKelmoraID OtherPlayer(int slot);
  void SetRelation(int slot, int position);
  void SetAlliance(int slot, bool on);

private:
  // The first player of the race of the button, invalid for none.
  CKelmoraID PlayerOfButton(int button);
  // "TXT_CAP_CHOSEN": whose relations the bars show, empty without a player.
  void ShowChosenCaption(const CKelmoraID& chosen);
  void OnOk();
  void OnRace(int button);
  void OnScroll1(int position, CScrollBarInterf* bar);
  void OnScroll2(int position, CScrollBarInterf* bar);
  void OnScroll3(int position, CScrollBarInterf* bar);
  void OnToggle1(bool on, CToggleButton* toggle);
  void OnToggle2(bool on, CToggleButton* toggle);
  void OnToggle3(bool on, CToggleButton* toggle);
};
}
