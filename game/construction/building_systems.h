#pragma once
// BuildingSystems: lays out the sandbox town. It opens and closes the category panels,
// shows a preview copy of the chosen template that follows the pointer across the
// ground plate, turns it in quarter turns (mouse wheel, or the phone's install
// buttons), places it, and writes the whole layout to "buildings.json" after every
// placement and every reset. When the scene starts it rebuilds the saved layout.
//
// Desktop: a click places the preview at once. Phone (`isMobile`): a tap fixes the
// preview's position and shows the install buttons (rotate left, rotate right,
// confirm, cancel).
//
// The other categories can be opened only while a plate is in place: their buttons
// follow `plainInStand` within a second.
//
// An unusable layout file is kept aside by the loader (buildings_file.h); the scene
// then starts as if there were none.
//
// A record whose template is not in this scene (a town of a newer version, a hand
// edit) is kept: one warning names it, and every save writes it back unchanged in its
// place among the placed objects. A kept plate record stays until a plate is spawned,
// which replaces it. A reset (C) drops the kept records too, as it drops the rest.
//
// While it follows the pointer the preview sits on the "Ignore Raycast" layer, so the
// pointer's ray passes through it to the plate below; the placed copy gets its
// template's layers back.
//
// With `collapseHouses` every placed house brings down the parts a blast leaves
// without support (one BuildingCollapse per house).

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/construction/building_data.h"
#include "game/construction/placement_preview.h"

namespace engine {
class Button;
}

class PlayerSpawnSwitch;

class BuildingSystems : public engine::Cloneable<BuildingSystems, PlacementPreview> {
  public:
    static constexpr const char* kFileName = "buildings.json";

    std::vector<engine::ObjectRef> allPlanePrefab;
    std::vector<engine::ObjectRef> allTree;
    std::vector<engine::ObjectRef> allHouse;
    std::vector<engine::ObjectRef> allRoad;
    std::vector<engine::ObjectRef> allFence;
    std::vector<engine::Ref<engine::Button>> otherConstructionButton;
    engine::ObjectRef panelConstruction;
    engine::ObjectRef panelPlane;
    engine::ObjectRef panelTree;
    engine::ObjectRef panelHouse;
    engine::ObjectRef panelRoad;
    engine::ObjectRef panelFence;
    engine::ObjectRef LookPad;
    bool isMobile = false;
    std::vector<engine::ObjectRef> allButtonInstallObj;
    engine::ObjectRef playerSpawn;
    // Placed houses collapse (BuildingCollapse): each gets its own support graph when it
    // is placed or rebuilt from the file, dropped with it when the town is cleared.
    bool collapseHouses = false;

    void OpenClosePanelPlane();
    void OpenClosePanelTree();
    void OpenClosePanelHouse();
    void OpenClosePanelRoad();
    void OpenClosePanelFence();
    void PlaneSpawn(int numberPlane);
    void TreeSpawn(int numberTree);
    void HouseSpawn(int numberHouse);
    void RoadSpawn(int numberRoad);
    void FenceSpawn(int numberFence);
    void CancelPreviewObject() override;
    void RotateLeft();
    void RotateRight();
    void ConfirmPlacement();
    void ResetBuildings();
    void SaveBuildings(std::string fileName);
    void LoadBuildings(std::string fileName);
    void ButtonConstructionCheck();

    // State for tests and scripts.
    engine::GameObject* plane() const { return plane_.get(); }
    engine::GameObject* previewObject() const { return previewObject_.get(); }
    bool plainInStand() const { return plainInStand_; }
    bool isPreviewPositionFinal() const { return isPreviewPositionFinal_; }
    // The placed objects that still exist, in placing order.
    std::vector<engine::GameObject*> placedObjects() const;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
    void update() override;

  private:
    void togglePanel(const engine::ObjectRef& panel);
    void spawnPreview(const std::vector<engine::ObjectRef>& templates, int index);
    void movePreview();
    void rotatePreview(float degrees);
    void PlaceObject();
    void showInstallButtons(bool shown);
    // Gives a placed house its collapse when the sandbox asks for it.
    void settle(engine::GameObject& placed, bool isHouse);
    const engine::GameObject* findTemplate(const std::vector<engine::ObjectRef>& templates,
                                           const std::string& name) const;

    engine::Ref<PlayerSpawnSwitch> _switchPlayerToConstruct;
    engine::ObjectRef plane_;
    engine::ObjectRef previewObject_;
    bool plainInStand_ = false;
    std::vector<engine::ObjectRef> placedObjects_;
    bool isPreviewPositionFinal_ = false;
    // The preview's own layers (depth-first), given back to the placed copy.
    std::vector<int> previewLayers_;
    // The layout file could not be read, or was unusable and could not be moved aside:
    // never write over it.
    bool saveBlocked_ = false;
    // Records of the file without a template here, written back as they are; each goes
    // before the placed object of index `before`.
    struct KeptRecord {
        std::size_t before = 0;
        BuildingData record;
    };
    std::vector<KeptRecord> keptRecords_;
    std::optional<BuildingData> keptPlate_;
};
