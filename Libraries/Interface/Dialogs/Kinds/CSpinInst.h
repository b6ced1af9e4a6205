#pragma once

#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include <cstdint>
#include <string>
#include <vector>

// A SPIN line: a spin control between its two buttons, both required.
class CSpinInst : public CProtoInst
{
public:
  static constexpr const char* kKeyword = "SPIN";
  using CProtoInst::CProtoInst;

  CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog, HWND window) override;
  bool Read(CAutoDialog* manager, const char* line) override;

  std::string increaseButton;
  std::string decreaseButton;

protected:
  std::string FormatFields() override;
};
