/*
 * Converts a TEXT line to a text box and back. In the script the alignments are words, in the
 * instance they are indexes from 0 to 2, and Create turns the indexes into the values the control
 * takes. Both word tables serve reading and writing, so a word's position in its table is its
 * index.
 */
#include "Interface/Dialogs/Kinds/CTextInst.h"

#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"
#include "Interface/Dialogs/ScriptText.h"

namespace
{
const char* const kHAlignWords[3] = {"LEFT_ALIGN", "HCENTER_ALIGN", "RIGHT_ALIGN"};
const char* const kVAlignWords[3] = {"TOP_ALIGN", "VCENTER_ALIGN", "BOTTOM_ALIGN"};

// The index of the word, or the value unchanged when it is none of them.
std::int32_t AlignIndex(const std::string& word, const char* const (&words)[3], std::int32_t current)
{
  for (std::int32_t i = 0; i < 3; ++i)
    if (EqualsNoCase(word, words[i]))
      return i;
  return current;
}

const char* AlignWord(std::int32_t index, const char* const (&words)[3])
{
  // An index outside 0 to 2 is written as the first word, left or top.
  return words[index >= 0 && index < 3 ? index : 0];
}
}

CInterface* CTextInst::Create(CAutoDialog* manager, CInterface*, CDialogInterf* dialog, HWND)
{
  // Horizontal indexes differ from the control's codes: right is index 2 here but code 3 there.
  // Vertical indexes are passed on unchanged.
  static const std::int32_t kHCodes[3] = {0, 1, 3};
  auto* text = new CTextBoxInterf(dialog, GetRect());
  text->SetColor(ScriptColour(textColour));
  text->SetBgColor(ScriptColour(backColour));
  // The fields are public and may hold any number, so the range is tested before indexing the
  // table.
  text->SetHAlign(kHCodes[hAlign >= 0 && hAlign < 3 ? hAlign : 0]);
  text->SetVAlign(vAlign >= 0 && vAlign < 3 ? vAlign : 0);
  text->SetFont(manager->GetFont());
  return text;
}

bool CTextInst::Read(CAutoDialog*, const char* line)
{
  CScriptTokens tokens(line);
  if (!ReadHead(tokens, true))
    return false;
  ReadScriptColours(tokens, textColour, backColour);
  // With 0 as the fallback, a missing or unknown word means left, and top for the next one.
  hAlign = AlignIndex(tokens.Next(), kHAlignWords, 0);
  vAlign = AlignIndex(tokens.Next(), kVAlignWords, 0);
  return true;
}

std::string CTextInst::FormatFields()
{
  std::string line = FormatHead(true);
  for (std::int32_t value : textColour)
    line += "," + std::to_string(value);
  for (std::int32_t value : backColour)
    line += "," + std::to_string(value);
  return line + "," + AlignWord(hAlign, kHAlignWords) + "," + AlignWord(vAlign, kVAlignWords) + "\n";
}
