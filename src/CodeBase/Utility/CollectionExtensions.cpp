/*
 * Supplies random list positions from one shared generator, and deals them so that recent ones sit
 * out for a while.
 */
#include "CodeBase/Utility/CollectionExtensions.h"

#include <numeric>

namespace CodeBase::Utility {
namespace {

struct SharedGenerator : virtual Object {
    RandomGenerator generator{RandomGenerator(~Runtime::Current().Seed()).Next()};
};

} // namespace

// `count` must be above zero; callers deal with empty lists first.
std::size_t RandomIndex(std::size_t count) {
    return static_cast<std::size_t>(Subsystem<SharedGenerator>().generator.Range(0, static_cast<int>(count)));
}

std::optional<std::size_t> ShuffleBag::Next(std::size_t size) {
    if (_ready.size() + _sittingOut.size() != size) {
        _ready.resize(size);
        std::iota(_ready.begin(), _ready.end(), std::size_t{0});
        _sittingOut.clear();
    }
    if (_ready.empty())
        return std::nullopt;
    const std::size_t pick = RandomIndex(_ready.size());
    const std::size_t index = _ready[pick];
    _ready[pick] = _ready.back();
    _ready.pop_back();
    _sittingOut.push_front(index);
    // With four places, the third draw brings the first one back for the fourth. A single place
    // returns at once, so a list that isn't empty never runs out.
    if (_sittingOut.size() > size / 2) {
        _ready.push_back(_sittingOut.back());
        _sittingOut.pop_back();
    }
    return index;
}

} // namespace CodeBase::Utility
