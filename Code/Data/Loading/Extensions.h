#pragma once

// The extension look-up shared by unit types and item types. Each family has
// a root interface (Root) and a key type (Key); each extension interface of a
// family names its own key (kKey), and an object's GetExtension(key) answers
// that view of itself, or null when it has none.

// The view Ext of the object; null for a null object or one without it.
template <class Ext, class Object> Ext* QueryExtension(Object* object)
{
  return object != nullptr ? static_cast<Ext*>(object->GetExtension(Ext::kKey)) : nullptr;
}

// What an object offering the interfaces First, Rest... answers for key: the
// first of them, in this order, whose key it is; else null.
template <class First, class... Rest, class Self>
typename First::Root* AnswerExtension(Self* self, typename First::Key key)
{
  if (key == First::kKey)
  {
    return static_cast<First*>(self);
  }
  if constexpr (sizeof...(Rest) > 0)
  {
    return AnswerExtension<Rest...>(self, key);
  }
  else
  {
    return nullptr;
  }
}
