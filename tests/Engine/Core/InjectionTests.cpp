/*
 * Builds a root scope and a child scope and checks which services each container hands out and
 * what remains once a scope ends. Shared lives in the root and carries a log and an event, to
 * which the child's entry point Busy adds its traces. The root has to be built before the child,
 * because Busy needs the Shared registered there.
 */
#include "Engine/Injection/LifetimeScope.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Injection = EngineTest;

struct IPart : virtual Interface {};

struct Shared : virtual IPart {
    Event<> OnPing;
    std::string log;
};

struct PerScope : virtual IPart {};

struct Busy : virtual IPart, virtual IStartable, virtual ITickable, virtual IDisposable {
    explicit Busy(Shared& shared) : shared(shared) {}

    void Start() override {
        shared.OnPing.Subscribe(this, [this] { shared.log += "ping "; });
        Wait();
    }
    Task<> Wait() {
        // Stays pending until a test appends "go ". A wait that outlived its scope would then
        // write "resumed " to the log.
        co_await WaitUntil([this] { return shared.log.ends_with("go "); });
        shared.log += "resumed ";
    }
    void Tick() override {
        shared.log += "tick ";
        // Failing on every tick shows that an error is reported and that the next tick still
        // comes.
        throw Error("tick failed");
    }
    void Dispose() override { shared.log += "dispose "; }

    Shared& shared;
};

struct Egg : virtual Object {
    // Asking for a list of its own type makes Egg depend on itself, which resolving must report
    // and not follow without end.
    explicit Egg(const RefList<Egg>&) {}
};

struct RootScope : LifetimeScope {
    bool IsRoot() const override { return true; }
    void Configure(ContainerBuilder& builder) override {
        builder.Register<Shared>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
        builder.Register<PerScope>(Lifetime::Scoped).AsImplementedInterfaces().AsSelf();
        builder.Register<Egg>(Lifetime::Singleton);
    }
};

struct Guest : Component {
    static void Describe(Type<Guest>& type) { type.Base<Component>().Inject(&Guest::Init); }
    void Init(Shared&, RefList<IPart> all) { parts = std::move(all); }
    RefList<IPart> parts;
};

struct ChildScope : LifetimeScope {
    void Configure(ContainerBuilder& builder) override {
        // The guest is made while the scope is being configured, and registering the instance gets
        // it its Init call with the collected parts.
        builder.RegisterInstance(Ref(Owner().AddComponent<Guest>()));
        builder.RegisterEntryPoint<Busy>();
    }
};

template <class Scope>
Container& Build(const char* name) {
    auto& scope = CreateSceneObject(name).AddComponent<Scope>();
    scope.Build();
    return scope.GetContainer();
}

TEST_F(Injection, ListsRunOutwardAndScopedServicesBelongToTheAsker) {
    Container& root = Build<RootScope>("Root");
    Container& child = Build<ChildScope>("Child");

    std::vector<std::string> names;
    for (const auto& part : Find<Guest>("Child").parts)
        names.push_back(part->TypeName());
    // The child's own Busy comes first, then the root's services in the order of their
    // registration.
    EXPECT_THAT(names, ElementsAre("Busy", "Shared", "PerScope"));
    EXPECT_EQ(&child.Resolve<Shared>(), &root.Resolve<Shared>());
    // PerScope is registered in the root alone, yet as a scoped service it exists once for each
    // container that asks.
    EXPECT_NE(&child.Resolve<PerScope>(), &root.Resolve<PerScope>());
    // An entry point is registered by its interfaces, so asking for the class itself fails.
    EXPECT_THAT(FailureOf([&] { child.Resolve<Busy>(); }), HasSubstr("No service is registered as Busy"));
    EXPECT_THAT(FailureOf([&] { root.Resolve<Egg>(); }), HasSubstr("Egg depends on itself"));
}

TEST_F(Injection, AScopeThatEndsLeavesNoTaskListenerOrTickBehind) {
    auto& shared = Build<RootScope>("Root").Resolve<Shared>();
    Build<ChildScope>("Child");
    shared.OnPing();
    Step();
    Destroy(Find("Child"));
    Step();
    shared.log += "go ";
    shared.OnPing();
    Step(2);
    // The second tick and the dispose belong to the step after Destroy, since the object lives
    // until the end of that frame. The later "go " and ping get no answer.
    EXPECT_EQ(shared.log, "ping tick tick dispose go ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tick failed"), HasSubstr("tick failed")));
}

TEST_F(Injection, AnEnclosingScopeTakesTheServicesInsideItAlong) {
    Build<RootScope>("Root");
    const Ref<IStartable> busy = Build<ChildScope>("Child").Resolve<IStartable>();
    // Child is a separate scene object and goes only because its scope lies within the root's. One
    // error for three steps means that Busy ticked once.
    Destroy(Find("Root"));
    Step(3);
    EXPECT_FALSE(busy);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
} // namespace Engine::Testing
