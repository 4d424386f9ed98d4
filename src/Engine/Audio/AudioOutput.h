#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <list>
#include <memory>
#include <vector>

namespace Engine {

struct Voice;

/// Makes the sources heard. Add it to a runtime that should have sound; with no device it warns and stays silent.
class AudioOutput : public virtual Object {
public:
    enum class Target { Device, Memory };
    static constexpr int MemoryRate = 44100;

    explicit AudioOutput(Target target = Target::Device);
    ~AudioOutput() override;

    /// For `Target::Memory`: the next stretch of sound, as pairs of left and right.
    std::vector<Vec2> Render(float seconds);

private:
    struct Device;
    class Stream;

    void Begin(const std::shared_ptr<Voice>& voice);
    void Update();

    std::unique_ptr<Device> _device;
    std::list<Stream> _streams;
};

} // namespace Engine
