/*
 * Turns object templates into a preview that follows the pointer, fixes the preview as a placed
 * object, and keeps the resulting town in a layout file. The spawn methods lead through
 * spawnPreview to update, which moves the preview until PlaceObject copies it into placedObjects_
 * and SaveBuildings writes the list. LoadBuildings fills the same list and sets aside records
 * whose template is unknown, and SaveBuildings merges them back. Loading has to come before the
 * first save, because it finds those records and decides whether saving is blocked.
 */
#include "game/construction/building_systems.h"

#include <cmath>
#include <functional>

#include "engine/core/log_text.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera_ray.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref_remapper.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/construction/buildings_file.h"
#include "game/construction/player_spawn_switch.h"
#include "game/construction/scene_pointer.h"
#include "game/destruction/building_collapse.h"
#include "game/flow/key_bindings.h"

namespace {

void setActive(const engine::ObjectRef& object, bool active) {
    if (object) object->setActive(active);
}

bool shown(const engine::ObjectRef& object) {
    return object && object->activeSelf();
}

// Visits a parent before its children, in child order. PlaceObject relies on this fixed order to
// match the nodes of a copy with the layers noted from the preview.
void forEachInTree(engine::GameObject& root,
                   const std::function<void(engine::GameObject&)>& visit) {
    visit(root);
    for (engine::Transform* child : root.transform().children()) {
        forEachInTree(child->gameObject(), visit);
    }
}

// Strips the clone suffix so that findTemplate can match the name on the next load. The kept text
// stays empty, which makes formatBuildings write these fields.
BuildingData recordOf(engine::GameObject& object) {
    BuildingData record;
    record.prefabName = withoutCloneSuffix(object.name());
    record.position = object.transform().position();
    record.rotation = object.transform().rotation();
    return record;
}

// A NaN or infinity would be written as null by the JSON library, and parseBuildings refuses the
// whole layout when a coordinate is not a number.
bool finiteRecord(const BuildingData& record) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(record.position[i])) return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(record.rotation[i])) return false;
    }
    return true;
}

}  // namespace

void BuildingSystems::start() {
    _switchPlayerToConstruct =
        engine::Ref<PlayerSpawnSwitch>(PlayerSpawnSwitch::Instance(engine()));
    for (const auto& button : otherConstructionButton) {
        if (button) button->interactable = false;
    }
    invoke([this] { ButtonConstructionCheck(); }, 1.0f, 1.0f);
    // Must run before anything can save: a save made earlier would write a list without the file's
    // objects and kept records.
    LoadBuildings(kFileName);
    showInstallButtons(false);
}

// The buttons follow plainInStand_ only when this runs, so code that adds or removes the plate
// just sets the flag.
void BuildingSystems::ButtonConstructionCheck() {
    for (const auto& button : otherConstructionButton) {
        if (button) button->interactable = plainInStand_;
    }
}

void BuildingSystems::update() {
    auto& input = engine().input();
    if (previewObject_ && !isPreviewPositionFinal_) {
        movePreview();
        if (ScenePointerPressed(engine().input()) &&
            !ScenePointerOverInterface(engine(), LookPad.get())) {
            if (isMobile) {
                showInstallButtons(true);
                isPreviewPositionFinal_ = true;
            } else {
                PlaceObject();
                SaveBuildings(kFileName);
            }
        }
        // The preview is tested again because PlaceObject may have reset it a few lines above in
        // the same frame.
        if (!isMobile && previewObject_) {
            const float scroll = input.getAxis("Mouse ScrollWheel");
            // Only the sign of the scroll counts: 0.1 and 3 both give one quarter turn in a frame.
            if (scroll > 0) {
                rotatePreview(90);
            } else if (scroll < 0) {
                rotatePreview(-90);
            }
        }
    }
    if (ActionDown(engine(), PlayerAction::Clear)) ResetBuildings();
}

