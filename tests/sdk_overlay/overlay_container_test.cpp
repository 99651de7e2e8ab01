/*
 * Exercises the container that owns overlay elements by type and draws those pushed on its stack.
 * Probe elements write each call to one shared journal, so a test can compare the order of calls
 * across elements, while a recording GUI shows what was really painted. Registration order governs
 * Localize and Recalculate; push order, reversed, governs drawing. An element must be registered
 * before it can be resolved or stacked.
 */
#include "sdk/overlay/overlay_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/sdk_overlay/recording_gui.h"

namespace {

using namespace vendrik::QuorviGames::OverlayService;
using vendrik::QuorviGames::CoreInterfaces::TypeTag;
using vendrik::QuorviGames::Interfaces::LanguageType;

// Notes every call it receives in a shared journal, under its own name.
class Probe : public OverlayModule {
  public:
    // Holds the journal by reference, so the journal must outlive the probe.
    Probe(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    void Localize(LanguageType language) override {
        journal_.push_back(name_ + ".Localize(" + ToString(language) + ")");
    }
    void Recalculate(ResponsiveValues rv) override {
        // Writes the font size as a sign of which screen the values were made for; 540 x 960 gives
        // 28.
        journal_.push_back(name_ + ".Recalculate(" + std::to_string(rv.defaultFontSize()) + ")");
    }
    // Notes the call before testing visibility. The journal thus tells whether the container
    // called Draw, and the GUI whether the element was visible.
    void Draw(vendrik::QuorviGames::Host::IImmediateGui& gui) override {
        journal_.push_back(name_ + ".Draw");
        if (Visible()) gui.Box({}, name_, {});
    }
    const std::string& Name() const { return name_; }

  private:
    std::string name_;
    std::vector<std::string>& journal_;
};

// Three types with the same behaviour, since the container tells elements apart by type alone.
struct ProbeA : Probe {
    using Probe::Probe;
    // Found through the TypeTag argument by argument-dependent lookup. This string, not the real
    // C++ scope, is what error messages show.
    friend constexpr std::string_view QualifiedNameOf(TypeTag<ProbeA>) {
        return "overlay_test::ProbeA";
    }
};
struct ProbeB : Probe {
    using Probe::Probe;
    friend constexpr std::string_view QualifiedNameOf(TypeTag<ProbeB>) {
        return "overlay_test::ProbeB";
    }
};
struct ProbeC : Probe {
    using Probe::Probe;
    friend constexpr std::string_view QualifiedNameOf(TypeTag<ProbeC>) {
        return "overlay_test::ProbeC";
    }
};
// Registered only under its base type in one test.
struct DerivedA final : ProbeA {
    using ProbeA::ProbeA;
    // Needs its own overload: the tag of a derived type is not the tag of its base.
    friend constexpr std::string_view QualifiedNameOf(TypeTag<DerivedA>) {
        return "overlay_test::DerivedA";
    }
};

class OverlayContainerTest : public testing::Test {
  protected:
    // Returns the pointer with its exact type, since that static type decides where Register files
    // the element.
    template <class T>
    std::shared_ptr<T> Make(const std::string& name) {
        return std::make_shared<T>(name, journal);
    }
    // Declared before the container, so it is destroyed after it and outlasts the elements held
    // there.
    std::vector<std::string> journal;
    OverlayContainer container;
};

TEST_F(OverlayContainerTest, ResolvesTheElementRegisteredUnderTheType) {
    auto a = Make<ProbeA>("a");
    container.Register(a);
    container.Register(Make<ProbeB>("b"));
    // Compares addresses to show that the container hands back the registered object and not a
    // copy.
    EXPECT_EQ(&container.Resolve<ProbeA>(), a.get());
    EXPECT_EQ(container.Resolve<ProbeB>().Name(), "b");
}

TEST_F(OverlayContainerTest, UnregisteredTypesFailWithTheirFullName) {
    container.Register(Make<ProbeA>("a"));
    try {
        container.Resolve<ProbeB>();
        FAIL() << "Resolve of an unregistered type succeeded";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "No registration for type overlay_test::ProbeB found.");
    }
    // Stacking looks the type up in the same way and so fails likewise when it is not registered.
    EXPECT_THROW(container.StackModule<ProbeC>(), std::logic_error);
}

// Registration is by the exact type given: a DerivedA filed as ProbeA is not a DerivedA.
TEST_F(OverlayContainerTest, RegistrationIsByTheExactTypeGiven) {
    // The variable's type is the point: with auto it would be a pointer to DerivedA and be filed
    // as such.
    std::shared_ptr<ProbeA> derived = Make<DerivedA>("derived");
    container.Register(derived);
    EXPECT_EQ(container.Resolve<ProbeA>().Name(), "derived");
    EXPECT_THROW(container.Resolve<DerivedA>(), std::logic_error);
}

TEST_F(OverlayContainerTest, LocalizeAndRecalculateReachEveryElementInRegistrationOrder) {
    // Registers b before a, so that sorting by name or type would give a different journal.
    container.Register(Make<ProbeB>("b"));
    container.Register(Make<ProbeA>("a"));  // hidden elements are included too
    container.LocalizeModules(LanguageType::Korean);
    container.RecalculateModules(ResponsiveValues(540, 960));
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Localize(Korean)", "a.Localize(Korean)",
                                                 "b.Recalculate(28)", "a.Recalculate(28)"}));
}

