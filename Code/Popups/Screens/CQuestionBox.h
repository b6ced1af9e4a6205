#pragma once

#include <functional>
#include <string>

class CKelmoraMsgBox;

// A yes/no question (or a message with one button) a popup shows on top of
// itself: the box is shown at once and, answered, hidden and dropped before
// the answer is acted on. A box still open when its popup goes is closed
// unanswered.
class CQuestionBox
{
public:
  CQuestionBox() = default;
  ~CQuestionBox();
  CQuestionBox(const CQuestionBox&) = delete;
  CQuestionBox& operator=(const CQuestionBox&) = delete;

  // Replaces an open question.
  void Ask(const std::string& text, std::function<void()> onYes);
  // A message whose button only closes it; replaces an open question.
  void Tell(const std::string& text);
  bool IsOpen() const { return m_box != nullptr; }
  CKelmoraMsgBox* GetBox() const { return m_box; }

private:
  void Show(const std::string& text, int kind, std::function<void()> onYes);
  void Close();
  void OnAnswer(CKelmoraMsgBox* box, bool yes);

  CKelmoraMsgBox* m_box = nullptr;
  std::function<void()> m_onYes;
};
