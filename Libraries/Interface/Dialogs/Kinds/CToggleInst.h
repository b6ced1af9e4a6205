#pragma once

#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include <cstdint>
#include <string>
#include <vector>

// A TOGGLE line: a toggle button of six images.
class CToggleInst : public CProtoInst
{
public:
  static constexpr const char* kKeyword = "TOGGLE";
  using CProtoInst::CProtoInst;

  CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog, HWND window) override;
  bool Read(CAutoDialog* manager, const char* line) override;

  std::string images[6]; // the four of a button, then checked normal and checked highlighted
  std::string toolTip;
  std::vector<std::string> GetImageNames() override;

protected:
  std::string FormatFields() override;
};
