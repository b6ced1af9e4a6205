#pragma once

#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include <cstdint>
#include <string>
#include <vector>

// An LBOX line: a list box of rows as wide as itself.
class CLboxInst : public CProtoInst
{
public:
  static constexpr const char* kKeyword = "LBOX";
  using CProtoInst::CProtoInst;

  CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog, HWND window) override;
  bool Read(CAutoDialog* manager, const char* line) override;

  std::string buttons[4]; // previous, next, page up, page down
  std::int32_t itemHeight = 0;

protected:
  std::string FormatFields() override;
};
