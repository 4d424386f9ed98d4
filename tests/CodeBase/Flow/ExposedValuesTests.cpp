/*
 * Checks that the value store keeps values by key and type together, so that one key can hold
 * several.
 */
#include "CodeBase/Flow/Graph/GraphComponent.h"
#include "Support/EngineTest.h"

namespace CodeBase::Flow {
namespace {

using namespace Engine::Testing;
using ExposedValuesTest = EngineTest;

TEST_F(ExposedValuesTest, WhatAToolSetsANodeCanRead) {
    ExposedValues store;
    const Ref<SceneObject> lamp = CreateSceneObject("Lamp");
    store.SetValue("k", lamp);
    // The vector does not replace the lamp: both stay under "k", and clearing the Vec3 below
    // leaves the lamp.
    store.SetValue("k", Vec3(1, 0.1f, 3));
    EXPECT_EQ(store.TryGetValue<Vec3>("k"), Vec3(1, 0.1f, 3));
    EXPECT_EQ(FailureOf([&] { store.ClearValue<double>("k"); }), "Type double is not supported");

    store.ClearValue<Vec3>("k");
    EXPECT_EQ(store.TryGetValue<Vec3>("k"), std::nullopt);
    EXPECT_TRUE(*store.TryGetValue<Ref<SceneObject>>("k") == lamp);
}

} // namespace
} // namespace CodeBase::Flow
