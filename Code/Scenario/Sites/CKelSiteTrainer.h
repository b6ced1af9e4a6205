#pragma once

#include "Scenario/Sites/CKelSite.h"

// A site that trains the units of a visiting stack; it has no fields of
// its own.
class CKelSiteTrainer : public CKelSite
{
public:
  static constexpr const char* kClassName = ".?AVCKelSiteTrainer@@";

  explicit CKelSiteTrainer(const CKelmoraID* id);
  ~CKelSiteTrainer() override;

  const LSiteCategory& GetCategory() const override { return LSiteCategory::L_TRAINER; }
  bool StreamKind(IKelmoraStream* /*stream*/, const CKelmoraID& /*siteId*/) override { return true; }
};
