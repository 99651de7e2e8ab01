/*
 * Registers stub objects with the dependency container and checks what comes back when a type is
 * resolved. The container files an object under the type argument given to Register, and Resolve
 * with the same argument must return a reference to that very object, so the tests compare
 * addresses. A type that was not registered must raise std::logic_error. The stubs live on the
 * test's stack and are declared after the container that refers to them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "sdk/bootstrap/interfaces/iads.h"
#include "sdk/bootstrap/interfaces/idevice.h"
#include "sdk/core/dependency_container.h"

namespace {

using vendrik::QuorviGames::CoreModules::DependencyContainer;
using vendrik::QuorviGames::Interfaces::Action;
using vendrik::QuorviGames::Interfaces::DeviceType;
using vendrik::QuorviGames::Interfaces::IAds;
using vendrik::QuorviGames::Interfaces::IAdsState;
using vendrik::QuorviGames::Interfaces::IDevice;

class StubAds final : public IAds {
  public:
    // Found by argument-dependent lookup through TypeTag<StubAds>. StubAds needs a name of its own
    // because one test uses the class itself as a key; StubDevice is registered only as IDevice.
    friend constexpr std::string_view QualifiedNameOf(
        vendrik::QuorviGames::CoreInterfaces::TypeTag<StubAds>) {
        return "StubAds";
    }
    // The value lets a test tell two stubs apart by behaviour as well as by address.
    explicit StubAds(bool ready) : ready_(ready) {}
    bool IsRewardedReady() const override { return ready_; }
    void InvokeInterstitial(Action) override {}
    void InvokeRewarded(Action, Action, Action, std::string) override {}

  private:
    bool ready_;
};

class StubDevice final : public IDevice {
  public:
    bool IsMobile() const override { return true; }
    DeviceType Type() const override { return DeviceType::Mobile_Android; }
};

// Turns the outcome into text, so that an unexpected success shows up as "no error" in the
// comparison. Exceptions other than std::logic_error pass through and fail the test.
std::string ResolveError(const DependencyContainer& container) {
    try {
        container.Resolve<IAds>();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(DependencyContainer, MissingRegistrationNamesTheFullTypeName) {
    DependencyContainer container;
    EXPECT_EQ(ResolveError(container),
              "No registration for type vendrik::QuorviGames::Interfaces::IAds found.");
}

TEST(DependencyContainer, FailedResolveLeavesTheContainerUsable) {
    DependencyContainer container;
    StubDevice device;
    container.Register<IDevice>(device);
    EXPECT_THROW(container.Resolve<IAds>(), std::logic_error);
    EXPECT_EQ(&container.Resolve<IDevice>(), &device);
}

// The second registration must replace the first without an error.
TEST(DependencyContainer, LaterRegistrationUnderTheSameKeyWins) {
    DependencyContainer container;
    StubAds first(false);
    StubAds second(true);
    container.Register<IAds>(first);
    container.Register<IAds>(second);
    EXPECT_EQ(&container.Resolve<IAds>(), &second);
    EXPECT_TRUE(container.Resolve<IAds>().IsRewardedReady());
}

TEST(DependencyContainer, KeyIsTheTypeArgumentNotTheInstanceType) {
    DependencyContainer container;
    StubAds ads(true);
    container.Register<IAds>(ads);
    // Neither the class itself nor another of its bases finds it.
    EXPECT_THROW(container.Resolve<StubAds>(), std::logic_error);
    // IAdsState is tried as well, since a lookup that followed base classes would find the object
    // there.
    EXPECT_THROW(container.Resolve<IAdsState>(), std::logic_error);

    // The reverse case: an object filed under its own class isn't found through its interface.
    DependencyContainer byClass;
    byClass.Register<StubAds>(ads);
    EXPECT_EQ(&byClass.Resolve<StubAds>(), &ads);
    EXPECT_THROW(byClass.Resolve<IAds>(), std::logic_error);
}

TEST(DependencyContainer, ResolvesThroughTheRegisteredInterfaceOfAMultiBaseObject) {
    // IDevice has three bases; the reference handed back must point at the IDevice
    // part of the object, whatever its offset.
    DependencyContainer container;
    StubDevice device;
    container.Register<IDevice>(device);
    IDevice& resolved = container.Resolve<IDevice>();
    // The cast yields the address of the IDevice part, which is what the resolved reference must
    // match.
    EXPECT_EQ(&resolved, static_cast<IDevice*>(&device));
    EXPECT_EQ(resolved.Type(), DeviceType::Mobile_Android);
}

// Would fail if registrations were kept in state shared between containers.
TEST(DependencyContainer, TwoContainersAreIndependent) {
    DependencyContainer a;
    DependencyContainer b;
    StubAds ads(false);
    a.Register<IAds>(ads);
    EXPECT_NO_THROW(a.Resolve<IAds>());
    EXPECT_THROW(b.Resolve<IAds>(), std::logic_error);
}

}  // namespace