void BuildingSystems::movePreview() {
    auto hit = engine::raycastFromMainCamera(engine(), ScenePointerPosition(engine().input()));
    if (!hit || !hit->collider || !plane_) return;
    // Only a hit on the plate's own object moves the preview. Over a placed house, or off the
    // plate, it stays at its last valid point.
    if (&hit->collider->gameObject() != plane_.get()) return;
    previewObject_->transform().setPosition(hit->point);
}

void BuildingSystems::togglePanel(const engine::ObjectRef& panel) {
    if (shown(panel)) {
        setActive(panel, false);
        setActive(panelConstruction, true);
    } else {
        setActive(panel, true);
        setActive(panelConstruction, false);
    }
}

void BuildingSystems::OpenClosePanelPlane() {
    togglePanel(panelPlane);
}
void BuildingSystems::OpenClosePanelTree() {
    togglePanel(panelTree);
}
void BuildingSystems::OpenClosePanelHouse() {
    togglePanel(panelHouse);
}
void BuildingSystems::OpenClosePanelRoad() {
    togglePanel(panelRoad);
}
void BuildingSystems::OpenClosePanelFence() {
    togglePanel(panelFence);
}

void BuildingSystems::PlaneSpawn(int numberPlane) {
    // With three templates the numbers 0 to 2 pass, while -1, 3 or an empty slot is logged. The
    // check precedes the destroy, so a bad number leaves the present plate standing.
    if (numberPlane < 0 || numberPlane >= static_cast<int>(allPlanePrefab.size()) ||
        !allPlanePrefab[static_cast<std::size_t>(numberPlane)]) {
        engine().log().error("PlaneSpawn: no plate template " + std::to_string(numberPlane) + ".");
        return;
    }
    if (plane_) engine().destroy(*plane_);
    engine::GameObject& plate =
        engine().instantiate(*allPlanePrefab[static_cast<std::size_t>(numberPlane)],
                             engine::Vec3(0), engine::Quat(1, 0, 0, 0));
    plane_ = engine::ObjectRef(plate);
    keptPlate_.reset();  // the new plate replaces a kept plate record
    if (_switchPlayerToConstruct) _switchPlayerToConstruct->ActivePlayerButton();
    plainInStand_ = true;
}

void BuildingSystems::TreeSpawn(int numberTree) {
    spawnPreview(allTree, numberTree);
}
void BuildingSystems::HouseSpawn(int numberHouse) {
    spawnPreview(allHouse, numberHouse);
}
void BuildingSystems::RoadSpawn(int numberRoad) {
    spawnPreview(allRoad, numberRoad);
}
void BuildingSystems::FenceSpawn(int numberFence) {
    spawnPreview(allFence, numberFence);
}

void BuildingSystems::spawnPreview(const std::vector<engine::ObjectRef>& templates, int index) {
    // Runs before the index is checked, so a bad index or an empty slot still ends the current
    // preview.
    CancelPreviewObject();
    if (index < 0 || index >= static_cast<int>(templates.size())) return;
    const engine::ObjectRef& chosen = templates[static_cast<std::size_t>(index)];
    if (!chosen) return;
    if (previewObject_) engine().destroy(*previewObject_);
    engine::GameObject& preview = engine().instantiate(*chosen);
    // Each node's layer is noted before it is overwritten. The preview must be ignored by
    // raycasts, or the pointer ray in movePreview would hit it instead of the plate.
    previewLayers_.clear();
    forEachInTree(preview, [this](engine::GameObject& o) {
        previewLayers_.push_back(o.layer());
        o.setLayer(engine::layers::kIgnoreRaycast);
    });
    previewObject_ = engine::ObjectRef(preview);
    // The preview before this one may have been frozen by a press on a phone; the new one has to
    // follow the pointer again.
    isPreviewPositionFinal_ = false;
}

void BuildingSystems::CancelPreviewObject() {
    if (previewObject_) engine().destroy(*previewObject_);
    previewObject_.reset();
    showInstallButtons(false);
}

void BuildingSystems::RotateLeft() {
    rotatePreview(-90);
}
void BuildingSystems::RotateRight() {
    rotatePreview(90);
}

