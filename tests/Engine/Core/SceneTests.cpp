/*
 * Loads scenes and templates from JSON and checks how references are bound, how copies are made,
 * how faults are reported and when component callbacks run. The fixture supplies two templates:
 * Knob, and Door, which holds a Knob inside its child Leaf and refers to it by name. The component
 * Probe records its callbacks in a log and offers a method and a task that change its size, so
 * most tests look at the log, the size or the references afterwards.
 */
#include "Engine/Scene/DesignerEvent.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

using ::testing::HasSubstr;

enum class Mood { Calm, Cross };

struct Note : Asset {
    static void Describe(Type<Note>& type) { type.Field("next", &Note::next); }
    Ref<Note> next;
};

struct Probe : Component {
    static void Describe(Type<Probe>& type) {
        type.Base<Component>()
            .Field("size", &Probe::size)
            .Field("mood", &Probe::mood)
            .Field("other", &Probe::other)
            .Field("note", &Probe::note)
            .Field("onPoke", &Probe::onPoke)
            .Method("Grow", &Probe::Grow);
    }

    void Grow(int by) { size += by; }
    // Adds to the size only after its wait, so a test can tell from the size whether the task ran
    // to its end.
    Task<> GrowLater() {
        co_await Delay(1);
        ++size;
    }

    void OnCreate() override { *log += "create "; }
    void OnEnable() override { *log += "enable "; }
    void OnStart() override { *log += "start "; }
    void OnUpdate() override { *log += "update "; }
    void OnDisable() override { *log += "disable "; }
    void OnDestroy() override { *log += "destroy "; }

    int size = 0;
    Mood mood = Mood::Calm;
    Ref<Probe> other;
    Ref<Note> note;
    DesignerEvent onPoke;
    // Shared, so that a test can hold on to the log and read what was written while the component
    // was being destroyed.
    std::shared_ptr<std::string> log = std::make_shared<std::string>();
};

class Scenes : public EngineTest {
protected:
    Scenes() {
        // Both types must be known before a file that names them is loaded.
        GetRuntime().Types().Add<Probe, Note>();
        Put("t/Knob.json", R"({"$type": "Template", "components": {"Probe": {"size": 1, "mood": "Cross"}}})");
        Put("t/Door.json", R"({"$type": "Template",
            "components": {"Probe": {"other": "Knob", "onPoke": [{"target": "Knob", "call": "Grow", "with": 10}]}},
            "children": [{"name": "Leaf", "position": [1, 0, 0], "children": [{"template": "t/Knob.json"}]}]})");
    }
};

TEST_F(Scenes, NestedTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
    LoadObjects(R"([
        {"name": "Hinge", "position": [0, 0, 5], "rotation": [0, 90, 0]},
        {"name": "A", "template": "t/Door.json"},
        {"name": "B", "template": "t/Door.json", "at": "Hinge",
         "overrides": {"Knob": {"components": {"Probe": {"size": 2, "other": "A/Knob"}}}}},
        {"name": "C", "template": "t/Door.json", "components": {"Probe": null}, "overrides": {"Leaf": null}}])");

    const auto& knob = Find<Probe>("B/Knob");
    // Several knobs exist in the scene, but a name inside a template means the one in the same
    // instance.
    EXPECT_EQ(Find<Probe>("B").other, &knob);
    // An override written in the scene looks its names up in the scene, so it can reach into
    // another instance.
    EXPECT_EQ(knob.other, &Find<Probe>("A/Knob"));
    EXPECT_EQ(knob.size, 2);
    // The override gives only size and other, so the mood from Knob.json remains.
    EXPECT_EQ(knob.mood, Mood::Cross);
    // Leaf lies one unit to the right of its door. Hinge's turn of 90 degrees makes that one unit
    // backwards, so z = 5 - 1 = 4.
    EXPECT_LT(glm::distance(knob.Owner().Position(), Vec3(0, 0, 4)), 1e-4f);
    // A null in the scene removes the component or the child that the template would have brought.
    EXPECT_TRUE(Find("C").Children().empty() && Find("C").Components().empty());
}

