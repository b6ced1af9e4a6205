/*
 * Turns a script block into a tree of instances, builds live controls from that tree and writes it
 * back as text. Read takes the header first, because each control's rectangle is checked against
 * the dialog's, and then makes one child per line through the manager's prototypes. CreateInterf
 * loads the images and creates the children in script order, giving up on the whole dialog at the
 * first failure. CreateChild uses the same single-control step to add to a dialog that already
 * exists.
 */
#include "Interface/Dialogs/CDialogInst.h"

#include "Base/CLogFile.h"
#include "Base/Shell/CUIManager.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"
#include "Interface/Dialogs/Kinds/CPrototype.h"
#include "Interface/Dialogs/ScriptText.h"
#include "Interface/Utils/InterfUtils.h"
#include "Platform/Os/MessageBox.h"

#include <string>

namespace
{
// The index of the first line that is the word, -1 when none is.
int FindWholeLine(const std::vector<std::string_view>& lines, const char* word)
{
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (EqualsNoCase(lines[i], word))
      return static_cast<int>(i);
  return -1;
}

bool Inside(const RECT& inner, const RECT& outer)
{
  // Shared edges count as inside, so a control may fill its dialog exactly.
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}
}

CDialogInst::~CDialogInst() = default;

bool CDialogInst::ReadHeader(CAutoDialog* manager, const std::string& header)
{
  // The fields are consumed strictly in order: keyword, name, four edges, image count, image
  // names. "DIALOG MAIN,0,0,640,480,1,BACK" gives the name MAIN and the single image BACK.
  CScriptTokens tokens(header);
  // A dialog is found by its name: one that could not be written back (or
  // found) is refused.
  if (!EqualsNoCase(tokens.Next(), GetKeyword()) || !SetName(tokens.Next().c_str()))
    return false;
  SetRect(ReadScriptRect(tokens));
  // The count is bounded by the names the line holds: a damaged count must
  // not make billions of empty names.
  const std::int32_t count = tokens.NextInt();
  m_images.clear();
  // A zero or negative count leaves the list empty. With a count of 3 and two names on the line,
  // the loop stops at i = 2, logs the mismatch and keeps both names.
  for (std::int32_t i = 0; i < count; ++i)
  {
    if (!tokens.HasMore())
    {
      if (manager && manager->GetLog())
      {
        const std::string line = std::string("AutoDialog: Image count ") + std::to_string(count) + " of " +
                                 GetName() + " is more than the " + std::to_string(i) + " names on its line";
        manager->GetLog()->WriteLine(line.c_str());
      }
      break;
    }
    // An empty name names no picture: it is dropped, so that the count
    // written back is the count of names.
    std::string image = tokens.Next();
    if (!image.empty())
      m_images.push_back(std::move(image));
  }
  return true;
}

bool CDialogInst::ReadControl(CAutoDialog* manager, const std::string& line)
{
  CScriptTokens tokens(line);
  CPrototype* prototype = manager ? manager->FindPrototype(tokens.Next().c_str()) : nullptr;
  if (!prototype)
    return false;
  std::unique_ptr<CProtoInst> child(prototype->CreateInstance());
  // The child gets the whole line again, keyword included, since the tokens above served only to
  // find its prototype.
  child->Read(manager, line.c_str());
  // The mark makes Write put this dialog out as a single control line instead of a block of its
  // own.
  if (auto* nested = dynamic_cast<CDialogInst*>(child.get()))
    nested->m_nested = true;
  // One control reaching outside the dialog makes Read fail as a whole, not just lose that
  // control.
  if (!Inside(child->GetRect(), GetRect()))
    return false;
  m_children.push_back(std::move(child));
  return true;
}

bool CDialogInst::Read(CAutoDialog* manager, const char* block)
{
  const std::vector<std::string_view> lines = SplitScriptLines(block ? block : "");
  // Old children go first so that a second Read does not add to them. A failed Read can leave the
  // instance partly filled, which is why CAutoDialog::Parse discards it.
  m_children.clear();
  if (!ReadHeader(manager, std::string(lines[0])))
    return false;
  const int begin = FindWholeLine(lines, "BEGIN");
  const int end = FindWholeLine(lines, "END");
  // A block's controls stand between its BEGIN and its END; an END without
  // a BEGIN before it would read the header itself as a control.
  if (end >= 0 && (begin < 0 || begin > end))
    return false;
  // With neither BEGIN nor END both indexes are -1 and the loop runs from 0 to -1, that is, not at
  // all. A nested DIALOG line, which is only a header, is read this way.
  for (int i = begin + 1; i < end; ++i)
    if (!ReadControl(manager, TrimScriptLine(lines[static_cast<std::size_t>(i)])))
      return false;
  return true;
}

