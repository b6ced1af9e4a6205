#pragma once

#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include <cstdint>
#include <string>
#include <vector>

// A SCROLL line: a scroll bar over a track picture, stepped by two buttons.
class CScrollInst : public CProtoInst
{
public:
  static constexpr const char* kKeyword = "SCROLL";
  using CProtoInst::CProtoInst;

  CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog, HWND window) override;
  bool Read(CAutoDialog* manager, const char* line) override;

  std::string trackImage;
  std::string thumbImage;
  std::string decreaseButton;
  std::string increaseButton;
  std::vector<std::string> GetImageNames() override;

protected:
  std::string FormatFields() override;
};