TEST_F(Scenes, ACopyRefersToItsOwnPartsAndSharesEverythingElse) {
    LoadObjects(R"([{"name": "Bell", "template": "t/Knob.json"},
        {"name": "A", "template": "t/Door.json", "overrides": {"Knob": {"components": {"Probe": {"other": "Bell"}}}}}])");
    const auto fromFile = Subsystem<AssetStore>().Load<Probe>("t/Door.json");

    // The same rules must hold for copying an object in the scene and for copying the loaded
    // template itself.
    for (const Probe* original : {&Find<Probe>("A"), fromFile.Get()}) {
        const Probe& copy = Instantiate(*original);
        EXPECT_TRUE(copy.other->Owner().IsWithin(copy.Owner()));
        // Bell lies outside A, so the copy goes on referring to the same Bell. In the template
        // this reference is empty on both sides.
        EXPECT_EQ(copy.other->other, original->other->other);
        copy.onPoke();
        // The copied event has to call Grow on the copy's own knob, giving 1 + 10 = 11, and leave
        // the original's at 1.
        EXPECT_EQ(copy.other->size, 11);
        EXPECT_EQ(original->other->size, 1);
    }
    EXPECT_EQ(*fromFile->log, "") << "a template's own objects never become active";
}

TEST_F(Scenes, AFaultNamesItsFileAndLine) {
    Put("t/Loop.json", R"({"$type": "Template", "children": [{"template": "t/Loop.json"}]})");
    const std::pair<const char*, const char*> faults[] = {
        {R"({"components": {"Nope": {}}})", ".json:2: unknown type \"Nope\""},
        {R"({"components": {"Probe": {"sise": 1}}})", ".json:2: Probe has no field \"sise\""},
        {R"({"components": {"Probe": {"mood": "Glad"}}})", ".json:2: \"Glad\" is not a Mood"},
        {R"({"components": {"Probe": {"other": "Ghost"}}})", ".json:2: there is no object or file \"Ghost\""},
        {R"({"components": {"Probe": {"note": "n/No.json"}}})", ".json:2: There is no file n/No.json"},
        {R"({"components": {"Probe": {"onPoke": [{"target": ".", "call": "Fly"}]}}})", "no method \"Fly\""},
        {R"({"template": "t/Door.json"}, {"template": "t/Door.json"}, {"components": {"Probe": {"other": "Knob"}}})",
         "\"Knob\" may be Door/Leaf/Knob or"},
        {R"({"template": "t/Loop.json"})", "t/Loop.json: the template contains or refers to itself"},
        {R"({"layer": "Attic"})", ".json:2: unknown layer \"Attic\""},
    };
    for (const auto& [objects, message] : faults)
        EXPECT_THAT(FailureOf([&] { LoadObjects(std::string("[\n") + objects + "]"); }), HasSubstr(message));
}

TEST_F(Scenes, AComponentIsCreatedWhenFirstActiveAndDestroyedAtTheEndOfTheFrame) {
    LoadObjects(R"([{"name": "A", "active": false, "children": [{"template": "t/Knob.json"}]}])");
    const Ref<Probe> probe = Find<Probe>("Knob");
    const auto log = probe->log;
    // An inactive object gets no callbacks, so this step must leave the log empty.
    Step();
    Find("A").SetActive(true);
    Step();
    Destroy(Find("A"));
    // Destroy only marks the object, which stays usable until the frame ends.
    EXPECT_TRUE(probe);
    Step();
    EXPECT_FALSE(probe);
    // The first update belongs to the step after activation, the second to the step in which the
    // object is destroyed.
    EXPECT_EQ(*log, "create enable start update update disable destroy ");
}

TEST_F(Scenes, ARoutineEndsWithDeactivationWhileAPlainTaskGoesOn) {
    auto& probe = CreateSceneObject("A").AddComponent<Probe>();
    probe.StartRoutine(probe.GrowLater());
    // Not bound to the component's activity, so switching the object off and on does not stop it.
    // The routine above ends there and does not resume, which leaves a size of 1 and not 2.
    probe.GrowLater();
    probe.Owner().SetActive(false);
    probe.Owner().SetActive(true);
    Run(2);
    EXPECT_EQ(probe.size, 1);
}

TEST_F(Scenes, ASingleLoadSparesOnlyWhatIsKeptAndUnusedAssetsAreReleased) {
    Put("n/A.json", R"({"$type": "Note", "next": "n/B.json"})");
    Put("n/B.json", R"({"$type": "Note"})");
    Put("s/Next.json", R"({"$type": "Scene", "objects": []})");
    LoadObjects(R"([{"name": "Kept", "components": {"Probe": {"note": {}}}},
                    {"name": "Lost", "components": {"Probe": {"note": "n/A.json"}}}])");
    // Without this the single load would remove Kept together with Lost.
    KeepAcrossScenes(Find("Kept"));
    Await(Subsystem<SceneManager>().LoadAsync("s/Next.json", LoadSceneMode::Single));
    Subsystem<AssetStore>().ReleaseUnused();
    EXPECT_FALSE(FindObject("Lost"));
    EXPECT_TRUE(Find<Probe>("Kept").note);
    EXPECT_EQ(Subsystem<AssetStore>().Count(), 1u);
}

} // namespace
} // namespace Engine::Testing
