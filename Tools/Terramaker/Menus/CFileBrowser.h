#pragma once

#include "Interface/Screens/CPopupInterf.h"
#include "Terramaker/Menus/FolderListing.h"

#include <functional>
#include <string>
#include <vector>

class CTextListBox;
struct CTLBoxDisplayParm;

namespace terramaker
{
// The editor's file browser ("DLG_FILE_BROWSER"), a popup over the menu:
// the folder shown, its folders and the files that fit the filter; a double
// click (or "BTN_OK", Enter) on a folder opens it, on a file chooses it;
// "BTN_CANCEL" (Esc) gives up. The answer goes to the function: the folder
// and the file name, or two empty texts when nothing was chosen. The owner
// hides and deletes the browser after the answer.
class CFileBrowser : public CPopupInterf
{
public:
  using Answer = std::function<void(const std::string& folder, const std::string& fileName)>;

  CFileBrowser(const std::string& folder, const std::string& filter, Answer answer);
  ~CFileBrowser() override;

  const std::string& GetFolder() const { return m_folder; }
  const std::vector<FolderLine>& GetLines() const { return m_lines; }
  void OnOk();
  void OnCancel();
  // Opens or chooses the line.
  void Open(int index);

private:
  void ShowFolder(const std::string& folder);
  void GetLineText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index);
  void OnDoubleClick(int index);
  void SetFolderText();
  void EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect);

  std::string m_folder;
  std::vector<std::string> m_patterns;
  std::vector<FolderLine> m_lines;
  Answer m_answer;
  CTextListBox* m_list = nullptr;
};
}
