/*
 * Keeps one text in three languages and picks a string by language number, by default that of the
 * loaded game data. The setters end in Assign, which enforces the length limit, while readers take
 * the stored string through GetSlot. A caller that writes through a slot pointer has to keep to
 * the limit itself.
 */
#include "Scenario/CScenarioText.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Texts/Language.h"

#include <cstring>
#include <string>

int32_t CScenarioText::CurrentLanguage()
{
  const CGlobalData* data = CGlobalData::Get();
  return data != nullptr ? data->GetLanguage() : LANGUAGE_ENGLISH;
}

easy_string* CScenarioText::GetSlot(int32_t language)
{
  // The cast only drops the const added for the call: this overload runs on a non-const object, so
  // the language switch needs to exist just once.
  return const_cast<easy_string*>(static_cast<const CScenarioText*>(this)->GetSlot(language));
}

const easy_string* CScenarioText::GetSlot(int32_t language) const
{
  switch (language)
  {
  case LANGUAGE_ENGLISH:
    return &m_english;
  case LANGUAGE_GERMAN:
    return &m_german;
  default:
    return &m_french;
  }
}

const char* CScenarioText::GetText(int32_t language) const
{
  return GetSlot(language)->c_str();
}

void CScenarioText::SetText(int32_t language, const char* text)
{
  Assign(*GetSlot(language), text);
}

void CScenarioText::SetAll(const char* english, const char* german, const char* french)
{
  Assign(m_english, english);
  Assign(m_german, german);
  Assign(m_french, french);
}

void CScenarioText::GetAll(easy_string* english, easy_string* german, easy_string* french) const
{
  if (english != nullptr)
  {
    *english = m_english;
  }
  if (german != nullptr)
  {
    *german = m_german;
  }
  if (french != nullptr)
  {
    *french = m_french;
  }
}

void CScenarioText::Assign(easy_string& slot, const char* text)
{
  if (text == nullptr || *text == '\0')
  {
    slot = easy_string();
    return;
  }
  // The scan stops one byte past the limit, enough to tell a text that fits from a longer one: 254
  // bytes are stored whole, while 300 bytes give a length of 255 and keep their first 254.
  std::size_t length = strnlen(text, kMaxLength + 1);
  if (length <= kMaxLength)
  {
    slot = text;
    return;
  }
  slot = std::string(text, kMaxLength).c_str();
}

bool operator==(const CScenarioText& a, const CScenarioText& b)
{
  return a.m_owner == b.m_owner && a.m_english == b.m_english && a.m_german == b.m_german &&
         a.m_french == b.m_french;
}
