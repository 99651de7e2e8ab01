/*
 * Turns a kinematic body dynamic and pays for the part behind it; the body's kinematic flag
 * decides whether there is anything to free, the part's hit flag whether it still scores.
 */
#include "game/destruction/part_release.h"

#include "engine/physics/rigidbody.h"
#include "game/destruction/object_hit.h"
#include "game/destruction/score_control.h"
#include "game/destruction/score_control_other.h"
#include "game/destruction/score_pops.h"

void BlastCredit::addPoints() const {
    if (ScoreControl* score = level.get()) {
        score->AddScore(kPointsPerPart);
    } else if (ScoreControlOther* other = sandbox.get()) {
        other->AddScore(kPointsPerPart);
    }
}

bool freeFrozenPart(engine::Rigidbody& body, ObjectHit* hit, const BlastCredit& credit) {
    if (!body.isKinematic()) return false;
    body.setKinematic(false);
    // A part that was already hit, or has no ObjectHit, is still freed and returns true, but adds
    // nothing.
    if (hit != nullptr && !hit->IsHit()) {
        credit.addPoints();
        hit->SetHit();
        if (ScorePops* pops = credit.pops.get())
            pops->Pop(body.position(), kPointsPerPart);
    }
    return true;
}
