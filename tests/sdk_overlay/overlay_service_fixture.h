/*
 * Builds one overlay per test out of an engine, a bus, a dispatcher and a journal, and gives the
 * tests helpers to drive and observe it. A test publishes a request on the bus, steps the engine
 * with Frame, then reads what the overlay drew from the last GUI pass and what it published from
 * the journal. The journal has to be subscribed before the overlay is built, and texts appear only
 * after Localize has published a language. The start-up lines are moved aside, so a test begins
 * with an empty journal.
 */
#pragma once
// A running overlay service on a headless engine with the real bus and frame-event
// dispatcher. Every event the overlay sends out is written to a journal with the
// real time at which it was published; clicks are injected through the engine's input.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/gui/headless_gui.h"
#include "engine/scene/engine.h"
#include "kits/quorvi_host/engine_host.h"
#include "sdk/bootstrap/runtime_assets.h"
#include "sdk/bootstrap/runtime_settings.h"
#include "sdk/core/event_aggregator.h"
#include "sdk/core/event_dispatcher.h"
#include "sdk/core/events/ads_platform_event.h"
#include "sdk/core/events/logger_shared_event.h"
#include "sdk/core/events/overlay_master_event.h"
#include "sdk/core/events/pause_shared_event.h"
#include "sdk/overlay/overlay_minimal.h"
#include "tests/sdk_overlay/shipped_overlay_assets.h"

namespace overlay_test {

using namespace vendrik::QuorviGames;

// The time is in seconds of real time since the engine started, so entries stay comparable while
// the game's time scale is 0.
struct JournalEntry {
    double time;
    std::string what;
};

// Notes every record the overlay publishes, as "Record Source Type" (or the log line).
class Journal : public CoreInterfaces::ISubscriber<CoreModules::OverlayMasterEvent>,
                public CoreInterfaces::ISubscriber<CoreModules::AdsPlatformEvent>,
                public CoreInterfaces::ISubscriber<CoreModules::PauseSharedEvent>,
                public CoreInterfaces::ISubscriber<CoreModules::LoggerSharedEvent> {
  public:
    // Subscribes the same object under four record types; the template argument picks which
    // subscriber base the bus gets. Both references must outlive the journal, since its destructor
    // uses the bus again.
    Journal(engine::Engine& engine, CoreInterfaces::IEventAggregator& bus)
        : engine_(engine), bus_(bus) {
        bus.Subscribe<CoreModules::OverlayMasterEvent>(*this);
        bus.Subscribe<CoreModules::AdsPlatformEvent>(*this);
        bus.Subscribe<CoreModules::PauseSharedEvent>(*this);
        bus.Subscribe<CoreModules::LoggerSharedEvent>(*this);
    }
    ~Journal() override {
        bus_.Unsubscribe<CoreModules::OverlayMasterEvent>(*this);
        bus_.Unsubscribe<CoreModules::AdsPlatformEvent>(*this);
        bus_.Unsubscribe<CoreModules::PauseSharedEvent>(*this);
        bus_.Unsubscribe<CoreModules::LoggerSharedEvent>(*this);
    }

    void OnEvent(CoreModules::OverlayMasterEvent e) override {
        Note("OverlayMaster " + ToString(e.eventSource) + " " + ToString(e.eventType));
    }
    void OnEvent(CoreModules::AdsPlatformEvent e) override {
        Note("AdsPlatform " + ToString(e.eventSource) + " " + ToString(e.eventType));
    }
    void OnEvent(CoreModules::PauseSharedEvent e) override {
        Note("Pause " + ToString(e.eventSource) + (e.pauseValue ? " True" : " False"));
    }
    void OnEvent(CoreModules::LoggerSharedEvent e) override {
        Note(ToString(e.eventType) + " " + e.sourceName + ": " + e.message);
    }

    std::vector<std::string> What() const {
        std::vector<std::string> what;
        for (const auto& entry : entries) what.push_back(entry.what);
        return what;
    }

    // Public so that a test can clear it and then compare just what a later step published.
    std::vector<JournalEntry> entries;

  private:
    void Note(std::string what) {
        entries.push_back({engine_.time().realtimeSinceStartup, std::move(what)});
    }
    engine::Engine& engine_;
    CoreInterfaces::IEventAggregator& bus_;
};

inline engine::EngineOptions HeadlessOptions(bool editor) {
    engine::EngineOptions options;
    options.editor = editor;
    options.echoLog = false;
    options.resourceRoots = engine::Resources::defaultRoots("/proc/self/exe");
    return options;
}

class OverlayServiceTest : public testing::Test {
  protected:
    // The portrait screen is set before the overlay exists; the rectangles the tests expect by
    // default are worked out for 1080 x 1920.
    explicit OverlayServiceTest(bool editor = true) : engine(HeadlessOptions(editor)) {
        engine.screen().width = 1080;
        engine.screen().height = 1920;
    }

