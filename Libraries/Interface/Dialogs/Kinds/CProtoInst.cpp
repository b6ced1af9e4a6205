/*
 * Holds what the control kinds share: checking the keyword, reading and formatting the name and
 * rectangle, and helpers for images, tooltips, buttons and colours. A kind's Read calls ReadHead
 * first and then takes its own fields from the same tokens, so the order of calls is the order on
 * the line. Write joins the keyword to the kind's FormatFields, which starts with FormatHead.
 */
#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"
#include "Interface/Dialogs/Kinds/CPrototype.h"
#include "Interface/Dialogs/ScriptText.h"
#include "Interface/Overlays/CInterfToolTip.h"

#include <cctype>
#include <cstdint>
#include <string>

bool CProtoInst::IsValidName(const std::string& name)
{
  if (name.empty() || name.size() > 255)
    return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
      return false;
  return true;
}

bool CProtoInst::SetName(const char* name)
{
  // Null is tested first because IsValidName takes a std::string, which cannot be built from null.
  if (!name || !IsValidName(name))
    return false;
  m_name = ToUpper(name);
  return true;
}

const char* CProtoInst::GetKeyword() const
{
  return m_prototype->GetKeyword();
}

bool CProtoInst::Write(CStdFile& file)
{
  return WriteScriptText(file, std::string("\t") + GetKeyword() + "\t" + FormatFields());
}

bool CProtoInst::ReadHead(CScriptTokens& tokens, bool withRect)
{
  if (!EqualsNoCase(tokens.Next(), GetKeyword()))
    return false;
  // The result is not checked: a line with a refused name still reads on, and the instance keeps
  // the name it had.
  SetName(tokens.Next().c_str());
  if (withRect)
    SetRect(ReadScriptRect(tokens));
  return true;
}

std::string CProtoInst::FormatHead(bool withRect) const
{
  std::string head = m_name;
  if (withRect)
    for (long value : {m_rect.left, m_rect.top, m_rect.right, m_rect.bottom})
      head += "," + std::to_string(value);
  return head;
}

ITransImage* CProtoInst::LoadImage(CAutoDialog* manager, const std::string& name)
{
  return manager->LoadImage(name.c_str(), m_name.c_str());
}

void CProtoInst::AttachToolTip(CInterface* control, const std::string& text)
{
  if (!text.empty())
    control->SetToolTip(new CInterfToolTip(text.c_str(), 6));
}

CButtonInterf* CProtoInst::FindButton(CDialogInterf* dialog, const std::string& name)
{
  if (name.empty())
    return nullptr;
  return dynamic_cast<CButtonInterf*>(dialog->FindControl(name.c_str()));
}

std::uint32_t ScriptColour(std::int32_t red, std::int32_t green, std::int32_t blue)
{
  // Only the low eight bits of a component count: 255, 128, 0 gives 0x0080FF, while 256 becomes 0
  // and -1 becomes 255.
  return (static_cast<std::uint32_t>(red) & 0xFF) | (static_cast<std::uint32_t>(green) & 0xFF) << 8 |
         (static_cast<std::uint32_t>(blue) & 0xFF) << 16;
}

std::uint32_t ScriptColour(const std::int32_t (&rgb)[3])
{
  return ScriptColour(rgb[0], rgb[1], rgb[2]);
}

RECT ReadScriptRect(CScriptTokens& tokens)
{
  // Separate statements fix the order in which the tokens are consumed.
  RECT rect;
  rect.left = tokens.NextInt();
  rect.top = tokens.NextInt();
  rect.right = tokens.NextInt();
  rect.bottom = tokens.NextInt();
  return rect;
}

void ReadScriptColours(CScriptTokens& tokens, std::int32_t (&text)[3], std::int32_t (&back)[3])
{
  for (std::int32_t& value : text)
    value = tokens.NextInt();
  for (std::int32_t& value : back)
    value = tokens.NextInt();
}
