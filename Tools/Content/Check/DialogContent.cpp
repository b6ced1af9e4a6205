/*
 * Reads a dialog script through CAutoDialog and answers queries about its blocks: pictures,
 * controls, lists, tooltips and faults. Load has to succeed first. The queries then ask FindDialog
 * for a dialog by name, own the result in a unique_ptr and drop it on return, so only the loaded
 * script is kept between calls. A block for which FindDialog gives nothing is passed over by the
 * queries, except Faults, which goes back to the block's text to find the cause.
 * ReadInterfaceTexts is independent of the scripts and merges a text table's three languages into
 * one map.
 */
#include "Content/Check/DialogContent.h"

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Texts/CTextTable.h"
#include "Data/Texts/ReadTextTable.h"
#include "Engine/Text/CFontHandle.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInst.h"
#include "Interface/Dialogs/CScriptTokens.h"
#include "Interface/Dialogs/Kinds/CButtonInst.h"
#include "Interface/Dialogs/Kinds/CImageInst.h"
#include "Interface/Dialogs/Kinds/CLboxInst.h"
#include "Interface/Dialogs/Kinds/CMColLboxInst.h"
#include "Interface/Dialogs/Kinds/CPrototype.h"
#include "Interface/Dialogs/Kinds/CScrollInst.h"
#include "Interface/Dialogs/Kinds/CTLboxInst.h"
#include "Interface/Dialogs/Kinds/CToggleInst.h"
#include "Interface/Dialogs/ScriptText.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace
{
std::string RectText(const RECT& rect)
{
  return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
         std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ")";
}

// The first use of a name wins, because the insert into seen fails for later ones: a picture first
// shown at 100 by 20 and then at 50 by 20 stays listed at 100 by 20. Names are compared exactly,
// case included, and empty names are dropped.
void AddPicture(std::vector<SScriptPicture>& out, std::set<std::string>& seen, const std::string& name,
                int width, int height, bool button = false, std::vector<RECT> lists = {})
{
  if (name.empty() || !seen.insert(name).second)
    return;
  out.push_back({name, width, height, button, std::move(lists)});
}

// The rectangles of the dialog's list boxes, from its top left corner.
std::vector<RECT> DialogListRects(CDialogInst& dialog)
{
  // Controls and dialog have their rectangles in the same coordinates, so the dialog's corner is
  // subtracted. With the dialog at left 100, top 50, a list at (120, 80, 220, 180) becomes (20,
  // 30, 120, 130).
  const RECT outer = dialog.GetRect();
  std::vector<RECT> lists;
  for (const std::unique_ptr<CProtoInst>& child : dialog.GetChildren())
    if (dynamic_cast<CLboxInst*>(child.get()) || dynamic_cast<CMColLboxInst*>(child.get()) ||
        dynamic_cast<CTLboxInst*>(child.get()))
    {
      const RECT area = child->GetRect();
      lists.push_back(RECT{area.left - outer.left, area.top - outer.top, area.right - outer.left,
                           area.bottom - outer.top});
    }
  return lists;
}

bool Overlap(const RECT& a, const RECT& b)
{
  // The comparisons are strict, so controls that only touch do not overlap: (0, 0, 10, 10) and
  // (10, 0, 20, 10) meet at x = 10, and 10 < 10 fails.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Holds(const RECT& outer, const RECT& inner)
{
  // Shared edges count as held, so a rectangle also holds one equal to itself.
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Two controls of one dialog that cover the same spot, unless one is a
// dialog nested in the script that holds the other.
void AddOverlaps(const std::string& dialogName, CDialogInst& dialog, std::vector<std::string>& faults)
{
  const auto& children = dialog.GetChildren();
  for (std::size_t i = 0; i < children.size(); ++i)
  {
    const RECT a = children[i]->GetRect();
    // Starting after i compares each pair once and no control with itself.
    for (std::size_t j = i + 1; j < children.size(); ++j)
    {
      const RECT b = children[j]->GetRect();
      if (!Overlap(a, b))
        continue;
      // Either line may come first in the script, so both orders are tested. The one that holds
      // the other must itself be a dialog; a nested dialog that covers another control only in
      // part is still reported.
      const bool nested = (dynamic_cast<CDialogInst*>(children[i].get()) != nullptr && Holds(a, b)) ||
                          (dynamic_cast<CDialogInst*>(children[j].get()) != nullptr && Holds(b, a));
      if (!nested)
        faults.push_back(dialogName + ": " + children[i]->GetName() + " " + RectText(a) + " overlaps " +
                         children[j]->GetName() + " " + RectText(b));
    }
  }
}

// The list's buttons: each name found as a BUTTON line above the list is
// kept in its slot, each other name is noted as unfound.
void FindListButtons(CDialogInst& dialog, std::size_t index, const std::string (&buttons)[4],
                     SScriptList& list)
{
  // Only the first two of the four names have a slot. The last two are looked up as well, but a
  // hit leaves no trace and a miss goes to unfound.
  std::string* slots[2] = {&list.previous, &list.next};
  for (std::size_t b = 0; b < 4; ++b)
  {
    if (buttons[b].empty())
      continue;
    bool found = false;
    // The search stops short of index, the list's own place among the children, so a button
    // written after the list counts as unfound.
    for (std::size_t i = 0; i < index && !found; ++i)
      found = dynamic_cast<CButtonInst*>(dialog.GetChildren()[i].get()) != nullptr &&
              EqualsNoCase(dialog.GetChildren()[i]->GetName(), buttons[b]);
    if (!found)
      list.unfound.push_back(buttons[b]);
    else if (b < 2)
      *slots[b] = buttons[b];
  }
}

// A null child or a control of another kind fails every cast and gives an empty text, which
// ToolTips leaves out.
std::string ToolTipOf(CProtoInst* child)
{
  if (auto* button = dynamic_cast<CButtonInst*>(child))
    return button->toolTip;
  if (auto* toggle = dynamic_cast<CToggleInst*>(child))
    return toggle->toolTip;
  if (auto* image = dynamic_cast<CImageInst*>(child))
    return image->toolTip;
  return {};
}
}

CDialogScript::CDialogScript()
    : m_dialogs(std::make_unique<CAutoDialog>(nullptr, CFontHandle(), false, nullptr))
{
}

// The header only declares CAutoDialog, and unique_ptr needs the complete type to delete it, so
// the destructor has to be defined here.
CDialogScript::~CDialogScript() = default;

bool CDialogScript::Load(const std::string& path, std::string& error)
{
  if (m_dialogs->LoadFile(path.c_str()))
    return true;
  // LoadFile reports only success or failure, so the message names both causes. On success error
  // is left as it was.
  error = path + ": cannot be read, or holds a line longer than " + std::to_string(kScriptLineMax) +
          " characters";
  return false;
}

std::vector<std::string> CDialogScript::DialogNames() const
{
  return m_dialogs->GetBlockNames();
}

std::vector<SScriptPicture> CDialogScript::Pictures() const
{
  std::vector<SScriptPicture> pictures;
  // One set serves the whole script, so a picture shared by several dialogs is listed for the
  // first of them only.
  std::set<std::string> seen;
  for (const std::string& name : DialogNames())
  {
    std::unique_ptr<CDialogInst> dialog(m_dialogs->FindDialog(name.c_str()));
    if (!dialog)
      continue;
    const RECT rect = dialog->GetRect();
    // Backgrounds go in before the controls of the same dialog. A picture used as both is
    // therefore listed at the dialog's size, with the list rectangles.
    for (const std::string& image : dialog->GetImages())
      AddPicture(pictures, seen, image, rect.right - rect.left, rect.bottom - rect.top, false,
                 DialogListRects(*dialog));
    for (const std::unique_ptr<CProtoInst>& child : dialog->GetChildren())
    {
      const RECT area = child->GetRect();
      const int width = area.right - area.left;
      const int height = area.bottom - area.top;
      if (auto* scroll = dynamic_cast<CScrollInst*>(child.get()))
      {
        // The groove goes in before the knob, so one picture named for both keeps the size of the
        // whole bar. For a bar of 16 by 200 the knob is listed at 16 by 16.
        AddPicture(pictures, seen, scroll->trackImage, width, height);
        // The knob is a square as big as the groove is thin.
        AddPicture(pictures, seen, scroll->thumbImage, std::min(width, height), std::min(width, height));
        continue;
      }
      if (auto* nested = dynamic_cast<CDialogInst*>(child.get()))
      {
        // A nested dialog's backgrounds take the size of its own rectangle and are listed without
        // list rectangles.
        for (const std::string& image : nested->GetImages())
          AddPicture(pictures, seen, image, width, height);
        continue;
      }
      // The flag is stored with the first use only: a picture that another kind of control named
      // earlier stays unmarked even if a button names it later.
      const bool button = dynamic_cast<CButtonInst*>(child.get()) != nullptr;
      for (const std::string& image : child->GetImageNames())
        AddPicture(pictures, seen, image, width, height, button);
    }
  }
  return pictures;
}

std::vector<std::string> CDialogScript::ControlNames(const std::string& dialog) const
{
  std::vector<std::string> names;
  // An empty result means either that the dialog was not found or that it has no controls; the
  // caller cannot tell the two apart.
  std::unique_ptr<CDialogInst> parsed(m_dialogs->FindDialog(dialog.c_str()));
  if (parsed)
    for (const std::unique_ptr<CProtoInst>& child : parsed->GetChildren())
      names.emplace_back(child->GetName());
  return names;
}

bool CDialogScript::HasControl(const std::string& dialog, const std::string& control) const
{
  std::unique_ptr<CDialogInst> parsed(m_dialogs->FindDialog(dialog.c_str()));
  return parsed && parsed->FindChild(control.c_str());
}

bool CDialogScript::FindControlRect(const std::string& dialog, const std::string& control, RECT& rect) const
{
  std::unique_ptr<CDialogInst> parsed(m_dialogs->FindDialog(dialog.c_str()));
  // The child belongs to parsed and is destroyed with it on return, so its rectangle is copied out
  // and the pointer must not be kept. When nothing is found, rect is left unchanged.
  CProtoInst* child = parsed ? parsed->FindChild(control.c_str()) : nullptr;
  if (child == nullptr)
    return false;
  rect = child->GetRect();
  return true;
}

bool CDialogScript::FindCellRect(const std::string& dialog, const std::string& list, RECT& rect) const
{
  std::unique_ptr<CDialogInst> parsed(m_dialogs->FindDialog(dialog.c_str()));
  CProtoInst* child = parsed ? parsed->FindChild(list.c_str()) : nullptr;
  // Only the size of the cell matters, so it starts at (0, 0). A list of columns has its own cell
  // width, while a plain list uses its full width: 200 wide with an item height of 18 gives (0, 0,
  // 200, 18).
  if (auto* columns = dynamic_cast<CMColLboxInst*>(child))
  {
    rect = RECT{0, 0, columns->itemWidth, columns->itemHeight};
    return true;
  }
  if (auto* lines = dynamic_cast<CLboxInst*>(child))
  {
    const RECT area = lines->GetRect();
    rect = RECT{0, 0, area.right - area.left, lines->itemHeight};
    return true;
  }
  return false;
}

std::vector<std::string> CDialogScript::Faults() const
{
  std::vector<std::string> faults;
  for (const std::string& name : DialogNames())
  {
    const std::string text = m_dialogs->GetBlockText(name);
    CScriptTokens head(text);
    if (!EqualsNoCase(head.Next(), "DIALOG"))
    {
      faults.push_back(name + ": the block is not a DIALOG");
      continue;
    }
    // A bad name does not end the check, so the same dialog can also be reported for its controls.
    if (!CProtoInst::IsValidName(name))
      faults.push_back(name + ": the dialog name breaks the naming rule");
    std::unique_ptr<CDialogInst> dialog(m_dialogs->FindDialog(name.c_str()));
    if (dialog)
    {
      // Overlaps are looked for only in a dialog that was built; a block that failed goes through
      // its lines below instead.
      AddOverlaps(name, *dialog, faults);
      continue;
    }
    // The parse failed: find the lines at fault.
    CDialogInst header(m_dialogs->FindPrototype("DIALOG"));
    // Only the first line is read into header, to get the rectangle the controls are measured
    // against. There is a first line, since the DIALOG token was just read from this text.
    header.Read(m_dialogs.get(), std::string(SplitScriptLines(text)[0]).c_str());
    const RECT outer = header.GetRect();
    bool inside = false;
    bool found = false;
    // The lines are string views, so text has to stay alive and unchanged during the loop. Only
    // lines between BEGIN and END are taken as controls, and the search goes on after a fault so
    // that one run reports them all.
    for (std::string_view line : SplitScriptLines(text))
    {
      if (EqualsNoCase(line, "BEGIN"))
      {
        inside = true;
        continue;
      }
      if (EqualsNoCase(line, "END"))
        break;
      if (!inside)
        continue;
      const std::string trimmed = TrimScriptLine(line);
      CScriptTokens tokens(trimmed);
      const std::string keyword = tokens.Next();
      CPrototype* prototype = m_dialogs->FindPrototype(keyword.c_str());
      if (!prototype)
      {
        faults.push_back(name + ": unknown keyword '" + keyword + "'");
        found = true;
        continue;
      }
      // Each control is read on its own and thrown away after the test, so a faulty line does not
      // keep the later ones from being checked.
      std::unique_ptr<CProtoInst> child(prototype->CreateInstance());
      child->Read(m_dialogs.get(), trimmed.c_str());
      const RECT area = child->GetRect();
      // Touching the dialog's edge is allowed. In a dialog of (0, 0, 400, 300), a control of (350,
      // 10, 410, 30) is reported because its right side, 410, is beyond 400.
      if (area.left < outer.left || area.right > outer.right || area.top < outer.top ||
          area.bottom > outer.bottom)
      {
        faults.push_back(name + ": " + child->GetName() + " " + RectText(area) + " lies outside the dialog " +
                         RectText(outer));
        found = true;
      }
    }
    // The block failed for a reason other than the two looked for above, so it gets a general
    // message rather than none.
    if (!found)
      faults.push_back(name + ": the block does not parse");
  }
  return faults;
}

std::vector<SScriptList> CDialogScript::Lists() const
{
  std::vector<SScriptList> lists;
  for (const std::string& name : DialogNames())
  {
    std::unique_ptr<CDialogInst> dialog(m_dialogs->FindDialog(name.c_str()));
    if (!dialog)
      continue;
    const auto& children = dialog->GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i)
    {
      auto* rows = dynamic_cast<CLboxInst*>(children[i].get());
      auto* texts = dynamic_cast<CTLboxInst*>(children[i].get());
      if (rows == nullptr && texts == nullptr)
        continue;
      SScriptList list;
      list.dialog = name;
      list.name = children[i]->GetName();
      list.keyword = rows ? "LBOX" : "TLBOX";
      list.rect = children[i]->GetRect();
      // The 0 of a TLBOX makes ListReach::Rows fall back to the row height its caller passes.
      list.itemHeight = rows ? rows->itemHeight : 0;
      // The list's own index is passed along so that only the controls before it are searched for
      // its buttons.
      FindListButtons(*dialog, i, rows ? rows->buttons : texts->buttons, list);
      lists.push_back(std::move(list));
    }
  }
  return lists;
}

std::vector<std::pair<std::string, std::string>> CDialogScript::ToolTips() const
{
  std::vector<std::pair<std::string, std::string>> tips;
  for (const std::string& name : DialogNames())
  {
    std::unique_ptr<CDialogInst> dialog(m_dialogs->FindDialog(name.c_str()));
    if (!dialog)
      continue;
    for (const std::unique_ptr<CProtoInst>& child : dialog->GetChildren())
    {
      const std::string tip = ToolTipOf(child.get());
      // The first part of the pair is the dialog's and the control's name with a space between,
      // such as "DLG_A BTN_OK".
      if (!tip.empty())
        tips.emplace_back(name + " " + child->GetName(), tip);
    }
  }
  return tips;
}

bool ReadInterfaceTexts(const std::string& path, std::map<std::string, std::vector<std::string>>& texts,
                        std::string& error)
{
  const std::filesystem::path file(path);
  // One environment is opened for all three reads and stays open until the function returns.
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment("content"));
  for (int language = 0; language < 3; ++language)
  {
    TextTableReadResult read = ReadTextTable(
        file.filename().string().c_str(), file.parent_path().string().c_str(), environment.Get(), language);
    if (!read.table)
    {
      // Texts of the languages read before the failure stay in the map, so on false the caller may
      // hold a partly filled result.
      error = path + ": " + read.message.c_str();
      return false;
    }
    for (const auto& [id, text] : *read.table)
    {
      char name[11];
      std::vector<std::string>& entry = texts[id.ToString(name)];
      // The first language to bring an identifier creates three empty strings, and later calls
      // change nothing. A text missing in one language thus stays empty in its slot and the others
      // keep their places.
      entry.resize(3);
      entry[static_cast<std::size_t>(language)] = text.c_str();
    }
  }
  return true;
}