void BuildingSystems::rotatePreview(float degrees) {
    if (previewObject_)
        previewObject_->transform().rotate(engine::kUp, degrees, engine::Space::Self);
}

// Copies the preview rather than its template, so the chosen position and rotation carry over. It
// does not save; callers do that afterwards.
void BuildingSystems::PlaceObject() {
    if (!previewObject_) return;
    engine::Transform& from = previewObject_->transform();
    engine::GameObject& placed =
        engine().instantiate(*previewObject_, from.position(), from.rotation());
    // The copy inherits the raycast-ignoring layer on every node. If the preview's layers were 0
    // then 5, the first node visited gets 0 back and the second 5.
    std::size_t next = 0;
    forEachInTree(placed, [this, &next](engine::GameObject& o) {
        if (next < previewLayers_.size()) o.setLayer(previewLayers_[next]);
        ++next;
    });
    placedObjects_.push_back(engine::ObjectRef(placed));
    // A copy of a copy can carry the suffix more than once: "House1(Clone)(Clone)" is reduced to
    // "House1" before the lookup among the houses.
    settle(placed, findTemplate(allHouse, withoutCloneSuffix(placed.name())) != nullptr);
    engine().destroy(*previewObject_);
    previewObject_.reset();
    showInstallButtons(false);
}

void BuildingSystems::ConfirmPlacement() {
    if (!previewObject_) return;
    PlaceObject();
    SaveBuildings(kFileName);
}

void BuildingSystems::ResetBuildings() {
    for (const auto& placed : placedObjects_) {
        if (placed) engine().destroy(*placed);
    }
    placedObjects_.clear();
    // Kept records have to go too, or the save below would write them back into the emptied town.
    keptRecords_.clear();
    keptPlate_.reset();
    if (plane_) {
        engine().destroy(*plane_);
        plane_.reset();
        plainInStand_ = false;
    }
    SaveBuildings(kFileName);
}

std::vector<engine::GameObject*> BuildingSystems::placedObjects() const {
    std::vector<engine::GameObject*> objects;
    // Destroyed objects keep their slot in placedObjects_, because the kept records refer to
    // positions in that list; readers have to skip them.
    for (const auto& placed : placedObjects_) {
        if (placed && !placed->isDestroying()) objects.push_back(placed.get());
    }
    return objects;
}

void BuildingSystems::SaveBuildings(std::string fileName) {
    if (saveBlocked_) {
        engine().log().error("The town is not saved: " + fileName +
                             " could not be read or kept aside and is left as it is.");
        return;
    }
    BuildingDataList list;
    std::size_t kept = 0;
    auto keepUpTo = [&](std::size_t place) {
        // Relies on keptRecords_ being sorted by before. For a file holding A, X, B where X has no
        // template, A and B take slots 0 and 1 and X has before 1, so X is written just ahead of B
        // and the order survives.
        for (; kept < keptRecords_.size() && keptRecords_[kept].before <= place; ++kept)
            list.buildings.push_back(keptRecords_[kept].record);
    };
    for (std::size_t i = 0; i < placedObjects_.size(); ++i) {
        // Comes before the skip below, so that a destroyed object's slot still releases the
        // records kept ahead of it.
        keepUpTo(i);
        const engine::ObjectRef& placed = placedObjects_[i];
        if (!placed || placed->isDestroying()) continue;
        // An object knocked to an invalid place would turn the whole file unreadable.
        BuildingData record = recordOf(*placed);
        if (finiteRecord(record)) {
            list.buildings.push_back(std::move(record));
        } else {
            engine().log().warning("Not saved: " + placed->name() + " has no valid position.");
        }
    }
    // Writes the records that followed the last placed object, or all of them when nothing was
    // placed.
    keepUpTo(placedObjects_.size());
    // A standing plate wins over a kept record; with neither, planeData stays empty and is written
    // as null.
    if (plane_ && !plane_->isDestroying()) {
        list.planeData = recordOf(*plane_);
    } else if (keptPlate_) {
        list.planeData = *keptPlate_;
    }
    if (auto error = saveBuildingsFile(fileName, list)) {
        engine().log().error("The town could not be saved to " + fileName + ": " + *error);
    }
}