std::string CDialogInst::FormatFields()
{
  const RECT rect = GetRect();
  std::string line = std::string(GetName()) + "," + std::to_string(rect.left) + "," +
                     std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
                     std::to_string(rect.bottom) + "," + std::to_string(m_images.size());
  for (const std::string& image : m_images)
    line += "," + image;
  return line;
}

bool CDialogInst::Write(CStdFile& file)
{
  if (m_nested)
    return WriteScriptText(file, std::string("\t") + GetKeyword() + "\t" + FormatFields() + "\n");
  if (!WriteScriptText(file, std::string(GetKeyword()) + "\t" + FormatFields() + "\nBEGIN\n"))
    return false;
  bool written = true;
  // The child's Write stands before the && so that it runs even after an earlier failure; the END
  // line is likewise attempted before the combined result is returned.
  for (const std::unique_ptr<CProtoInst>& child : m_children)
    written = child->Write(file) && written;
  return WriteScriptText(file, "END\n\n") && written;
}

// As a control of another dialog, this one builds a separate interface of its own, and the
// enclosing dialog's interface is not needed for that.
CInterface* CDialogInst::Create(CAutoDialog* manager, CInterface* parent, CDialogInterf*, HWND window)
{
  return CreateInterf(manager, parent, 0, window);
}

CDialogInterf* CDialogInst::CreateInterf(CAutoDialog* manager, CInterface* parent, int, HWND window)
{
  auto* dialog = new CDialogInterf(this, parent, GetRect());
  for (const std::string& image : m_images)
    dialog->AddImage(manager->LoadImage(image.c_str(), GetName()));
  for (const std::unique_ptr<CProtoInst>& child : m_children)
  {
    if (!Create(manager, child.get(), parent, dialog, window))
    {
      // The dialog owns the controls and images added so far, so deleting it releases them as
      // well.
      delete dialog;
      return nullptr;
    }
  }
  return dialog;
}

bool CDialogInst::Create(CAutoDialog* manager, CProtoInst* child, CInterface* parent, CDialogInterf* dialog,
                         HWND window)
{
  if (CInterface* control = child->Create(manager, parent, dialog, window))
  {
    // Registering happens only after the control exists, so a failed control leaves no name behind
    // in the dialog.
    dialog->AddNamedChild(child, control);
    return true;
  }
  if (manager->ShowsMessages())
  {
    const std::string text = std::string("Can't create dialog ") + GetName() + ". Error in " +
                             child->GetKeyword() + " " + child->GetName();
    MessageBox(window, text.c_str(), "CDialogInst::Create", MB_OK);
  }
  return false;
}

CProtoInst* CDialogInst::FindChild(const char* name)
{
  for (const std::unique_ptr<CProtoInst>& child : m_children)
    if (EqualsNoCase(child->GetName(), name ? name : ""))
      return child.get();
  return nullptr;
}

bool CDialogInst::CreateChild(CDialogInterf* dialog, const char* dialogName, const char* controlName)
{
  CAutoDialog* manager = GetInterfAutoDialog();
  if (!manager || !dialog)
    return false;
  CDialogInst* found = manager->FindDialog(dialogName);
  // A cached dialog stays the manager's; a fresh parse is ours to delete.
  std::unique_ptr<CDialogInst> parsed(found && !manager->IsCached(found) ? found : nullptr);
  // The child belongs to the found dialog, so it may be used only while the pointer above keeps a
  // fresh parse alive.
  CProtoInst* child = found ? found->FindChild(controlName) : nullptr;
  if (!child)
    return false;
  HWND window = InterfWindow();
  // The count taken beforehand shows later whether the dialog really gained a child.
  const std::int32_t count = dialog->GetChildCount();
  // A name still registered in the dialog keeps pointing to its earlier control, so a replacement
  // needs DeleteControl or TakeControl first.
  if (!found->Create(manager, child, dialog->GetParent(), dialog, window))
  {
    if (manager->ShowsMessages())
    {
      const std::string text = std::string("Can't create child ") + (dialogName ? dialogName : "") +
                               ". Error in " + child->GetKeyword() + " " + child->GetName();
      MessageBox(window, text.c_str(), "CDialogInst::CreateChild", MB_OK);
    }
    return false;
  }
  const RECT& at = dialog->GetRect();
  // The last child is the new control only if the count has grown. A control scripted at 10,20 in
  // a dialog at 100,50 is moved to 110,70.
  if (at.left != 0 && at.top != 0 && dialog->GetChildCount() > count)
  {
    CInterface* control = dialog->GetChild(dialog->GetChildCount() - 1);
    const RECT scripted = child->GetRect();
    control->MoveTo(POINT{scripted.left + at.left, scripted.top + at.top});
  }
  return true;
}
