#pragma once

#include <functional>
#include <string>

class CKelmoraMsgBox;

// A yes/no question a popup asks on top of itself: the box is shown at
// once and, answered, hidden and dropped before the answer is acted on. A
// question still open when its popup goes is closed unanswered.
class CQuestionBox
{
public:
  CQuestionBox() = default;
  ~CQuestionBox();
  CQuestionBox(const CQuestionBox&) = delete;
  CQuestionBox& operator=(const CQuestionBox&) = delete;

  // Replaces an open question.
  void Ask(const std::string& text, std::function<void()> onYes);
  bool IsOpen() const { return m_box != nullptr; }
  CKelmoraMsgBox* GetBox() const { return m_box; }

private:
  void Close();
  void OnAnswer(CKelmoraMsgBox* box, bool yes);

  CKelmoraMsgBox* m_box = nullptr;
  std::function<void()> m_onYes;
};
