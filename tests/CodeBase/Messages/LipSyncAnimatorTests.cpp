/*
 * Plays a voice line through two kinds of lip sync and checks what is seen and heard. The flat
 * doll reads a tab-separated keyframe text and swaps the sprite of its mouth; the figure takes a
 * JSON animation and moves the morph weights of its face. Both tests load their object from JSON,
 * call PlayAnimation and let game time run before they look.
 */
#include "CodeBase/Messages/LipSyncAnimator.h"
#include "Support/GameTest.h"

#include <algorithm>

namespace CodeBase::Messages {
namespace {

using LipSyncAnimatorTest = Testing::GameTest;

constexpr const char* Voice = "sounds/voice/en/Spotted1.ogg";

TEST_F(LipSyncAnimatorTest, SpritesFollowTheKeyframeTextAndTheVoiceFadesOut) {
    auto& files = Subsystem<ContentFiles>();
    // Shapes are told apart by the texture's name, so one icon can serve as both pictures.
    for (const char* shape : {"B", "C"})
        Put(fmt::format("mouth/{}.png", shape), files.Read(files.List("pictures/icons").front()));
    // AVSync delays the 0.5 keyframe to 0.6 and the 0.8 one to 0.9, so B is up at 0.8 and C at
    // 1.0. The line with three columns must not count, or C would show from 0.7.
    Put("mouth/Line.txt", fmt::format("{}\n0\tC\n\n0.5\tXB\nnonsense\n0.6\tC\tC\n0.8\tC\n", Voice));
    LoadObjects(
        R"([{"name": "Doll", "children": [{"name": "Mouth", "components": {"SpriteRenderer": {}}}], "components":
        {"LipSyncAnimator2D": {"mouthPrefix": "mouth/", "spriteRenderer": "Mouth", "AVSync": 0.1, "stopFadeTime": 0.4}}}])");
    auto& doll = Find<LipSyncAnimator>("Doll");
    const auto shape = [] {
        const Ref<Texture>& sprite = Find<SpriteRenderer>("Mouth").sprite;
        return sprite ? sprite->Name() : "";
    };

    doll.PlayAnimation(Voice, "mouth/Line.txt");
    Run(0.55f);
    EXPECT_EQ(shape(), "");
    Run(0.25f);
    EXPECT_EQ(shape(), "B");
    Run(0.2f);
    EXPECT_EQ(shape(), "C");
    EXPECT_EQ(Find<SpriteRenderer>("Mouth Fadeout").color.a, 0);

    doll.StopAnimation();
    Run(0.2f);
    // A second stop must not restart the fade: 0.2 of its 0.4 seconds leave half the volume. At
    // 0.45 it is over, and the source has its full volume back for the next line.
    doll.StopAnimation();
    EXPECT_NEAR(Find<AudioSource>("Doll").Volume(), 0.5f, 0.05f);
    Run(0.25f);
    EXPECT_FALSE(Find<AudioSource>("Doll").IsPlaying());
    EXPECT_EQ(Find<AudioSource>("Doll").Volume(), 1);
}

TEST_F(LipSyncAnimatorTest, AFigureSpeaksThroughItsAnimator) {
    LoadObjects(
        R"([{"name": "Figure", "template": "models/characters/Vantor.glb", "components": {"LipSyncAnimator3D": {},
        "Animator": {"controller": {"$type": "AnimatorController", "parameters": {"Speak": "Trigger", "Stop": "Trigger"},
            "states": [{"name": "Quiet"}, {"name": "Speak"}], "transitions": [{"to": "Speak", "when": "Speak"}]}}}}])");
    Find<LipSyncAnimator>("Figure").PlayAnimation(Voice, "animations/mouth/en/Spotted1.json");
    EXPECT_TRUE(RunUntil(
        [] {
            return std::ranges::any_of(Find<MeshRenderer>("Face").MorphWeights(),
                                       [](float weight) { return weight > 0.9f; });
        },
        1));
    EXPECT_TRUE(Find<AudioSource>("Figure").IsPlaying());
}

} // namespace
} // namespace CodeBase::Messages
