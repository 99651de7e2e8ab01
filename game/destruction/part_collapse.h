#pragma once
// PartCollapse: the collapse a building part belongs to, as the part and the blast see
// it. A part's ObjectHit keeps a reference to it; whatever frees the part tells it:
//
//   if (PartCollapse* collapse = hit->collapse()) collapse->partFreed(*hit, credit);
//
// BuildingCollapse (building_collapse.h) is the one implementation; the part needs only
// this, so the part and the collapse, which know each other, need not include each
// other's files.

#include "engine/scene/component.h"

class ObjectHit;
struct BlastCredit;

class PartCollapse : public engine::Component {
  public:
    // A part of this building was freed by `credit`'s blast (or anything else).
    virtual void partFreed(ObjectHit& part, const BlastCredit& credit) = 0;
};
