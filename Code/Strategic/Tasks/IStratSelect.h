#pragma once

#include "Strategic/Tasks/ISelectObject.h"

// The strategic screen as its map tasks change its selection: choosing a
// stack or a fortification also shows it in the screen's panel.
class IStratSelect : public ISelectObject
{
public:
  virtual void SelectStack(const CKelmoraID& stack) = 0;
  virtual void SelectFortification(const CKelmoraID& fortification) = 0;
};