// The second ProbeA takes over the first position instead of moving behind b, and the replaced a1
// receives no more calls.
TEST_F(OverlayContainerTest, ReplacingARegistrationKeepsItsPlaceInTheOrder) {
    container.Register(Make<ProbeA>("a1"));
    container.Register(Make<ProbeB>("b"));
    container.Register(Make<ProbeA>("a2"));
    container.LocalizeModules(LanguageType::English);
    EXPECT_EQ(journal, (std::vector<std::string>{"a2.Localize(English)", "b.Localize(English)"}));
    EXPECT_EQ(container.Resolve<ProbeA>().Name(), "a2");
}

// The last pushed element draws first, so the first pushed is painted over everything.
TEST_F(OverlayContainerTest, DrawStackDrawsFromTheLastPushedDown) {
    container.Register(Make<ProbeA>("a"));
    container.Register(Make<ProbeB>("b"));
    container.Register(Make<ProbeC>("c"));  // registered, never stacked
    container.StackModule<ProbeA>();
    container.StackModule<ProbeB>();
    overlay_test::RecordingGui gui;
    container.DrawStack(gui);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Draw", "a.Draw"}));
    // The container calls Draw on hidden elements too; staying invisible is up to the element.
    EXPECT_TRUE(gui.items.empty());  // both still hidden

    container.Resolve<ProbeA>().SetVisible(true);
    container.Resolve<ProbeB>().SetVisible(true);
    container.DrawStack(gui);
    // The journal still holds the first pass, so the second is checked through the GUI, which was
    // empty until now.
    EXPECT_EQ(gui.Texts(), (std::vector<std::string>{"b", "a"}));
}

// The stack does not remove duplicates: three pushes give three calls to Draw, two of them on the
// same element.
TEST_F(OverlayContainerTest, AnElementPushedTwiceDrawsTwice) {
    container.Register(Make<ProbeA>("a"));
    container.Register(Make<ProbeB>("b"));
    container.StackModule<ProbeA>();
    container.StackModule<ProbeB>();
    container.StackModule<ProbeA>();
    overlay_test::RecordingGui gui;
    container.DrawStack(gui);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Draw", "b.Draw", "a.Draw"}));
}

// A stacked element that is replaced later keeps drawing: the stack holds the element.
TEST_F(OverlayContainerTest, ReplacedElementStaysOnTheStack) {
    container.Register(Make<ProbeA>("old"));
    // The type is resolved at the time of the push, so the later registration under ProbeA affects
    // Resolve but not this stack entry.
    container.StackModule<ProbeA>();
    container.Register(Make<ProbeA>("new"));
    overlay_test::RecordingGui gui;
    container.DrawStack(gui);
    EXPECT_EQ(journal, (std::vector<std::string>{"old.Draw"}));
}

}  // namespace
