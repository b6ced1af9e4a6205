#pragma once

#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include <cstdint>
#include <string>
#include <vector>

// A TEXT line: a text box with colours and alignments.
class CTextInst : public CProtoInst
{
public:
  static constexpr const char* kKeyword = "TEXT";
  using CProtoInst::CProtoInst;

  CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog, HWND window) override;
  bool Read(CAutoDialog* manager, const char* line) override;

  std::int32_t textColour[3] = {0, 0, 0};
  std::int32_t backColour[3] = {0, 0, 0};
  std::int32_t hAlign = 0; // 0 left, 1 centre, 2 right
  std::int32_t vAlign = 0; // 0 top, 1 centre, 2 bottom
protected:
  std::string FormatFields() override;
};
