#pragma once

#include <functional>
#include <string>

class CKelmoraMsgBox;

namespace terramaker
{
// A message box without a button that stands on the screen while a piece
// of work runs: once the box has been shown the work runs, then the box
// goes. A box still open when its owner goes is closed without the work.
class CWorkBox
{
public:
  CWorkBox() = default;
  ~CWorkBox();
  CWorkBox(const CWorkBox&) = delete;
  CWorkBox& operator=(const CWorkBox&) = delete;

  // With markup, the text's formatting codes are read. The work may show
  // the next box: it stands above this one, which goes when the work ends.
  void Run(const std::string& text, bool markup, std::function<void()> work);
  void Close();
  bool IsOpen() const { return m_box != nullptr; }

private:
  void OnShown(CKelmoraMsgBox* box);

  CKelmoraMsgBox* m_box = nullptr;
  std::function<void()> m_work;
};
}
