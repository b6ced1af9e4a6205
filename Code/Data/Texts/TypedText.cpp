/*
 * Searches a fixed list by exact name, so "Lord" does not find "lord". A new constant can be found
 * only once it is added to this list.
 */
#include "Data/Texts/TypedText.h"

const TypedText* TypedText::Find(std::string_view name)
{
  for (const TypedText* text : {&typedtext::kLeaderName, &typedtext::kLordName, &typedtext::kPlayerName,
                                &typedtext::kSaveName, &typedtext::kGameName, &typedtext::kChatLine})
    if (text->name == name)
      return text;
  return nullptr;
}
