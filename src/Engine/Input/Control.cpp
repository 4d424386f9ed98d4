/*
 * Maps lower-case path strings to functions that read the live state of a device. The catalogue is
 * filled once, when its subsystem object is created, and several controls may share one path. A
 * lookup wraps each match so that a non-zero simulated value for the same path replaces the
 * device's reading. The readers refer to device state, catalogue entries and simulated values
 * instead of copying them, so all of these must stay where they are.
 */
#include "Engine/Input/Control.h"

#include "Engine/Core/Enum.h"
#include "Engine/Platform/Devices.h"

#include <cctype>

namespace Engine {
namespace {

using Catalogue = std::multimap<std::string, Control>;
using Reader = std::function<Vec2()>;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold.
    for (char& letter : lowered)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

Reader Held(const ButtonState& button) {
    // Captures the button by reference, so each call gives the state at that moment and not the
    // one at registration.
    return [&button] { return Vec2(button.held, 0); };
}

/// Every control of every device, by its path in lower case.
class Controls : public virtual Object {
public:
    Controls() {
        AddKeyboard();
        AddMouse();
        AddGamepad();
        AddTouchscreen();
    }

    Catalogue catalogue;

private:
    void Add(std::string_view path, Reader read, Control::Kind kind = Control::Kind::Plain) {
        catalogue.emplace(Lowered(path), Control{std::move(read), kind});
    }

    void AddStick(const std::string& path, const Reader& read) {
        Add(path, read);
        // Each direction reads as the stick's share along it, cut off at zero. A stick at (-0.6,
        // 0.8) gives 0.8 for "/up", 0.6 for "/left" and 0 for the other two.
        for (const auto& [name, direction] :
             {std::pair{"/up", Vec2(0, 1)}, {"/down", {0, -1}}, {"/left", {-1, 0}}, {"/right", {1, 0}}})
            Add(path + name, [read, direction] { return Vec2(std::max(glm::dot(read(), direction), 0.0f), 0); });
    }

    void AddKeyboard() {
        // Walks the enumerators by number up to F4, so a key declared after F4 gets no path from
        // this loop.
        for (int index = 0; index <= static_cast<int>(Key::F4); ++index) {
            std::string_view name = EnumName(Key(index));
            // Keeps just the last character of a digit's name: "Digit7" is found as
            // "<Keyboard>/7".
            if (name.starts_with("Digit"))
                name = name.substr(name.size() - 1);
            Add(fmt::format("<Keyboard>/{}", name), Held(_devices.Get(Key(index))));
        }
        Add("*/{Submit}", Held(_devices.Get(Key::Enter)));
        Add("*/{Cancel}", Held(_devices.Get(Key::Escape)));
    }

    void AddMouse() {
        for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
            Add(fmt::format("<Mouse>/{}Button", EnumName(button)), Held(_devices.Get(button)));
        Add("<Mouse>/position", [this] { return _devices.MousePosition(); }, Control::Kind::Position);
        Add("<Mouse>/scroll", [this] { return _devices.Scroll(); });
        for (const char* path : {"<Mouse>/delta", "<Pointer>/delta"})
            Add(path, [this] { return _devices.MouseDelta(); }, Control::Kind::Delta);
    }

    void AddGamepad() {
        for (int index = 0; index <= static_cast<int>(PadButton::RightShoulder); ++index) {
            const auto button = PadButton(index);
            // Buttons up to North in the enum's order get the prefix, as in
            // "<Gamepad>/buttonNorth". Later ones go by their bare names, so reordering the enum
            // changes the paths.
            Add(fmt::format("<Gamepad>/{}{}", button <= PadButton::North ? "button" : "", EnumName(button)),
                Held(_devices.Get(button)));
        }
        Add("*/{Submit}", Held(_devices.Get(PadButton::South)));
        Add("*/{Cancel}", Held(_devices.Get(PadButton::East)));

        AddStick("<Gamepad>/dpad", [this] {
            const auto held = [this](PadButton button) { return static_cast<float>(_devices.Get(button).held); };
            // Opposite directions cancel out, and right with up gives (1, 1), normalized to about
            // (0.71, 0.71).
            return Normalized(Vec2(held(PadButton::DpadRight) - held(PadButton::DpadLeft),
                                   held(PadButton::DpadUp) - held(PadButton::DpadDown)));
        });
        for (const auto& [path, stick] : {std::pair{"<Gamepad>/leftStick", Stick::Left},
                                          {"<Gamepad>/rightStick", Stick::Right},
                                          {"<Joystick>/stick", Stick::Joystick},
                                          {"<Joystick>/{Hatswitch}", Stick::Hat}})
            AddStick(path, [this, stick] { return _devices.Get(stick); });
    }

    // The name is a prefix that is empty or ends in a slash: "primaryTouch/" gives
    // "<Touchscreen>/primaryTouch/press". The touch is looked up again at every read.
    void AddTouch(const std::string& name, const std::function<const Touch&()>& touch) {
        const std::string path = "<Touchscreen>/" + name;
        Add(path + "press", [touch] { return Vec2(touch().held, 0); });
        Add(path + "position", [touch] { return touch().position; }, Control::Kind::Position);
        Add(path + "startPosition", [touch] { return touch().startPosition; }, Control::Kind::Position);
        Add(path + "delta", [touch] { return touch().delta; }, Control::Kind::Delta);
    }

    void AddTouchscreen() {
        for (const char* name : {"", "primaryTouch/"})
            AddTouch(name, [this]() -> const Touch& { return _devices.PrimaryTouch(); });
        Add("<Pointer>/delta", [this] { return _devices.PrimaryTouch().delta; }, Control::Kind::Delta);
        for (int slot = 0; slot < Devices::MaxTouches; ++slot)
            for (const std::string& name : {fmt::format("touch{}/", slot), std::string("touch*/")})
                AddTouch(name, [this, slot]() -> const Touch& { return _devices.Touches()[slot]; });
    }

    const Devices& _devices = Subsystem<Devices>();
};

} // namespace

std::vector<Control> FindControls(std::string_view path) {
    // Simulation goes by the path as asked for: a value set for "<Gamepad>/leftStick" does not
    // show in "<Gamepad>/leftStick/up", whose reader goes straight to the device.
    const Vec2& simulated = Subsystem<SimulatedControls>().ValueOf(path);
    std::vector<Control> found;
    for (auto [each, end] = Subsystem<Controls>().catalogue.equal_range(Lowered(path)); each != end; ++each)
        found.push_back({[&simulated, &read = each->second.read] { return simulated == Vec2(0) ? read() : simulated; },
                         each->second.kind});
    return found;
}

Vec2& SimulatedControls::ValueOf(std::string_view path) {
    // Creates a zero entry for a new path. Map nodes do not move when others are added, so the
    // references held by the controls stay valid.
    return _values[Lowered(path)];
}

} // namespace Engine
