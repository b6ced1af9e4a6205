#pragma once

#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include <cstdint>
#include <string>
#include <vector>

// An EDIT line: an edit box with its text and background colours.
class CEditInst : public CProtoInst
{
public:
  static constexpr const char* kKeyword = "EDIT";
  using CProtoInst::CProtoInst;

  CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog, HWND window) override;
  bool Read(CAutoDialog* manager, const char* line) override;

  std::int32_t textColour[3] = {0, 0, 0};
  std::int32_t backColour[3] = {0, 0, 0};

protected:
  std::string FormatFields() override;
};
