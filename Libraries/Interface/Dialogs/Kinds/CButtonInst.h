#pragma once

#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include <cstdint>
#include <string>
#include <vector>

// A BUTTON line: a picture button of four images, repeating while held when asked.
class CButtonInst : public CProtoInst
{
public:
  static constexpr const char* kKeyword = "BUTTON";
  using CProtoInst::CProtoInst;

  CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog, HWND window) override;
  bool Read(CAutoDialog* manager, const char* line) override;

  std::string images[4]; // normal, highlighted, pressed, disabled
  std::string toolTip;
  bool autoRepeat = false;
  std::vector<std::string> GetImageNames() override;

protected:
  std::string FormatFields() override;
};
