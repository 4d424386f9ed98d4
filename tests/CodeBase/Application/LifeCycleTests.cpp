/*
 * Drives units through loading, construction and ticking in nested container scopes, then checks
 * the component registry, footstep data and small helpers. The units append to one shared log, so
 * a single string comparison shows both what ran and in which order. RunScope builds and starts a
 * scope and steps past its loading; a child scope also sees the unit of its parent. Loading and
 * construction write to the log too, so a test of ticks clears it first.
 */
#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/Flow/ScopeFlow.h"
#include "CodeBase/Flow/UpdateSystem.h"
#include "CodeBase/Utility/CollectionExtensions.h"
#include "CodeBase/Utility/FootstepPlayer.h"
#include "CodeBase/Utility/Log.h"
#include "CodeBase/Utility/StringExtensions.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using namespace Flow;
using namespace ResourceManagement;
using ::testing::ElementsAre;
using ::testing::StartsWith;

struct Unit : LoadUnit, Constructed, virtual ITick {
    Unit(std::string* log, char name) : log(log), name(name) {}

    Task<> LoadAsync() override {
        *log += fmt::format("load{} ", name);
        // The load spans a frame and fails only after it, so the error arises in a resumed task
        // and not in the call that started it.
        co_await NextFrame();
        if (fails)
            throw Error("no luck");
    }
    void Construct() override { *log += fmt::format("construct{} ", name); }
    void Tick(float) override {
        *log += name;
        if (onTick)
            onTick();
    }

    std::string* log;
    char name;
    bool fails = false;
    std::function<void()> onTick;
};

struct PlainFlow : ScopeFlow {
    explicit PlainFlow(Resolver& scope) : ScopeFlow(scope) {}
    Task<> PrepareSystems() override { return LoadAndConstruct(); }
};

class LifeCycle : public EngineTest {
protected:
    // The container is given a Ref to the unit, which as a fixture member outlives the scopes held
    // in the test bodies.
    Owned<Container> RunScope(Unit& unit, Container* parent) {
        ContainerBuilder builder;
        builder.Register<LoadingService>(Lifetime::Singleton).AsImplementedInterfaces();
        builder.Register<UpdateSystem>(Lifetime::Scoped).AsImplementedInterfaces();
        builder.RegisterInstance(Ref(unit)).AsImplementedInterfaces();
        builder.RegisterEntryPoint<PlainFlow>();
        auto scope = MakeOwned<Container>(std::move(builder), parent);
        scope->Start();
        Step(2);
        return scope;
    }

    std::string log;
    Unit a{&log, 'A'};
    Unit b{&log, 'B'};
};

TEST_F(LifeCycle, EachServiceIsLoadedAndConstructedOnceHoweverManyFlowsSeeIt) {
    const auto root = RunScope(a, nullptr);
    // The child's flow sees A through its parent as well, but A is already loaded and constructed,
    // so only B's entries are added.
    const auto child = RunScope(b, root.get());
    EXPECT_EQ(log, "loadA constructA loadB constructB ");
}

TEST_F(LifeCycle, AFailingUnitIsLoggedAndStopsTheGameBeforeAnythingIsConstructed) {
    a.fails = true;
    const auto root = RunScope(a, nullptr);
    EXPECT_THAT(logLines, ElementsAre("[LOADING] : Unit loading is started", "[LOADING] : Error: no luck",
                                      StartsWith("[LOADING] : Unit is NOT loaded with time ")));
    EXPECT_EQ(GetRuntime().Failure(), "no luck");
    EXPECT_FALSE(a.IsLoaded() || a.IsConstructed());
    TakeErrors();
}

TEST_F(LifeCycle, TheUpdateSystemFinishesAFrameThatStopsItAndAbandonsOneThatFails) {
    const auto root = RunScope(a, nullptr);
    const auto child = RunScope(b, root.get());
    auto& updates = child->Resolve<IUpdateSystem>();
    log.clear();

    b.onTick = [] { throw Error("tick"); };
    updates.Start();
    Step();
    b.onTick = [&] { updates.Stop(); };
    Step(3);
    // The first frame logs B and throws before A has its turn. The next logs B, which stops the
    // system, and still gives A its tick; the two frames left log nothing. That makes "B" and then
    // "BA".
    EXPECT_EQ(log, "BBA");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

struct Point : AutoRegisterBehaviour {};
struct FancyPoint : Point {};

TEST_F(LifeCycle, TheRegistryListsItsSceneClassByClass) {
    GetRuntime().Types().Add<ComponentsRegistry, Point, FancyPoint>();
    LoadObjects(R"([{"name": "R", "components": {"ComponentsRegistry": {}}},
        {"name": "1", "components": {"Point": {}}}, {"name": "2", "components": {"FancyPoint": {}}},
        {"name": "3", "active": false, "components": {"Point": {}}}])");
    auto& registry = Find<ComponentsRegistry>("R");
    const auto listed = [&] {
        std::string names;
        for (const auto& point : registry.Get<Point>())
            names += point->Owner().Name();
        return names;
    };
    registry.Register(Find<Point>("1"));
    // 1 and 3 are plain Points and come before the FancyPoint 2, though 2 precedes 3 in the scene.
    // The inactive 3 is listed, and registering 1 by hand adds no second entry.
    EXPECT_EQ(listed(), "132");
    registry.Unregister(Find<Point>("1"));
    Destroy(Find("2"));
    Step();
    EXPECT_EQ(listed(), "3");
}

TEST_F(LifeCycle, FootstepsNameEachFloorOnceAndNeverLackTheDefaultOnes) {
    GetRuntime().Types().Add<Utility::FootstepPlayer>();
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"floorType": "Default"}, {"floorType": "Wood"}, {"floorType": "Wood"}])", "Wood floors are given twice"},
        {R"([{"floorType": "Stone"}])", "Default floors are missing"},
        {"[]", "Default floors are missing"},
    };
    for (const auto& [data, fault] : cases) {
        const std::string objects =
            fmt::format(R"([{{"name": "S", "components": {{"FootstepPlayer": {{"data": {}}}}}}}])", data);
        EXPECT_THAT(FailureOf([&] { LoadObjects(objects); }), ::testing::HasSubstr(fault)) << data;
    }
}

TEST_F(LifeCycle, SmallHelpers) {
    using namespace Utility;
    Log::Default.W(std::nullopt);
    EXPECT_THAT(logLines, ElementsAre(": Null"));
    // Length is counted in characters: these six letters take twelve bytes in UTF-8, yet a limit
    // of 6 leaves them whole.
    EXPECT_EQ(Truncate("привет", 3), "при...");
    EXPECT_EQ(Truncate("привет", 6), "привет");
    // The letter enters the hash as its one code unit 0x44f, not as two UTF-8 bytes. The product
    // wraps in unsigned arithmetic before the cast makes it signed.
    EXPECT_EQ(ComputeHash("я"), static_cast<std::int32_t>((289213124u ^ 0x44f) * 1234125421u));

    std::vector<int> list;
    EXPECT_EQ(RandomItem(list), nullptr);
    list = {1, 2, 3, 4, 5, 6, 7, 8};
    Shuffle(list);
    EXPECT_FALSE(std::ranges::is_sorted(list));
    EXPECT_THAT(list, ::testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

} // namespace
} // namespace CodeBase::Testing
