#pragma once

#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include <cstdint>
#include <string>
#include <vector>

// An MCLBOX line: a list box of cells in rows and columns.
class CMColLboxInst : public CProtoInst
{
public:
  static constexpr const char* kKeyword = "MCLBOX";
  using CProtoInst::CProtoInst;

  CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog, HWND window) override;
  bool Read(CAutoDialog* manager, const char* line) override;

  std::string buttons[6]; // row up, row down, column left, column right, page up, page down
  std::int32_t itemWidth = 0;
  std::int32_t itemHeight = 0;

protected:
  std::string FormatFields() override;
};