const engine::GameObject* BuildingSystems::findTemplate(
    const std::vector<engine::ObjectRef>& templates, const std::string& name) const {
    for (const auto& candidate : templates) {
        if (candidate && candidate->name() == name) return candidate.get();
    }
    return nullptr;
}

void BuildingSystems::LoadBuildings(std::string fileName) {
    BuildingsLoad loaded = loadBuildingsFile(fileName, engine().log());
    // The flag is only ever raised here, so a later successful load does not lift the block on
    // saving.
    if (loaded.status == BuildingsLoad::Status::Blocked || loaded.keepFile) saveBlocked_ = true;
    // A file kept aside (or left untouched) holds no layout: the scene starts as
    // without one.
    if (loaded.status != BuildingsLoad::Status::Loaded) return;
    setActive(playerSpawn, true);

    // Records without a template here are kept, in their place, and written back as
    // they are on every save.
    auto keep = [&](const BuildingData& record, const char* what) {
        engine().log().warning("The layout file " + fileName + ": no " + what + " template " +
                               engine::logQuoted(record.prefabName, 64) +
                               "; its record is kept in the file as it is.");
    };
    if (const auto& plate = loaded.list.planeData) {
        if (const engine::GameObject* found = findTemplate(allPlanePrefab, plate->prefabName)) {
            plane_ =
                engine::ObjectRef(engine().instantiate(*found, plate->position, plate->rotation));
            plainInStand_ = true;
        } else {
            // This call only logs; the next line does the keeping. plainInStand_ is left alone, so
            // an unknown plate does not unlock the construction buttons.
            keep(*plate, "plate");
            keptPlate_ = *plate;
        }
    }
    for (BuildingData& record : loaded.list.buildings) {
        const engine::GameObject* found = nullptr;
        bool isHouse = false;
        // The first category with the name wins, so a name found in both allTree and allHouse
        // counts as a tree and gets no collapse component.
        for (const auto* category : {&allTree, &allHouse, &allRoad, &allFence}) {
            found = findTemplate(*category, record.prefabName);
            isHouse = category == &allHouse;
            if (found != nullptr) break;
        }
        if (found == nullptr) {
            keep(record, "object");
            // The current list size is the slot the next placed object will take, which marks the
            // record's place in the file. Since the list only grows during loading, these values
            // come out in ascending order.
            keptRecords_.push_back({placedObjects_.size(), std::move(record)});
            continue;
        }
        engine::GameObject& placed = engine().instantiate(*found, record.position, record.rotation);
        placedObjects_.push_back(engine::ObjectRef(placed));
        settle(placed, isHouse);
    }
}

// Shared by placing and loading, so a house behaves the same after a restart. Previews never pass
// through here.
void BuildingSystems::settle(engine::GameObject& placed, bool isHouse) {
    if (collapseHouses && isHouse) placed.addComponent<BuildingCollapse>();
}

void BuildingSystems::showInstallButtons(bool visible) {
    for (const auto& button : allButtonInstallObj) setActive(button, visible);
}

// References are remapped field by field, so a new reference field needs its own line here. The
// kept records and preview layers are plain data and need none.
void BuildingSystems::remapRefs(const engine::RefRemapper& remap) {
    remap(allPlanePrefab);
    remap(allTree);
    remap(allHouse);
    remap(allRoad);
    remap(allFence);
    remap(otherConstructionButton);
    remap(panelConstruction);
    remap(panelPlane);
    remap(panelTree);
    remap(panelHouse);
    remap(panelRoad);
    remap(panelFence);
    remap(LookPad);
    remap(allButtonInstallObj);
    remap(playerSpawn);
    remap(_switchPlayerToConstruct);
    remap(plane_);
    remap(previewObject_);
    remap(placedObjects_);
}
