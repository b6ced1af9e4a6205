/*
 * Lets the user walk through folders and pick a file, then reports the choice through a callback.
 * ShowFolder reads a folder into m_lines, and the list box asks GetLineText for each line's text
 * and colours. OK and a double click both end in Open, which enters a folder or answers with a
 * file. Cancel answers with two empty strings.
 */
#include "Terramaker/Menus/CFileBrowser.h"

#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CTLBoxDisplayParm.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Utils/ControlPainters.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"

#include <filesystem>
#include <system_error>

namespace terramaker
{
namespace
{
constexpr const char* kBrowserDialog = "DLG_FILE_BROWSER";
constexpr std::int32_t kBrowserEnter = 13;
constexpr std::int32_t kBrowserEscape = 27;

std::string AbsoluteFolder(const std::string& folder)
{
  std::error_code error;
  // An empty folder means the current directory. With the error code a failure does not throw, and
  // the folder is returned as it was given.
  std::filesystem::path path = std::filesystem::absolute(folder.empty() ? "." : folder, error);
  if (error)
    return folder;
  path = path.lexically_normal();
  std::string text = path.string();
  // Normalising "/maps/old/.." gives "/maps/", which becomes "/maps" here. The size check keeps
  // the root "/" whole.
  while (text.size() > 1 && text.back() == '/')
    text.pop_back();
  return text;
}
}

CFileBrowser::CFileBrowser(const std::string& folder, const std::string& filter, Answer answer)
    : CPopupInterf(kBrowserDialog, 0), m_patterns(FilterPatterns(filter)), m_answer(std::move(answer))
{
  CDialogInterf* dialog = GetDialog();
  m_list = BindTextListBox(dialog, "TLBOX_FILES", kBrowserDialog,
                           new CTLBoxGetTextHandlerTempl<CFileBrowser>(this, &CFileBrowser::GetLineText));
  if (m_list != nullptr)
  {
    m_list->SetColors(0, 0xFFFFFF, 0xFFFFFF, 0x800000);
    m_list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CFileBrowser>(this, &CFileBrowser::OnDoubleClick));
  }
  BindButton(dialog, "BTN_OK", kBrowserDialog,
             new CButtonIntHandlerTempl<CFileBrowser>(this, &CFileBrowser::OnOk), kBrowserEnter);
  BindButton(dialog, "BTN_CANCEL", kBrowserDialog,
             new CButtonIntHandlerTempl<CFileBrowser>(this, &CFileBrowser::OnCancel), kBrowserEscape);
  if (auto* title = FindControlAs<CTextBoxInterf>(dialog, "TXT_TITLE"))
    title->SetText(FilterTitle(filter).c_str());
  PaintBehindControls(
      dialog, painted::kTextBoxes,
      [this] { return new CEraseBgHandlerTempl<CFileBrowser>(this, &CFileBrowser::EraseBackground); });
  // This comes last because it fills the list box bound above and uses m_patterns.
  ShowFolder(folder);
}

void CFileBrowser::EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, GetDialog());
}

CFileBrowser::~CFileBrowser() = default;

void CFileBrowser::ShowFolder(const std::string& folder)
{
  m_folder = AbsoluteFolder(folder);
  m_lines = ListFolder(m_folder, m_patterns);
  if (m_list != nullptr)
  {
    // The list box holds only a count and fetches its texts by index, so m_lines must be filled
    // before this.
    m_list->SetItemCount(static_cast<int>(m_lines.size()));
    // The first file, else the way up.
    int first = 0;
    for (std::size_t i = 0; i < m_lines.size(); ++i)
      if (!m_lines[i].folder)
      {
        first = static_cast<int>(i);
        break;
      }
    m_list->SetSelectedIndex(first);
    m_list->SetTopIndex(0);
    m_list->Invalidate();
  }
  SetFolderText();
}

void CFileBrowser::SetFolderText()
{
  CDialogInterf* dialog = GetDialog();
  if (auto* text = FindControlAs<CTextBoxInterf>(dialog, "TXT_FOLDER"))
  {
    text->SetText(m_folder.c_str());
    text->Invalidate();
  }
}

void CFileBrowser::GetLineText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index)
{
  const bool inside = index >= 0 && index < static_cast<int>(m_lines.size());
  text = inside ? m_lines[static_cast<std::size_t>(index)].name : "";
  // The brackets are for display only; Open uses the plain name in m_lines.
  if (inside && m_lines[static_cast<std::size_t>(index)].folder)
    text = "[" + text + "]";
  parameters.textColour = selected ? 0xFFFFFF : 0;
  parameters.backgroundColour = selected ? 0x800000 : 0xFFFFFF;
}

void CFileBrowser::OnDoubleClick(int index)
{
  Open(index);
}

void CFileBrowser::Open(int index)
{
  if (index < 0 || index >= static_cast<int>(m_lines.size()))
    return;
  // A copy, because ShowFolder replaces m_lines.
  const FolderLine line = m_lines[static_cast<std::size_t>(index)];
  if (line.folder)
  {
    ShowFolder((std::filesystem::path(m_folder) / line.name).string());
    return;
  }
  // The callback is moved out and m_answer emptied before the call, so it runs at most once: a
  // later OK or Cancel finds nothing to call. The local copy also stays alive while it runs,
  // whatever happens to the member.
  Answer answer = std::move(m_answer);
  m_answer = nullptr;
  if (answer)
    answer(m_folder, line.name);
}

void CFileBrowser::OnOk()
{
  // Without a list box the index is -1, which Open ignores.
  Open(m_list != nullptr ? m_list->GetSelectedIndex() : -1);
}

void CFileBrowser::OnCancel()
{
  Answer answer = std::move(m_answer);
  m_answer = nullptr;
  if (answer)
    answer("", "");
}
}