    // Builds the service (after the journal, so its start-up lines are noted too).
    void SetUp() override {
        overlay = std::make_unique<OverlayService::OverlayMinimal>(
            quorvi_host::hostOf(engine), bus, dispatcher, runtimeAssets, runtimeSettings);
        startupJournal = journal.What();
        journal.entries.clear();
    }
    void TearDown() override { overlay.reset(); }

    void Localize(Interfaces::LanguageType language = Interfaces::LanguageType::English) {
        bus.Publish(CoreModules::LanguageMasterEvent(language));
    }
    void Frame() { engine.step(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.step();
    }
    double Now() const { return engine.time().realtimeSinceStartup; }

    // The cast relies on the engine being headless. The list is that of the latest pass, so read
    // it again after each frame.
    const std::vector<engine::GuiItem>& Drawn() {
        return static_cast<engine::HeadlessGui&>(engine.gui()).lastPass();
    }
    std::vector<std::string> DrawnTexts() {
        std::vector<std::string> texts;
        for (const auto& item : Drawn()) texts.push_back(item.text);
        return texts;
    }
    // Returns the first match in drawing order, or null when the text was not drawn; the pointer
    // leads into the last pass and must not be kept across a frame.
    const engine::GuiItem* DrawnWithText(const std::string& text) {
        for (const auto& item : Drawn()) {
            if (item.text == text) return &item;
        }
        return nullptr;
    }

    // Presses and releases the left button over the item drawn with `text`; the
    // click is reported in the GUI pass of the release frame.
    void Click(const std::string& text) {
        const engine::GuiItem* item = DrawnWithText(text);
        // A failed assertion only leaves Click, so the calling test goes on without a click.
        ASSERT_NE(item, nullptr) << "nothing drawn with the text " << text;
        // The rectangle is copied because the item belongs to a pass that the next Frame replaces.
        const foundation::GuiRect rect = item->rect;
        // Aims at the centre: a button at {140, 960, 800, 200} is clicked at (540, 1060).
        engine.input().setMousePosition({rect.x + rect.width / 2, rect.y + rect.height / 2});
        engine.input().setMouseButton(engine::MouseButton::Left, true);
        Frame();
        engine.input().setMouseButton(engine::MouseButton::Left, false);
        Frame();
    }

    // Members are built in this order and destroyed in reverse: the dispatcher and the journal
    // need the engine, and the journal needs the bus until it has unsubscribed.
    engine::Engine engine;
    CoreModules::EventAggregator bus;
    CoreModules::EventDispatcher dispatcher{quorvi_host::hostOf(engine).FrameEvents()};
    Journal journal{engine, bus};
    CoreModules::RuntimeAssets runtimeAssets = ShippedOverlayAssets();
    CoreModules::RuntimeSettings runtimeSettings;
    std::unique_ptr<OverlayService::OverlayMinimal> overlay;
    // What the service published while it was built.
    std::vector<std::string> startupJournal;
};

class OverlayOutsideEditorTest : public OverlayServiceTest {
  protected:
    OverlayOutsideEditorTest() : OverlayServiceTest(false) {}
};

}  // namespace overlay_test
