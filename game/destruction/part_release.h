#pragma once
// Freeing a frozen building part, the one path that a blast and a collapse share.
//
//   BlastCredit credit{scoreControl, scoreControlOther};
//   if (freeFrozenPart(*body, ObjectHit::of(part), credit)) ...
//
// The part's body becomes dynamic and, the first time a part carrying an ObjectHit is
// freed, the blast's score controller gets its 50 points through AddScore (which also
// counts one hit): the level's ScoreControl or, without one, the sandbox's
// ScoreControlOther; and the scene's ScorePops, when there is one, shows a "+50" where
// the part is. A collapse keeps the credit of the blast that set it off, so the parts it
// brings down score (and pop) as that blast's.

#include "engine/scene/ref.h"

namespace engine {
class Rigidbody;
}
class ObjectHit;
class ScoreControl;
class ScoreControlOther;
class ScorePops;

// The points a part scores the first time it is freed.
inline constexpr int kPointsPerPart = 50;

struct BlastCredit {
    engine::Ref<ScoreControl> level;
    engine::Ref<ScoreControlOther> sandbox;
    engine::Ref<ScorePops> pops;

    // Adds the points of one part (50) to the level's controller, else the sandbox's.
    void addPoints() const;
};

// Frees the body if it is frozen and scores the part once; false when it was free.
bool freeFrozenPart(engine::Rigidbody& body, ObjectHit* hit, const BlastCredit& credit);
