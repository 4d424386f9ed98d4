/*
 * Builds action maps and control schemes from a JSON table and updates the actions once in each
 * input phase. A map creates its actions first and then binds controls to them by name, folding a
 * four-direction composite and its parts into a single control. Malformed entries and unknown
 * names raise errors, whereas a path that matches no control simply adds no binding. The asset
 * also works out the factor that makes pointer movement independent of the frame rate.
 */
#include "Engine/Input/InputActions.h"

#include "Engine/Core/Codec.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Devices.h"

#include <span>

namespace Engine {
namespace {

bool Flag(const Json& json, std::string_view name) {
    // A missing flag counts as false.
    const Json* flag = json.Find(name);
    return flag && flag->AsBool();
}

std::optional<PressBehaviour> BehaviourOf(const Json& json) {
    const Json* interactions = json.Find("interactions");
    // A missing or empty entry gives no answer instead of a default, so that a binding can fall
    // back on its action's behaviour.
    if (!interactions || interactions->AsString().empty())
        return std::nullopt;
    // The order must match PressBehaviour, because the index is cast to it: "Press(behavior=1)" is
    // at index 1 and becomes Release.
    constexpr std::array<std::string_view, 3> Forms = {"Press", "Press(behavior=1)", "Press(behavior=2)"};
    const auto form = std::ranges::find(Forms, interactions->AsString());
    if (form == Forms.end())
        interactions->Fail("{} is not an interaction", interactions->Dump());
    return PressBehaviour(form - Forms.begin());
}

Control FourDirections(const Json& composite, std::span<const Json> parts) {
    if (const Json& type = composite.At("path"); type.AsString() != "Dpad" && type.AsString() != "2DVector")
        type.Fail("{} is not a composite", type.Dump());

    constexpr std::array<std::string_view, 4> Names = {"up", "down", "left", "right"};
    std::array<std::vector<Control>, Names.size()> buttons;
    for (const Json& part : parts) {
        const auto name = std::ranges::find(Names, part.At("name").AsString());
        if (name == Names.end())
            part.Fail("{} is not a direction", part.At("name").Dump());
        // Parts that name the same direction add up, and a path may bring several controls. Any
        // one of them holds the direction.
        std::ranges::move(FindControls(part.At("path").AsString()), std::back_inserter(buttons[name - Names.begin()]));
    }
    return {[buttons = std::move(buttons)] {
        const auto held = [&](int part) -> float {
            return std::ranges::any_of(buttons[part], [](const Control& button) { return button.read().x >= 0.5f; });
        };
        // The indices follow Names: 0 is up, 1 down, 2 left and 3 right. Up and right together
        // give (1, 1), normalized to about (0.71, 0.71).
        return Normalized(Vec2(held(3) - held(2), held(0) - held(1)));
    }};
}

template <class T>
T& Named(const std::vector<Owned<T>>& list, std::string_view name, std::string_view what) {
    // The first match wins if two entries share a name.
    const auto found =
        std::ranges::find(list, name, [](const Owned<T>& each) -> std::string_view { return each->Name(); });
    if (found == list.end())
        throw Error("There is no {} named \"{}\"", what, name);
    return **found;
}

} // namespace

InputActionMap::InputActionMap(const Json& json) : _name(json.At("name").AsString()) {
    std::map<std::string, PressBehaviour> behaviours;
    for (const Json& action : json.At("actions").Items()) {
        const std::string& name = action.At("name").AsString();
        _actions.push_back(
            MakeOwned<InputAction>(name, ReadValue<ActionType>(action.At("type")), Flag(action, "initialStateCheck")));
        // Remembered by action name, since the bindings that may inherit it are read in the second
        // pass.
        behaviours[name] = BehaviourOf(action).value_or(PressBehaviour::Press);
    }

    const Json::Array& bindings = json.At("bindings").Items();
    for (auto next = bindings.begin(); next != bindings.end();) {
        // Moves on at once, so that for a composite the iterator already stands at its first part.
        const Json& binding = *next++;
        InputAction& action = FindAction(binding.At("action").AsString());
        // The binding's own interaction goes first, then the action's, then a plain press.
        const PressBehaviour behaviour = BehaviourOf(binding).value_or(behaviours[action.Name()]);
        if (Flag(binding, "isComposite")) {
            const auto first = next;
            // The parts are the unbroken run of flagged bindings after the composite. If it is at
            // index 2 with parts at 3 to 6, the loop goes on at 7; a part placed elsewhere would
            // be bound as an ordinary control.
            next =
                std::find_if(first, bindings.end(), [](const Json& each) { return !Flag(each, "isPartOfComposite"); });
            action.Bind(FourDirections(binding, {first, next}), behaviour);
        } else {
            for (Control& control : FindControls(binding.At("path").AsString()))
                action.Bind(std::move(control), behaviour);
        }
    }
}

InputAction& InputActionMap::FindAction(std::string_view name) const {
    return Named(_actions, name, "action");
}

void InputActionMap::Enable() {
    std::ranges::for_each(_actions, &InputAction::Enable);
}

void InputActionMap::Disable() {
    std::ranges::for_each(_actions, &InputAction::Disable);
}

bool InputActionMap::IsEnabled() const {
    // One enabled action is enough, so this can be true after others in the map were disabled one
    // by one.
    return std::ranges::any_of(_actions, &InputAction::IsEnabled);
}

InputActionAsset::InputActionAsset(std::string_view table) : _lastFrameTime(Time::Delta()) {
    Subsystem<Devices>(); // They are to be updated before the actions are.
    const Json json = Json::Parse(table, "action table");
    for (const Json& map : json.At("maps").Items())
        _maps.push_back(MakeOwned<InputActionMap>(map));
    // The schemes are optional; without them FindScheme throws for every name.
    if (const Json* schemes = json.Find("controlSchemes"))
        for (const Json& scheme : schemes->Items())
            _schemes.push_back(
                {scheme.At("name").AsString(), ReadValue<std::vector<std::string>>(scheme.At("devices"))});
    Runtime::Current().On(Phase::Input).Subscribe(this, &InputActionAsset::Update);
}

InputActionMap& InputActionAsset::FindMap(std::string_view name) const {
    return Named(_maps, name, "action map");
}

InputAction& InputActionAsset::FindAction(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // "Player/Jump" looks for "Jump" in the map "Player". Without a slash the position is npos and
    // adding one wraps to zero, so the whole text serves as both the map's and the action's name.
    return FindMap(path.substr(0, slash)).FindAction(path.substr(slash + 1));
}

const ControlScheme& InputActionAsset::FindScheme(std::string_view name) const {
    const auto found = std::ranges::find(_schemes, name, &ControlScheme::name);
    if (found == _schemes.end())
        throw Error("There is no control scheme named \"{}\"", name);
    return *found;
}

void InputActionAsset::Enable() {
    std::ranges::for_each(_maps, &InputActionMap::Enable);
}

void InputActionAsset::Disable() {
    std::ranges::for_each(_maps, &InputActionMap::Disable);
}

void InputActionAsset::Update() {
    // Input comes before this frame's ticks, so the frame time that a listener knows is the last one's.
    const float frameTime = std::exchange(_lastFrameTime, Time::Delta());
    // At 30 frames a second the frame time is 1/30 and the scale 0.5, so a movement of 20 pixels
    // counts as 10. A frame time of zero, which would divide by zero, leaves the movement
    // unscaled.
    const float deltaScale = frameTime > 0 ? 1 / (60 * frameTime) : 1;
    for (const auto& map : _maps)
        for (const auto& action : map->Actions())
            action->Update(deltaScale);
}

} // namespace Engine
