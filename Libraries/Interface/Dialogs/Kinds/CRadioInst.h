#pragma once

#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include <cstdint>
#include <string>
#include <vector>

// A RADIO line: a group of the toggles named, which come before it; no rectangle.
class CRadioInst : public CProtoInst
{
public:
  static constexpr const char* kKeyword = "RADIO";
  using CProtoInst::CProtoInst;

  CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog, HWND window) override;
  bool Read(CAutoDialog* manager, const char* line) override;

  std::vector<std::string> toggles;

protected:
  std::string FormatFields() override;
};
