/*
 * Hands the identifier to the base site and adds nothing.
 */
#include "Scenario/Sites/CKelSiteTrainer.h"

CKelSiteTrainer::CKelSiteTrainer(const CKelmoraID* id) : CKelSite(id) {}

CKelSiteTrainer::~CKelSiteTrainer() = default;
