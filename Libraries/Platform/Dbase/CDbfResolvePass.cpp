/*
 * Keeps a per-thread pointer to the outermost pass, whose map remembers the real path of each
 * folder spelling, so realpath is not repeated for a spelling already resolved.
 */
#include "Platform/Dbase/CDbfResolvePass.h"

#include "Platform/Paths/PathResolver.h"

#include <limits.h>
#include <stdlib.h>

namespace
{
thread_local CDbfResolvePass* t_active = nullptr;
}

CDbfResolvePass::CDbfResolvePass() : m_outermost(t_active == nullptr)
{
  if (m_outermost)
    t_active = this;
}

CDbfResolvePass::~CDbfResolvePass()
{
  // A nested pass leaves the pointer alone, so the outer one stays active.
  if (m_outermost)
    t_active = nullptr;
}

CDbfResolvePass* CDbfResolvePass::Active()
{
  return t_active;
}

bool CDbfResolvePass::RealFolder(const std::string& folder, std::string& real)
{
  const auto known = m_folders.find(folder);
  if (known != m_folders.end())
  {
    real = known->second;
    return true;
  }
  char buffer[PATH_MAX];
  if (!::realpath(ResolvePath(folder.c_str()).c_str(), buffer))
    return false;
  real = buffer;
  m_folders.emplace(folder, real);
  return true;
}
