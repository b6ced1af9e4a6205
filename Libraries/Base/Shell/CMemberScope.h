#pragma once

#include <type_traits>

// Marks an object, for as long as the scope lasts, as one whose own member
// runs on this thread. Such an object may not be deleted there: it goes on
// the delete-later list (Base/Shell/DeleteLater). Owners that delete what
// they hold ask IsRunning first, and debug builds stop at a deletion that
// breaks the rule. The mark lives outside the object, so that nothing
// touches an object after its deletion.
class CMemberScope
{
public:
  template <class T> explicit CMemberScope(const T* object) : CMemberScope(Address(object), 0) {}
  ~CMemberScope();
  CMemberScope(const CMemberScope&) = delete;
  CMemberScope& operator=(const CMemberScope&) = delete;

  // Whether a member of the object runs on this thread; false for null.
  template <class T> static bool IsRunning(const T* object) { return IsRunningAt(Address(object)); }

private:
  CMemberScope(const void* address, int);
  static bool IsRunningAt(const void* address);
  // The whole object's address, whichever of its bases the pointer names.
  template <class T> static const void* Address(const T* object)
  {
    if constexpr (std::is_polymorphic_v<T>)
      return dynamic_cast<const void*>(object);
    else
      return object;
  }

  const void* m_address;
};
