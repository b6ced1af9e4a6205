#pragma once

#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include <cstdint>
#include <string>
#include <vector>

// A TLBOX line: a list of texts in the default font.
class CTLboxInst : public CProtoInst
{
public:
  static constexpr const char* kKeyword = "TLBOX";
  using CProtoInst::CProtoInst;

  CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog, HWND window) override;
  bool Read(CAutoDialog* manager, const char* line) override;

  std::string buttons[4]; // previous, next, page up, page down
protected:
  std::string FormatFields() override;
};
