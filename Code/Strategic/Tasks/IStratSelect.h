#pragma once

#include "Strategic/Tasks/ISelectObject.h"

// The strategic screen as its map tasks change its selection: choosing a
// stack makes the stack's task current (it shows the stack in the panel);
// choosing a fortification shows it in the panel.
class IStratSelect : public ISelectObject
{
public:
  virtual void SelectStack(const CKelmoraID& stack) = 0;
  virtual void SelectFortification(const CKelmoraID& fortification) = 0;
  // The selected stack's leader in the panel; none clears it.
  virtual void ShowLeaderPanel(const CKelmoraID* stack) = 0;
  // The fortification in the panel, without a leader.
  virtual void ShowCityPanel(const CKelmoraID& fortification) = 0;
};
