#pragma once

#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include <cstdint>
#include <string>
#include <vector>

// An IMAGE line: a picture, with a fill colour where it has no image.
class CImageInst : public CProtoInst
{
public:
  static constexpr const char* kKeyword = "IMAGE";
  using CProtoInst::CProtoInst;

  CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog, HWND window) override;
  bool Read(CAutoDialog* manager, const char* line) override;

  std::string image; // upper case; empty: no image
  std::string toolTip;
  std::int32_t fillColour[3] = {0, 0, 0};
  std::vector<std::string> GetImageNames() override;

protected:
  std::string FormatFields() override;
};
