// Measures the game in the shipped house and prints the figures as one JSON object.

#include "CodeBase/Ai/Npc.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Renderer.h"
#include "Floor.h"
#include "Game.h"

#include <cstdio>
#include <cstdlib>

namespace Bench {
namespace {

void EnterHouse(Game& game) {
    game.StartToMenu();
    game.LoadHouse();
    game.TakeControl();
}

/// Adds idle objects below the house, each with a renderer and a collider, until there are `factor` times the objects.
void MultiplyObjects(int factor) {
    constexpr int PerRow = 100;
    int count = 0;
    for (SceneObject* root : Subsystem<SceneManager>().Roots())
        root->ForEach([&](const SceneObject&) { ++count; });
    for (int index = 0; index < count * (factor - 1); ++index) {
        SceneObject& piece = CreateSceneObject("Scenery");
        piece.SetPosition(Vec3(index % PerRow, -2, index / PerRow) * 2.0f);
        piece.AddComponent<MeshRenderer>();
        piece.AddComponent<BoxCollider>();
    }
}

/// Gives the house that many Vantors, who start spread over his patrol points.
void MultiplyNpcs(int count) {
    const std::string path = "templates/HouseVantor.json";
    auto& files = Subsystem<ContentFiles>();
    Json house = files.ReadJson(path);
    Json npc = house["children"].Items().front();
    const Json::Array places = npc["components"]["BehaviourAgent"]["behaviour"]["variables"]["PatrolWaypoints"].Items();
    for (int index = 1; index < count; ++index) {
        npc["name"] = fmt::format("Vantor{}", index);
        npc["at"] = places[index % places.size()];
        house["children"].Append(npc);
    }
    files.Put(path, house.Dump());
}

/// The median step of a minute in which the player stays in the guest room, so that a crowd cannot bar his way.
double StandingStep(int objectFactor, int npcCount) {
    Game game(Game::Drawing::Off);
    MultiplyNpcs(npcCount);
    EnterHouse(game);
    MultiplyObjects(objectFactor);
    if (const auto found = std::ssize(FindComponents<CodeBase::Ai::Npc>()); found != npcCount)
        throw Error("The house has {} NPCs, not {}", found, npcCount);
    return Median(game.StandStill(60));
}

void Run() {
    Json figures;
    const auto note = [&](const char* key, double value) { figures[key] = std::round(value * 1000) / 1000; };
    {
        Game game(Game::Drawing::On);
        game.StartToMenu();
        const double start = MillisecondsSinceProcessStart();
        const double load = game.LoadHouse();
        game.TakeControl();
        const Samples frames = game.WalkRoute();
        fmt::print("The route took {} frames.\n", frames.size());
        note("peak_rss_mb", PeakResidentMegabytes());
        note("floor_ms", Median(MeasureFloor(Game::ScreenSize)));
        note("frame_ms_median", Median(frames));
        note("frame_ms_p99", Percentile(frames, 99));
        note("start_ms", start);
        note("level_load_ms", load);
    }
    {
        Game game(Game::Drawing::Off);
        EnterHouse(game);
        note("step_ms_median", Median(game.WalkRoute()));
    }
    const double usual = StandingStep(1, 1);
    note("growth_objects_10x", StandingStep(10, 1) / usual);
    note("growth_npcs_16x", StandingStep(1, 16) / usual);
    fmt::print("{}\n", figures.Dump());
}

} // namespace
} // namespace Bench

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    try {
        Bench::Run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The benchmark failed: %s\n", error.what());
        return 1;
    }
}
