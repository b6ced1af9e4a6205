#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Strings/easy_string.h"

#include <cstdint>

// A text of a scenario object in English, German and French, with the
// identifier of the object that owns it. Reading and writing go through the
// language of the loaded game data (English while none is loaded). Every
// string keeps at most 254 bytes, what every storage holds (the scenario
// database's character fields are the narrowest): a longer text is cut when
// it is set.
class CScenarioText
{
public:
  static constexpr std::size_t kMaxLength = 254;

  explicit CScenarioText(const CKelmoraID& owner) : m_owner(owner) {}

  const CKelmoraID* GetOwner() const { return &m_owner; }

  // The language of the loaded game data, English while none is loaded.
  static int32_t CurrentLanguage();

  // The string of a language: English, German, or French for any other value.
  easy_string* GetSlot(int32_t language);
  const easy_string* GetSlot(int32_t language) const;
  easy_string* GetCurrentSlot() { return GetSlot(CurrentLanguage()); }

  // The text of the current language (or of the given one), never null.
  const char* GetText() const { return GetText(CurrentLanguage()); }
  const char* GetText(int32_t language) const;
  // The current language's text of one that may be missing: "" for none.
  static const char* TextOf(const CScenarioText* text) { return text != nullptr ? text->GetText() : ""; }
  // Copies the text into the current language's (or the given one's) string.
  void SetText(const char* text) { SetText(CurrentLanguage(), text); }
  void SetText(int32_t language, const char* text);

  void SetAll(const char* english, const char* german, const char* french);
  void GetAll(easy_string* english, easy_string* german, easy_string* french) const;

  const easy_string& English() const { return m_english; }
  const easy_string& German() const { return m_german; }
  const easy_string& French() const { return m_french; }

  friend bool operator==(const CScenarioText& a, const CScenarioText& b);

private:
  static void Assign(easy_string& slot, const char* text);

  CKelmoraID m_owner;
  easy_string m_english;
  easy_string m_german;
  easy_string m_french;
};
