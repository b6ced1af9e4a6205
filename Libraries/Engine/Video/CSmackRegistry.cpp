/*
 * Keeps lists of the open animations and movies and passes a sound switch on to the movies. The
 * single registry is made on the first Get, which also hands Release to the global services.
 * Objects hold their own reference, so after Release the registry lives on until the last of them
 * has removed itself.
 */
#include "Engine/Video/CSmackRegistry.h"
#include "Base/Shell/CGlobalServices.h"

#include "Engine/Video/CSmackMovie.h"

#include <algorithm>

namespace
{
SmartPtr<CSmackRegistry> g_registry;

template <class T> void RemoveFirst(std::vector<T*>& list, T* item)
{
  // An item that is not in the list is ignored.
  const auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end())
    list.erase(it);
}
}

SmartPtr<CSmackRegistry> CSmackRegistry::Get()
{
  if (!g_registry)
  {
    g_registry.Reset(new CSmackRegistry);
    CGlobalServices::Started("CSmackRegistry", &CSmackRegistry::Release);
  }
  return g_registry;
}

void CSmackRegistry::Release()
{
  g_registry.Reset();
}

void CSmackRegistry::AddAnim(CSmackAnim* anim)
{
  m_anims.push_back(anim);
}

void CSmackRegistry::RemoveAnim(CSmackAnim* anim)
{
  RemoveFirst(m_anims, anim);
}

void CSmackRegistry::AddMovie(CSmackMovie* movie)
{
  m_movies.push_back(movie);
}

void CSmackRegistry::RemoveMovie(CSmackMovie* movie)
{
  RemoveFirst(m_movies, movie);
}

void CSmackRegistry::EnableSound(bool on)
{
  for (CSmackMovie* movie : m_movies)
    movie->SetSound(on);
}
